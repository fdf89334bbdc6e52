/*
 * Switches the main menu between its views. The methods share currentIndex: OpenPanel sets it,
 * StartPanel shows the view at it, and Back hides that view again. Start opens the first view from
 * the value the previous scene left, and the registrations at the end let buttons call the methods
 * by name.
 */
#include "menu/MainMenuFlow.h"

#include <nlohmann/json.hpp>

#include "shell/localization/LocalizationManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "menu/MainMenuCommunicator.h"
#include "progression/LevelUnlockManager.h"
#include "shell/timing/GameWait.h"
#include "shell/save/SaveKeys.h"

using engine::ui::UIView;

UIView* MainMenuFlow::View(int view) const {
    // Null covers both a position outside the list and an entry with an empty reference, so
    // callers need one check.
    if (view < 0 || view >= static_cast<int>(mainMenuViews.size())) return nullptr;
    return mainMenuViews[static_cast<std::size_t>(view)].Get();
}

int MainMenuFlow::FirstSelectionView() const {
    return static_cast<int>(shouldHaveStateSelection ? EUIName::StateSelection : EUIName::LevelSelection);
}

void MainMenuFlow::Start() {
    for (const auto& ref : backButtons)
        if (engine::ui::Button* button = ref.Get())
            bindings_ += button->onClick.Subscribe([this] { Back(); });
    // Set before a view opens: OpenPanel overwrites it, while showing the main view alone leaves
    // it at 2 or 3.
    currentIndex = FirstSelectionView();
    gameObject().world().SetTimeScale(1.0f);
    // The stored value is an int, which selects the overload without the first-run check, so
    // onRunTutorial is not raised on this path.
    if (MainMenuCommunicator::UIViewToLoad() == -1)
        ShowMainViewAlone();
    else
        OpenPanel(MainMenuCommunicator::UIViewToLoad());
    // The level services have set the current state up by then.
    GameWait::Wait(
        this, "LocalizeStateName", [this] { LocalizeStateName(); }, kStateNameDelay);
}

void MainMenuFlow::OnDestroy() {
    bindings_.Clear();
}

void MainMenuFlow::ShowMainViewAlone() {
    HideAll();
    if (UIView* main = mainMenu.Get()) main->Show(true);
}

void MainMenuFlow::OpenPanel(int view) {
    // Checked before currentIndex changes, so a bad position leaves Back() with the view it had.
    if (!View(view)) {
        engine::Log::Error(
            "MainMenuFlow on '{}': there is no view {} (the menu has {}); showing the main view", name(),
            view, mainMenuViews.size());
        ShowMainViewAlone();
        return;
    }
    LocalizeStateName();
    // StartPanel reads currentIndex, so it is set first. HideAll must also come before StartPanel,
    // or it would hide the view just shown.
    currentIndex = view;
    HideAll();
    StartPanel();
    // Left at 4, the index would make Back() hide and show the same main view.
    if (view == static_cast<int>(EUIName::MainMenu)) currentIndex = FirstSelectionView();
}

void MainMenuFlow::OpenPanel(EUIName view) {
    OpenPanel(static_cast<int>(view));
    const bool firstRun = engine::PlayerPrefs::GetInt(SaveKeys::GameOpen, 0) <= 0;
    // The view is looked up again because the call above falls back to the main view for a bad
    // position, and the tutorial must not start then. An unset key reads as 0 and counts as the
    // first run; a stored 1 does not.
    if (static_cast<int>(view) == tutorialUIIndex && View(view) && firstRun) onRunTutorial.Invoke();
}

void MainMenuFlow::StartPanel() {
    // Hidden before the other view is shown, because with currentIndex at 4 both can be the same
    // view and Show() has to come last.
    if (UIView* main = mainMenu.Get()) main->Hide();
    if (UIView* shown = View(currentIndex)) shown->Show();
}

void MainMenuFlow::HideAll() {
    for (const auto& view : mainMenuViews)
        if (UIView* v = view.Get()) v->Hide(true);
}

void MainMenuFlow::HideOtherViews(int view) {
    if (view != 0) HideAll();
}

void MainMenuFlow::Back() {
    if (UIView* current = View(currentIndex)) current->Hide();
    if (UIView* main = mainMenu.Get()) main->Show();
}

void MainMenuFlow::LoadMenuFromGame() {
    if (UIView* main = mainMenu.Get()) main->Hide(true);
    if (UIView* states = View(EUIName::StateSelection)) states->Show(true);
}

void MainMenuFlow::SelectLevel() {
    // No view changes here, only the one that the next Back() will hide.
    currentIndex = FirstSelectionView();
}

void MainMenuFlow::LocalizeStateName() {
    engine::ui::Text* label = stateNameText.Get();
    if (!label) return;
    auto* manager = Script::LicenseLevel::LevelUnlockManager::Instance();
    const std::string state = manager ? manager->GetCurrentStateName() : std::string();
    // A missing manager and an empty name both end here, and the label keeps its text.
    if (state.empty()) return;
    if (LocalizationManager* texts = LocalizationManager::GetInsatance())
        texts->SetLocTextToTextView(label, state);
    else
        label->SetText(state);
}

void MainMenuFlow::Describe(engine::Fields<MainMenuFlow>& f) {
    f("mainMenuViews", &MainMenuFlow::mainMenuViews);
    f("mainMenu", &MainMenuFlow::mainMenu);
    f("tutorialUIIndex", &MainMenuFlow::tutorialUIIndex);
    f("stateNameText", &MainMenuFlow::stateNameText);
    f("shouldHaveStateSelection", &MainMenuFlow::shouldHaveStateSelection);
    f("backButtons", &MainMenuFlow::backButtons);
    f("onRunTutorial", &MainMenuFlow::onRunTutorial);
}

ZEN_COMPONENT(MainMenuFlow);

namespace {
// The method is a template argument, so the lambda captures nothing. Its cast relies on the
// registry passing a MainMenuFlow.
template <void (MainMenuFlow::*Action)()>
void Register(const char* method) {
    engine::MethodRegistry::Register("MainMenuFlow", method, [](engine::Component& c, const nlohmann::json&) {
        (static_cast<MainMenuFlow&>(c).*Action)();
    });
}

const bool registered = [] {
    // Buttons open a view by its EUIName position: {"action": "OpenPanel", "value": 2}.
    engine::MethodRegistry::Register(
        "MainMenuFlow", "OpenPanel", [](engine::Component& c, const nlohmann::json& v) {
            // Tested first because get<int>() would throw on a string and cut 2.5 down to 2.
            if (!v.is_number_integer()) {
                engine::Log::Error(
                    "MainMenuFlow.OpenPanel on '{}' needs a view position (a whole number) as its value",
                    c.name());
                return;
            }
            // The cast to EUIName picks the overload with the first-run check. Numbers outside the
            // enum's names are still range-checked by View().
            static_cast<MainMenuFlow&>(c).OpenPanel(static_cast<EUIName>(v.get<int>()));
        });
    Register<&MainMenuFlow::Back>("Back");
    Register<&MainMenuFlow::LoadMenuFromGame>("LoadMenuFromGame");
    Register<&MainMenuFlow::SelectLevel>("SelectLevel");
    Register<&MainMenuFlow::HideAll>("HideAll");
    return true;
}();
}  // namespace
