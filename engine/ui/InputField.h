#pragma once
// InputField: an editable one-line (or multi-line) text. Tapping it selects and focuses it;
// typed text and editing keys then arrive through the event system. Focus ends (onEndEdit) when
// something else is pressed, on Enter (one-line fields) or Escape (which restores the text it
// had when focused).
//
// Every change goes through the field's rules, whether typed, pasted or set by code:
//   characterLimit  the most code points the text may have (0: no limit);
//   contentType     Standard: any printable text; IntegerNumber: digits with an optional leading
//                   '-'; DecimalNumber: the same with one '.'; Alphanumeric: ASCII letters and
//                   digits only.
// keyboardType tells a phone which keyboard to show; integer and decimal fields ask for the
// number pad (numberPadHint()).

#include <string>
#include <string_view>

#include "engine/core/SerializedEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::ui {

enum class ContentType { Standard = 0, IntegerNumber = 1, DecimalNumber = 2, Alphanumeric = 3 };
enum class KeyboardType { Default = 0, NumberPad = 1, Email = 2, Phone = 3 };
enum class LineType { SingleLine = 0, MultiLineNewline = 1 };

class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
public:
    Ref<Text> textComponent;  // shows the text (its rich text is turned off)
    Ref<Graphic> placeholder;  // shown while the text is empty
    ContentType contentType = ContentType::Standard;
    KeyboardType keyboardType = KeyboardType::Default;
    LineType lineType = LineType::SingleLine;
    int characterLimit = 0;
    bool readOnly = false;
    float caretBlinkRate = 0.85f;  // blinks per second
    glm::vec4 caretColor{0.2f, 0.2f, 0.2f, 1.0f};
    SerializedEvent<std::string> onValueChanged;
    SerializedEvent<std::string> onEndEdit;

    // Sets the text object that shows the field (code-built fields; content sets the field).
    void SetTextComponent(Text* t);

    const std::string& text() const { return text_; }
    void SetText(std::string_view value);  // the rules apply; notifies on change
    void SetTextWithoutNotify(std::string_view value);
    bool isFocused() const { return focused_; }
    std::size_t caretPosition() const { return caret_; }  // code points
    void SetCaretPosition(std::size_t p);
    bool numberPadHint() const;

    void ActivateInputField();
    void DeactivateInputField();

    // Whether `c` may be inserted into `text` at code point `pos` under `type`.
    static bool IsAllowed(ContentType type, std::string_view text, std::size_t pos, char32_t c);

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnKey(UiKey key) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    static void Describe(Fields<InputField>& f);

    // For the caret graphic: whether to draw it now, and where (in the text's local space).
    bool CaretVisible() const;
    Rect CaretRect();

private:
    void Apply(std::string_view value, bool notify);
    bool Insert(char32_t c);  // false if the rules refuse it
    void UpdateLabel();

    std::string text_;
    std::string originalText_;
    std::size_t caret_ = 0;
    bool focused_ = false;
    double focusTime_ = 0;
};

}  // namespace engine::ui
