#pragma once
// LevelUnlockManager: the scene service through which everything else asks which state and which
// level are current, and through which a passed level unlocks the next one. Every scene that
// needs progression carries one, set up with the same ordered list of states (position = state
// id). The current state's position is stored under "C_SelectedState"; the selected level lives
// on the state record only.
//
// When it is created (Awake, as the scene's one instance) it takes the stored state (a stored
// position outside the list falls back to the first state), then sets every state up: levels
// named after their state, unlock gaps filled, default-unlocked levels opened, and authored
// unlocked states marked so. Doing this at creation rather than on the first frame lets the
// components that read the current level while the game scene is being built (the level setter,
// the spawn point manager) find it set: they come after the manager in the scene, so their Awake
// runs after its own.

#include <string>
#include <vector>

#include "core/ICurrentLevelInfo.h"
#include "shell/singletons/NewSystem/UsableScript/SingletonBehaviour.h"
#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/ReflectionFwd.h"
#include "progression/LevelStateData.h"

namespace Script::LicenseLevel {

class LevelUnlockManager : public NewSystem::UsableScript::SingletonBehaviour<LevelUnlockManager>,
                           public ICurrentLevelInfo {
public:
    using StateRef = engine::AssetRef<LevelStateData>;
    using LevelRef = LevelStateData::LevelRef;

    // All states, in display order; position = state id.
    std::vector<StateRef> levelInfos;
    StateRef _currentSelectedStateData;
    // Raised before the next level is unlocked; every state listens and opens its first two levels.
    engine::Event<> onFirstLevelUnlocked;

    int TotalStates() const { return static_cast<int>(levelInfos.size()); }
    std::string GetCurrentStateName() const;
    // Stores the state's id as the selection; the state becomes current.
    void SelectState(const StateRef& state);
    // Selects the state after the current one, wrapping from the last to the first.
    void ToggleState();
    // Number of default-unlocked levels of the current state.
    int GetLastUnlockedLevel() const;
    void SelectCurrentLevel(LevelRef level);
    LevelRef GetCurrentLevelData() const;
    bool IsTutorialLevel() const override;
    const std::vector<LevelRef>& GetAllLevelInfos() const;
    LevelRef GetNextLevel() const;
    void SwitchNextLevel();
    LevelRef GetCurrentUnlockedLevel() const;
    // Opens positions 0 and 1 of every state, then the level after the current one.
    void UnlockNextLevel();

    static void Describe(engine::Fields<LevelUnlockManager>& f);

protected:
    void OnCreated() override;

private:
    // The current state, or nullptr after logging that there is none.
    LevelStateData* Current(const char* operation) const;
};

}  // namespace Script::LicenseLevel
