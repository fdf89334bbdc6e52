#pragma once
// ChildClass::HelperCondition::MirrorHelperCondition: fulfilled when the mirror view last tapped
// (the mirror control's selectedID) is compareValue.

#include "hints/MirrorHelperCondition.h"

namespace ChildClass::HelperCondition {

class MirrorHelperCondition : public ::MirrorHelperCondition {
public:
    bool Condition(GHelperCondition<Watch>& condition) override;

    static void Describe(engine::Fields<MirrorHelperCondition>& f);
};

}  // namespace ChildClass::HelperCondition
