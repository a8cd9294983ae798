/*
 * Spawns a head and then its legs at the caster's position, and finishes the cast in the same
 * call. Both skills build their parts through SpawnPart and differ in how they join them: one
 * gives each leg a link to the head, the other registers the legs with the head and its
 * RebirthMaster.
 */
#include "battle/skills/field/SpawnHeadLeg.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/skills/field/EnemyListing.h"
#include "battle/skills/field/RebirthMaster.h"
#include "battle/skills/field/TogetherDie.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Skills {

using BrackwynGames::Pooling::PoolFactory;

void SpawnHeadLeg::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_headTemplate", _headTemplate);
    f("_legTemplate", _legTemplate);
}

void SpawnHeadLeg::WarmPools(int heads, int legs) {
    if (engine::GameObject* t = _headTemplate.Template.Get()) PoolFactory::WarmPool(t, heads);
    if (engine::GameObject* t = _legTemplate.Template.Get()) PoolFactory::WarmPool(t, legs);
}

void SpawnHeadLeg::EngineAwake() {
    BaseSkill::EngineAwake();
    WarmPools(5, 5);
}

void SpawnHeadLegRebirth::EngineAwake() {
    // Calls BaseSkill directly, because SpawnHeadLeg's version would warm the pools with its own
    // counts as well.
    BaseSkill::EngineAwake();
    WarmPools(1, 5);
}

// Returns null without a caster or template, or when the spawned object is no actor; callers skip
// such a part and carry on.
Character::Actor* SpawnHeadLeg::SpawnPart(const MinionTemplate& entry) {
    Character::Actor* caster = Caster();
    engine::GameObject* tmpl = entry.Template.Get();
    if (!caster || !tmpl) return nullptr;
    engine::GameObject* go =
        PoolFactory::Spawn(tmpl, caster->CachedTransform()->position(), engine::Quaternion::Identity());
    auto* part = go ? go->GetInterface<Character::Actor>() : nullptr;
    if (!part) return nullptr;
    if (auto* setter = entry.AttributeSetter.Get()) setter->SetAttributes(part, caster);
    part->SetTeamId(caster->TeamId());
    part->MovementEngine()->SetMovementBound(caster->MovementEngine()->MovementBound());
    if (part->TeamId() == 1) EnemyListing::ListOnce(go);
    return part;
}

void SpawnHeadLeg::OnCasting() {
    BaseSkill::OnCasting();
    // No head means no legs, as they would have nothing to be linked to.
    if (Character::Actor* head = SpawnPart(_headTemplate)) {
        for (int i = 0; i < _legTemplate.Amount; ++i) {
            Character::Actor* leg = SpawnPart(_legTemplate);
            auto* link = leg ? leg->gameObject()->GetComponent<TogetherDie>() : nullptr;
            if (link) link->AddLinkedActor(head);
        }
    }
    SetIsExecuting(false);
}

void SpawnHeadLegRebirth::OnCasting() {
    // Skips SpawnHeadLeg::OnCasting, which would spawn a second head with its own legs.
    BaseSkill::OnCasting();
    Character::Actor* caster = Caster();
    Character::Actor* head = SpawnPart(_headTemplate);
    auto* together = head ? head->gameObject()->GetComponent<TogetherDie>() : nullptr;
    auto* master = head ? head->gameObject()->GetComponent<RebirthMaster>() : nullptr;
    // A head template without its link or master is a template error: no legs are made for it.
    if (together && master && caster) {
        // The master keeps a reference and copies the values only when the new unit rises, so it
        // uses the group as it is then, and skips the copy if the group is gone.
        master->SetAttributeGroup(caster->Attribute());
        for (int i = 0; i < _legTemplate.Amount; ++i) {
            Character::Actor* leg = SpawnPart(_legTemplate);
            if (!leg) continue;
            // Every spawned leg is linked to the head, but only one with a RebirthMinion is also
            // counted by the master.
            together->AddLinkedActor(leg);
            if (auto* minion = leg->gameObject()->GetComponent<RebirthMinion>()) {
                minion->RebirthMaster = master;
                // Must be set, since the master reads the leg through this field and its Update
                // drops entries without one. Adding the legs in the same call as the head's spawn
                // also fills the list before that Update can find it empty and kill the head.
                minion->Minion = leg;
                master->AddMinion(minion);
            }
        }
    }
    SetIsExecuting(false);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::SpawnHeadLeg);
ENGINE_COMPONENT(Framework::Skills::SpawnHeadLegRebirth);
