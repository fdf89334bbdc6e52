#pragma once
// RoadSignPlan: where the roadside signs go, derived from the city's streets and each level's
// road (LevelRoad) — never authored sign by sign, and the same every run (the inputs are walked
// in their own order; nothing is random).
//
//   speed limit  at every start of a stretch with a limit, its number the stretch's limit
//   stop         at every start of a stretch where the car must stand still (a check post)
//   give way     before a junction where the level's route turns and no traffic light stands
//   direction    30 m before every junction on the route, its arrow the way the route goes there
//   no entry     at the mouth of every wrong way out of a junction (a route gate that always fails)
//   parking      beside every driveway into a car park, for the traffic of both directions
//   school,      on every street around a block the city plan lists as a school or hospital,
//   hospital     for both directions, where the block begins
//
// A sign stands on the pavement to the left of the traffic it is for (traffic keeps left), 0.7 m
// behind the kerb, its plate square to that traffic; off the streets (a driving ground in a lot)
// it stands 5.5 m to the left of the route. A spot is taken only when it keeps clear of the
// driving line (2.5 m from every level route it could stand beside), of parking bays, of what
// stands on the ground (trees, lamps, houses, stalls, barriers, lights, cones, parked cars) and
// of the other signs; otherwise it moves back along the approach, and a little forward, until it
// is (and a sign with no clear spot within reach is left out, with a warning).

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "city/CityLayout.h"
#include "city/Roadside.h"
#include "signs/LevelRoad.h"

namespace Signs {

struct SignSite {
    std::string sign;            ///< SignData id
    int number = 0;              ///< RoadSign::number
    std::string arrow;           ///< RoadSign::arrow
    glm::vec2 position{0.0f};    ///< ground (x, z) of the post
    glm::vec2 heading{0.0f, 1.0f};  ///< the traffic the sign is for (unit)
    float yaw = 0.0f;            ///< degrees: turns the plate (+Z) to face that traffic
    bool onPavement = true;      ///< stands on a pavement slab (else on the ground or a lot)
    float plateSize = 0.9f;      ///< m
    float plateHeight = 2.4f;    ///< m, ground to plate centre
    std::string why;             ///< what placed it ("speed limit 30 at mr.roadEnter")
};

// The signs' pictures, as SignData ids.
struct SignIds {
    std::string speedLimit = "signs/regulatory/SpeedLimit50";  // drawn with each stretch's number
    std::string stop = "signs/regulatory/Stop";
    std::string giveWay = "signs/regulatory/GiveWay";
    std::string noEntry = "signs/regulatory/NoEntry";
    std::string direction = "signs/information/Direction";
    std::string parking = "signs/information/Parking";
    std::string school = "signs/warning/School";
    std::string hospital = "signs/information/Hospital";
};

class RoadSignPlan {
public:
    static constexpr float kSetback = 0.7f;         ///< m behind the kerb
    static constexpr float kLotOffset = 5.5f;       ///< m left of the route, off the streets
    static constexpr float kRouteClearance = 2.5f;  ///< m from a driving line to a post
    static constexpr float kSignSpacing = 1.6f;     ///< m between two posts
    static constexpr float kAdvance = 30.0f;        ///< m, a direction sign before its junction

    RoadSignPlan(const city::CityLayout& city, SignIds ids = {}) : city_(city), roadside_(city), ids_(std::move(ids)) {}

    // The city's own signs (school, hospital, parking at driveways), clear of every level's road.
    std::vector<SignSite> CitySigns(const std::vector<LevelRoad>& levels, std::vector<std::string>* warnings = nullptr) const;
    // One level's signs, clear of its road and of `standing` (the city's signs).
    std::vector<SignSite> LevelSigns(const LevelRoad& level, const std::vector<SignSite>& standing,
                                     std::vector<std::string>* warnings = nullptr) const;

    // Where the route at `p` runs: the nearest point of the route, its heading there and the distance.
    struct RouteHit {
        glm::vec2 point{0.0f};
        glm::vec2 heading{0.0f, 1.0f};
        float distance = 1e30f;
    };
    static RouteHit NearestOnRoute(const std::vector<glm::vec2>& route, const glm::vec2& p);

private:
    struct Ask {
        std::string sign;
        int number = 0;
        std::string arrow;
        glm::vec2 anchor{0.0f};   // on the road where the sign belongs (along the route or street)
        glm::vec2 heading{0.0f, 1.0f};
        float back = 4.0f;        // m it may move back along the approach
        float forward = 1.0f;     // m it may move on
        float plateSize = 0.9f;
        std::string why;
        bool ownPavement = false; // stand on the pavement of `anchor` itself (a driveway's sign)
    };
    // Keeps what a spot must stay clear of.
    struct Keep {
        std::vector<const LevelRoad*> roads;
        std::vector<glm::vec2> posts;
    };
    bool Place(const Ask& ask, Keep& keep, std::vector<SignSite>& out, std::vector<std::string>* warnings) const;
    bool Free(const glm::vec2& spot, const Keep& keep) const;
    void JunctionSigns(const LevelRoad& level, std::vector<Ask>& asks) const;
    void ZoneSigns(const LevelRoad& level, std::vector<Ask>& asks) const;

    const city::CityLayout& city_;
    city::Roadside roadside_;
    SignIds ids_;
};

}  // namespace Signs
