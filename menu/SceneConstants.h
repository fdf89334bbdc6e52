#pragma once
// SceneConstants: the build indices of the game's scenes (the order of content/build.json).
// A level's own scene comes from its level data (sceneToLoad).

class SceneConstants {
public:
    SceneConstants() = delete;

    static constexpr int SplashScene = 0;
    static constexpr int MainMenu = 1;
    static constexpr int GameScene = 2;
    static constexpr int TransitionScene = 3;
};
