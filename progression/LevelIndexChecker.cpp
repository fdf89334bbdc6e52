/*
 * Maps level numbers to layout groups and activates the one being played. SetLevelIndex must run
 * before LoadLevel, because GroupOf searches only the map that SetLevelIndex fills. Bad entries
 * and a missing layout are logged and do not stop the scene.
 */
#include "progression/LevelIndexChecker.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "progression/LevelSetter.h"

namespace Script::LicenseLevel {

void LevelIndexChecker::SetLevelIndex() {
    for (std::size_t i = 0; i < levelGroupControllers.size(); ++i) {
        LevelGroupController* group = levelGroupControllers[i].Get();
        if (!group) {
            engine::Log::Error("LevelIndexChecker on '{}': levelGroupControllers[{}] names no level group",
                               name(), i);
            continue;
        }
        // emplace leaves an existing entry alone: if two groups both carry 3, the first listed
        // stays under 3 and the second is only reported. The same group listed twice passes
        // silently, since the entry already points to it.
        auto [it, fresh] = groups_.emplace(group->MyLevelIndex(), group);
        if (!fresh && it->second.Get() != group)
            engine::Log::Error(
                "LevelIndexChecker on '{}': level group '{}' repeats level index {} of '{}', which is kept; "
                "give every layout its own index",
                name(), group->name(), group->MyLevelIndex(),
                it->second ? it->second->name() : std::string("?"));
    }
}

void LevelIndexChecker::LoadLevel() {
    // Without a setter receivedIndex keeps the value it had, 0 unless something changed it, and
    // that layout is looked for.
    if (const LevelSetter* setter = LevelSetter::GetInstance())
        receivedIndex = setter->receivedLevelID;
    else
        engine::Log::Error(
            "LevelIndexChecker on '{}': the scene has no LevelSetter, so layout {} is looked for", name(),
            receivedIndex);
    if (LevelGroupController* group = GroupOf(receivedIndex)) {
        group->Selected();
        return;
    }
    engine::Log::Error("LevelIndexChecker on '{}': no level group has level index {}, so no layout is built",
                       name(), receivedIndex);
}

LevelGroupController* LevelIndexChecker::GroupOf(int levelIndex) const {
    auto it = groups_.find(levelIndex);
    return it == groups_.end() ? nullptr : it->second.Get();
}

void LevelIndexChecker::Describe(engine::Fields<LevelIndexChecker>& f) {
    f("levelGroupControllers", &LevelIndexChecker::levelGroupControllers);
}

ZEN_COMPONENT(LevelIndexChecker);

}  // namespace Script::LicenseLevel
