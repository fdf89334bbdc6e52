#pragma once
// ReportPreview: for looking at the report panel (preview scenes, screenshots) without driving:
// after `frames` frames it shows the stored last report of the named level on the scene's
// ReportPanel. Nothing is stored.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ReflectionFwd.h"

namespace report {

class ReportPreview : public engine::Component {
public:
    std::string stateName = "Delhi";
    std::string levelName;
    int frames = 30;  ///< frames to wait (the result panel opens first)

    void Update() override;

    static void Describe(engine::Fields<ReportPreview>& f);

private:
    int waited_ = 0;
};

}  // namespace report
