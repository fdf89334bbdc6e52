/*
 * Turns clicks on the button of the same object into text for FirebaseInit, from the subscription
 * in Start until OnDestroy drops it.
 */
#include "services/CrashLog.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "services/FirebaseInit.h"

std::string CrashLog::ClickText() const {
    std::string name = Name;
    const auto first = name.find_first_not_of(" \t\r\n");
    // Trims both ends: "  Play " becomes "Play". Blank text has no first character to keep, so it
    // becomes empty and the object's name steps in.
    name = first == std::string::npos ? std::string() : name.substr(first, name.find_last_not_of(" \t\r\n") - first + 1);
    if (name.empty()) name = gameObject().name();
    return "Clicked_ " + name;
}

void CrashLog::OnClick() {
    if (FirebaseInit* firebase = FirebaseInit::GetInstance()) firebase->LogToText(ClickText());
}

void CrashLog::Start() {
    if (auto* button = gameObject().GetComponent<engine::ui::Button>())
        click_ = button->onClick.Subscribe([this] { OnClick(); });
}

void CrashLog::OnDestroy() {
    click_.Reset();
}

void CrashLog::Describe(engine::Fields<CrashLog>& f) { f("Name", &CrashLog::Name); }

ZEN_COMPONENT(CrashLog);
