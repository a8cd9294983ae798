/*
 * The change happens in two stages. The cast makes the caster untouchable but leaves it visible to
 * play its animation, and the first matching "attack" event hides it and spawns the copy. From
 * then on OnExecuting only finishes the copy's health, while OnHealthZero waits for the copy to
 * fall. OnExit undoes both stages, so it serves an ending with or without a copy.
 */
#include "battle/skills/strikes/TransformHero.h"

#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAttributeUpdater.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/animation/Event.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Skills {

using BrackwynGames::Pooling::PoolFactory;
using Character::Actor;
using Character::BattleEvents;

void TransformHero::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_effect", _effect);
}

void TransformHero::EngineStart() {
    BaseSkill::EngineStart();
    _eventData = CasterEvents::Find(Caster(), "attack");
    if (_eventData)
        _events.Subscribe(this, Caster(),
                          [this](engine::TrackEntry& entry, const engine::Event& e) { OnAttack(entry, e); });
    BattleEvents::Listen(BattleEvents::Key::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &TransformHero::OnHealthZero));
    _listening = true;
}

void TransformHero::EngineDestroy() {
    _events.Unsubscribe(this);
    // Destroy can come without a start, in which case there is no listener to remove.
    if (_listening)
        BattleEvents::Unlisten(BattleEvents::Key::HEALTH_ZERO,
                               BattleEvents::ObjectIdHandler(this, &TransformHero::OnHealthZero));
    _listening = false;
    BaseSkill::EngineDestroy();
}

void TransformHero::Hide(bool hidden) {
    Actor* caster = Caster();
    if (!caster) return;
    if (caster->Health()) caster->Health()->SetInvincible(hidden);
    caster->SetActiveGraphic(!hidden);
    caster->SetActiveCollider(!hidden);
    caster->SetActiveHealthBar(!hidden);
    caster->SetActiveLOS(!hidden);
    // Statuses are cleared both when hiding and when showing, so none gathered before either
    // change is carried past it.
    caster->StatusEngine()->ClearAllStatus(false);
    caster->StatusEngine()->SetIsLocked(hidden);
}

void TransformHero::OnCasting() {
    BaseSkill::OnCasting();
    Actor* caster = Caster();
    if (!caster) return;
    // Allows one transformation for this cast; OnAttack sets it on the first event it accepts.
    _transformed = false;
    if (caster->Health()) caster->Health()->SetInvincible(true);
    // The same steps as Hide(true) except for the graphic, which must stay on while the casting
    // animation plays.
    caster->SetActiveCollider(false);
    caster->SetActiveHealthBar(false);
    caster->SetActiveLOS(false);
    caster->StatusEngine()->ClearAllStatus(false);
    caster->StatusEngine()->SetIsLocked(true);
}

void TransformHero::OnExecuting() {
    BaseSkill::OnExecuting();
    if (Actor* caster = Caster()) caster->AnimationEngine()->EnsureSetAnimation(CastingAnimation(), false);
    Actor* copy = _minion.Get();
    // A negative _pendingHealth means there is nothing left to write.
    if (!copy || _pendingHealth < 0) return;
    auto* updater = copy->gameObject()->GetComponent<Attributes::ActorAttributeUpdater>();
    // Until the updater has started, the value is kept for a later step. With a caster at 300,
    // OnAttack writes 300 at once, this writes 300 again after the start, and -1 then stops
    // further writes, so damage taken afterwards stays.
    if (updater && !updater->started()) return;
    if (copy->Health()) copy->Health()->SetCurrentHealth(_pendingHealth);
    _pendingHealth = -1;
}

void TransformHero::OnAttack(engine::TrackEntry&, const engine::Event& e) {
    Actor* caster = Caster();
    if (!IsExecuting() || !_eventData || e.data != _eventData || !caster ||
        !caster->AnimationEngine()->IsPlaying(CastingAnimation()) || _transformed)
        return;
    // Set before the search for heroes, so a repeated event cannot spawn a second copy or search
    // again.
    _transformed = true;
    std::vector<Actor*> heroes;
    // Other enemies in sight, such as minions without the "Hero" tag, are never copied.
    for (Actor* enemy : Snapshot(caster->TargetFinder()->InSightEnemy()))
        if (enemy->gameObject()->tag() == "Hero" && !enemy->Die()) heroes.push_back(enemy);
    if (heroes.empty()) {
        // Nothing to copy: the skill ends and its exit brings the caster back.
        SetIsExecuting(false);
        return;
    }
    Actor* model = heroes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(heroes.size())))];
    engine::Vector3 at = caster->CachedTransform()->position();
    if (engine::GameObject* effect = _effect.Get())
        PoolFactory::Spawn(effect, at, engine::Quaternion::Identity());
    Hide(true);

    // The living hero's own object serves as the template. The steps below therefore clear what
    // could come along with it: running skills, statuses, team, movement bound and player control.
    engine::GameObject* spawned = PoolFactory::Spawn(model->gameObject(), at, engine::Quaternion::Identity());
    Actor* copy = spawned ? spawned->GetInterface<Actor>() : nullptr;
    if (!copy) return;
    _minion = copy;
    copy->AnimationEngine()->SetTintColor(engine::Color{0, 0, 0, 1});
    copy->SkillEngine()->InterrupAllSkills();
    copy->SkillEngine()->SetIsLocked(true);
    copy->AnimationEngine()->SetLockColor(true);
    copy->StatusEngine()->ClearAllStatus(false);
    copy->ChangeTeam(caster->TeamId());
    // The copy stays on the caster's field: one that walked off it could never be found and fought.
    for (Character::IMovementEngine* engine : copy->MovementEngines())
        engine->SetMovementBound(caster->MovementEngine()->MovementBound());
    // The copy takes the looks of the hero but the strength of the caster.
    if (copy->Attribute() && caster->Attribute()) copy->Attribute()->Copy(*caster->Attribute(), 1);
    if (copy->Health() && caster->Health()) {
        // Current health and not the maximum, so a wounded caster yields an equally wounded copy.
        // The value is kept for the second write in OnExecuting.
        _pendingHealth = caster->Health()->CurrentHealth();
        copy->Health()->SetCurrentHealth(_pendingHealth);
    }
    copy->BackToDefaultState();
    // The template is a hero that a player may steer; the copy must not follow the same input.
    copy->PlayerInput()->SetActive(false);
}

void TransformHero::OnHealthZero(int objectId) {
    Actor* copy = _minion.Get();
    // Broadcast for other actors as well, so only the copy's instance id passes.
    if (!copy || objectId != copy->gameObject()->GetInstanceID()) return;
    // Dropped first, so the health event that the caster's own fall may raise finds no copy and is
    // ignored.
    _minion = nullptr;
    SetIsExecuting(false);
    if (Actor* caster = Caster())
        if (caster->Health()) caster->Health()->SetCurrentHealth(0);
}

void TransformHero::OnExit() {
    BaseSkill::OnExit();
    // Also reached when no copy was made; it then lifts what OnCasting set, and the graphic was
    // never off.
    Hide(false);
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::TransformHero);
