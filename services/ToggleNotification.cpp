/*
 * Lets a button edit a pending copy of the player's choice for one topic: OnEnable reads it from
 * FCMManager, Click flips it and OnDisable hands it back.
 */
#include "services/ToggleNotification.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "services/FCMManager.h"

void ToggleNotification::Start() {
    if (auto* button = gameObject().GetComponent<engine::ui::Button>())
        click_ = button->onClick.Subscribe([this] { Click(); });
}

void ToggleNotification::OnEnable() {
    FCMManager* manager = FCMManager::GetInstance();
    on_ = manager && manager->IsNotificationOnByPlayer(notificationTypeType);
    shown_ = true;
    ShowIcon();
}

void ToggleNotification::Click() {
    on_ = !on_;
    ShowIcon();
}

void ToggleNotification::OnDisable() {
    // Without an OnEnable before it, on_ would still hold its initial false, and passing that on
    // would switch the topic off unasked.
    if (!shown_) return;
    shown_ = false;
    if (FCMManager* manager = FCMManager::GetInstance()) manager->EnableNotification(on_, notificationTypeType);
}

void ToggleNotification::OnDestroy() {
    // The click handler captures this, so the subscription must end with the component.
    click_.Reset();
}

void ToggleNotification::ShowIcon() {
    if (engine::ui::Image* image = IconImage.Get()) image->sprite = on_ ? OnIcon : OffIcon;
}

void ToggleNotification::Describe(engine::Fields<ToggleNotification>& f) {
    f("IconImage", &ToggleNotification::IconImage);
    f("OnIcon", &ToggleNotification::OnIcon);
    f("OffIcon", &ToggleNotification::OffIcon);
    f("notificationTypeType", &ToggleNotification::notificationTypeType);
}

ZEN_COMPONENT(ToggleNotification);
