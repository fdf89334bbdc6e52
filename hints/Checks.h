#pragma once
// Checks<T, V>: a check bound to a control (its CheckReference() is bound in content, for example
// to a button's press). Reference is found in the scene on the first frame when not authored.

#include "engine/core/Component.h"
#include "engine/core/Lookup.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"

#include <string>
#include <vector>

class UiAnimator;

// Shows or hides a gear check's pointing hands. A hand inside a hand element (the hint screen's
// GamePlayUIHelperChildObject) is shown through its element, which puts it over the control
// wherever the control is on screen (either hand layout, either lever) and waits while the
// on-screen controls are hidden; a free-standing hand is shown and animated in place.
void ShowCheckHands(const std::vector<engine::Ref<UiAnimator>>& hands, const std::string& animationName);
void HideCheckHands(const std::vector<engine::Ref<UiAnimator>>& hands);

template <typename T, typename V>
class Checks : public engine::Component {
public:
    engine::Ref<T> Reference;
    V referenceValue{};

    virtual void OnPointerDown() {}
    void Start() override;
    virtual void CheckReference() = 0;

    static void Describe(engine::Fields<Checks>& f);

protected:
    // Reference, or the scene's T when none is set: the car may be spawned after this control's
    // first frame. Searches only when a T came or went since the last look.
    T* ReferenceNow();

private:
    engine::Lookup<T> found_;
};
