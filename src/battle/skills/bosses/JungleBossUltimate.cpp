/*
 * Turns the boss invincible and immobile at the centre of its movement bound while totems stand
 * around it. OnCasting takes hold of the boss and Plant spawns the totems; OnExecuting then plays
 * the casting animation followed by the healing idle. The skill ends when its duration runs out,
 * when the boss is at full health during the healing idle, or when OnHealthZero has counted out
 * the last totem. OnExit gives the boss back its freedom and brings down the totems still
 * standing. The _holding flag links the casting to the release, which may also come from
 * EngineDisable.
 */
#include "battle/skills/bosses/JungleBossUltimate.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/minions/Minion.h"
#include "battle/actors/totems/PeachTotemPreDeathState.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/ISkillEngine.h"
#include "battle/skills/field/FieldStates.h"
#include "battle/skills/field/SummonTotem.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Skills {

using BrackwynGames::Pooling::PoolFactory;
using Character::BattleEvents;

void JungleBossUltimate::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_duration", _duration);
    f("_totemTemplate", _totemTemplate);
    f("_totemPattern", _totemPattern);
    f("_healingIdleAnimation", _healingIdleAnimation);
    f("_summonTotem", _summonTotem);
}

void JungleBossUltimate::EngineAwake() {
    BaseSkill::EngineAwake();
    _totemIds.clear();
    _listTotem.clear();
    _listTotem.reserve(5);
}

void JungleBossUltimate::EngineEnable() {
    BaseSkill::EngineEnable();
    BattleEvents::Listen(BattleEvents::Key::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &JungleBossUltimate::OnHealthZero));
}

void JungleBossUltimate::EngineDisable() {
    // The listener is registered on enabling and removed here with the same object and method, so
    // a pooled boss neither hears events nor registers twice.
    BaseSkill::EngineDisable();
    BattleEvents::Unlisten(BattleEvents::Key::HEALTH_ZERO,
                           BattleEvents::ObjectIdHandler(this, &JungleBossUltimate::OnHealthZero));
    // A boss leaving the field mid-ultimate (back to its pool) must not come back invincible and locked.
    if (Character::Actor* caster = Caster(); caster && _holding) Release(*caster);
}

void JungleBossUltimate::OnCasting() {
    BaseSkill::OnCasting();
    Character::Actor* caster = Caster();
    if (!caster) {
        // Without a caster there is nothing to hold, so the skill ends at once.
        SetIsExecuting(false);
        return;
    }
    if (SummonTotem* ordinary = _summonTotem.Get()) ordinary->DestroyAllTotems();
    if (Character::IHealth* health = caster->Health()) {
        // Remembered so that Release restores what was there: a boss that was already invincible
        // stays so afterwards.
        _wasInvincible = health->Invincible();
        health->SetInvincible(true);
    }
    if (Character::IStatusEngine* statuses = caster->StatusEngine()) {
        statuses->SetIsLocked(true);
        statuses->ClearAllStatus(false);
    }
    caster->SkillEngine()->SetIsLocked(true);
    caster->MovementEngine()->SetBlockMovement(true);
    // From here on a release is owed. OnExit and EngineDisable both test this flag, so whichever
    // comes first undoes the hold and the other leaves it alone.
    _holding = true;
    _timer = 0;
    // Each cast plays the casting animation before the healing idle.
    _isHealingIdle = false;
    const engine::Vector2 mid = caster->MovementEngine()->MovementBound().Center();
    const engine::Vector3 centre{mid.x, mid.y, 0};
    // OnExit looks for this empty state to tell whether the boss may go back to its default one.
    caster->ChangeToEmptyState();
    caster->MovementEngine()->Teleport(centre);
    Plant(*caster, centre);
}

