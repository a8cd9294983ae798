#pragma once
// The C++ signatures of the battle bus keys the battle parts raise and hear, and one raiser per key.
// The bus matches handlers by exact signature, so every raiser and listener goes through the aliases
// and functions here instead of spelling argument types at each call.
#include <vector>

#include "engine/Math.h"
#include "framework/events/Callback.h"
#include "framework/events/EventKey.h"
#include "framework/events/Messenger.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace Framework::Damage {
class DamageSource;
}
namespace Framework::Skills {
class BaseSkill;
}
namespace Framework::Status {
class BaseStatus;
}

namespace Framework::Character {

class Actor;

class BattleEvents {
public:
    template <class... A>
    using Callback = BrackwynGames::EventSystem::Callback<A...>;
    using Key = BrackwynGames::EventSystem::EventKey;
    using Bus = BrackwynGames::EventSystem::Messenger;

    using ObjectIdHandler = Callback<int>;             // hzero hfull hduend endieanim
    using HealthChangeHandler = Callback<int, float>;  // hchange sachealth
    using DamageToHealthHandler = Callback<Actor*, Actor*, float, Damage::DamageSource*>;  // dtd
    using ObjectAmountHandler = Callback<engine::GameObject*, float>;                      // buffh
    using StatusHandler = Callback<engine::GameObject*, Status::BaseStatus*>;              // ast rst
    using HitHandler = Callback<Actor*, int, int>;                                         // hit
    using ActorsSkillHandler = Callback<Actor*, Actor*, int>;                              // hittag killby
    using RequestCastHandler = Callback<int, Skills::BaseSkill*>;                          // recast
    using SkillHandler = Callback<Actor*, Skills::BaseSkill*>;                             // cast intrr
    using TryAttackHandler = Callback<Actor*, engine::GameObject*, int>;                   // tryattack
    using DamageResultHandler = Callback<Actor*, Actor*, float, int>;                      // damresult
    using BeforeDamageHandler = Callback<Actor*, Actor*, Damage::DamageSource*, int>;      // begincal
    using ActorPairHandler = Callback<Actor*, Actor*>;                                     // evade crit trm
    using HurtHandler = Callback<int, engine::Vector3>;                                    // hurt
    using BulletReportHandler = Callback<engine::GameObject*, engine::Vector3>;            // bhit bend
    using ActorHandler = Callback<Actor*>;                                                 // acdie dai smnw
    using HeroList = std::vector<engine::GameObject*>;
    using EndWaveHandler = Callback<const HeroList*>;  // endwave (none, or the heroes' objects)
    using ResultHandler = Callback<bool>;              // result (true when the heroes won)
    using DeathByContactHandler = Callback<int, engine::Transform*>;  // wghd
    using EndLifeTimeHandler = Callback<int, Actor*>;                 // endlifetime
    using CinematicDeathHandler = Callback<Actor*, float>;            // cide
    using AmountHandler = Callback<float>;                            // pibh
    using NoticeHandler = Callback<>;                                 // allhedie shisc
    using GainExpHandler = Callback<int, int>;                        // gexp
    using CastOnHitHandler = Callback<Actor*, int>;                   // conhit
    using ObjectHandler = Callback<engine::GameObject*>;              // conend

    template <class... A>
    static void Listen(const char* key, const Callback<A...>& handler) {
        Bus::AddListener(key, handler);
    }
    // Removes the handler; a key the bus no longer holds (cleaned up between scenes) is fine.
    template <class... A>
    static void Unlisten(const char* key, const Callback<A...>& handler) {
        if (Bus::HasKey(key)) Bus::RemoveListener(key, handler);
    }

