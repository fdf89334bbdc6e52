#pragma once
// The scene flow as the screens of a level need it (the pause panel's restart and back buttons).
// The scene loader implements it; the screens find it in the loaded scenes.

class ISceneFlow {
public:
    virtual ~ISceneFlow() = default;
    // Loads the running level's scene again, with the loading screen.
    virtual void RestartLevel() = 0;
    // Loads the main menu with the loading screen, opening on the level list scrolled to the last
    // unlocked level.
    virtual void ReturnToLevelSelection() = 0;
};
