#pragma once
// LevelRoad: what one level's layout says about its road, in world ground coordinates (x, z) —
// the data the roadside signs are placed from (RoadSignPlan). Read once from the layout's objects
// (its demo route or spawn point, rule zones, route gates, lights, bays and what stands on the
// ground); nothing is kept that points back into the scene.

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace Signs {

struct LevelRoad {
    // A trigger box on the ground: centre and half extents along the world axes.
    struct Box {
        glm::vec2 centre{0.0f};
        glm::vec2 half{0.0f};
        int limit = 0;     ///< km/h, for the start of a stretch with a speed limit
        std::string name;  ///< the zone's object, for messages
    };
    // Something standing on the ground a sign must keep clear of.
    struct Prop {
        glm::vec2 at{0.0f};
        float radius = 0.5f;  ///< m
    };

    std::string name;             ///< the layout object's name
    std::vector<glm::vec2> route; ///< the driving line in order (a straight run from the spawn without a demo route)
    std::vector<Box> speedStarts; ///< enter zones of stretches with a speed limit
    std::vector<Box> stopStarts;  ///< enter zones of stretches where the car must come to a stop
    std::vector<Box> closedGates; ///< route gates no correct drive ever opens: the wrong ways
    std::vector<glm::vec2> lights;
    std::vector<Box> bays;
    std::vector<Prop> props;
    std::vector<glm::vec2> signs; ///< signs that already stand there (a bay's own parking sign)

    // Reads `layout` (active or not). `levelIndex` picks the spawn point used when the layout has
    // no demo route.
    static LevelRoad Read(const engine::GameObject& layout, const engine::World& world, int levelIndex);
};

}  // namespace Signs
