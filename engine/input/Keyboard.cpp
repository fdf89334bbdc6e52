/*
 * Maps key names to scancodes and answers reads of keyboard controls. A binding path is resolved
 * once to a number, the key's index in a fixed list, and Read later turns that number back into
 * one or two scancodes and checks their frame state. Both sides share the same list, so its order
 * defines the control numbers. SetKey writes the live state, which reads see only after Latch.
 */
#include "engine/input/Keyboard.h"

#include <vector>

#include "engine/input/InputSystem.h"

namespace engine::input {
namespace {

// One named control. Two names may share a scancode, and one name may cover two.
struct Key {
    std::string name;
    SDL_Scancode a, b;  // b == SDL_SCANCODE_UNKNOWN for single keys
};

const std::vector<Key>& Keys() {
    // Built on the first call and constant afterwards, so indexes and references into it hold for
    // the whole run. The order below sets the numbers: "a" to "z" are 0 to 25, "0" is 26, "digit0"
    // is 27 and "1" is 28.
    static const std::vector<Key> keys = [] {
        std::vector<Key> k;
        // The name is copied into the Key, so passing c_str() of a temporary string is fine: the
        // temporary lives until the call returns.
        auto one = [&k](const char* n, SDL_Scancode s) { k.push_back({n, s, SDL_SCANCODE_UNKNOWN}); };
        for (int i = 0; i < 26; ++i)
            one(std::string(1, static_cast<char>('a' + i)).c_str(),
                static_cast<SDL_Scancode>(SDL_SCANCODE_A + i));
        // SDL orders the digit row 1..9, 0.
        for (int d = 0; d <= 9; ++d) {
            // For d = 3 this gives SDL_SCANCODE_1 + 2, which is SDL_SCANCODE_3. Zero needs its own
            // case, as SDL_SCANCODE_1 - 1 would be the key for Z.
            const auto s = static_cast<SDL_Scancode>(d == 0 ? SDL_SCANCODE_0 : SDL_SCANCODE_1 + d - 1);
            one(std::to_string(d).c_str(), s);
            one(("digit" + std::to_string(d)).c_str(), s);
        }
        // Stops at 12 because SDL numbers F13 and up in a separate block, not right after F12.
        for (int f = 1; f <= 12; ++f)
            one(("f" + std::to_string(f)).c_str(), static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + f - 1));
        // The keypad has the same order as the digit row, with 0 after 9.
        for (int d = 0; d <= 9; ++d)
            one(("numpad" + std::to_string(d)).c_str(),
                static_cast<SDL_Scancode>(d == 0 ? SDL_SCANCODE_KP_0 : SDL_SCANCODE_KP_1 + d - 1));
        one("space", SDL_SCANCODE_SPACE);
        one("enter", SDL_SCANCODE_RETURN);
        one("escape", SDL_SCANCODE_ESCAPE);
        one("tab", SDL_SCANCODE_TAB);
        one("backspace", SDL_SCANCODE_BACKSPACE);
        one("leftShift", SDL_SCANCODE_LSHIFT);
        one("rightShift", SDL_SCANCODE_RSHIFT);
        one("leftCtrl", SDL_SCANCODE_LCTRL);
        one("rightCtrl", SDL_SCANCODE_RCTRL);
        one("leftAlt", SDL_SCANCODE_LALT);
        one("rightAlt", SDL_SCANCODE_RALT);
        one("leftMeta", SDL_SCANCODE_LGUI);
        one("rightMeta", SDL_SCANCODE_RGUI);
        // Either-side modifiers carry both scancodes, and Read reports them down while at least
        // one is held.
        k.push_back({"shift", SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT});
        k.push_back({"ctrl", SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL});
        k.push_back({"alt", SDL_SCANCODE_LALT, SDL_SCANCODE_RALT});
        one("upArrow", SDL_SCANCODE_UP);
        one("downArrow", SDL_SCANCODE_DOWN);
        one("leftArrow", SDL_SCANCODE_LEFT);
        one("rightArrow", SDL_SCANCODE_RIGHT);
        one("numpadPlus", SDL_SCANCODE_KP_PLUS);
        one("numpadMinus", SDL_SCANCODE_KP_MINUS);
        one("numpadMultiply", SDL_SCANCODE_KP_MULTIPLY);
        one("numpadDivide", SDL_SCANCODE_KP_DIVIDE);
        one("numpadEnter", SDL_SCANCODE_KP_ENTER);
        one("numpadPeriod", SDL_SCANCODE_KP_PERIOD);
        one("numpadEquals", SDL_SCANCODE_KP_EQUALS);
        one("equals", SDL_SCANCODE_EQUALS);
        one("minus", SDL_SCANCODE_MINUS);
        one("comma", SDL_SCANCODE_COMMA);
        one("period", SDL_SCANCODE_PERIOD);
        one("slash", SDL_SCANCODE_SLASH);
        one("backslash", SDL_SCANCODE_BACKSLASH);
        one("semicolon", SDL_SCANCODE_SEMICOLON);
        one("quote", SDL_SCANCODE_APOSTROPHE);
        one("leftBracket", SDL_SCANCODE_LEFTBRACKET);
        one("rightBracket", SDL_SCANCODE_RIGHTBRACKET);
        one("backquote", SDL_SCANCODE_GRAVE);
        one("home", SDL_SCANCODE_HOME);
        one("end", SDL_SCANCODE_END);
        one("pageUp", SDL_SCANCODE_PAGEUP);
        one("pageDown", SDL_SCANCODE_PAGEDOWN);
        one("insert", SDL_SCANCODE_INSERT);
        one("delete", SDL_SCANCODE_DELETE);
        one("capsLock", SDL_SCANCODE_CAPSLOCK);
        one("numLock", SDL_SCANCODE_NUMLOCKCLEAR);
        one("scrollLock", SDL_SCANCODE_SCROLLLOCK);
        one("printScreen", SDL_SCANCODE_PRINTSCREEN);
        one("pause", SDL_SCANCODE_PAUSE);
        one("contextMenu", SDL_SCANCODE_APPLICATION);
        return k;
    }();
    return keys;
}

// The control after the named keys.
int AnyKeyControl() {
    // One past the last valid index, so it cannot clash with a named key, and it moves by itself
    // when keys are added.
    return static_cast<int>(Keys().size());
}

}  // namespace