void JungleBossUltimate::Plant(Character::Actor& caster, engine::Vector3 centre) {
    engine::GameObject* pattern = _totemPattern.Get();
    // Without a pattern or a template no totem appears, and the skill ends by its duration or by
    // full health.
    if (!pattern || !_totemTemplate) return;
    for (engine::Transform* child : pattern->transform()->children()) {
        // Each child of the pattern marks one totem by its offset from the centre: with the centre
        // at (10, 4, 0), a child at (2, -1, 0) puts a totem at (12, 3, 0).
        const engine::Vector3 offset = child->localPosition();
        engine::GameObject* go = PoolFactory::Spawn(
            _totemTemplate.Get(), {centre.x + offset.x, centre.y + offset.y, centre.z + offset.z},
            engine::Quaternion::Identity());
        if (!go) continue;
        // The id is recorded even for an object without an actor, so it too must reach zero health
        // before the totems count as gone.
        _totemIds.insert(go->GetInstanceID());
        if (auto* totem = go->GetInterface<Character::Actor>()) {
            _listTotem.push_back(totem);
            // The totem takes the boss's team and layer, so it stands on the boss's side whatever
            // its template says.
            totem->SetTeamId(caster.TeamId());
            go->SetLayer(caster.gameObject()->layer());
        }
        if (auto* link = go->GetComponent<Character::Minion>()) link->SetMaster(&caster);
    }
}

void JungleBossUltimate::OnExecuting() {
    BaseSkill::OnExecuting();
    Character::Actor* caster = Caster();
    if (!caster) return;
    _timer += engine::Time::deltaTime();
    // The rest of the method still runs in this frame, which is why the health test below asks
    // IsExecuting() first.
    if (_timer >= _duration) {
        _timer = 0;
        SetIsExecuting(false);
    }
    Character::IAnimationEngine* anim = caster->AnimationEngine();
    if (_isHealingIdle) {
        anim->ChangeAnimation(_healingIdleAnimation, true);
        // Full health is tested only in the healing idle, so a boss that casts while unhurt still
        // plays its casting animation to the end.
        if (IsExecuting() && caster->Health() &&
            caster->Health()->CurrentHealth() == caster->Health()->MaxHealth())
            SetIsExecuting(false);
        return;
    }
    if (anim->EnsureSetAnimation(CastingAnimation(), false) && anim->IsCurrentAnimationComplete())
        _isHealingIdle = true;
}

void JungleBossUltimate::OnHealthZero(int objectId) {
    // The event arrives for other units as well. Erasing an id that is not in the set returns 0,
    // so deaths that are not of this boss's totems are ignored.
    if (!_totemIds.erase(objectId)) return;
    // With two totems, the first death leaves one id and the skill goes on; the second empties the
    // set and ends it.
    if (_totemIds.empty() && IsExecuting()) SetIsExecuting(false);
}

void JungleBossUltimate::Release(Character::Actor& caster) {
    _holding = false;
    if (Character::IHealth* health = caster.Health()) health->SetInvincible(_wasInvincible);
    caster.SkillEngine()->SetIsLocked(false);
    caster.MovementEngine()->SetBlockMovement(false);
    if (Character::IStatusEngine* statuses = caster.StatusEngine()) statuses->SetIsLocked(false);
}

void JungleBossUltimate::OnExit() {
    BaseSkill::OnExit();
    if (Character::Actor* caster = Caster()) {
        // The flag is already false if EngineDisable has released the boss, and the remembered
        // invincibility must not be written a second time.
        if (_holding) Release(*caster);
        // Only from the empty state it was put in: a boss whose death state stopped the ultimate stays dead.
        if (caster->IsInEmptyState()) caster->BackToDefaultState();
    }
    // The list and the ids are emptied before any totem is brought down, so a death event raised
    // by the loop finds no id in OnHealthZero and cannot act on this skill again.
    const Character::ActorList standing = std::move(_listTotem);
    _listTotem.clear();
    _totemIds.clear();
    for (const auto& ref : standing) {
        Character::Actor* totem = ref.Get();
        // A totem that has already left the field is inactive and must not be killed again.
        if (!totem || !totem->gameObject()->activeInHierarchy()) continue;
        // The pre-death state is preferred where the totem has one, so it leaves through its own
        // steps; setting the health to 0 is the fallback.
        if (FindState<Character::PeachTotemPreDeathState>(totem))
            totem->ChangeState<Character::PeachTotemPreDeathState>();
        else if (totem->Health())
            totem->Health()->SetCurrentHealth(0);  // a totem with no way out of its own
    }
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::JungleBossUltimate);
