/*
 * Turns battle notifications into emotion bubbles. Each handler filters out events about other
 * units, picks a template, partly by chance, and passes it to Show, which spawns it from the pool.
 * The handlers share only the unit reference fetched in Awake, and each copes with that reference
 * being empty.
 */
#include "battle/actors/minions/Emotion.h"

#include <algorithm>
#include <array>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/GlobalTargetFinder.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/BaseStatus.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/Constants.h"
#include "framework/util/MathUtils.h"

namespace Framework::Character {

using BrackwynGames::Pooling::PoolFactory;
using BrackwynGames::Util::MathUtils;

namespace {

// Entries may be null when a template is absent; Awake skips those and Show ignores them.
std::array<engine::GameObject*, 6> Bubbles() {
    return {Constants::PREFAB_EMO_SUPRISE(), Constants::PREFAB_EMO_AMAZE(), Constants::PREFAB_EMO_WARY(),
            Constants::PREFAB_EMO_HAPPY(),   Constants::PREFAB_EMO_RAGE(),  Constants::PREFAB_EMO_SAD()};
}

// The rage status is matched by its exact class, looked up by its registered name so that this part
// does not depend on the status library's headers.
bool IsRageStatus(const Status::BaseStatus& status) {
    const engine::TypeInfo* rage = engine::TypeRegistry::Instance().Find("Rage");
    // Comparing typeid demands the class itself, so a status derived from Rage does not match. If
    // no type is registered under that name, the answer is false.
    return rage && rage->type && typeid(status) == *rage->type;
}

}  // namespace

void Emotion::Awake() {
    // Fetched before the handlers are registered, since they rely on it.
    _actor = gameObject()->GetInterface<Actor>();
    for (engine::GameObject* bubble : Bubbles())
        if (bubble) PoolFactory::WarmPool(bubble, WarmCount);
    BattleEvents::Listen(BattleEvents::Key::HIT, BattleEvents::HitHandler(this, &Emotion::OnHit));
    BattleEvents::Listen(BattleEvents::Key::KILLED_BY,
                         BattleEvents::ActorsSkillHandler(this, &Emotion::OnKilledBy));
    BattleEvents::Listen(BattleEvents::Key::ADD_STATUS,
                         BattleEvents::StatusHandler(this, &Emotion::OnAddStatus));
}

void Emotion::OnDestroy() {
    // Each Listen in Awake needs its counterpart here; otherwise a later notification would reach
    // a destroyed object.
    BattleEvents::Unlisten(BattleEvents::Key::HIT, BattleEvents::HitHandler(this, &Emotion::OnHit));
    BattleEvents::Unlisten(BattleEvents::Key::KILLED_BY,
                           BattleEvents::ActorsSkillHandler(this, &Emotion::OnKilledBy));
    BattleEvents::Unlisten(BattleEvents::Key::ADD_STATUS,
                           BattleEvents::StatusHandler(this, &Emotion::OnAddStatus));
}

void Emotion::Show(engine::GameObject* bubble) {
    Actor* actor = _actor.Get();
    if (!bubble || !actor || !actor->CachedTransform()) return;
    // The bubble floats 0.6 above the unit's height: a unit of height 1.5 gets an offset of 2.1.
    PoolFactory::Spawn(bubble, actor->CachedTransform(), engine::Vector3{0, actor->Height() + 0.6f, 0},
                       engine::Quaternion::Identity());
}

void Emotion::OnHit(Actor* attacker, int defenderId, int skillId) {
    Actor* actor = _actor.Get();
    // The cheap tests come first, since each hit in the battle arrives here and the search through
    // the enemies in sight is needed only for hits on this unit.
    if (!actor || defenderId != gameObject()->GetInstanceID() || skillId != 2 || !attacker) return;
    const ActorList& enemies = actor->TargetFinder()->InSightEnemy();
    // The attacker must be among the enemies this unit sees now, so a hit from outside its sight
    // shows no bubble.
    bool inSight = std::any_of(enemies.begin(), enemies.end(),
                               [&](const engine::Ref<Actor>& e) { return e.Get() == attacker; });
    if (!inSight) return;
    IHealth* health = actor->Health();
    // A unit without a health part counts as having 0 health here.
    float fraction = health ? health->CurrentHealthPercentage() : 0.0f;
    // The healthier the unit, the more the draw leans to surprise: half health passes 0.5 + 0.2 =
    // 0.7, while 0 health still passes 0.2.
    Show(MathUtils::RandomBoolean(fraction + 0.2f) ? Constants::PREFAB_EMO_SUPRISE()
                                                   : Constants::PREFAB_EMO_AMAZE());
}

void Emotion::OnKilledBy(Actor* killed, Actor* killer, int skillId) {
    Actor* actor = _actor.Get();
    // Reacts only while the unit is not yet marked dead; a notification that comes after that
    // shows nothing.
    if (!actor || killed != actor || actor->Die()) return;
    if (actor->TeamId() == 1) {
        GlobalTargetFinder* registry = GlobalTargetFinder::Instance();
        const ActorList* team = registry ? registry->GetTeamActors(1) : nullptr;
        // Team 1 turns wary only when its list is down to four units or fewer: with five listed
        // nothing is shown. A missing registry or list also shows nothing.
        if (team && team->size() <= 4) Show(Constants::PREFAB_EMO_WARY());
    } else if (gameObject()->CompareTag("Hero") && MathUtils::RandomBoolean(0.1f)) {
        Show(Constants::PREFAB_EMO_HAPPY());
    }
}

void Emotion::OnAddStatus(engine::GameObject* object, Status::BaseStatus* status) {
    // The null test protects the handler below, which dereferences the status; the object test
    // drops statuses landing on other units.
    if (!status || object != gameObject()) return;
    if (!IsRageStatus(*status) && MathUtils::RandomBoolean(0.1f))
        Show(Constants::PREFAB_EMO_RAGE());
    else if (status->IsNegative() && MathUtils::RandomBoolean(0.1f))
        Show(Constants::PREFAB_EMO_SAD());
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::Emotion);
