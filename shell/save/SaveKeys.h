#pragma once
// Every key the game writes to the preference store, in one place. Keys are case-sensitive and
// used exactly as written here, spaces included ("GAME_OPEN " ends with a space). A builder function
// joins the fixed text of a key to the part that is only known at run time.
//
// Two kinds of key are not listed because their whole text comes from elsewhere: the remote
// configuration keys, cached under their own names, and the keys named on a component in a scene.

#include <initializer_list>
#include <string>
#include <string_view>

namespace SaveKeys {

// Stored records (JSON text).
inline constexpr std::string_view Settings = "SettingsSaveKey";
inline constexpr std::string_view Controls = "ControlsSaveKey";
inline constexpr std::string_view Currency = "CurrencySaveKey";
inline constexpr std::string_view Item = "ItemSaveKey";
inline constexpr std::string_view VehicleColor = "VehicleColorSaveKey";
// String: the vehicleName last chosen in the garage (the level and `zentaro sim` drive it).
inline constexpr std::string_view SelectedVehicle = "SelectedVehicleSaveKey";

// Progression.
inline constexpr std::string_view SelectedState = "C_SelectedState";
inline constexpr std::string_view GameOpen = "GAME_OPEN ";  // the trailing space is part of the key
inline constexpr std::string_view LevelIndexTitle = "levelIndexTitle";

// Vehicle and controls.
inline constexpr std::string_view MobileControlsIndex = "MobileControlsIndex";
// JSON record: whether the on-screen driving controls are shown (a desktop player may hide them).
inline constexpr std::string_view OnScreenControls = "OnScreenControlsSaveKey";

// Ads and consent.
inline constexpr std::string_view RewardAdViewCount = "key_reward_ad_view_count";
inline constexpr std::string_view LastDisconnectTime = "Key_last_disconnect_time";
inline constexpr std::string_view EuKey = "eu_key";
inline constexpr std::string_view Consent = "consent";
inline constexpr std::string_view PolicyKey = "Policy_Key";
inline constexpr std::string_view CurrentPlayerAge = "KEY_CURRENT_PLAYER_AGE";
inline constexpr std::string_view AgeVerification = "AGE_VERIFICATION";

// Notifications.
inline constexpr std::string_view NotFirstWithFcm = "KEY_NOT_FIRST_WITH_FCM";
inline constexpr std::string_view FirebaseTokenMessage = "firebase_token_message";
inline constexpr std::string_view RegisteredToServerStatus = "key_registered_to_server_status";

// Language.
inline constexpr std::string_view GameLanguage = "GameLanguage_Key";
inline constexpr std::string_view CurrentLanguage = "current language";

// Review prompt.
inline constexpr std::string_view GameWon = "GAME_WON";
inline constexpr std::string_view ReviewCheck = "REVIEW_CHECK";

namespace detail {
inline std::string Join(std::initializer_list<std::string_view> parts) {
    std::string key;
    for (std::string_view p : parts) key += p;
    return key;
}
}  // namespace detail

// "LevelSave_" + level name + "_" + state name: JSON LevelSave.
inline std::string LevelSave(std::string_view levelName, std::string_view stateName) {
    return detail::Join({"LevelSave_", levelName, "_", stateName});
}
// "LevelStateData_" + state name: int, 1 = the state is unlocked.
inline std::string LevelStateData(std::string_view stateName) {
    return detail::Join({"LevelStateData_", stateName});
}
// "Key_" + quiz level + "_QuizQuestion": int, the set's score.
inline std::string QuizScore(std::string_view quizLevel) {
    return detail::Join({"Key_", quizLevel, "_QuizQuestion"});
}
// "Key_" + quiz level + "_QuizQuestion_LevelComplete": int, 1 = the set is completed.
inline std::string QuizLevelComplete(std::string_view quizLevel) {
    return detail::Join({"Key_", quizLevel, "_QuizQuestion_LevelComplete"});
}
// "Key_{quiz level}_{question id}_QuizAnswer": JSON QuizAnswer.
inline std::string QuizAnswer(std::string_view quizLevel, int questionId) {
    return detail::Join({"Key_", quizLevel, "_", std::to_string(questionId), "_QuizAnswer"});
}
// "CameraIndex" + player index in decimal: int, the camera preset.
inline std::string CameraIndex(int playerIndex) {
    return "CameraIndex" + std::to_string(playerIndex);
}
// "REMOTE_CACHE" + remote key (no separator): string, a cached remote value.
inline std::string RemoteCache(std::string_view remoteKey) {
    return detail::Join({"REMOTE_CACHE", remoteKey});
}
// "notification_subscription" + topic name: int, 1 subscribed / 0 unsubscribed.
inline std::string NotificationSubscription(std::string_view topic) {
    return detail::Join({"notification_subscription", topic});
}
// "Key_notification_choice_by_player" + topic name: int, the player's choice.
inline std::string NotificationChoiceByPlayer(std::string_view topic) {
    return detail::Join({"Key_notification_choice_by_player", topic});
}
// "Key_timer_" + timer id: string, the end time of a countdown.
inline std::string Timer(std::string_view timerId) {
    return detail::Join({"Key_timer_", timerId});
}

}  // namespace SaveKeys
