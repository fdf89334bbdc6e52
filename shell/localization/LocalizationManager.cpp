/*
 * Keeps one LanguageScript per authored entry and points current_ at the one in use. LoadTables
 * fills the list once, whoever asks first, and the table lookups call it before reading. A
 * language change runs from ChangeLnTo through SelectTable, which alone moves current_, to
 * RefreshLabels, where active labels render again with the current table. refreshPending_ joins
 * several changes within a frame into one refresh.
 */
#include "shell/localization/LocalizationManager.h"

#include <algorithm>

#include "shell/localization/LanguageManager.h"
#include "shell/localization/LocText.h"
#include "shell/localization/TextAsset.h"
#include "shell/localization/TextSizeMarkup.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/save/SaveKeys.h"

// Stops the build when the two declarations of the preference key differ, so code using either
// constant reaches the same stored choice.
static_assert(SaveKeys::CurrentLanguage == LocalizationManager::KEY_CURRENT_LANGUAGE_INDEX);

LocalizationManager* LocalizationManager::GetInsatance() {
    // A manager that is being destroyed counts as absent, so the search below can find another
    // one.
    if (LocalizationManager* m = engine::FindServiceSlot<LocalizationManager>(); m && !m->IsBeingDestroyed())
        return m;
    if (!engine::World::Current()) return nullptr;
    return engine::FindObjectOfType<LocalizationManager>();
}

void LocalizationManager::LoadTables() {
    if (loaded_) return;
    // Set before the work, so a nested call returns at once. It also means a table that failed to
    // load is not tried again.
    loaded_ = true;
    engine::ServiceSlotOf<LocalizationManager>(*this).instance = this;
    LanguageTextList.clear();
    LanguageTextList.reserve(languageProperties.size());
    for (std::size_t i = 0; i < languageProperties.size(); ++i) {
        LanguageProperties& props = languageProperties[i];
        const std::string& path = props.LocalizeTextAsset;
        LanguageScript table;
        std::string error;
        if (auto asset = TextAsset::Load(path, error)) {
            std::vector<std::string> problems;
            table = LanguageScript::Parse(asset->text, asset->name, problems);
            for (const std::string& p : problems) engine::Log::Warning("{} ({})", p, path);
        } else {
            engine::Log::Error("Language {} cannot be loaded: {}; its labels show the first language's texts",
                               i, error);
        }
        // Only a warning: the table still takes position i, so choosing language 1 shows entry 1
        // whatever its LanguageType says.
        if (static_cast<int>(props.LanguageType) != static_cast<int>(i))
            engine::Log::Warning(
                "LocalizationManager on '{}': language entry {} is for language {}; entries must be "
                "in language order (English first), or labels show the wrong language",
                name(), i, static_cast<int>(props.LanguageType));
        // The fields below are set after Parse, because its result replaces the whole table. An
        // effective percent of 150 gives a FontMultiplier of 1.5.
        table.index = static_cast<int>(i);
        table.FontMultiplier = props.EffectivePercent() / 100.0f;
        table.font = props.Font;
        props.Language = table.Language;
        LanguageTextList.push_back(std::move(table));
    }
    // Not stored: an index with no table falls back in memory only, and the preference stays as it
    // was until ChangeLnTo writes it.
    SelectTable(engine::PlayerPrefs::GetInt(SaveKeys::CurrentLanguage, 0), false);
}

void LocalizationManager::Start() {
    LoadTables();
    engine::World::Get().targetFrameRate = 60;
    // The callback captures this, so the subscription is kept in a member and released in
    // OnDestroy.
    languageChanged_ =
        LanguageManager::SubscribeToChanges([this](ELanguage language) { HandleLanguageChanged(language); });
    ChangeLnTo(static_cast<int>(LanguageManager::CurrentOrStored()));
}

void LocalizationManager::OnDestroy() {
    languageChanged_.Reset();
    // LoadTables overwrites the slot without asking, so a later manager may own it by now; only
    // this manager's own registration is cleared.
    if (auto& slot = engine::ServiceSlotOf<LocalizationManager>(*this); slot.instance.Get() == this)
        slot.instance.Reset();
}

void LocalizationManager::SelectTable(int index, bool store) {
    if (index < 0 || index >= static_cast<int>(LanguageTextList.size())) {
        engine::Log::Warning("no such language found: there is no text table {} of {}; using the first",
                             index, LanguageTextList.size());
        index = LanguageTextList.empty() ? -1 : 0;
    }
    // With two tables, index 5 has become 0 here. With no tables it is -1, which Table turns into
    // nullptr, while the preference gets 0.
    current_ = index;
    if (store) engine::PlayerPrefs::SetInt(SaveKeys::CurrentLanguage, std::max(index, 0));
}

