/*
 * Gives the masked object a RectTransform on Awake if it has none; no fields are described.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RectMask2D::Awake() { RectTransform::Of(gameObject()); }
void RectMask2D::Describe(Fields<RectMask2D>&) {}

ZEN_COMPONENT(RectMask2D);

}  // namespace engine::ui
