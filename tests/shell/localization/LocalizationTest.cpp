// The interface language at run time: the stored choice, switching, labels and the reactors.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/localization/BadgeComponent.h"
#include "shell/localization/LangChangeRecieve.h"
#include "shell/localization/LanguageFontChanger.h"
#include "shell/localization/LanguageManager.h"
#include "shell/localization/LanguagePanel.h"
#include "shell/localization/LocText.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/TitleLocalization.h"
#include "engine/core/Assets.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/FontLibrary.h"
#include "tests/engine/prefs/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::ui::Text;

constexpr float kFrame = 1.0f / 60;

// "Only English" is missing from the Hindi table, and "Empty in Hindi" has a key but no text
// there; both make a label fall back to this table.
const char* kEnglish =
    "English,100\n"
    "Restart,Restart\n"
    "Big,Big~40\n"
    "Grow,Grow~150m\n"
    "Count,{{n}} left\n"
    "Only English,Only in English\n"
    "Empty in Hindi,Fallback text\n"
    "GO,GO\n";
// "Broken" stands only here, so its malformed suffix can't be covered up by an English text.
const char* kHindi =
    "Hindi,100\n"
    "Restart,फिर से शुरू करें\n"
    "Big,बड़ा~40\n"
    "Grow,बढ़ा~150m\n"
    "Count,{{n}} बाकी\n"
    "Empty in Hindi,\n"
    "GO,चलें\n"
    "Broken,टूटा~abc\n";

