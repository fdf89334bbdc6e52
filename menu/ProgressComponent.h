#pragma once
// ProgressComponent: a loading screen — a progress bar, its "NN %" label, the picture of the
// level being loaded and the panel that holds them.
//
// When created it listens to the scene loader (unless followSceneLoader is off, as on the
// transition scene, which runs its own bar):
//   load requested  the bar and label go to 0 and "0 %", the level's picture (MenuHandOver) is
//                   shown if there is one, and — unless the scene being left is one of
//                   loadingSkipLevels — the panel is shown and the bar starts, full after
//                   timeToLoad seconds;
//   scene loaded    timeToLoad seconds later the panel is hidden and onLoadingPanelDeactivate()
//                   raised (also after loads that showed no panel).
// While it runs, the bar advances by speed x real frame time (so it moves during a paused game),
// the label shows the bar x 100 truncated and " %", and when full it raises onLoadingComplete().

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class SceneLoader;

class ProgressComponent : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::ui::Slider> slider;  // 0..1
    engine::Ref<engine::ui::Text> percentage;
    engine::Ref<engine::ui::Image> levelImage;
    engine::Ref<engine::GameObject> loadingPanel;
    float timeToLoad = 1.0f;             // seconds the bar takes, and the panel stays after a load
    std::vector<int> loadingSkipLevels;  // build indices that are left without the panel
    bool followSceneLoader = true;

    // A bar has filled / a panel was hidden after a load.
    static engine::Event<>& onLoadingComplete() { return engine::CurrentService<Hub>().onLoadingComplete; }
    static engine::Event<>& onLoadingPanelDeactivate() {
        return engine::CurrentService<Hub>().onLoadingPanelDeactivate;
    }

    bool isLoading() const { return loading_; }
    float speed() const { return speed_; }
    float value() const;

    // Starts the bar from 0, full after `seconds` (at once for 0 or less).
    void SetProgressBar(float seconds);
    // Shows `value` (0..1) on the bar and the label.
    void SetPercentage(float value);
    void DeactivateLoadingPanel();
    // Shows the picture on the level image (hidden when empty).
    void ShowLevelImage(const std::string& picture);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<ProgressComponent>& f);

private:
    void HandleLoadRequested(int index);
    void HandleSceneLoaded(int index);

    bool loading_ = false;
    float speed_ = 0.0f;
    float value_ = 0.0f;
    int shownPercent_ = -1;  // what the label shows, so it is formatted only when that changes
    engine::Subscription requestedLink_;
    engine::Subscription loadedLink_;

    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Hub {
        engine::Event<> onLoadingComplete;
        engine::Event<> onLoadingPanelDeactivate;
    };
};
