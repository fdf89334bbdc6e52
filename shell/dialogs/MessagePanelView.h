#pragma once
// MessagePanelView: base of a dialog made from a template. Identifier names the template it was
// made from, so the loader can show the next message of that kind in the same dialog.

#include <memory>
#include <string>

#include "shell/dialogs/PanelMessageDto.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class MessagePanelView : public engine::Component {
public:
    std::string Identifier;

    const std::shared_ptr<const PanelMessageDto>& currentRecord() const { return record_; }
    // Shows `record` (a dialog kind shows what it understands of it).
    virtual void SetData(std::shared_ptr<const PanelMessageDto> record) { record_ = std::move(record); }

    static void Describe(engine::Fields<MessagePanelView>& f);

protected:
    std::shared_ptr<const PanelMessageDto> record_;
};
