/*
 * Drives the fighting boss from Update with four flags: death comes first, then the one-time
 * summon, then the start or the next step of a recall. StartRecall lowers the next threshold and
 * freezes boss and minions; StepRecall moves the minions and lets Arrive mark them until both
 * marks are set, then frees the boss. The two minion links are filled by SummonMinions, and IsGone
 * decides at each use whether a link still counts. An actor with _firstPhase set skips the summon
 * and the recalls and is handed to RorarPhase1State.
 */
#include "battle/actors/bosses/RorarActor.h"

#include <algorithm>

#include "battle/actors/BattleEvents.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/bosses/RorarPhase1State.h"
#include "battle/actors/minions/Minion.h"
#include "battle/actors/states/ActorDeathState.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/ExtensionVector3.h"

namespace Framework::Character {

using BrackwynGames::Pooling::PoolFactory;

void RorarActor::Fields(engine::FieldVisitor& f) {
    Actor::Fields(f);
    f("_firstPhase", _firstPhase);
    f("_summonHealthPercentage", _summonHealthPercentage);
    f("_buffHealthPercentageGap", _buffHealthPercentageGap);
    f("_summonEffect", _summonEffect);
    f("_fireMinionPrefab", _fireMinionPrefab);
    f("_iceMinionPrefab", _iceMinionPrefab);
    f("_fireBuffStatus", _fireBuffStatus);
    f("_iceBuffStatus", _iceBuffStatus);
    f("_buffEffect", _buffEffect);
}

void RorarActor::Initialize() {
    Actor::Initialize();
    if (_firstPhase) {
        ChangeState<RorarPhase1State>();
        return;
    }
    _summonMinions = false;
    _callbackMinions = false;
    _buffFire = false;
    _buffIce = false;
}

void RorarActor::Reset() {
    Actor::Reset();
    if (_firstPhase) return;
    _summonMinions = false;
    _callbackMinions = false;
    _buffFire = false;
    _buffIce = false;
    // Without this, a respawned boss that died before its own summon would put the minions of its
    // former life to death, which may by then serve elsewhere.
    _fireMinion = nullptr;
    _iceMinion = nullptr;
}

// A minion is gone when its link is empty, it is dead, it is inactive (as a pooled object that was
// put away is) or its health is at 0 or below. One without a health component is judged by the
// first three tests alone.
bool RorarActor::IsGone(const Actor* minion) {
    if (!minion || minion->Die() || !minion->gameObject()->activeInHierarchy()) return true;
    const IHealth* health = minion->Health();
    return health && health->CurrentHealth() <= 0;
}

void RorarActor::Update() {
    Actor::Update();
    if (Die()) {
        PutMinionsToDeath();
        return;
    }
    if (_firstPhase) return;
    const IHealth* health = Health();
    // A boss without a health component reads as full, so thresholds below 1 are not reached.
    const float fraction = health ? health->CurrentHealthPercentage() : 1;
    if (!_summonMinions && fraction <= _summonHealthPercentage) {
        SummonMinions();
        // The first recall check waits for the next Update, so a summon and a recall never start
        // in the same frame.
        return;
    }
    if (!_callbackMinions && fraction <= _currentBuffHealthPercentage) StartRecall();
    if (_callbackMinions) StepRecall();
}

// Runs on every Update of a dead boss. The loop goes over the addresses of the links so that it
// clears the fields themselves; after the first pass both are null and it does nothing.
void RorarActor::PutMinionsToDeath() {
    // Once each: the links are dropped so a pooled minion that lives again is left alone.
    for (engine::Ref<Actor>* link : {&_fireMinion, &_iceMinion}) {
        Actor* minion = link->Get();
        *link = nullptr;
        if (!minion || !minion->gameObject()->activeInHierarchy()) continue;
        minion->SetEnableAI(false);
        minion->ChangeState<ActorDeathState>();
    }
}

void RorarActor::SummonMinions() {
    // Set before the spawns, so a failed summon is not tried again. The link then stays null, and
    // a recall counts that minion as arrived.
    _summonMinions = true;
    AnimationEngine()->ChangeSkin("set 0");
    _fireMinion = Summon(_fireMinionPrefab);
    _iceMinion = Summon(_iceMinionPrefab);
    engine::Ref<RorarActor> self = this;
    engine::Tweens::Current()
        .After(0.5f,
               [self] {
                   // The boss may be gone when the half second is up, so the callback asks the
                   // link again instead of keeping a bare pointer.
                   if (RorarActor* boss = self.Get()) BattleEvents::CinematicDeath(boss, 1.0f);
               })
        .Bind(gameObject());
}

Actor* RorarActor::Summon(const MinionPrefab& record) {
    engine::GameObject* prefab = record.Prefab.Get();
    if (!prefab) return nullptr;
    Actor* minion =
        PoolFactory::Spawn<Actor>(prefab, CachedTransform()->position(), engine::Quaternion::Identity());
    if (!minion) return nullptr;
    if (Attributes::BaseMinionAttributeSetter* setter = record.AttributeSetter.Get())
        setter->SetAttributes(minion, static_cast<Actor*>(this));
    minion->ChangeTeam(TeamId());
    minion->SetHPBarSprite(HPBarSprite());
    minion->MovementEngine()->SetMovementBound(MovementEngine()->MovementBound());
    minion->MovementEngine()->SyncGraphicDirection(MovementEngine()->FacingDirection());
    // A template without a Minion component still fights for the boss, but gets no master or
    // summon skill id here.
    if (Minion* link = minion->gameObject()->GetComponent<Minion>()) {
        link->SetMaster(this);
        link->SummonSkillId = SummonSkillId;
    }
    return minion;
}

void RorarActor::StartRecall() {
    _callbackMinions = true;
    // Each recall lowers the threshold by one gap, kept between 0 and the summon threshold: 0.5
    // becomes 0.42, then 0.34. Thresholds passed in one big hit are not skipped: at 0.3 health
    // with the threshold at 0.42, one recall follows another until it stands at 0.26.
    _currentBuffHealthPercentage =
        std::clamp(_currentBuffHealthPercentage - _buffHealthPercentageGap, 0.0f, _summonHealthPercentage);
    // Undone in StepRecall when both minions are accounted for; each minion's own invincibility is
    // undone in Arrive.
    if (IHealth* health = Health()) health->SetInvincible(true);
    ChangeToEmptyState();
    for (Actor* minion : {_fireMinion.Get(), _iceMinion.Get()}) {
        if (IsGone(minion)) continue;
        if (IHealth* h = minion->Health()) h->SetInvincible(true);
        minion->ChangeToEmptyState();
        minion->SkillEngine()->InterrupAllSkills();
        minion->StatusEngine()->ClearAllStatus(false);
    }
}

bool RorarActor::Arrive(engine::Ref<Actor>& link, bool& arrived, engine::GameObject* buff,
                        engine::Vector3 at) {
    // Without this test a minion waiting for the other one would give its buff again on every
    // frame.
    if (arrived) return false;
    Actor* minion = link.Get();
    if (IsGone(minion)) {
        // A fallen minion never comes back; the recall goes on without it.
        arrived = true;
        return true;
    }
    // Positions are compared with a small tolerance, because a walk worked out in floats need not
    // end on exactly the same numbers.
    if (!ExtensionVector3::Compare(minion->CachedTransform()->position(), at, 1e-4f)) return false;
    arrived = true;
    if (buff) StatusEngine()->AddStatus(gameObject(), gameObject()->GetInstanceID(), buff, true);
    // The minion is released at once, even while the boss still waits for the other.
    if (IHealth* h = minion->Health()) h->SetInvincible(false);
    minion->BackToDefaultState();
    if (engine::GameObject* effect = _buffEffect.Get())
        PoolFactory::Spawn(effect, at, engine::Quaternion::Identity());
    return true;
}

void RorarActor::StepRecall() {
    const engine::Vector3 at = CachedTransform()->position();
    for (Actor* minion : {_fireMinion.Get(), _iceMinion.Get()})
        if (!IsGone(minion)) minion->MovementEngine()->MoveTo(at, RecallSpeed);
    Arrive(_fireMinion, _buffFire, _fireBuffStatus.Get(), at);
    Arrive(_iceMinion, _buffIce, _iceBuffStatus.Get(), at);
    // The recall ends in the frame that sets the second mark. Both marks are cleared with it, or
    // the next recall would count the minions as arrived before they had walked and give no buffs.
    if (!_buffFire || !_buffIce) return;
    _buffFire = false;
    _buffIce = false;
    _callbackMinions = false;
    if (IHealth* health = Health()) health->SetInvincible(false);
    BackToDefaultState();
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::RorarActor);
