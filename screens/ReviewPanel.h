#pragma once
// ReviewPanel: the game's own rating view. The player picks one to five stars; Rate() closes the
// view and, for four or five stars, opens the game's page (androidStoreUrl on every platform but
// the iPhone, which would take iosStoreUrl) in the desktop's browser. Lower ratings only thank the
// player. Addresses that are not plain https are refused (logged).
#include <string>
#include <vector>

#include "shell/util/ListenerBindings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ReviewPanel : public engine::Component {
public:
    static constexpr int kOpensPageFrom = 4;  // stars

    engine::Ref<engine::GameObject> view;  // this object when unset
    std::string androidStoreUrl;
    std::string iosStoreUrl;
    std::vector<engine::Ref<engine::ui::Button>> starButtons;  // one to five
    engine::Ref<engine::ui::Button> rateButton;
    engine::Ref<engine::ui::Button> laterButton;
    glm::vec4 litColor{1.0f, 0.78f, 0.2f, 1.0f};
    glm::vec4 unlitColor{0.35f, 0.4f, 0.55f, 1.0f};

    void SetRating(int stars);
    int rating() const { return rating_; }
    // Closes the view; opens the game's page for a good rating. The page opened ("" for none).
    std::string Rate();
    void Later();

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<ReviewPanel>& f);

private:
    void Hide();
    void ShowStars();

    int rating_ = 0;
    ListenerBindings bindings_;
};
