/*
 * One-shot step: Begin sets the enabled state of the renderer, held as a plain behaviour, and
 * completes at once even when none is set.
 */
#include "battle/tasks/nodes/SetActiveRenderer.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Tasks {

void SetActiveRenderer::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_renderer", _renderer);
    f("_active", _active);
}

void SetActiveRenderer::Begin() {
    Task::Begin();
    if (auto* r = _renderer.Get()) r->SetEnabled(_active);
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::SetActiveRenderer);
