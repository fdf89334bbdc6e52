// The two settings records, their shared access point, the observable value and the key table.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "shell/settings/ControlSave.h"
#include "shell/settings/GameSetting.h"
#include "shell/save/SaveKeys.h"
#include "shell/settings/SettingSave.h"
#include "shell/util/ValueChangeData.h"
#include "tests/engine/prefs/LogLines.h"
#include "tests/engine/prefs/TempDir.h"

namespace {

using engine::PlayerPrefs;

// The settings records and the preferences are shared by the whole process, so both are cleared
// before and after each test. Most tests never open a store: what they write can still be read
// back, but nothing has to reach a folder.
class SaveSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Close();
        GameSetting::Reset();
    }
    void TearDown() override {
        GameSetting::Reset();
        PlayerPrefs::Close();
    }
    // The fallback text makes a missing key distinguishable from one that holds an empty string.
    static std::string Stored(std::string_view key) { return PlayerPrefs::GetString(key, "<absent>"); }
};

TEST_F(SaveSettingsTest, FirstRunGivesDefaultsAndWritesNothingUntilTheFirstSetter) {
    SettingSave& s = GameSetting::SettingsSave();
    EXPECT_TRUE(s.vibrationOn);
    EXPECT_TRUE(s.genderMale);
    EXPECT_EQ(s.musicVolume, 1.0f);
    EXPECT_EQ(s.soundVolume, 1.0f);
    EXPECT_TRUE(s.musicOn());
    EXPECT_TRUE(s.soundOn());
    const ControlSave& c = GameSetting::ControlsSave();
    EXPECT_EQ(c.steerType, EInputSteerType::Button);
    EXPECT_FALSE(c.leftHanded);
    EXPECT_EQ(c.gearType, EGearType::Automation);
    EXPECT_EQ(c.steerSensitivity, 1.0f);
    // Both records have been fetched and read by now, which shows that building them from defaults
    // does not store them.
    EXPECT_FALSE(PlayerPrefs::HasKey("SettingsSaveKey"));
    EXPECT_FALSE(PlayerPrefs::HasKey("ControlsSaveKey"));

    // Vibration is already on, yet the setter saves: it does not skip an unchanged value. The
    // whole record is written, not just the field that was set.
    s.SetVibration(true);
    EXPECT_EQ(Stored("SettingsSaveKey"),
              R"({"vibrationOn":true,"genderMale":true,"musicVolume":1.0,"soundVolume":1.0})");
    // The enum is stored by number, so Tilt appears as 2.
    GameSetting::ControlsSave().SetSteerType(EInputSteerType::Tilt);
    EXPECT_EQ(Stored("ControlsSaveKey"),
              R"({"steerType":2,"leftHanded":false,"gearType":0,"steerSensitivity":1.0})");
}

TEST_F(SaveSettingsTest, EveryUseSharesOneObjectAndOneNotifier) {
    EXPECT_EQ(&GameSetting::SettingsSave(), &GameSetting::SettingsSave());
    EXPECT_EQ(&GameSetting::ControlsSave(), &GameSetting::ControlsSave());
    int raised = 0;
    // The token identifies this listener for Remove. The second toggle after the removal must
    // leave the count at 1.
    const auto token = GameSetting::SettingsSave().onValueChanged.Add([&] { ++raised; });
    GameSetting::SettingsSave().ToggleSound();
    EXPECT_EQ(raised, 1);
    GameSetting::SettingsSave().onValueChanged.Remove(token);
    GameSetting::SettingsSave().ToggleSound();
    EXPECT_EQ(raised, 1);
}

TEST_F(SaveSettingsTest, ToggleMusicSwitchesBetweenOffAndFullVolume) {
    SettingSave& s = GameSetting::SettingsSave();
    s.SetMusicVolume(0.35f);
    // The toggle goes by whether the volume is zero: 0.35 counts as on and becomes 0, then 0
    // becomes 1.0. The earlier volume is not remembered.
    s.ToggleMusic();
    EXPECT_EQ(s.musicVolume, 0.0f);
    EXPECT_FALSE(s.musicOn());
    s.ToggleMusic();
    EXPECT_EQ(s.musicVolume, 1.0f) << "not back to 0.35";
    EXPECT_NE(Stored("SettingsSaveKey").find("\"musicVolume\":1.0,"), std::string::npos);
}

