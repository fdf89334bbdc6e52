#pragma once
// SceneLoaderUI: what buttons bind to for scene changes. Every load goes through the scene
// loader with the loading screen.
//
// Content binds a button's onClick to "SceneLoaderUI" / "LoadScene" (a build index as the
// value), "RestartGame" or "QuitGame".

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class SceneLoaderUI : public engine::Component {
public:
    void QuitGame();
    void RestartGame();
    void LoadScene(int index);

    static void Describe(engine::Fields<SceneLoaderUI>&) {}
};
