#pragma once
// SaveProblemNotice: shows its banner while the preference store cannot keep progress (opened
// read-only, fell back to memory, or a write failed on a full disk), so the player knows before
// finishing a level that its result will not be there next time. The banner's text is a
// localised label of its own.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

class SaveProblemNotice : public engine::Component {
public:
    engine::Ref<engine::GameObject> banner;  // inactive in content; shown while progress is not saved

    void Start() override;
    // One flag read a frame: a write can fail at any moment (the disk fills up during play).
    void Update() override;

    static void Describe(engine::Fields<SaveProblemNotice>& f);

private:
    bool shown_ = false;
    void Show(bool show);
};
