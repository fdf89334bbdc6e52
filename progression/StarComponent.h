#pragma once
// StarComponent: a row of three stars built from templates: SetStar(n) puts n filled stars and
// 3 - n empty ones under starParent (copies of the starFill and starEmpty prefabs), replacing the
// row it built before. A count outside 0..3 is refused with the error "Only 3 stars can be added"
// and builds nothing.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace Script::LicenseLevel {

class StarComponent : public engine::Component {
public:
    engine::Ref<engine::GameObject> starParent;  // where the stars go (this object when not set)
    std::string starFill;                         // prefab of a filled star
    std::string starEmpty;                        // prefab of an empty star

    static constexpr int kStars = 3;

    void SetStar(int n);
    // The stars of the last SetStar, in order.
    const std::vector<engine::Ref<engine::GameObject>>& Stars() const { return stars_; }

    static void Describe(engine::Fields<StarComponent>& f);

private:
    std::vector<engine::Ref<engine::GameObject>> stars_;
};

}  // namespace Script::LicenseLevel
