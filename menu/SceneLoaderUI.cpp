/*
 * Passes button clicks on to the scene loader and registers the methods by name so that content
 * can bind to them. With no loader present a click does nothing.
 */
#include "menu/SceneLoaderUI.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "menu/SceneLoader.h"

void SceneLoaderUI::QuitGame() {
    if (SceneLoader* loader = SceneLoader::Instance()) loader->QuitGame();
}

void SceneLoaderUI::RestartGame() {
    if (SceneLoader* loader = SceneLoader::Instance()) loader->RestartGame();
}

void SceneLoaderUI::LoadScene(int index) {
    if (SceneLoader* loader = SceneLoader::Instance()) loader->RequestSceneLoad(index, true);
}

ZEN_COMPONENT(SceneLoaderUI);

namespace {
// Initialising this constant is what runs the registrations, so no other code has to call them.
const bool registered = [] {
    engine::MethodRegistry::Register("SceneLoaderUI", "QuitGame", &SceneLoaderUI::QuitGame);
    engine::MethodRegistry::Register("SceneLoaderUI", "RestartGame", &SceneLoaderUI::RestartGame);
    engine::MethodRegistry::Register(
        "SceneLoaderUI", "LoadScene", [](engine::Component& c, const nlohmann::json& v) {
            // Only a JSON integer passes: 2 is accepted, while 2.0 or "2" is logged and dropped
            // before get<int>() is reached.
            if (!v.is_number_integer()) {
                engine::Log::Error(
                    "SceneLoaderUI.LoadScene on '{}' needs a build index (a whole number) as its value",
                    c.name());
                return;
            }
            static_cast<SceneLoaderUI&>(c).LoadScene(v.get<int>());
        });
    return true;
}();
}  // namespace
