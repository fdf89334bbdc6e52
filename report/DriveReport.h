#pragma once
// DriveReport: the examiner's report of one drive, in the ground plane (x, z of the world; the
// map draws z downwards). The course (route and rule zones) is gathered when the level starts,
// the path while the car drives, the verdict when the level ends. Plain data: the map writers
// (ReportMap.h), the store (ReportStore.h) and the recorder (DriveRecorder.h) share it.

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace report {

// A rule zone: the four ground corners of its box and the rule text it announces.
struct ReportZone {
    std::string rule;              ///< the zone's rule text (a text key)
    glm::vec2 corners[4]{};        ///< world x, z, in order around the box
};

// A named point of the course: a parking bay parked in, a checkpoint reached.
struct ReportMark {
    std::string name;
    glm::vec2 at{0.0f};            ///< world x, z
};

// One stretch of a pass: the time from the previous gate (or the start) to `name`.
struct ReportStretch {
    std::string name;
    float seconds = 0.0f;          ///< s, >= 0
};

struct DriveReport {
    std::string levelKey;          ///< the level's own key (its progress key)
    std::string levelName;
    bool passed = false;
    std::string failedRule;        ///< the broken rule's text (a failure only)
    glm::vec2 failedAt{0.0f};      ///< where the car was when the rule was broken
    float seconds = 0.0f;          ///< s, the drive's time (the finish time on a pass)
    std::vector<glm::vec2> route;  ///< the course to drive, in order
    std::vector<ReportZone> zones;
    std::vector<glm::vec2> path;   ///< the car's path, sampled at a low rate
    std::vector<ReportMark> bays;  ///< bays parked in (a pass)
    std::vector<ReportStretch> stretches;  ///< time per stretch between checkpoints (a pass)
};

}  // namespace report
