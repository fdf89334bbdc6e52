/*
 * Shows and hides a carousel page through its object's active flag, and registers both component
 * types.
 */
#include "signs/SignChoice.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace Signs {

void SignChoice::OnActivate() {
    gameObject().SetActive(true);
}

void SignChoice::OnDeactivate() {
    gameObject().SetActive(false);
}

ZEN_COMPONENT(SignChoice);
ZEN_COMPONENT(SignClassButtonView);

}  // namespace Signs