// Runs the language components in a world of its own, on two small tables in a temporary content
// folder. Preferences, content root and log capture are static, so SetUp and TearDown handle them
// in pairs. Tests store a choice first if they need one, then add the manager and labels, then
// step frames.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::Close();  // a fresh, empty in-memory store
        savedRoot = engine::AssetDatabase::ContentRoot();
        engine::AssetDatabase::SetContentRoot(root.Path().string());
        fs::create_directories(root.Path() / "localization");
        Write("localization/English.txt", kEnglish);
        Write("localization/Hindi.txt", kHindi);
        engine::Log::SetCapture([this](engine::LogLevel, std::string_view line) { logs.emplace_back(line); });
    }
    // The capture goes first because it writes to logs. Members are destroyed in reverse order,
    // logs before world, so a line logged while the world goes down must no longer reach it.
    void TearDown() override {
        engine::Log::SetCapture(nullptr);
        engine::AssetDatabase::SetContentRoot(savedRoot);
        engine::PlayerPrefs::Close();
    }

    void Write(const std::string& path, const std::string& text) {
        std::ofstream(root.Path() / path) << text;
    }

    // English at 100 %, Hindi at `hindiPercent` with `hindiFont`.
    LocalizationManager* AddManager(float hindiPercent = 150, const std::string& hindiFont = "Deva",
                                    const std::string& hindiFile = "localization/Hindi.txt") {
        manager = world.CreateObject("Localization")->AddComponent<LocalizationManager>();
        // Position in this list is the table index: 0 for English, which is also the fallback, and
        // 1 for Hindi. The numbers are percentages, so 150 turns a size of 20 into 30.
        manager->languageProperties = {
            {"localization/English.txt", "", "", 100, ELanguage::English},
            {hindiFile, "", hindiFont, hindiPercent, ELanguage::Hindi},
        };
        return manager;
    }

    // A label with a LocText: size 20, best-fit maximum 40, font "Sans" unless told.
    Text* AddLabel(const std::string& text, const std::string& key = "", engine::GameObject* parent = nullptr,
                   const std::string& font = "Sans") {
        engine::GameObject* g = world.CreateObject("Label " + text);
        if (parent) g->transform().SetParent(&parent->transform());
        auto* t = g->AddComponent<Text>();
        // Text, size and font are set before the LocText is added, because it takes them as the
        // authored values and may render at once. An empty key means that the label's own text is
        // the key.
        t->text = text;
        t->fontSize = 20;
        t->resizeTextMaxSize = 40;
        t->font = font;
        g->AddComponent<LocText>()->key = key;
        return t;
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }

    // Searches every captured line whatever its level, so it shows that something was logged but
    // not how severe it was.
    bool Logged(const std::string& part) const {
        return std::any_of(logs.begin(), logs.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    TempDir root;
    std::string savedRoot;
    engine::World world;
    LocalizationManager* manager = nullptr;
    std::vector<std::string> logs;
};

// ---- the stored choice ----------------------------------------------------------------------

TEST_F(LocalizationTest, TheStoredLanguageIsShownWhenTheSceneStarts) {
    // Two values are stored: "GameLanguage_Key" holds the chosen language and "current language"
    // the index of the table in the manager's list. Here both are 1 for Hindi.
    engine::PlayerPrefs::SetInt("GameLanguage_Key", 1);
    engine::PlayerPrefs::SetInt("current language", 1);
    AddManager();
    Text* restart = AddLabel("Restart");
    Frames(2);
    EXPECT_EQ(restart->text, "फिर से शुरू करें");
    EXPECT_EQ(restart->font, "Deva");
    EXPECT_EQ(restart->fontSize, 30) << "Hindi is authored at 150 %";
    // The test never creates a LanguageManager itself; Instance() is enough to reach one.
    EXPECT_EQ(LanguageManager::Instance()->GetCurrentLanguage(), ELanguage::Hindi);
    EXPECT_EQ(manager->CurrentLanguage()->Language, "Hindi");
    EXPECT_EQ(manager->languageProperties[1].Language, "Hindi") << "the table's name is copied back";
    EXPECT_EQ(world.targetFrameRate, 60);
}

TEST_F(LocalizationTest, AFirstRunIsInEnglishAndWritesNothingUntilAChoice) {
    AddManager();
    Text* restart = AddLabel("Restart");
    Frames(2);
    EXPECT_EQ(restart->text, "Restart");
    EXPECT_EQ(restart->font, "Sans") << "English names no font: labels keep theirs";
    // Without a stored value the default can still change later, since a first run does not record
    // English as the player's choice.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("GameLanguage_Key"));
}

TEST_F(LocalizationTest, UnknownStoredValuesFallBackToEnglishAndTheFirstTable) {
    // Both numbers are out of range but are handled separately: 7 is no known language, and 9 is
    // no index in a list of two tables. Each leaves its own log line.
    engine::PlayerPrefs::SetInt("GameLanguage_Key", 7);
    engine::PlayerPrefs::SetInt("current language", 9);
    AddManager();
    Text* restart = AddLabel("Restart");
    Frames(2);
    EXPECT_EQ(LanguageManager::Instance()->GetCurrentLanguage(), ELanguage::English);
    EXPECT_TRUE(Logged("stored language 7"));
    EXPECT_TRUE(Logged("no such language found"));
    EXPECT_EQ(restart->text, "Restart");
    // The repaired index is written back, so the bad 9 is gone from the store.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("current language", -1), 0);

    // An index past the end during play ends at the first table as well, and 0 is what gets
    // stored.
    manager->ChangeLnTo(5);
    EXPECT_EQ(manager->CurrentLanguage()->index, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("current language", -1), 0);
}

// ---- switching ------------------------------------------------------------------------------

TEST_F(LocalizationTest, SwitchingLanguageRerendersEveryLabelOnTheNextFrame) {
    AddManager();
    engine::GameObject* panel = world.CreateObject("Panel");
    Text* restart = AddLabel("Restart");
    Text* go = AddLabel("", "GO");
    Text* hidden = AddLabel("Restart", "", panel);
    Frames(2);
    // Hidden only after two frames, so this label has already rendered once in English. A later
    // test covers a label hidden before its first frame.
    panel->SetActive(false);

    std::vector<ELanguage> raised;
    LanguageManager::Instance()->OnLanguageChanged.Add([&](ELanguage l) { raised.push_back(l); });
    LanguageManager::Instance()->Hindi();
    // The event is raised inside the Hindi() call and just once, and both stored values are
    // already up to date when it returns. Only the labels wait.
    EXPECT_EQ(raised, std::vector<ELanguage>{ELanguage::Hindi});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GameLanguage_Key", -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("current language", -1), 1);
    EXPECT_EQ(restart->text, "Restart") << "labels change together, one frame later";

    Frames(1);
    EXPECT_EQ(restart->text, "फिर से शुरू करें");
    EXPECT_EQ(go->text, "चलें");
    EXPECT_EQ(go->font, "Deva");
    EXPECT_EQ(hidden->text, "Restart") << "an inactive label waits";
    panel->SetActive(true);
    // No frame is stepped in between: showing the panel is itself what renders the label.
    EXPECT_EQ(hidden->text, "फिर से शुरू करें") << "and renders as soon as it is shown";

    LanguageManager::Instance()->English();
    Frames(1);
    EXPECT_EQ(restart->text, "Restart");
    EXPECT_EQ(restart->font, "Sans");
    // Sizes are worked out from the authored 20, not from the 30 now shown, so switching back and
    // forth does not make them drift.
    EXPECT_EQ(restart->fontSize, 20);
}

TEST_F(LocalizationTest, ALabelCreatedAfterASwitchStartsInTheNewLanguage) {
    AddManager();
    Frames(1);
    LanguageManager::Instance()->Hindi();
    // No frame follows, so the text has to come from adding the LocText itself. Until the next
    // frame the label would otherwise show the wrong language.
    Text* late = AddLabel("Restart");
    EXPECT_EQ(late->text, "फिर से शुरू करें");
}

// ---- what a label shows ---------------------------------------------------------------------

TEST_F(LocalizationTest, MissingTextsFallBackToTheFirstTableThenToTheKey) {
    // Only the language is stored, without a table index, and that is enough for the manager to
    // pick the Hindi table.
    engine::PlayerPrefs::SetInt("GameLanguage_Key", 1);
    AddManager();
    Text* onlyEnglish = AddLabel("Only English");
    Text* empty = AddLabel("Empty in Hindi");
    Text* nowhere = AddLabel("Nowhere at all");
    Frames(2);
    EXPECT_EQ(onlyEnglish->text, "Only in English");
    // The fallback brings its own table's settings along: at English's 100 % the size stays 20,
    // where Hindi's 150 % would give 30.
    EXPECT_EQ(onlyEnglish->fontSize, 20) << "shown as the English table shows it";
    EXPECT_EQ(onlyEnglish->font, "Sans");
    EXPECT_EQ(empty->text, "Fallback text");
    EXPECT_EQ(nowhere->text, "Nowhere at all");
    EXPECT_EQ(nowhere->fontSize, 20) << "the key is shown at the authored size";
    EXPECT_EQ(nowhere->font, "Sans") << "and in the authored font";
    EXPECT_EQ(manager->GetCurrentLanguageText("Nowhere at all"), "Nowhere at all");
    // Unlike a label, this helper looks in the current table only. The label above shows "Fallback
    // text" for the same key, while here the key itself comes back.
    EXPECT_EQ(manager->GetCurrentLanguageText("Empty in Hindi"), "Empty in Hindi");
}

TEST_F(LocalizationTest, SizeSuffixesAndPlaceholders) {
    engine::PlayerPrefs::SetInt("GameLanguage_Key", 1);
    AddManager();
    Text* big = AddLabel("Big");
    Text* grow = AddLabel("Grow");
    Text* broken = AddLabel("Broken");
    Text* count = AddLabel("Count");
    Text* unfilled = AddLabel("Count");
    Frames(2);
    EXPECT_EQ(big->text, "बड़ा");
    // An absolute size is not scaled by the language, so it stays 40 and does not become 60.
    EXPECT_EQ(big->fontSize, 40);
    EXPECT_EQ(grow->text, "बढ़ा");
    // The suffix takes the place of the language's 150 %. Applying both would give 20 * 1.5 * 1.5
    // = 45.
    EXPECT_EQ(grow->fontSize, 30) << "150 % of the authored 20";
    EXPECT_EQ(broken->text, "टूटा");
    // Here the 30 comes from the language instead: the suffix is cut off and ignored, which leaves
    // 20 * 150 %.
    EXPECT_EQ(broken->fontSize, 30) << "a malformed suffix keeps the language's size";

    count->GetComponent<LocText>()->SetDynamicValue("n", "3");
    // The value is put in with 100 spaces after it; the one further space before the word is the
    // table's own. Setting a value renders the label at once, without a frame.
    EXPECT_EQ(count->text, "3" + std::string(100, ' ') + " बाकी");
    EXPECT_EQ(unfilled->text, "{{n}} बाकी") << "a placeholder without a value stays as written";
}

TEST_F(LocalizationTest, ManagerTextHelpers) {
    AddManager();
    Frames(2);
    // Every x is replaced, also the one inside "max", so a template must not use that letter for
    // anything else.
    EXPECT_EQ(manager->LocalizeBySplittingText("x km, max x", 5), "5 km, ma5 5");
    EXPECT_EQ(manager->GetCurrentFontName(), "Sans");
    EXPECT_TRUE(manager->IsNormalFont());

    Text* plain = world.CreateObject("Plain")->AddComponent<Text>();
    plain->fontSize = 20;
    // Takes finished text and not a key: "Wait" is in neither table, yet it is shown, and only the
    // size suffix is read.
    manager->SetTextToTextView(plain, "Wait~44");
    EXPECT_EQ(plain->text, "Wait");
    EXPECT_EQ(plain->fontSize, 44);
    manager->SetTextToTextView(plain, "Go~oops");
    EXPECT_EQ(plain->text, "Go");
    EXPECT_EQ(plain->fontSize, 44) << "a malformed size leaves the size alone";
    plain->gameObject().SetActive(false);
    manager->SetTextToTextView(plain, "Hidden");
    // The call is dropped and not kept for later, so the label still says "Go" after it is shown
    // again.
    EXPECT_EQ(plain->text, "Go") << "inactive labels are not written";
    plain->gameObject().SetActive(true);

    // A label without a LocText gets one and follows later changes.
    manager->SetLocTextToTextView(plain, "Restart");
    EXPECT_EQ(plain->text, "Restart");
    ASSERT_NE(plain->GetComponent<LocText>(), nullptr);
    LanguageManager::Instance()->Hindi();
    Frames(1);
    EXPECT_EQ(plain->text, "फिर से शुरू करें");
    EXPECT_EQ(manager->GetCurrentFontName(), "Deva");
    EXPECT_FALSE(manager->IsNormalFont());
}

TEST_F(LocalizationTest, BoldLabelsGetTheBoldFamilyOfTheLanguageFontWhenThereIsOne) {
    // The bold family is found by name, the font plus "bd". Registering the name with an empty
    // list is enough for the lookup.
    engine::ui::FontLibrary::RegisterFamily("Devabd", {});
    engine::PlayerPrefs::SetInt("GameLanguage_Key", 1);
    AddManager();
    // The authored font ends in "bd", which marks this label as bold; the other label, in plain
    // "Sans", must not get the bold family.
    Text* bold = AddLabel("Restart", "", nullptr, "Sansbd");
    Text* regular = AddLabel("Restart");
    Frames(2);
    EXPECT_EQ(bold->font, "Devabd");
    EXPECT_EQ(regular->font, "Deva");

    manager->LanguageTextList[1].font = "Plain";  // a font without a bold family
    // Renders again straight away after the font was changed behind the manager's back. No
    // "Plainbd" is registered, so the bold label has to settle for "Plain".
    bold->GetComponent<LocText>()->ChangeLanguae(nullptr);
    EXPECT_EQ(bold->font, "Plain");
}

TEST_F(LocalizationTest, NoticeTextsStayUntilTheLabelsOwnKeyIsShownAgain) {
    AddManager();
    Text* notice = AddLabel("Restart");
    auto* receiver = notice->gameObject().AddComponent<LangChangeRecieve>();
    LanguageManager::Instance()->Hindi();
    Frames(2);
    ASSERT_EQ(notice->text, "फिर से शुरू करें");

    // Shows the text of another key in the current language but leaves the LocText's own key
    // alone, so the label can find its way back.
    receiver->ChangeText("GO");
    EXPECT_EQ(notice->text, "चलें");
    EXPECT_EQ(notice->GetComponent<LocText>()->key, "Restart");
    // Showing a label normally renders it. Here that must not happen, or the notice would turn
    // back into "Restart" as soon as its panel opens.
    notice->gameObject().SetActive(false);
    notice->gameObject().SetActive(true);  // panels are hidden and shown around each notice
    EXPECT_EQ(notice->text, "चलें");

    // A language change ends the notice: the label goes back to its own key and does not show "GO"
    // in English.
    LanguageManager::Instance()->English();
    Frames(1);
    EXPECT_EQ(notice->text, "Restart");
}

TEST_F(LocalizationTest, TheFirstNoticeOnAHiddenPanelSurvivesTheLabelsFirstFrame) {
    AddManager();
    engine::GameObject* panel = world.CreateObject("NoticePanel");
    Text* notice = AddLabel("Restart", "", panel);
    auto* receiver = notice->gameObject().AddComponent<LangChangeRecieve>();
    // Hidden before any frame has run, so the label's first frame is still to come when the notice
    // is set. That late start must not render "Restart" over it.
    panel->SetActive(false);
    Frames(2);  // the label has not had its first frame: its panel is hidden
    LanguageManager::Instance()->Hindi();
    Frames(1);

    receiver->ChangeText("GO");
    panel->SetActive(true);
    Frames(2);
    EXPECT_EQ(notice->text, "चलें");
    EXPECT_EQ(notice->GetComponent<LocText>()->key, "Restart");
}

TEST_F(LocalizationTest, AnAuthoredSceneShowsTheGamesHindiTexts) {
    // Swaps the temporary folder for the real content, so the texts below come from the shipped
    // tables. It has to happen before the objects are built and their tables looked up.
    engine::AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR);
    engine::PlayerPrefs::SetInt("GameLanguage_Key", 1);
    const auto objects = nlohmann::json::parse(R"([
        {"id": "loc", "name": "Localization", "components": [{"type": "LocalizationManager", "LanguageProperties": [
            {"LocalizeTextAsset": "localization/English.txt", "FontSizeMultiplier": 100, "LanguageType": 0},
            {"LocalizeTextAsset": "localization/Hindi.txt", "FontSizeMultiplier": 0, "LanguageType": 1}]}]},
        {"id": "restart", "components": [{"type": "Text", "text": "Restart", "fontSize": 24}, {"type": "LocText"}]},
        {"id": "rule", "components": [{"type": "Text", "text": "?"},
                                      {"type": "LocText", "key": "Wrong way, follow the route"}]}])");
    engine::LoadContext ctx("test scene");
    world.BeginBatch();
    EXPECT_TRUE(engine::Content::BuildObjects(objects, world, world.activeScene(), ctx));
    world.EndBatch();
    // Checked after the batch is closed, so problems raised while the batch ends are caught too.
    // The test stops here because the lookups below need the objects.
    ASSERT_TRUE(ctx.ok()) << ctx.errors().front();
    Frames(2);
    EXPECT_EQ(world.Find("restart")->GetComponent<Text>()->text, "फिर से शुरू करें");
    EXPECT_EQ(world.Find("restart")->GetComponent<Text>()->fontSize, 24) << "a percent of 0 means 100";
    EXPECT_EQ(world.Find("rule")->GetComponent<Text>()->text, "गलत दिशा, तय रास्ते पर चलें");
}