// One slot for each possible scancode, so a scancode serves directly as the index, including keys
// that have no name in the list.
Keyboard::Keyboard(std::string name)
    : InputDevice(DeviceKind::Keyboard, std::move(name)), keys_(SDL_NUM_SCANCODES) {}

Keyboard* Keyboard::current() {
    InputSystem* s = InputSystem::Current();
    return s ? s->FirstDevice<Keyboard>() : nullptr;
}

void Keyboard::SetKey(SDL_Scancode key, bool down) {
    if (keys_.Set(static_cast<std::size_t>(key), down)) MarkActivity();
}

ControlValue Keyboard::Read(const ControlAddress& address) const {
    // Must come before the range check, which would reject this number as too large.
    if (address.control == AnyKeyControl()) return ControlValue::Float(keys_.AnyDown() ? 1.f : 0.f);
    if (address.control < 0 || address.control >= AnyKeyControl()) return ControlValue::Float(0.f);
    const Key& k = Keys()[static_cast<std::size_t>(address.control)];
    // With only the right Shift held, "shift" has a up and b down and reads 1, while "leftShift"
    // reads 0. The test for UNKNOWN keeps single keys from looking at slot 0.
    const bool down = IsDown(k.a) || (k.b != SDL_SCANCODE_UNKNOWN && IsDown(k.b));
    return ControlValue::Float(down ? 1.f : 0.f);
}

bool Keyboard::ResolveControl(std::string_view path, ControlAddress& address, ControlType& type) {
    if (EqualsIgnoreCase(path, "anyKey")) {
        address = {AnyKeyControl(), 0, VectorPart::Whole};
        type = ControlType::Button;
        return true;
    }
    const auto& keys = Keys();
    // The index found here is the control number. "3" and "digit3" get different numbers, 32 and
    // 33, but read the same scancode.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (EqualsIgnoreCase(path, keys[i].name)) {
            address = {static_cast<int>(i), 0, VectorPart::Whole};
            type = ControlType::Button;
            return true;
        }
    return false;
}

// Unlike ResolveControl, this does not know "anyKey", which has no scancode of its own. For single
// keys `second` becomes SDL_SCANCODE_UNKNOWN; on failure both outputs are left as they were.
bool Keyboard::KeysOf(std::string_view controlName, SDL_Scancode& first, SDL_Scancode& second) {
    for (const Key& k : Keys())
        if (EqualsIgnoreCase(controlName, k.name)) {
            first = k.a;
            second = k.b;
            return true;
        }
    return false;
}

}  // namespace engine::input
