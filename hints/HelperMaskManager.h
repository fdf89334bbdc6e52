#pragma once
// HelperMaskManager: the dimming of the hint screen. On its first frame the background takes
// onColor in a tutorial level (ofColor elsewhere), every filed hand element's controls become
// inert in a tutorial level (live elsewhere), and the elements are filed under their index.
// ChangeBackGroundColor ends the dimming when a tutorial is over. SetMaskProfileList, ClearList
// and SetObjectStatus are the layout tools (build the list from the elements below, empty it,
// show or hide every hand and mask).

#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "shell/util/ListenerBindings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "hints/MaskProfile.h"

namespace engine::ui {
class Image;
}

class HelperMaskManager : public engine::Component {
public:
    glm::vec4 onColor{0.0f, 0.0f, 0.0f, 0.35f};
    glm::vec4 ofColor{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::ui::Image> maskBackGround;
    std::vector<MaskProfile> maskProfileList;
    bool helperHandStatus = false;
    bool maskLayerStatus = false;

    void Start() override;
    void OnDestroy() override { bindings_.Release(); }
    void ChangeBackGroundColor(bool on);
    void CallPlayHelp(int) {}
    void CallStopHelp(int) {}

    void SetMaskProfileList();
    void ClearList() { maskProfileList.clear(); }
    void SetObjectStatus();

    const std::map<int, MaskProfile>& profiles() const { return map_; }

    static void Describe(engine::Fields<HelperMaskManager>& f);

private:
    std::map<int, MaskProfile> map_;
    ListenerBindings bindings_;
};
