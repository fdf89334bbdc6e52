#pragma once
// LocalizationManager: the text tables of the interface languages and the language in use.
//
// Authored: "LanguageProperties" (languageProperties), one entry per language in ELanguage order
// (English first, since the language's value is used as the table's position), and defaultFont,
// the UI font family the labels are authored with. The game's tables are
// content/localization/English.txt and Hindi.txt.
//
// On its first frame the manager reads every table (see LanguageScript for the format), copies
// each language's font and size percent onto its table, selects the table stored under
// "current language", listens to LanguageManager::OnLanguageChanged and switches to the chosen
// language. Labels that ask for text earlier (a label's first frame may come first) make it read
// the tables then, so no label ever shows a raw key only because of creation order.
//
// ChangeLnTo(i) makes table i current and stores i; an index with no table falls back to table 0
// (stored as 0, logged "no such language found"). One frame later every active LocText renders
// again, so a whole screen changes language together.
//
// A table that cannot be read (missing file, path outside the content folder) is logged and kept
// as an empty table in its place, so the other languages keep their positions and its labels fall
// back to the first table.

#include <string>
#include <vector>

#include "shell/localization/ELanguage.h"
#include "shell/localization/LanguageProperties.h"
#include "shell/localization/LanguageScript.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/FontLibrary.h"

class LocalizationManager : public engine::Component {
public:
    static constexpr const char* KEY_CURRENT_LANGUAGE_INDEX = "current language";
    static constexpr char kLineSeparator = '\n';
    // Part of the table format's definition; the reader does not split at it.
    static constexpr char kFieldSeparator = '\t';

    std::vector<LanguageProperties> languageProperties;
    std::string defaultFont = engine::ui::FontLibrary::kDefaultFamily;
    // The loaded tables, in the order of languageProperties.
    std::vector<LanguageScript> LanguageTextList;

    // The current World's registered manager, else the one found in the loaded scenes (nullptr
    // without one).
    static LocalizationManager* GetInsatance();

    void ChangeLnTo(int index);
    void HandleLanguageChanged(ELanguage language) { ChangeLnTo(static_cast<int>(language)); }
    void TestLanguageChange() { ChangeLnTo(1); }

    // The current table's text for `key`, or the key itself when it has none or it is empty.
    std::string GetCurrentLanguageText(const std::string& key);
    // Gives the label's LocText (added when missing) this key and, if the label is active,
    // renders it now.
    void SetLocTextToTextView(engine::ui::Text* label, const std::string& key);
    // Shows a ready text on an active label, applying its size suffix (see TextSizeMarkup); a
    // malformed suffix still shows the text before "~" at the label's size.
    void SetTextToTextView(engine::ui::Text* label, const std::string& text);
    // The current text of `key` with every "x" replaced by n ("x km" -> "5 km").
    std::string LocalizeBySplittingText(const std::string& key, int n);
    // The current table's font family, or defaultFont when it has none.
    std::string GetCurrentFontName();
    // Whether labels currently use the default font.
    bool IsNormalFont();

    // The current table (nullptr when no table could be loaded) and the table at a position.
    const LanguageScript* CurrentLanguage();
    const LanguageScript* Table(int index);

    // Reads the tables once (the first frame does it; early callers may).
    void LoadTables();

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<LocalizationManager>& f);

private:
    // Selects table `index` (0 when out of range); stores the choice when asked to.
    void SelectTable(int index, bool store);
    engine::Routine ERefreshLabels();
    void RefreshLabels();

    bool loaded_ = false;
    bool refreshPending_ = false;
    int current_ = -1;
    engine::Subscription languageChanged_;
};
