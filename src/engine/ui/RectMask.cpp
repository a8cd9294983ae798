/*
 * Makes sure the mask's object has an up-to-date rect when it wakes.
 */
#include "engine/ui/RectMask.h"

#include "engine/Reflection.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask::Awake() {
    EnsureRectTransform(gameObject())->Refresh();
}

}  // namespace engine

ENGINE_COMPONENT(engine::RectMask);
