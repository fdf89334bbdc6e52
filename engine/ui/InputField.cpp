/*
 * Holds the text, caret and focus of an editable field. Typed characters pass through OnTextInput
 * and Insert, and whole values through Apply; both check IsAllowed and the character limit. The
 * text is UTF-8 while the caret counts code points, so edits convert the caret to a byte offset
 * first. Focus starts on selection or a left click and ends through DeactivateInputField, which
 * raises onEndEdit. After the text changes, the label must be updated before listeners are told.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputCaret.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/text/Utf8.h"

namespace engine::ui {
namespace {
bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
}  // namespace

// Decides whether c may go in before code point pos of text. Newlines are refused here as control
// characters, so callers that accept them must test for them first.
bool InputField::IsAllowed(ContentType type, std::string_view text, std::size_t pos, char32_t c) {
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) return false;  // control characters
    switch (type) {
        case ContentType::Standard: return true;
        case ContentType::Alphanumeric:
            return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        case ContentType::IntegerNumber:
        case ContentType::DecimalNumber: {
            if (IsDigit(c)) {
                // Nothing may go before a leading minus.
                return !(pos == 0 && !text.empty() && text.front() == '-');
            }
            // A minus is accepted at the front alone, and just once.
            if (c == '-') return pos == 0 && (text.empty() || text.front() != '-');
            if (c == '.' && type == ContentType::DecimalNumber) {
                if (text.find('.') != std::string_view::npos) return false;
                return !(pos == 0 && !text.empty() && text.front() == '-');
            }
            return false;
        }
    }
    return false;
}

bool InputField::numberPadHint() const {
    return keyboardType == KeyboardType::NumberPad || contentType == ContentType::IntegerNumber ||
           contentType == ContentType::DecimalNumber;
}

void InputField::SetTextComponent(Text* t) {
    textComponent = t;
    if (t) {
        t->supportRichText = false;  // what is typed is shown as typed
        auto* caret = t->GetComponent<InputCaret>();
        // The caret component is reused if the text object already has one, so setting the same
        // text again does not add a second.
        if (!caret) caret = t->gameObject().AddComponent<InputCaret>();
        caret->field = this;
    }
    UpdateLabel();
}

void InputField::Awake() {
    Selectable::Awake();
    SetTextComponent(textComponent.Get());
    // Reflection fills text_ directly, without the content rules or the limit, so the loaded value
    // is put through them here, without notifying.
    Apply(text_, false);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Ending the edit first means onEndEdit is still raised for a field disabled while in use.
    if (focused_) DeactivateInputField();
    Selectable::OnDisable();
}

// Replaces the whole text, dropping characters that are not allowed: "1a2" in an integer field
// becomes "12". The value may be a view of text_ itself, as in Awake, so the result is built
// separately and moved in after the last read.
void InputField::Apply(std::string_view value, bool notify) {
    // Each code point goes through the rules, as if typed in order.
    std::string out;
    std::size_t count = 0, i = 0;
    char32_t c;
    while (Utf8::Next(value, i, c)) {
        if (characterLimit > 0 && count >= static_cast<std::size_t>(characterLimit)) break;
        if (lineType == LineType::MultiLineNewline && c == '\n') {
            out.push_back('\n');
            ++count;
            continue;
        }
        if (!IsAllowed(contentType, out, count, c)) continue;
        Utf8::Append(out, c);
        ++count;
    }
    const bool changed = out != text_;
    text_ = std::move(out);
    // A shorter text could leave the caret past the end, so it is pulled back.
    caret_ = std::min(caret_, Utf8::Length(text_));
    UpdateLabel();
    if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string_view value) { Apply(value, true); }
void InputField::SetTextWithoutNotify(std::string_view value) { Apply(value, false); }

void InputField::SetCaretPosition(std::size_t p) { caret_ = std::min(p, Utf8::Length(text_)); }

// Puts one character in at the caret and steps over it, or returns false and changes nothing.
// Label and listeners are left to the caller, so a paste of many characters can report once.
bool InputField::Insert(char32_t c) {
    const std::size_t length = Utf8::Length(text_);
    if (characterLimit > 0 && length >= static_cast<std::size_t>(characterLimit)) return false;
    if (!(lineType == LineType::MultiLineNewline && c == '\n') && !IsAllowed(contentType, text_, caret_, c))
        return false;
    std::string piece;
    Utf8::Append(piece, c);
    // The caret is not a byte index: in "é1" caret 1 is byte 2.
    text_.insert(Utf8::ByteOffset(text_, caret_), piece);
    ++caret_;
    return true;
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.Get()) t->SetText(text_);
    // The placeholder shows just while the text is empty.
    if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    // A click can both select the field and reach OnPointerClick. The focused_ test makes the
    // second call do nothing; otherwise it would move the caret and replace the text that Escape
    // restores.
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    originalText_ = text_;
    caret_ = Utf8::Length(text_);
    focusTime_ = gameObject().world().unscaledTime();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the listeners run, so one that ends the edit again returns at once and
    // onEndEdit is not raised twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    ActivateInputField();
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused_ || readOnly) return;
    bool changed = false;
    std::size_t i = 0;
    char32_t c;
    while (Utf8::Next(utf8, i, c)) {
        if (c == '\n' || c == '\r') {
            if (lineType == LineType::SingleLine) {
                OnKey(UiKey::Enter);
                return;
            }
            c = '\n';
        }
        if (Insert(c)) changed = true;
    }
    if (changed) {
        UpdateLabel();
        focusTime_ = gameObject().world().unscaledTime();  // the caret shows while typing
        onValueChanged.Invoke(text_);
    }
}

void InputField::OnKey(UiKey key) {
    if (!focused_) return;
    const std::size_t length = Utf8::Length(text_);
    auto erase = [this](std::size_t at) {
        // Both offsets are taken before erasing, so a character of several bytes goes as a whole:
        // in "aé", position 1 covers bytes 1 to 3.
        const std::size_t a = Utf8::ByteOffset(text_, at), b = Utf8::ByteOffset(text_, at + 1);
        text_.erase(a, b - a);
        UpdateLabel();
        onValueChanged.Invoke(text_);
    };
    switch (key) {
        case UiKey::Backspace:
            if (!readOnly && caret_ > 0) {
                // The caret moves first, so listeners called from erase already see it in its new
                // place. Delete needs no move, as the following text closes up to the caret.
                --caret_;
                erase(caret_);
            }
            break;
        case UiKey::Delete:
            if (!readOnly && caret_ < length) erase(caret_);
            break;
        case UiKey::Left: caret_ = caret_ > 0 ? caret_ - 1 : 0; break;
        case UiKey::Right: caret_ = std::min(length, caret_ + 1); break;
        case UiKey::Home: caret_ = 0; break;
        case UiKey::End: caret_ = length; break;
        case UiKey::Enter:
            if (lineType == LineType::MultiLineNewline) {
                // The line break goes in as typed text, so it obeys the read-only flag and the
                // character limit.
                OnTextInput("\n");
                break;
            }
            [[fallthrough]];
        case UiKey::Tab:
            // If this field is the selected object, clearing the selection keeps selection and
            // focus in step. A field activated directly from code may not be selected, and then
            // ends its edit itself.
            if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
                es->SetSelectedGameObject(nullptr);  // ends the edit through OnDeselect
            else
                DeactivateInputField();
            break;
        case UiKey::Escape: {
            // The old text is put back before the edit ends, so onEndEdit receives the restored
            // value. Listeners hear of a change just when there was one.
            if (text_ != originalText_) {
                text_ = originalText_;
                caret_ = Utf8::Length(text_);
                UpdateLabel();
                onValueChanged.Invoke(text_);
            }
            if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == &gameObject())
                es->SetSelectedGameObject(nullptr);
            else
                DeactivateInputField();
            break;
        }
    }
    // Restarting the blink makes the caret visible right after a key, so its movement can be
    // followed.
    focusTime_ = gameObject().world().unscaledTime();
}

void InputField::Update() {
    Selectable::Update();
    // A field that stops being interactable during an edit loses focus at the next update.
    if (focused_ && !IsInteractable()) DeactivateInputField();
}

bool InputField::CaretVisible() const {
    if (!focused_ || readOnly) return false;
    if (caretBlinkRate <= 0) return true;
    const double t = gameObject().world().unscaledTime() - focusTime_;
    const double period = 1.0 / caretBlinkRate;
    // Visible for the first half of each period: a rate of 2 gives a period of 0.5 s, with the
    // caret shown for 0.25 s and hidden for 0.25 s.
    return std::fmod(t, period) < period * 0.5;
}

Rect InputField::CaretRect() {
    Text* t = textComponent.Get();
    // Without a text component there is nothing to measure, so the rect is a default one.
    return t ? t->CaretRect(caret_) : Rect{};
}

void InputField::Describe(Fields<InputField>& f) {
    f.Inherit<Selectable>();
    f("text", &InputField::text_);
    f("textComponent", &InputField::textComponent);
    f("placeholder", &InputField::placeholder);
    f("contentType", &InputField::contentType);
    f("keyboardType", &InputField::keyboardType);
    f("lineType", &InputField::lineType);
    f("characterLimit", &InputField::characterLimit);
    f("readOnly", &InputField::readOnly);
    f("caretBlinkRate", &InputField::caretBlinkRate);
    f("caretColor", &InputField::caretColor);
    f("onValueChanged", &InputField::onValueChanged);
    f("onEndEdit", &InputField::onEndEdit);
}

ZEN_COMPONENT(InputField);

}  // namespace engine::ui
