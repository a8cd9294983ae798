/*
 * Holds the placed heroes in two parallel lists, objects and ids, filled from the front up to
 * count_. The queries read them through bounds-checked access, and control passing, release and
 * draining are built on those queries. A walk starts with HoldForWalk, which locks the hero, goes
 * on in WalkTo frame by frame, and ends with Release, which gives input back.
 */
#include "flow/setup/BattleTeam.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/skills/ISkillEngine.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"
#include "game/profile/GameManager.h"

using BrackwynGames::Pooling::PoolFactory;
using Framework::Character::Actor;

namespace {

// Depth is left out, so a difference in z never keeps a hero from arriving.
float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

void BattleTeam::Clear() {
    // Both lists stay at full size from here on, so an index from count_ up to kSize - 1 reads as
    // no object and id -1.
    heroes_.assign(kSize, {});
    heroIds_.assign(kSize, -1);
    count_ = 0;
}

int BattleTeam::Add(engine::GameObject* hero, int heroId) {
    if (Full()) return -1;
    heroes_[static_cast<size_t>(count_)] = hero;
    heroIds_[static_cast<size_t>(count_)] = heroId;
    return count_++;
}

engine::GameObject* BattleTeam::Object(int k) const {
    return k >= 0 && static_cast<size_t>(k) < heroes_.size() ? heroes_[static_cast<size_t>(k)].Get()
                                                             : nullptr;
}

Actor* BattleTeam::ActorAt(int k) const {
    engine::GameObject* o = Object(k);
    return o ? o->GetInterface<Actor>() : nullptr;
}

int BattleTeam::HeroIdAt(int k) const {
    return k >= 0 && static_cast<size_t>(k) < heroIds_.size() ? heroIds_[static_cast<size_t>(k)] : -1;
}

bool BattleTeam::Fallen(int k) const {
    Actor* a = ActorAt(k);
    // The order matters: the null test guards the two calls after it. An unused entry therefore
    // counts as fallen.
    return !a || a->Die() || !a->gameObject()->activeInHierarchy();
}

int BattleTeam::IndexOf(const engine::GameObject* object) const {
    if (!object) return -1;
    for (int k = 0; k < count_; ++k)
        if (heroes_[static_cast<size_t>(k)].Get() == object) return k;
    return -1;
}

int BattleTeam::NextStanding(int k) const {
    for (int step = 1; step <= count_; ++step) {
        // With three heroes and k = 2 the steps try 0, then 1, then 2, which is k and is skipped.
        // Adding count_ before the second remainder keeps a negative k in range; k = -1 starts at
        // entry 0. An empty team never enters the loop, so there is no division by zero.
        const int i = ((k + step) % count_ + count_) % count_;
        if (i != k && !Fallen(i)) return i;
    }
    return -1;
}

bool BattleTeam::PassControl(int& controlled, engine::Ref<engine::GameObject>& main, bool isAuto,
                             bool isAutoSkill) const {
    const int next = NextStanding(controlled);
    Actor* actor = next < 0 ? nullptr : ActorAt(next);
    // Nothing has been written up to this point, which is what leaves controlled and main
    // untouched on false.
    if (!actor) return false;
    if (Actor* old = main ? main->GetInterface<Actor>() : nullptr) old->PlayerInput()->SetActive(false);
    controlled = next;
    main = Object(next);
    ApplyAuto(actor->PlayerInput(), isAuto, isAutoSkill);
    return true;
}

engine::GameObject* BattleTeam::Spawn(engine::Engine& engine, engine::GameObject* prefab, engine::Vector3 at,
                                      bool pooled) {
    if (!prefab) return nullptr;
    engine::GameObject* hero = nullptr;
    if (pooled) {
        PoolFactory::WarmPool(prefab, 1);
        hero = PoolFactory::Spawn(prefab, at, engine::Quaternion::Identity());
    } else {
        hero = engine.Instantiate(prefab, at, engine::Quaternion::Identity());
    }
    return hero && hero->GetInterface<Actor>() ? hero : nullptr;
}

void BattleTeam::Enlist(engine::GameObject* hero, Actor& actor, const Bound2D& bound) {
    // Each call appends another entry to the shared list, so a hero is enlisted once per battle.
    GameManager::Get().AllRavude.emplace_back(hero);
    if (auto* health = actor.Health()) health->SetInvincible(false);
    SetBounds(actor, bound);
}

void BattleTeam::SetBounds(Actor& actor, const Bound2D& bound) {
    for (auto* m : actor.MovementEngines()) m->SetMovementBound(bound);
}

void BattleTeam::HoldForWalk(Actor& actor, bool interrupt, const Bound2D* bound) {
    if (interrupt) {
        // The state is emptied and the skills stopped before the transition lock below goes on.
        actor.ChangeToEmptyState();
        actor.SkillEngine()->InterrupAllSkills();
    }
    actor.SetLockStateTransitions(true);
    actor.PlayerInput()->SetLock(true);
    actor.PlayerInput()->SetActive(false);
    actor.MovementEngine()->SetBlockMovement(false);
    if (bound) SetBounds(actor, *bound);
    actor.AnimationEngine()->ChangeAnimation("run", true);
}

engine::Routine BattleTeam::WalkTo(engine::Ref<Actor> actor, engine::Vector3 target, bool faceRight,
                                   std::function<void()> arrived) {
    float waited = 0;
    // The reference is tested every frame because the hero can disappear while the routine waits;
    // the loop then ends and arrived still runs, so a caller counting arrivals is not left
    // waiting.
    while (actor) {
        Actor* a = actor.Get();
        // kArrived is a squared distance, so 0.0001 means within 0.01 units of the target. The
        // time limit ends a walk that is blocked, and only then is the hero teleported.
        if (SquaredDistance(a->transform()->position(), target) <= kArrived || waited > kWalkTimeout) {
            if (waited > kWalkTimeout) a->MovementEngine()->Teleport(target);
            a->MovementEngine()->SetIsMoving(false);
            // The lock set by HoldForWalk comes off before the change to idle.
            a->SetLockStateTransitions(false);
            a->ChangeState<Framework::Character::ActorIdleState>();
            if (faceRight) a->MovementEngine()->SyncGraphicDirection({1, 0, 0});
            break;
        }
        a->AnimationEngine()->ChangeAnimation("run", true);
        a->MovementEngine()->MoveTo(target, a->MovementEngine()->Speed() * kWalkSpeedUp);
        waited += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (arrived) arrived();
}

void BattleTeam::Release(const engine::GameObject* controlled, bool isAuto, bool isAutoSkill) const {
    for (int k = 0; k < count_; ++k) {
        Actor* actor = ActorAt(k);
        if (!actor) continue;
        // The auto rule goes to the controlled hero even when it has fallen, but the unlock below
        // is for standing heroes only. The others keep their input off, as HoldForWalk left it,
        // which leaves them to their brains.
        if (heroes_[static_cast<size_t>(k)].Get() == controlled)
            ApplyAuto(actor->PlayerInput(), isAuto, isAutoSkill);
        if (!Fallen(k)) actor->PlayerInput()->SetLock(false);
    }
}

void BattleTeam::ApplyAuto(Framework::Character::IPlayerInput* input, bool isAuto, bool isAutoSkill) {
    if (!input) return;
    // Tested first, so auto skills win when both flags are set. Each branch writes both switches,
    // so nothing of the previous mode remains.
    if (isAutoSkill) {
        input->SetSemiAuto(false);
        input->SetActive(false);
    } else if (isAuto) {
        input->SetSemiAuto(true);
        input->SetActive(false);
    } else {
        input->SetSemiAuto(false);
        input->SetActive(true);
    }
}

bool BattleTeam::Heal(Actor* actor, float hp) {
    auto* health = actor ? actor->Health() : nullptr;
    if (!health) return false;
    // The cap takes effect on the sum: 90 of 100 healed by 30 ends at 100.
    health->SetCurrentHealth(std::min(health->CurrentHealth() + hp, health->MaxHealth()));
    return true;
}

float BattleTeam::PercentOfMax(const Actor* actor, float percent) {
    const auto* health = actor ? actor->Health() : nullptr;
    // The fraction is dropped, not rounded: 5 percent of 250 is 12.5 and gives 12. Health itself
    // is not changed here.
    return health ? std::trunc(health->MaxHealth() * percent / 100) : 0;
}

void BattleTeam::Drain(float percent) const {
    for (int i = 0; i < count_; ++i) {
        Actor* actor = ActorAt(i);
        if (!actor || Fallen(i) || !actor->Health()) continue;
        auto* health = actor->Health();
        const float loss = std::trunc(health->MaxHealth() * percent / 100);
        // The floor is 1, or the current health if that is already lower, so a drain never raises
        // health. With a loss of 100, 60 health drops to 1, while 0.5 stays at 0.5.
        health->SetCurrentHealth(
            std::max(std::min(1.f, health->CurrentHealth()), health->CurrentHealth() - loss));
    }
}
