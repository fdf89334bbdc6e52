#pragma once
// DriveRecorder: writes the examiner's report of the level being played. It lives in the game
// scene (the sim adds one when the scene has none). On its first frames it waits for the car and
// the level's layout, then gathers the course once: the demo route's points and every rule zone
// of the layout with its box and its rule text. While the car drives it samples the car's ground
// position at 5 Hz into a buffer reserved up front (when the buffer is full, every other sample
// is dropped and the rate halves: a long drive keeps its whole shape and nothing is allocated in
// a steady frame). Checkpoints reached, bays parked and the level's outcome come by events.
// When the level ends the report is stored as the level's last one (ReportStore.h); the result
// screen's report panel reads it from here.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "report/DriveReport.h"

namespace Script::LicenseLevel {
class CheckPointManager;
}

namespace report {

class PathSampler {
public:
    static constexpr float kInterval = 0.2f;  ///< s between samples at first (5 Hz)

    // Empties the path and reserves room for `capacity` samples (>= 2).
    void Reset(std::vector<glm::vec2>& path, std::size_t capacity);
    // Records `at` when a sample is due at time `t` (s, increasing); never allocates.
    void Sample(std::vector<glm::vec2>& path, double t, glm::vec2 at);
    float interval() const { return interval_; }

private:
    std::size_t capacity_ = 0;
    float interval_ = kInterval;
    double next_ = 0.0;
};

class DriveRecorder : public engine::Component {
public:
    // False: the report is not stored as the level's last one (tests of the recorder alone).
    bool storeReport = true;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The report so far (the whole one once finished()).
    const DriveReport& report() const { return report_; }
    bool finished() const { return finished_; }

    static void Describe(engine::Fields<DriveRecorder>& f);

private:
    bool Gather();
    void Finish();
    glm::vec2 CarAt() const;

    DriveReport report_;
    PathSampler sampler_;
    engine::Ref<engine::GameObject> car_;
    engine::Ref<Script::LicenseLevel::CheckPointManager> checkPoints_;
    const void* lastCheckPoint_ = nullptr;
    double clock_ = 0.0;
    double stretchStart_ = 0.0;
    static constexpr int kGatherFrames = 300;  ///< frames to wait for the car and the level
    int gatherTries_ = 0;
    bool gathered_ = false;
    bool finished_ = false;
    std::string failedRule_;
    engine::SubscriptionSet subs_;
};

}  // namespace report