// ---- bad tables -----------------------------------------------------------------------------

TEST_F(LocalizationTest, AnUnreadableTableKeepsItsPlaceAndItsLabelsUseEnglish) {
    // One case each for a missing file, a path that leaves the content folder, and a file whose
    // bytes are not text. All three have to end in the same state.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"localization/Missing.txt", "does not exist"},
        {"../Hindi.txt", "may not leave"},
        {"localization/Garbage.txt", "UTF-8"},
    };
    // The length is given as 8 to take exactly the bytes written here, without the terminator.
    Write("localization/Garbage.txt", std::string("\xff\xfe\x01\x02\n\x80,\x81", 8));
    for (const auto& [file, why] : cases) {
        SCOPED_TRACE(file);
        // Emptied for each case, so an error from the case before can't count for this one.
        logs.clear();
        engine::PlayerPrefs::SetInt("GameLanguage_Key", 1);
        AddManager(150, "Deva", file);
        Text* restart = AddLabel("Restart");
        Frames(2);
        EXPECT_TRUE(Logged(why));
        // The failed table still takes up position 1. Dropping it would shift the tables after it
        // and make stored indexes point at other languages.
        ASSERT_EQ(manager->LanguageTextList.size(), 2u);
        EXPECT_EQ(manager->CurrentLanguage()->index, 1);
        EXPECT_EQ(restart->text, "Restart");
        // Removes both objects and steps a frame, so the next case starts with a single manager
        // and a single label.
        engine::Destroy(&manager->gameObject());
        engine::Destroy(&restart->gameObject());
        Frames(1);
    }
}