void LocalizationManager::ChangeLnTo(int index) {
    LoadTables();
    SelectTable(index, true);
    if (refreshPending_) return;  // the pending refresh shows whatever is current by then
    if (isActiveAndEnabled()) {
        refreshPending_ = true;
        StartCoroutine(ERefreshLabels());
    } else {
        RefreshLabels();  // no frames run on an inactive manager; do not leave labels behind
    }
}

engine::Routine LocalizationManager::ERefreshLabels() {
    co_await engine::NextFrame();
    // Cleared before the labels render, so a language change made during rendering starts a new
    // refresh instead of being swallowed.
    refreshPending_ = false;
    RefreshLabels();
}

void LocalizationManager::RefreshLabels() {
    for (LocText* label : engine::FindObjectsOfType<LocText>())
        if (label->isActiveAndEnabled()) label->ChangeLanguae(nullptr);
}

// The pointer leads into LanguageTextList, so it holds only while that list is left unchanged.
const LanguageScript* LocalizationManager::Table(int index) {
    LoadTables();
    if (index < 0 || index >= static_cast<int>(LanguageTextList.size())) return nullptr;
    return &LanguageTextList[static_cast<std::size_t>(index)];
}

const LanguageScript* LocalizationManager::CurrentLanguage() {
    LoadTables();
    return Table(current_);
}

// Looks in the current table only; unlike a LocText, it does not try the first table before giving
// back the key.
std::string LocalizationManager::GetCurrentLanguageText(const std::string& key) {
    const LanguageScript* table = CurrentLanguage();
    const std::string* text = table ? table->GetText(key) : nullptr;
    return text && !text->empty() ? *text : key;
}

void LocalizationManager::SetLocTextToTextView(engine::ui::Text* label, const std::string& key) {
    if (!label) {
        engine::Log::Warning("SetLocTextToTextView: no label to show \"{}\" on", key);
        return;
    }
    LocText* loc = label->GetComponent<LocText>();
    if (!loc) {
        loc = label->gameObject().AddComponent<LocText>();
        // Set before the key, since SetLocalizedText may render at once and needs its label.
        loc->myText = label;
    }
    loc->SetLocalizedText(key);
}

void LocalizationManager::SetTextToTextView(engine::ui::Text* label, const std::string& text) {
    if (!label || !label->gameObject().activeInHierarchy()) return;
    const TextSizeMarkup markup = TextSizeMarkup::Parse(text);
    if (markup.kind == TextSizeMarkup::Kind::Absolute || markup.kind == TextSizeMarkup::Kind::Percent) {
        const LocText* loc = label->GetComponent<LocText>();
        // Starting from the authored size keeps percentages from piling up: with 40 authored,
        // "~150m" gives 60 each time, not 60 and then 90. DefaultFontSize is 0 until the LocText
        // has remembered its defaults.
        const int base = loc && loc->DefaultFontSize > 0 ? loc->DefaultFontSize : label->fontSize;
        label->fontSize = markup.SizeFor(base, 1.0f);
    }
    label->text = markup.text;
}

std::string LocalizationManager::LocalizeBySplittingText(const std::string& key, int n) {
    std::string text = GetCurrentLanguageText(key);
    const std::string number = std::to_string(n);
    std::string out;
    out.reserve(text.size());
    // Letters inside words are replaced too: "max x" with 5 becomes "ma5 5". UTF-8 texts stay
    // intact, since no byte of a multi-byte character equals "x".
    for (char c : text) {
        if (c == 'x')
            out += number;
        else
            out += c;
    }
    return out;
}

std::string LocalizationManager::GetCurrentFontName() {
    const LanguageScript* table = CurrentLanguage();
    return table && !table->font.empty() ? table->font : defaultFont;
}

// Compares family names, so a table without a font of its own counts as normal.
bool LocalizationManager::IsNormalFont() {
    return GetCurrentFontName() == defaultFont;
}

void LocalizationManager::Describe(engine::Fields<LocalizationManager>& f) {
    f("LanguageProperties", &LocalizationManager::languageProperties);
    f("defaultFont", &LocalizationManager::defaultFont);
}

ZEN_COMPONENT(LocalizationManager);

namespace {
const bool registered = [] {
    engine::MethodRegistry::Register("LocalizationManager", "TestLanguageChange", &LocalizationManager::TestLanguageChange);
    return true;
}();
}  // namespace
