/*
 * Caches the area's transform in Awake and registers the area in Start. If no registry is
 * available at that moment, the area stays unlisted, since registration is not tried again here.
 */
#include "battle/actors/pathfinding/BaseArea.h"

#include "battle/actors/pathfinding/AreaManager.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::PathFinding {

bool BaseArea::IsActive() const {
    return gameObject() && gameObject()->activeInHierarchy();
}

void BaseArea::Awake() {
    _trans = transform();
}

void BaseArea::Start() {
    if (AreaManager* areas = AreaManager::Instance()) areas->AddArea(this);
}

void BaseArea::Fields(engine::FieldVisitor& f) {
    f("_groupId", _groupId);
    f("_score", _score);
}

}  // namespace Framework::PathFinding
