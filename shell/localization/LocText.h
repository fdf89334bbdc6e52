#pragma once
// LocText: makes a UI label show the current language's text for its key.
//
// On its first render the label's authored state is remembered: font, size, text and best-fit
// maximum. The key is used trimmed, and an empty key means the authored text (a label authored
// as "Restart" needs no key); on its first frame that becomes the key itself. Rendering with a table
// (ChangeLanguae):
//   1. the label's font follows the table (SetFont);
//   2. a key the table lacks, or has with an empty text, is looked up in the first table
//      instead; missing there too, the key itself is shown in the authored font and size;
//   3. size: a "~40" suffix gives 40, "~150m" 150 % of the authored size, otherwise the table's
//      size multiplier times the authored size (see TextSizeMarkup);
//   4. "{{name}}" placeholders are filled from dynamicValues (SetTextDynamically);
//   5. only for a table passed explicitly (the first-table retry), the best-fit maximum becomes
//      the table's multiplier times the authored maximum.
// The label renders on every enable and whenever the localisation manager switches language;
// a failure while rendering is logged and goes no further.
//
// ShowKey(key) shows another key's text without making it the label's key (the notice panels
// put each notice's text on one label this way). It is shown again when the label is
// re-enabled, and is dropped when the label's own key is set again (SetLocalizedText), which a
// language change through LangChangeRecieve does.

#include <string>
#include <vector>

#include "shell/localization/KeyValue.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Text.h"

class LanguageScript;
class LocalizationManager;

class LocText : public engine::Component {
public:
    // Spaces appended to every filled-in placeholder value.
    static constexpr int kPlaceholderPadding = 100;

    std::string key;
    engine::Ref<engine::ui::Text> myText;  // the label; the Text on this object when not set
    std::vector<KeyValue> dynamicValues;   // placeholder name -> value

    // Run-time state.
    std::string currentText;
    std::string DefaultText;
    std::string DefaultKey;
    std::string DefaultFont;
    int DefaultFontSize = 0;
    int DefaultAutoSizeMax = 0;
    int currentLn = -1;  // position of the table in use, -1 for none

    // Makes `newKey` the label's key (dropping a ShowKey) and renders it if the label is active.
    void SetLocalizedText(const std::string& newKey);
    // Renders with `table`, or with the current table when nullptr.
    void ChangeLanguae(const LanguageScript* table);
    // Shows `text` as it is, in the authored font and size.
    void SetTextWithDefaultSettings(const std::string& text);
    // Shows `text` as it is, in the current table's font and size (a size suffix applies).
    void SetTextWithCurrentLanguage(const std::string& text);
    // The font of the table in use; a label authored with a bold font ("...bd") gets the
    // table font's bold family when one exists.
    void SetFont();
    // Fills the shown text's "{{name}}" placeholders from dynamicValues and shows it.
    void SetTextDynamically();
    // Back to the authored key, rendered again.
    void Reset();

    // Shows `otherKey`'s text now, keeping the label's own key (see above).
    void ShowKey(const std::string& otherKey);
    // Sets (or adds) a placeholder value and renders again.
    void SetDynamicValue(const std::string& placeholder, const std::string& value);
    // Remembers the label's authored state (once; rendering does it first).
    void RememberDefaults();
    engine::ui::Text* label();
    // Whether a ShowKey is on display instead of the own key.
    bool showsOtherKey() const { return !shownKey_.empty(); }

    void OnEnable() override;
    void Start() override;

    static void Describe(engine::Fields<LocText>& f);

private:
    void Render(const LanguageScript* table, bool explicitTable);
    void ShowPlainKey(const std::string& k);
    void ApplyFont(const LanguageScript* table);
    // The label's own key: the trimmed key, else the authored text.
    std::string OwnKey() const;
    // The key rendered: a ShowKey, else the own key.
    std::string ActiveKey() const;
    const LanguageScript* TableInUse() const;

    bool remembered_ = false;
    bool warnedNoLabel_ = false;
    std::string shownKey_;
};
