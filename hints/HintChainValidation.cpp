/*
 * Walks the hint chain of each tutorial level in a freshly built game scene and adds a line to the
 * problem list for whatever would keep the level from being completed. Check finds the level's
 * layout by index, FirstOf finds the first hint of a starter, and Inspect reads the links from
 * hint to hint. Both helpers are tried once per watched type, because a template instance can only
 * be recognised by casting to that exact type. The check registers itself during static
 * initialisation.
 */
#include "hints/HintChainValidation.h"

#include <set>

#include "engine/core/Content.h"
#include "engine/core/World.h"
#include "hints/AccelerationHelper.h"
#include "hints/AccelerationHelperForTrafficLight.h"
#include "hints/CameraHelperCondition.h"
#include "hints/GamePlayHelper.h"
#include "hints/GamePlayHelperExtrasController.h"
#include "hints/GamePlayHelperStarter.h"
#include "hints/MirrorHelperCondition.h"
#include "hints/PlayerGameManagerGamePlayHelperCondition.h"
#include "progression/LevelCatalogue.h"
#include "progression/LevelGroupController.h"
#include "progression/LevelLayoutValidation.h"
#include "shell/util/KelmoConstants.h"

namespace {

using Extras = GamePlayHelperExtrasController;

// The next hint after `hint` (its child, or the first hint of the next chain), and whether it
// names its condition.
template <typename T>
bool Inspect(const GamePlayHelperBase& hint, const GamePlayHelperBase*& next, bool& hasCondition) {
    // The cast succeeds only for a hint that watches T; on a mismatch next and hasCondition keep
    // the caller's values.
    const auto* typed = dynamic_cast<const GamePlayHelper<T, Extras>*>(&hint);
    if (!typed) return false;
    next = typed->childGamePlayHelper.Get();
    hasCondition = static_cast<bool>(typed->gamePlayHelperConditions);
    return true;
}

template <typename T>
const GamePlayHelperBase* FirstOf(const engine::Component& starter) {
    // Null means either a component of another kind or a starter whose first hint is not set; the
    // caller treats both alike.
    const auto* typed = dynamic_cast<const GamePlayHelperStarter<T>*>(&starter);
    return typed ? typed->firstHelper.Get() : nullptr;
}

}  // namespace

void HintChainValidation::Check(const std::string& /*contentRoot*/, std::vector<std::string>& problems) {
    const std::string where = "scenes/" + std::string(KelmoConstants::SceneNames::GameScene) + ".json: ";
    engine::World world;
    if (!Script::LicenseLevel::LevelLayoutValidation::BuildGameScene(world)) return;  // no game scene

    using PM = PlayerGameManagerGamePlayHelperCondition::Watch;
    using Cam = CameraHelperCondition::Watch;
    using Mir = MirrorHelperCondition::Watch;
    using Light = AccelerationHelperForTrafficLight::Watch;
    // Remembers whether the scene needs a hint screen, which is tested once after the loops.
    bool anyTutorial = false;
    for (const auto& state : Script::LicenseLevel::LevelCatalogue::States()) {
        for (const auto& level : state->levelInfos) {
            if (!level || !level->isTutorialLevel) continue;
            anyTutorial = true;
            const std::string which = "tutorial level '" + level->levelName + "' of state '" + state->stateName + "'";
            const Script::LicenseLevel::LevelGroupController* layout = nullptr;
            // The first group with the level's index wins; later duplicates are ignored.
            for (const auto* g : world.FindObjectsOfType<Script::LicenseLevel::LevelGroupController>(true))
                if (!layout && g->MyLevelIndex() == level->levelIndex) layout = g;
            if (!layout) continue;  // reported by the layout checks
            const GamePlayHelperBase* first = nullptr;
            for (const auto* c : layout->GetComponentsInChildren<engine::Component>(true)) {
                // A starter without a first hint does not end the search, so a later one in the
                // same layout can still supply it.
                if (first) break;
                first = FirstOf<PM>(*c);
                if (!first) first = FirstOf<Cam>(*c);
                if (!first) first = FirstOf<Mir>(*c);
                if (!first) first = FirstOf<Light>(*c);
            }
            if (!first) {
                problems.push_back(where + which + " has no hint starter with a first hint, so it can never be passed");
                continue;
            }
            std::set<const GamePlayHelperBase*> seen;
            const GamePlayHelperBase* hint = first;
            bool ends = false;
            // insert().second is false for a hint already visited, so a loop ends the walk with
            // hint still set. With links 1 to 2 to 1, the third test stops at hint 1 and the
            // message below names it; a chain that runs out leaves hint null instead.
            while (hint && seen.insert(hint).second) {
                const GamePlayHelperBase* next = nullptr;
                bool hasCondition = false;
                if (!Inspect<PM>(*hint, next, hasCondition) && !Inspect<Cam>(*hint, next, hasCondition) &&
                    !Inspect<Mir>(*hint, next, hasCondition))
                    Inspect<Light>(*hint, next, hasCondition);
                // A hint that matches none of the four watched types is reported here too, since
                // hasCondition stays false.
                if (!hasCondition)
                    problems.push_back(where + which + ": hint " + std::to_string(hint->id) + " ('" + hint->name() +
                                       "') names no condition (gamePlayHelperConditions), so it can never be fulfilled");
                // Tested before stepping on, so links behind the last hint are not followed.
                if (hint->isLastTutorial) {
                    ends = true;
                    break;
                }
                // A child comes first; the next chain is taken only from a hint without one.
                hint = next ? next : hint->nextChainHelper.Get();
            }
            if (!ends)
                problems.push_back(where + which + ": its hint chain " +
                                   (hint ? std::string("loops back to hint ") + std::to_string(hint->id)
                                         : std::string("ends")) +
                                   " without a hint with isLastTutorial, so the level is never completed");
            // Covers the whole layout, so a speed condition outside the walked chain is reported
            // as well.
            for (const auto* speed : layout->GetComponentsInChildren<AccelerationHelper>(true))
                if (speed->valueCompareType == EValueCompareType::NotEqualsTo)
                    problems.push_back(where + which + ": the speed condition on '" + speed->name() +
                                       "' uses NotEqualsTo, which a speed cannot be judged by; use LesserThan, "
                                       "GreaterThan or EqualsTo");
        }
    }
    if (anyTutorial && !world.FindObjectOfType<Extras>(true))
        problems.push_back(where + "there are tutorial levels but no hint screen (GamePlayHelperExtrasController)");
}

namespace {
// The returned value serves only to let a namespace-scope constant run the registration at
// start-up.
const bool registered = [] {
    engine::Content::AddValidationCheck(&HintChainValidation::Check);
    return true;
}();
}  // namespace