TEST_F(LocalizationTest, WithoutAManagerLabelsShowTheirKeys) {
    Text* restart = AddLabel("Restart");
    Frames(2);
    EXPECT_EQ(restart->text, "Restart");
    // With no table to give a percentage, the authored size stays as it is.
    EXPECT_EQ(restart->fontSize, 20);
}

// ---- reactors -------------------------------------------------------------------------------

TEST_F(LocalizationTest, ReactorsFollowTheLanguage) {
    engine::PlayerPrefs::SetInt("GameLanguage_Key", 1);
    AddManager();

    engine::GameObject* title = world.CreateObject("Title");
    auto* titleText = title->AddComponent<Text>();
    auto* titleLoc = title->AddComponent<TitleLocalization>();
    titleLoc->texts = {"Driving School", "ड्राइविंग स्कूल"};
    titleLoc->fonts = {"", "Deva"};
    // Both lists are filled in after AddComponent, so whatever the component did when it was added
    // could not use them; applying by hand makes up for that. List positions follow ELanguage, 0
    // for English and 1 for Hindi.
    titleLoc->Apply(LanguageManager::CurrentOrStored());  // as when created with these lists
    EXPECT_EQ(titleText->text, "ड्राइविंग स्कूल");
    EXPECT_EQ(titleText->font, "Deva");

    engine::GameObject* sized = world.CreateObject("Sized");
    auto* sizedText = sized->AddComponent<Text>();
    sizedText->fontSize = 20;
    sizedText->resizeTextMaxSize = 40;
    sizedText->font = "Sans";
    sized->AddComponent<LanguageFontChanger>();

    engine::GameObject* badge = world.CreateObject("Badge");
    auto* image = badge->AddComponent<engine::ui::Image>();
    auto* badgeComp = badge->AddComponent<BadgeComponent>();
    badgeComp->englishSprite = "badge_en";
    badgeComp->hindiSprite = "badge_hi";

    engine::GameObject* view = world.CreateObject("LanguageView");
    view->SetActive(false);
    engine::GameObject* toggle = world.CreateObject("LanguageButton");
    auto* button = toggle->AddComponent<engine::ui::Button>();
    toggle->AddComponent<LanguagePanel>()->languageView = view;

    Frames(2);
    EXPECT_EQ(sizedText->fontSize, 30);
    // The best-fit limit grows with the size, 40 * 1.5 = 60; left at 40 it would cap the enlarged
    // text.
    EXPECT_EQ(sizedText->resizeTextMaxSize, 60);
    EXPECT_EQ(sizedText->font, "Deva");

    button->Press();
    EXPECT_TRUE(view->activeSelf());
    // No frame is stepped before the checks below: these reactors respond inside the call, while
    // LocText labels wait for the next frame.
    LanguageManager::Instance()->English();
    EXPECT_FALSE(view->activeSelf()) << "choosing a language closes the choice";
    EXPECT_EQ(titleText->text, "Driving School");
    EXPECT_EQ(titleText->font, "Deva") << "an empty font entry leaves the font";
    EXPECT_EQ(sizedText->fontSize, 20);
    EXPECT_EQ(sizedText->resizeTextMaxSize, 40);
    EXPECT_EQ(sizedText->font, "Sans");
    EXPECT_EQ(image->sprite, "badge_en");
    LanguageManager::Instance()->Hindi();
    EXPECT_EQ(image->sprite, "badge_hi");
    // The same button opens and closes the view, so two presses in a row end with it hidden.
    button->Press();
    button->Press();
    EXPECT_FALSE(view->activeSelf());
}

