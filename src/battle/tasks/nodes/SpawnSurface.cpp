/*
 * Spawns each template's amount of surfaces in one Begin call, then gives each one attributes,
 * lifetime, team, layer, target mask and movement bound taken from the caster or this step. It
 * completes at once, and without a caster it spawns nothing.
 */
#include "battle/tasks/nodes/SpawnSurface.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/minions/LifeTimeActor.h"
#include "battle/actors/traps/StatusSurfaceIdleState.h"
#include "battle/skills/MinionSpawning.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Tasks {

void SpawnSurface::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_summonEffect", _summonEffect);
    f("_monsterTemplates", _monsterTemplates);
    f("_targetAllies", _targetAllies);
    f("_customPivot", _customPivot);
    f("_localBound", _localBound);
    f("Duration", _duration);
}

void SpawnSurface::Begin() {
    SkillTask::Begin();
    Character::Actor* caster = Caster();
    if (caster) {
        engine::Vector3 pivot =
            _customPivot ? _customPivot->position() : caster->CachedTransform()->position();
        const int los = engine::Layers::NameToLayer("LOS");
        for (const Skills::MinionTemplate& entry : _monsterTemplates)
            for (int n = 0; n < entry.Amount; ++n) {
                // Asked anew for each copy, so each surface gets its own spot.
                engine::Vector3 spot = Skills::MinionSpawning::Spot(_localBound, pivot, caster);
                engine::GameObject* go = Skills::MinionSpawning::SpawnAt(entry, _summonEffect.Get(), spot);
                auto* surface = go ? go->GetInterface<Character::Actor>() : nullptr;
                // A failed spawn, or an object without an Actor, is skipped and the loop goes on.
                if (!surface) continue;
                if (auto* setter = entry.AttributeSetter.Get()) setter->SetAttributes(surface, caster);
                // A duration of 0 leaves the surface its own lifetime.
                if (auto* timed = dynamic_cast<Character::LifeTimeActor*>(surface); timed && _duration > 0)
                    timed->SetLifeTime(_duration);
                surface->ChangeTeam(caster->TeamId());
                // A negative index means that no such layer exists, and the object then keeps its
                // layer.
                if (los >= 0) go->SetLayer(los);
                if (auto* idle = go->GetComponent<Character::StatusSurfaceIdleState>()) {
                    idle->SetUsingCustomMask(_targetAllies);
                    // Turns the caster's layer number into a one-bit mask, so the surface looks
                    // for the caster's side: layer 9 gives 1 << 9 = 512.
                    if (_targetAllies) idle->SetCustomMask(1 << caster->gameObject()->layer());
                }
                surface->MovementEngine()->SetMovementBound(caster->MovementEngine()->MovementBound());
            }
    }
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::SpawnSurface);
