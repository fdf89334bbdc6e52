#pragma once
// SignUIView: one sign card of the road-sign study: the sign's picture and its name under it (the
// name is a text-table key, so the card reads in the player's language and follows a change).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"
#include "signs/SignImage.h"

namespace Signs {

class SignUIView : public engine::Component {
public:
    engine::Ref<SignImage> signImage;
    engine::Ref<engine::ui::Text> textUI;

    // Shows the picture `signId` (a sign asset id) and the name.
    void Initialize(const std::string& signId, const std::string& name);

    static void Describe(engine::Fields<SignUIView>& f);
};

}  // namespace Signs