TEST_F(SaveSettingsTest, SetMusicVolumeStoresTheValueAndNotifiesTwice) {
    SettingSave& s = GameSetting::SettingsSave();
    int raised = 0;
    s.onValueChanged.Add([&] { ++raised; });
    s.SetMusicVolume(0.5f);
    // One volume change notifies twice, whereas SetMusic and ToggleMusic change the same field
    // with a single notification. A listener must therefore cope with being called again for the
    // same value.
    EXPECT_EQ(raised, 2);
    EXPECT_NE(Stored("SettingsSaveKey").find("\"musicVolume\":0.5,"), std::string::npos)
        << Stored("SettingsSaveKey");
    // Drops the object in memory, so the next access has to load the stored text. Without it the
    // check would only see the value that was just set.
    GameSetting::Reset();
    EXPECT_EQ(GameSetting::SettingsSave().musicVolume, 0.5f);
}

// Each operation of the settings record: its effect, how often it notifies, and whether it saves.
TEST_F(SaveSettingsTest, SettingOperations) {
    // The same check is run on the object in memory and, when saves is true, on a record loaded
    // from the store.
    struct Case {
        const char* name;
        std::function<void(SettingSave&)> op;
        std::function<void(const SettingSave&)> check;
        int notifications;
        bool saves;
    };
    const Case cases[] = {
        {"SetMusic(false)", [](SettingSave& s) { s.SetMusic(false); },
         [](const SettingSave& s) { EXPECT_EQ(s.musicVolume, 0.f); }, 1, true},
        {"SetMusic(true) after a low volume",
         [](SettingSave& s) {
             // Assigning the field directly neither notifies nor saves, so the expected single
             // notification belongs to SetMusic alone. Turning music on raises 0.2 to 1 even
             // though it was not silent before.
             s.musicVolume = 0.2f;
             s.SetMusic(true);
         },
         [](const SettingSave& s) { EXPECT_EQ(s.musicVolume, 1.f); }, 1, true},
        {"SetSound(false)", [](SettingSave& s) { s.SetSound(false); },
         [](const SettingSave& s) {
             EXPECT_EQ(s.soundVolume, 0.f);
             EXPECT_FALSE(s.soundOn());
         },
         1, true},
        {"ToggleSound from 0.7",
         [](SettingSave& s) {
             // Any volume above zero is on, so 0.7 switches to 0 and not to full.
             s.soundVolume = 0.7f;
             s.ToggleSound();
         },
         [](const SettingSave& s) { EXPECT_EQ(s.soundVolume, 0.f); }, 1, true},
        {"ToggleSound from 0",
         [](SettingSave& s) {
             s.soundVolume = 0.f;
             s.ToggleSound();
         },
         [](const SettingSave& s) { EXPECT_EQ(s.soundVolume, 1.f); }, 1, true},
        {"SetVibration(false)", [](SettingSave& s) { s.SetVibration(false); },
         [](const SettingSave& s) { EXPECT_FALSE(s.vibrationOn); }, 1, true},
        {"ToggleVibration twice",
         [](SettingSave& s) {
             // The value ends where it began, but each call still notifies, hence two
             // notifications.
             s.ToggleVibration();
             s.ToggleVibration();
         },
         [](const SettingSave& s) { EXPECT_TRUE(s.vibrationOn); }, 2, true},
        {"SetGenderMale(false)", [](SettingSave& s) { s.SetGenderMale(false); },
         [](const SettingSave& s) { EXPECT_FALSE(s.genderMale); }, 1, true},
        {"ToggleGender", [](SettingSave& s) { s.ToggleGender(); },
         [](const SettingSave& s) { EXPECT_FALSE(s.genderMale); }, 1, true},
        {"SetSoundVolume(0.25)", [](SettingSave& s) { s.SetSoundVolume(0.25f); },
         [](const SettingSave& s) { EXPECT_EQ(s.soundVolume, 0.25f); }, 2, true},
        {"NotifyMusicChanged", [](SettingSave& s) { s.NotifyMusicChanged(); }, [](const SettingSave&) {}, 1,
         false},
        {"NotifySoundChanged", [](SettingSave& s) { s.NotifySoundChanged(); }, [](const SettingSave&) {}, 1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the key saved by an earlier case would still be present and the two Notify
        // cases, which must not save, would fail.
        PlayerPrefs::DeleteAll();
        // A fresh record starts from the defaults and has no listeners, so neither values nor
        // notification counts leak from one case to the next.
        SettingSave s;
        int raised = 0;
        s.onValueChanged.Add([&] { ++raised; });
        c.op(s);
        c.check(s);
        EXPECT_EQ(raised, c.notifications);
        EXPECT_EQ(PlayerPrefs::HasKey("SettingsSaveKey"), c.saves);
        // Loads into a new record, so the check passes only if the operation stored its result and
        // did not just change the field.
        if (c.saves) c.check(SettingSave{}.Load<SettingSave>());
    }
}

TEST_F(SaveSettingsTest, ControlOperationsSaveAndStoreEnumsAsIntegers) {
    ControlSave& c = GameSetting::ControlsSave();
    int raised = 0;
    c.onValueChanged.Add([&] { ++raised; });
    c.SetSteerType(EInputSteerType::Steer);
    // Set to true, then toggled to false and back to true: the stored text must show true, and the
    // three calls account for three of the six notifications.
    c.SetLeftHandedControl(true);
    c.ToggleLeftHandedControl();
    c.ToggleLeftHandedControl();
    c.SetGearType(EGearType::Manual);
    // Notifies once, unlike the volume setters of the other record.
    c.SetSteerSensitivity(0.75f);
    EXPECT_EQ(raised, 6);
    EXPECT_EQ(Stored("ControlsSaveKey"),
              R"({"steerType":1,"leftHanded":true,"gearType":1,"steerSensitivity":0.75})");

    GameSetting::Reset();
    const ControlSave& back = GameSetting::ControlsSave();
    EXPECT_EQ(back.steerType, EInputSteerType::Steer);
    EXPECT_TRUE(back.leftHanded);
    EXPECT_EQ(back.gearType, EGearType::Manual);
    EXPECT_EQ(back.steerSensitivity, 0.75f);
}

TEST_F(SaveSettingsTest, OlderOrDamagedStoredSettingsKeepTheirDefaults) {
    // One text is stored under both keys. Each record takes the members it knows and ignores the
    // other's, so a single case checks both.
    struct Case {
        const char* text;
        bool vibrationOn;
        float musicVolume;
        EInputSteerType steer;
        EGearType gear;
    };
    const Case cases[] = {
        // An older build that stored fewer fields.
        {R"({"vibrationOn":false})", false, 1.0f, EInputSteerType::Button, EGearType::Automation},
        // Unknown enum values and wrong types.
        {R"({"musicVolume":"loud","steerType":9,"gearType":-1})", true, 1.0f, EInputSteerType::Button,
         EGearType::Automation},
        {R"({"musicVolume":0.35,"steerType":2,"gearType":1})", true, 0.35f, EInputSteerType::Tilt,
         EGearType::Manual},
        // Text that is not JSON at all.
        {"\x01garbage{", true, 1.0f, EInputSteerType::Button, EGearType::Automation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LogLines quiet;
        // Must come before the reads below: a record still held from the previous case would be
        // returned without looking at the new text.
        GameSetting::Reset();
        PlayerPrefs::SetString("SettingsSaveKey", c.text);
        PlayerPrefs::SetString("ControlsSaveKey", c.text);
        EXPECT_EQ(GameSetting::SettingsSave().vibrationOn, c.vibrationOn);
        EXPECT_EQ(GameSetting::SettingsSave().musicVolume, c.musicVolume);
        EXPECT_EQ(GameSetting::ControlsSave().steerType, c.steer);
        EXPECT_EQ(GameSetting::ControlsSave().gearType, c.gear);
        // Damaged text stays in the store as it is; a read falls back to defaults in memory and
        // does not overwrite it.
        EXPECT_EQ(Stored("SettingsSaveKey"), c.text) << "reading writes nothing";
    }
}

TEST_F(SaveSettingsTest, SettingsSurviveARestartOfTheGame) {
    TempDir dir;
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    GameSetting::SettingsSave().SetMusicVolume(0.35f);
    GameSetting::ControlsSave().SetGearType(EGearType::Manual);
    // The shared records are dropped and the store is closed, so the values checked after
    // reopening can only come from the folder.
    GameSetting::Reset();
    PlayerPrefs::Close();

    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_EQ(GameSetting::SettingsSave().musicVolume, 0.35f);
    EXPECT_EQ(GameSetting::ControlsSave().gearType, EGearType::Manual);
}

TEST(ValueChangeData, WriteStoresRaisesWithTheValueThenCallsTheCallback) {
    std::vector<std::string> order;
    // The second argument is the starting value. Setting it raises nothing, as the recorded order
    // begins with the first write.
    ValueChangeData<int> data([&] { order.push_back("callback"); }, 4);
    EXPECT_EQ(data.Value(), 4);
    data.onValueChanged.Add([&](int v) { order.push_back("listener " + std::to_string(v)); });
    data.Value(9);
    EXPECT_EQ(data.Value(), 9);
    // Writing the same 9 again still reaches the listener and the callback; there is no check for
    // an unchanged value.
    data.Value(9);
    EXPECT_EQ(order, (std::vector<std::string>{"listener 9", "callback", "listener 9", "callback"}));

    // A null callback is allowed, and a write must then skip the call.
    ValueChangeData<std::string> noCallback(nullptr);
    noCallback.Value("x");
    EXPECT_EQ(noCallback.Value(), "x");
}

TEST(SaveKeys, BuiltKeysJoinTheirPartsExactly) {
    // built is a std::string so that keys returned by functions and fixed key constants fit in the
    // same table.
    struct Case {
        std::string built;
        const char* want;
    };
    // Values are found by the exact key, so even odd spellings matter: GAME_OPEN ends in a space,
    // and some prefixes join their argument with no separator. A changed key would leave values
    // stored under the old one unread.
    const Case cases[] = {
        {SaveKeys::LevelSave("Level 1", "Delhi"), "LevelSave_Level 1_Delhi"},
        {SaveKeys::LevelStateData("Uttar Pradesh"), "LevelStateData_Uttar Pradesh"},
        {SaveKeys::QuizScore("3"), "Key_3_QuizQuestion"},
        {SaveKeys::QuizLevelComplete("3"), "Key_3_QuizQuestion_LevelComplete"},
        {SaveKeys::QuizAnswer("3", 12), "Key_3_12_QuizAnswer"},
        {SaveKeys::CameraIndex(0), "CameraIndex0"},
        {SaveKeys::RemoteCache("ad_rules"), "REMOTE_CACHEad_rules"},
        {SaveKeys::NotificationSubscription("news"), "notification_subscriptionnews"},
        {SaveKeys::NotificationChoiceByPlayer("news"), "Key_notification_choice_by_playernews"},
        {SaveKeys::Timer("notification_server_ping_timer"), "Key_timer_notification_server_ping_timer"},
        {std::string(SaveKeys::GameOpen), "GAME_OPEN "},
        {std::string(SaveKeys::CurrentLanguage), "current language"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.built, c.want);
    // Ties each record to its entry in the key table; the tests above spell the same keys out as
    // literals.
    EXPECT_EQ(SettingSave().SaveKey(), SaveKeys::Settings);
    EXPECT_EQ(ControlSave().SaveKey(), SaveKeys::Controls);
}

}  // namespace
