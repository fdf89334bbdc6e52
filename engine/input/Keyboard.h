#pragma once
// Keyboard: keys by SDL scancode (the physical key position, so "<Keyboard>/w" is the key
// where W is on a US layout whatever the user's layout prints on it).
//
// Control names: "a".."z", "0".."9" (also "digit0".."digit9"), "f1".."f12", "space", "enter",
// "escape", "tab", "backspace", "leftShift", "rightShift", "leftCtrl", "rightCtrl",
// "leftAlt", "rightAlt", "leftMeta", "rightMeta", "shift", "ctrl", "alt" (either side),
// "upArrow", "downArrow", "leftArrow", "rightArrow", "numpad0".."numpad9", "numpadPlus",
// "numpadMinus", "numpadMultiply", "numpadDivide", "numpadEnter", "numpadPeriod",
// "numpadEquals", "equals", "minus", "comma", "period", "slash", "backslash", "semicolon",
// "quote", "leftBracket", "rightBracket", "backquote", "home", "end", "pageUp", "pageDown",
// "insert", "delete", "capsLock", "numLock", "scrollLock", "printScreen", "pause",
// "contextMenu", "anyKey". Matching is case-insensitive.

#include <SDL_scancode.h>

#include "engine/input/ButtonSet.h"
#include "engine/input/InputDevice.h"

namespace engine::input {

class Keyboard final : public InputDevice {
public:
    explicit Keyboard(std::string name = "Keyboard");

    // The first keyboard of the current InputSystem, or nullptr.
    static Keyboard* current();

    // Live state: what SDL key events and tests write.
    void SetKey(SDL_Scancode key, bool down);

    // Frame state.
    bool IsDown(SDL_Scancode key) const { return keys_.Down(static_cast<std::size_t>(key)); }
    bool WasPressedThisFrame(SDL_Scancode key) const {
        return keys_.PressedThisFrame(static_cast<std::size_t>(key));
    }
    bool WasReleasedThisFrame(SDL_Scancode key) const {
        return keys_.ReleasedThisFrame(static_cast<std::size_t>(key));
    }
    bool anyKeyDown() const { return keys_.AnyDown(); }

    ControlValue Read(const ControlAddress& address) const override;
    void Latch(double /*now*/) override { keys_.Latch(); }
    void ReleaseAll() override { keys_.ReleaseAll(); }

    static bool ResolveControl(std::string_view path, ControlAddress& address, ControlType& type);
    // The scancode(s) of a key control name, for tools that show bindings; false if unknown.
    static bool KeysOf(std::string_view controlName, SDL_Scancode& first, SDL_Scancode& second);

private:
    ButtonSet keys_;
};

}  // namespace engine::input
