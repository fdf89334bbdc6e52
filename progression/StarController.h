#pragma once
// StarController: a row of stars that shows a star count: every star goes off at once, then the
// earned ones come on one per frame. A count above the row's length lights the whole row; a
// negative count lights none.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "progression/StarUI.h"

namespace Script::LicenseLevel {

class StarController : public engine::Component {
public:
    std::vector<engine::Ref<StarUI>> allStars;

    void ShowStars(int count);

    static void Describe(engine::Fields<StarController>& f);

private:
    engine::Routine EShowStars(int count);

    engine::CoroutineHandle show_;
};

}  // namespace Script::LicenseLevel