    static void HealthZero(int objectId) { Bus::Broadcast<int>(Key::HEALTH_ZERO, objectId); }
    static void HealthFull(int objectId) { Bus::Broadcast<int>(Key::HEALTH_FULL, objectId); }
    static void HealthDurationEnd(int objectId) { Bus::Broadcast<int>(Key::HEALTH_DURATION_END, objectId); }
    static void EndDeathAnimation(int objectId) { Bus::Broadcast<int>(Key::END_DEATH_ANIMATION, objectId); }
    // Asks the health part of that object to heal the amount.
    static void HealthChange(int objectId, float amount) {
        Bus::Broadcast<int, float>(Key::HEALTH_CHANGE, objectId, amount);
    }
    static void SacrificeHealth(int objectId, float amount) {
        Bus::Broadcast<int, float>(Key::SACRIFICE_HEALTH, objectId, amount);
    }
    static void DamageToHealth(Actor* attacker, Actor* defender, float damage, Damage::DamageSource* source) {
        Bus::Broadcast<Actor*, Actor*, float, Damage::DamageSource*>(Key::DAMAGE_TO_HEALTH, attacker,
                                                                     defender, damage, source);
    }
    static void BuffHealth(engine::GameObject* object, float amount) {
        Bus::Broadcast<engine::GameObject*, float>(Key::BUFF_HEALTH, object, amount);
    }
    static void AddStatus(engine::GameObject* object, Status::BaseStatus* status) {
        Bus::Broadcast<engine::GameObject*, Status::BaseStatus*>(Key::ADD_STATUS, object, status);
    }
    static void RemoveStatus(engine::GameObject* object, Status::BaseStatus* status) {
        Bus::Broadcast<engine::GameObject*, Status::BaseStatus*>(Key::REMOVE_STATUS, object, status);
    }
    static void Hit(Actor* attacker, int defenderId, int skillId) {
        Bus::Broadcast<Actor*, int, int>(Key::HIT, attacker, defenderId, skillId);
    }
    static void HitTarget(Actor* attacker, Actor* defender, int skillId) {
        Bus::Broadcast<Actor*, Actor*, int>(Key::HIT_TARGET, attacker, defender, skillId);
    }
    static void KilledBy(Actor* killed, Actor* killer, int skillId) {
        Bus::Broadcast<Actor*, Actor*, int>(Key::KILLED_BY, killed, killer, skillId);
    }
    static void RequestCastSkill(int objectId, Skills::BaseSkill* skill) {
        Bus::Broadcast<int, Skills::BaseSkill*>(Key::REQUEST_CAST_SKILL, objectId, skill);
    }
    static void CastSkill(Actor* caster, Skills::BaseSkill* skill) {
        Bus::Broadcast<Actor*, Skills::BaseSkill*>(Key::CAST_SKILL, caster, skill);
    }
    static void InterruptSkill(Actor* caster, Skills::BaseSkill* skill) {
        Bus::Broadcast<Actor*, Skills::BaseSkill*>(Key::INTERRUPT_SKILL, caster, skill);
    }
    static void TryHit(Actor* attacker, engine::GameObject* touched, int skillId) {
        Bus::Broadcast<Actor*, engine::GameObject*, int>(Key::TRY_HIT, attacker, touched, skillId);
    }
    static void DamageResult(Actor* attacker, Actor* defender, float damage, int skillId) {
        Bus::Broadcast<Actor*, Actor*, float, int>(Key::AFTER_DAMAGE_CALCULATION, attacker, defender, damage,
                                                   skillId);
    }
    static void BeforeDamage(Actor* attacker, Actor* defender, Damage::DamageSource* source, int skillId) {
        Bus::Broadcast<Actor*, Actor*, Damage::DamageSource*, int>(Key::BEFORE_DAMAGE_CALCULATION, attacker,
                                                                   defender, source, skillId);
    }
    static void Evade(Actor* attacker, Actor* defender) {
        Bus::Broadcast<Actor*, Actor*>(Key::EVADE, attacker, defender);
    }
    static void Crit(Actor* attacker, Actor* defender) {
        Bus::Broadcast<Actor*, Actor*>(Key::CRIT, attacker, defender);
    }
    static void Hurt(int defenderId, engine::Vector3 hitPosition) {
        Bus::Broadcast<int, engine::Vector3>(Key::HURT, defenderId, hitPosition);
    }
    static void BulletHit(engine::GameObject* owner, engine::Vector3 position) {
        Bus::Broadcast<engine::GameObject*, engine::Vector3>(Key::BULLET_HIT, owner, position);
    }
    static void BulletEnd(engine::GameObject* owner, engine::Vector3 position) {
        Bus::Broadcast<engine::GameObject*, engine::Vector3>(Key::BULLET_MAX_DISTANCE, owner, position);
    }
    static void ActorDie(Actor* actor) { Bus::Broadcast<Actor*>(Key::ACTOR_DIE, actor); }
    static void EndWave(const HeroList* heroes) { Bus::Broadcast<const HeroList*>(Key::END_WAVE, heroes); }
    static void GameResult(bool heroesWon) { Bus::Broadcast<bool>(Key::GAME_RESULT, heroesWon); }
    // The instance id and the transform of an object that died by contact, where loot may drop.
    static void DeathByContact(int objectId, engine::Transform* at) {
        Bus::Broadcast<int, engine::Transform*>(Key::WHITE_GHOST_DEATH, objectId, at);
    }
    static void EndLifeTime(int objectId, Actor* actor) {
        Bus::Broadcast<int, Actor*>(Key::END_LIFE_TIME, objectId, actor);
    }
    static void CinematicDeath(Actor* actor, float seconds) {
        Bus::Broadcast<Actor*, float>(Key::CINEMATIC_DEATH, actor, seconds);
    }
    static void PiwiBuffHealth(float amount) { Bus::Broadcast<float>(Key::PIWI_BUFF_HEALTH, amount); }
    static void AllRavudeDie() { Bus::Broadcast<>(Key::ALL_RAVUDE_DIE); }
    // A hero starts walking on to the next wave; its minions follow.
    static void StartMovingNextWave(Actor* hero) {
        Bus::Broadcast<Actor*>(Key::START_MOVING_NEXT_WAVE, hero);
    }
    // An enemy stepped on a mine (the mine, the mine's master).
    static void TriggerMine(Actor* mine, Actor* master) {
        Bus::Broadcast<Actor*, Actor*>(Key::TRIGGER_MINE, mine, master);
    }
    // A hit on the caster set off its on-hit skill.
    static void CastOnHit(Actor* caster, int objectId) {
        Bus::Broadcast<Actor*, int>(Key::CAST_ON_HIT, caster, objectId);
    }
    static void CastOnEndDuration(engine::GameObject* actorObject) {
        Bus::Broadcast<engine::GameObject*>(Key::CAST_ON_END_DURATION, actorObject);
    }
    // A hero (by its object's instance id) was credited experience.
    static void GainExp(int objectId, int experience) {
        Bus::Broadcast<int, int>(Key::GAIN_EXP, objectId, experience);
    }
    // Done attribute initialisation: the unit's stats are in place before its first frame.
    static void AttributesReady(Actor* actor) {
        Bus::Broadcast<Actor*>(Key::DONE_ATTRIBUTE_INITIALIZATION, actor);
    }
};

}  // namespace Framework::Character
