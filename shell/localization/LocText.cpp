/*
 * Shows a key's text on a label in the language in use. Changes of key or placeholder lead to
 * ChangeLanguae, which picks a table and calls Render; Render sets font, size and text, falling
 * back to the first table and then to the key itself. The remembered defaults are the base for
 * later fonts and sizes, and shownKey_ covers key while it is not empty.
 */
#include "shell/localization/LocText.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "shell/localization/LanguageScript.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/TextSizeMarkup.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/text/FontLibrary.h"

namespace {

std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n";
    const std::size_t b = s.find_first_not_of(ws);
    // substr would throw on npos, so blank input returns early.
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Font families are the UI's font resources; the default family always exists.
bool FontFamilyExists(const std::string& family) {
    return family == engine::ui::FontLibrary::kDefaultFamily || engine::ui::FontLibrary::Family(family) != 0;
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    // An empty search string matches at every position, and the loop would never end.
    if (from.empty()) return;
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

}  // namespace

engine::ui::Text* LocText::label() {
    if (!myText) myText = GetComponent<engine::ui::Text>();
    return myText.Get();
}

// Records once, at the first call that finds a label; a later recording would take an already
// scaled size for the authored one. Code that alters the label therefore has to come after this.
void LocText::RememberDefaults() {
    if (remembered_) return;
    engine::ui::Text* t = label();
    if (!t) return;
    remembered_ = true;
    DefaultFont = t->font;
    DefaultFontSize = t->fontSize;
    DefaultText = t->text;
    DefaultAutoSizeMax = t->resizeTextMaxSize;
}

const LanguageScript* LocText::TableInUse() const {
    LocalizationManager* manager = LocalizationManager::GetInsatance();
    return manager ? manager->Table(currentLn) : nullptr;
}

// Also renders a key that SetLocalizedText stored while the object was inactive.
void LocText::OnEnable() {
    ChangeLanguae(nullptr);
}

std::string LocText::OwnKey() const {
    std::string k = Trim(key);
    return k.empty() ? DefaultText : k;
}

std::string LocText::ActiveKey() const {
    return shownKey_.empty() ? OwnKey() : shownKey_;
}

void LocText::Start() {
    RememberDefaults();
    // From here on the key is the trimmed key, or the authored text when none was given.
    key = OwnKey();
    // Reset returns to this key; one set before the first frame therefore becomes the default as
    // well.
    DefaultKey = key;
    ChangeLanguae(nullptr);
}

void LocText::SetLocalizedText(const std::string& newKey) {
    RememberDefaults();
    key = newKey;
    shownKey_.clear();
    if (gameObject().activeInHierarchy()) ChangeLanguae(nullptr);
}

// Renders even on an inactive object, unlike SetLocalizedText. An empty otherKey uncovers the own
// key again.
void LocText::ShowKey(const std::string& otherKey) {
    RememberDefaults();
    shownKey_ = otherKey;
    ChangeLanguae(nullptr);
}

void LocText::Reset() {
    shownKey_.clear();
    if (!DefaultKey.empty()) key = DefaultKey;
    ChangeLanguae(nullptr);
}

void LocText::SetDynamicValue(const std::string& placeholder, const std::string& value) {
    bool found = false;
    for (KeyValue& kv : dynamicValues)
        if (kv.key == placeholder) {
            kv.value = value;
            found = true;
        }
    if (!found) dynamicValues.push_back({placeholder, value});
    ChangeLanguae(nullptr);
}

void LocText::ChangeLanguae(const LanguageScript* table) {
    try {
        // Only a table passed in by the caller counts as explicit, which later decides whether the
        // best-fit maximum is rescaled.
        const bool explicitTable = table != nullptr;
        if (!table)
            if (LocalizationManager* manager = LocalizationManager::GetInsatance())
                table = manager->CurrentLanguage();
        Render(table, explicitTable);
    } catch (const std::exception& e) {
        engine::Log::Error("LocText on '{}' could not show \"{}\": {}", name(), ActiveKey(), e.what());
    }
}

void LocText::Render(const LanguageScript* table, bool explicitTable) {
    currentLn = table ? table->index : -1;
    engine::ui::Text* t = label();
    if (!t) {
        if (!warnedNoLabel_)
            engine::Log::Warning("LocText on '{}' has no Text to show \"{}\" on; add a Text to the object",
                                 name(), key);
        warnedNoLabel_ = true;
        return;
    }
    RememberDefaults();
    ApplyFont(table);
    const std::string k = ActiveKey();
    const std::string* value = table ? table->GetText(k) : nullptr;
    // An empty value counts as missing.
    if (!value || value->empty()) {
        LocalizationManager* manager = LocalizationManager::GetInsatance();
        const LanguageScript* first = manager ? manager->Table(0) : nullptr;
        if (table && first && table != first) {
            // The label borrows text, font and size from the first table. In that call table
            // equals first, so a second miss shows the key instead of recursing again.
            Render(first, true);
            return;
        }
        ShowPlainKey(k);
        return;
    }
    const TextSizeMarkup markup = TextSizeMarkup::Parse(*value);
    // Starts from DefaultFontSize, since scaling the present size would compound with each render.
    t->fontSize = markup.SizeFor(DefaultFontSize, table->FontMultiplier);
    t->text = markup.text;
    currentText = markup.text;
    if (currentText.find("{{") != std::string::npos && currentText.find("}}") != std::string::npos)
        SetTextDynamically();
    if (explicitTable)
        t->resizeTextMaxSize = TextSizeMarkup::Scale(DefaultAutoSizeMax, table->FontMultiplier);
}

void LocText::ShowPlainKey(const std::string& k) {
    engine::ui::Text* t = label();
    t->font = DefaultFont;
    t->fontSize = DefaultFontSize;
    t->text = k;
    currentText = k;
}

void LocText::SetFont() {
    ApplyFont(TableInUse());
}

void LocText::ApplyFont(const LanguageScript* table) {
    engine::ui::Text* t = label();
    if (!t) return;
    RememberDefaults();
    if (!table || table->font.empty()) {
        t->font = DefaultFont;
    } else if (EndsWith(DefaultFont, "bd")) {
        const std::string bold = table->font + "bd";
        t->font = FontFamilyExists(bold) ? bold : table->font;
    } else {
        t->font = table->font;
    }
}

void LocText::SetTextDynamically() {
    engine::ui::Text* t = label();
    if (!t) return;
    std::string text = currentText;
    // With name set to Ana, "Hi {{name}}" becomes "Hi Ana" plus the padding spaces. Entries apply
    // in list order, so a value may itself contain a later entry's placeholder; names without an
    // entry stay visible.
    for (const KeyValue& kv : dynamicValues)
        ReplaceAll(text, "{{" + kv.key + "}}", kv.value + std::string(kPlaceholderPadding, ' '));
    // Finds its table through currentLn, which Render sets before it calls this method.
    SetFont();
    t->text = text;
    // The placeholders are gone from currentText now, so a new value needs a fresh Render;
    // SetDynamicValue gets one through ChangeLanguae.
    currentText = text;
}

// Leaves key and shownKey_ untouched, so the next render by key replaces this text.
void LocText::SetTextWithDefaultSettings(const std::string& text) {
    engine::ui::Text* t = label();
    if (!t) return;
    RememberDefaults();
    t->font = DefaultFont;
    t->fontSize = DefaultFontSize;
    t->text = text;
    currentText = text;
}

// Takes finished text instead of a key: size markup is honoured, but placeholders are not filled
// in. Without a table the multiplier is 1.0.
void LocText::SetTextWithCurrentLanguage(const std::string& text) {
    engine::ui::Text* t = label();
    if (!t) return;
    RememberDefaults();
    LocalizationManager* manager = LocalizationManager::GetInsatance();
    const LanguageScript* table = manager ? manager->CurrentLanguage() : nullptr;
    currentLn = table ? table->index : -1;
    ApplyFont(table);
    const TextSizeMarkup markup = TextSizeMarkup::Parse(text);
    t->fontSize = markup.SizeFor(DefaultFontSize, table ? table->FontMultiplier : 1.0f);
    t->text = markup.text;
    currentText = markup.text;
}

void LocText::Describe(engine::Fields<LocText>& f) {
    f("key", &LocText::key);
    f("myText", &LocText::myText);
    f("dynamicValues", &LocText::dynamicValues);
}

ZEN_COMPONENT(LocText);

namespace {
const bool registered = [] {
    engine::MethodRegistry::Register(
        "LocText", "SetLocalizedText", [](engine::Component& c, const nlohmann::json& arg) {
            // Converting another JSON type to a string would throw, so the type is checked first.
            if (!arg.is_string()) {
                engine::Log::Warning("LocText.SetLocalizedText needs a key (text)");
                return;
            }
            static_cast<LocText&>(c).SetLocalizedText(arg.get<std::string>());
        });
    return true;
}();
}  // namespace
