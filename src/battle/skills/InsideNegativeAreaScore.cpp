/*
 * Gives all or nothing by position: the transform is kept at Awake, and its position is read
 * afresh at each scoring.
 */
#include "battle/skills/InsideNegativeAreaScore.h"

#include "battle/actors/pathfinding/AreaManager.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Skills {

void InsideNegativeAreaScore::Awake() {
    _trans = transform();
}

float InsideNegativeAreaScore::GetScore() const {
    engine::Transform* t = _trans.Get();
    // A scene without an area registry has no danger areas.
    auto* areas = PathFinding::AreaManager::DoesInstanceExist();
    // Before Awake has run the transform is empty, which also scores 0.
    if (!t || !areas) return 0;
    return areas->InsideNegativeArea(t->position()) ? _score : 0.0f;
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::InsideNegativeAreaScore);