TEST_F(LocalizationTest, ListenersGoWithTheirComponentsInEitherOrder) {
    AddManager();
    Text* label = AddLabel("Restart");
    label->gameObject().AddComponent<LangChangeRecieve>();
    label->gameObject().AddComponent<LanguageFontChanger>();
    label->gameObject().AddComponent<TitleLocalization>()->texts = {"A", "B"};
    Frames(2);
    LanguageManager* languages = LanguageManager::Instance();
    const std::size_t before = languages->OnLanguageChanged.Count();
    // The label's LocText is not among the four. Labels don't listen to this event themselves;
    // they are rendered by way of the manager.
    EXPECT_EQ(before, 4u) << "the manager and three reactors";

    engine::Destroy(&label->gameObject());
    Frames(1);
    EXPECT_EQ(languages->OnLanguageChanged.Count(), 1u);
    languages->Hindi();  // nothing left to call into
    Frames(1);

    // The language service going first is fine too, and the stored choice still reads.
    Text* other = AddLabel("Restart");
    other->gameObject().AddComponent<LangChangeRecieve>();
    // This time the service is destroyed while a receiver and the manager still exist, so their
    // own removal afterwards has to cope with an event that is gone.
    engine::Destroy(&languages->gameObject());
    Frames(1);
    // The answer now comes from the preferences, where the Hindi() call above stored it.
    EXPECT_EQ(LanguageManager::CurrentOrStored(), ELanguage::Hindi);
    engine::Destroy(&other->gameObject());
    engine::Destroy(&manager->gameObject());
    Frames(1);
}

}  // namespace
