#pragma once
// Names the whole game shares: scene names, preference and remote-configuration keys, the maker's
// web addresses, the transition actions, and a few values that are set while the game runs.

#include <string>
#include "engine/core/Services.h"

class KelmoConstants {
public:
    KelmoConstants() = delete;

    struct SceneNames {
        static constexpr const char* SplashScene = "Splash_template";
        static constexpr const char* MainScene = "Main_Menu_template";
        static constexpr const char* TransitionScene = "Scene_Transition_template";
        static constexpr const char* GameScene = "gameScene";
        // The scene the transition scene loads next; set just before the transition starts.
        static std::string& SceneToLoad() { return engine::CurrentService<RunState>().SceneToLoad; }
    };

    struct Key {
        static constexpr const char* KEY_APP_UPDATE_DATA_REMOTE = "app_update";
        static constexpr const char* KEY_ADRULE_DATA_REMOTE = "app_adrule";
        static constexpr const char* KEY_GAME_RATE_DATA_REMOTE = "game_rate_data";
        static constexpr const char* KEY_NOTIFICATION_DATA_REMOTE = "notification_data";
        static constexpr const char* KEY_DAILY_REWARDS_REMOTE = "daily_rewards";
        static constexpr const char* KEY_GAME_SAVED_DATA = "key_game_saved_data";
        static constexpr const char* KEY_REWARD_ADS_VIEW_COUNT = "key_reward_ad_view_count";
        static constexpr const char* KEY_BACK_CARD_NUM = "CardBackNum";
        static constexpr const char* KEY_FRONT_CARD_NUM = "CardFrontNum";
        static constexpr const char* KEY_NOT_FIRST_WITH_FCM = "KEY_NOT_FIRST_WITH_FCM";
        static constexpr const char* KEY_Notification_Sub_Status = "notification_subscription";
    };

    // The maker's pages. These are product settings; the values here are neutral placeholders
    // on a reserved example domain until the product's own addresses are configured.
    struct Url {
        static constexpr const char* PrivacyPolicyUrl = "https://zentaro.example/privacy";
        static constexpr const char* TermsOfUseUrl = "https://zentaro.example/terms";
        static constexpr const char* CompanyWebsiteLink = "https://zentaro.example/";
        static constexpr const char* AboutUsLink = "https://zentaro.example/about";
        static constexpr const char* FeedbackUrl = "https://zentaro.example/feedback";
    };

    // What the player is doing when a scene transition happens; decides whether an ad may show.
    enum class GameActionsEnum {
        none = 0,
        login = 1,
        start = 2,
        game_exit = 3,
        end_game = 4,
        exit_app = 5,
        restart = 6,
        continue_saved_game = 7,
    };

    struct Names {
        // Picture name for a pile of n coins: small heap below 100, several below 1000, else one.
        static const char* GetCoinName(long long n);
    };

    // Coins given per point. The remote "game_rate_data" payload is only announced in this game,
    // so the rate stays at its neutral default of 1 unless something sets it.
    // A process-wide tuning value, not state of a World.
    static inline int GameRate = 1;
    static bool& ShowAdsOnTransition() { return engine::CurrentService<RunState>().ShowAdsOnTransition; }
    static std::string& AdNetworkToShowInTransition() {
        return engine::CurrentService<RunState>().AdNetworkToShowInTransition;
    }
    static bool& UpdateAsked() { return engine::CurrentService<RunState>().UpdateAsked; }
    static std::string& LastScene() { return engine::CurrentService<RunState>().LastScene; }
    static std::string& CurrentScene() { return engine::CurrentService<RunState>().CurrentScene; }

private:
    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct RunState {
        std::string SceneToLoad;
        bool ShowAdsOnTransition = false;
        std::string AdNetworkToShowInTransition;
        bool UpdateAsked = false;
        std::string LastScene;
        std::string CurrentScene;
    };
};
