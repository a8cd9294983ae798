#include "battle/effects/status/Zombie.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleSetupContext.h"
#include "battle/actors/GlobalTargetFinder.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/Reflection.h"

namespace Framework::Status {

using BrackwynGames::EventSystem::EventKey;
using Character::Actor;
using Character::BattleEvents;

void Zombie::EngineEnable() {
    ActorStatus::EngineEnable();
    BattleEvents::Listen(EventKey::END_WAVE, BattleEvents::EndWaveHandler(this, &Zombie::OnEndWave));
}

void Zombie::EngineDisable() {
    BattleEvents::Unlisten(EventKey::END_WAVE, BattleEvents::EndWaveHandler(this, &Zombie::OnEndWave));
    ActorStatus::EngineDisable();
}

void Zombie::OnBegin(Actor& actor) {
    // A shell no longer counts as an enemy of the battle: the wave may end around it (and then fells it).
    std::erase_if(Character::IBattleSetupContext::Current().LiveEnemies(),
                  [&](const engine::Ref<engine::GameObject>& g) { return g.Get() == actor.gameObject(); });
    if (Character::IHealth* health = actor.Health()) health->SetInvincible(true);
    if (auto* registry = Character::GlobalTargetFinder::DoesInstanceExist()) registry->Remove(&actor);
}

void Zombie::OnTick(Actor& actor) {
    if (Character::IHealth* health = actor.Health()) health->SetInvincible(true);
    actor.SetActiveCollider(false);
    actor.SetActiveHealthBar(false);
    actor.StatusEngine()->SetIsLocked(true);
    actor.AnimationEngine()->SetTintColor(engine::Color{0, 0, 0, 1});
}

void Zombie::Restore(Actor& actor) {
    actor.AnimationEngine()->SetTintColor(engine::Color::White());
    actor.SetActiveHealthBar(true);
    actor.StatusEngine()->SetIsLocked(false);
    actor.SetActiveCollider(true);
    if (Character::IHealth* health = actor.Health()) health->SetInvincible(false);
}

void Zombie::OnFinish(Actor& actor) {
    Restore(actor);
}

void Zombie::OnEndWave(const BattleEvents::HeroList*) {
    // Only the running shell falls: once the status has ended the unit is its own again (it may even be
    // another unit taken from the pool since).
    Actor* actor = Holder();
    if (!actor || !IsRunning()) return;
    Restore(*actor);
    if (Character::IHealth* health = actor->Health()) health->SetCurrentHealth(0);
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::Zombie);
