/*
 * Publishes the dialog's template name to reflection; the current record is left out.
 */
#include "shell/dialogs/MessagePanelView.h"

#include "engine/core/Reflection.h"

void MessagePanelView::Describe(engine::Fields<MessagePanelView>& f) {
    f("Identifier", &MessagePanelView::Identifier);
}
