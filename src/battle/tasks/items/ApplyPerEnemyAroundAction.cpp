/*
 * Each frame this checks the enemies in the holder's sight against the radius and the optional
 * status kind. _targets holds those already counted, so an enemy that keeps qualifying fires just
 * once. Fire goes to the holder, once per newly qualifying enemy: three arriving in one frame give
 * three calls.
 */
#include "battle/tasks/items/ApplyPerEnemyAroundAction.h"

#include <algorithm>
#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"

#include "battle/actors/ITargetFinder.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Items {

using Character::BattleEvents;

void ApplyPerEnemyAroundAction::Fields(engine::FieldVisitor& f) {
    f("_raidus", _raidus);
    f("_statusFilter", _statusFilter);
    TriggerItemAction::Fields(f);
}

namespace {
// A status that is present but not running does not count, and the kind must equal the type name
// exactly.
bool HasStatusOfKind(Character::Actor* actor, const std::string& kind) {
    for (const auto& s : actor->StatusEngine()->Statuses())
        if (s && s->IsRunning() && s->TypeName() == kind) return true;
    return false;
}
}  // namespace

void ApplyPerEnemyAroundAction::Update() {
    Character::Actor* holder = Holder();
    if (!holder) return;
    const engine::Vector3 at = holder->CachedTransform()->position();
    const Character::ActorList enemies = holder->TargetFinder()->InSightEnemy();
    for (const auto& ref : enemies) {
        Character::Actor* enemy = ref.Get();
        if (!enemy) continue;
        float d2 = (enemy->CachedTransform()->position() - at).SqrMagnitude();
        // Squared lengths are compared, which avoids a square root, and the edge is included: with
        // a radius of 3, an enemy 3 away gives 9 <= 9 and qualifies.
        bool qualifies =
            d2 <= _raidus * _raidus && (_statusFilter.empty() || HasStatusOfKind(enemy, _statusFilter));
        auto it = std::find_if(_targets.begin(), _targets.end(),
                               [enemy](const auto& t) { return t.Get() == enemy; });
        if (it != _targets.end()) {
            // Dropping the enemy re-arms it, so it fires again when it next qualifies. Losing the
            // named status has the same effect as leaving the radius.
            if (!qualifies) _targets.erase(it);
        } else if (qualifies) {
            _targets.push_back(enemy);
            Fire(holder);
        }
    }
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::ApplyPerEnemyAroundAction);
