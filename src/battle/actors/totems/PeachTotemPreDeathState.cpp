/*
 * Enter switches the body collider off and zeroes the timer; after that Execute does the work,
 * frame by frame. It holds the shaking animation, adds up frame time and, once _shakingDuration is
 * reached, zeroes the health and starts a pooled bomb on the totem's behalf.
 */
#include "battle/actors/totems/PeachTotemPreDeathState.h"

#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IHealth.h"
#include "battle/effects/projectiles/Bullet2D.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Character {

void PeachTotemPreDeathState::Fields(engine::FieldVisitor& f) {
    State::Fields(f);
    f("_shakingAnimation", _shakingAnimation);
    f("_shakingDuration", _shakingDuration);
    f("_bombPeachPrefab", _bombPeachPrefab);
    f("_bombPoint", _bombPoint);
}

void PeachTotemPreDeathState::Enter() {
    State::Enter();
    machine()->SetActiveCollider(false);
    _shakingTimer = 0;
}

void PeachTotemPreDeathState::Execute() {
    State::Execute();
    Actor* totem = machine();
    if (!totem->AnimationEngine()->EnsureSetAnimation(_shakingAnimation, true)) return;
    _shakingTimer += engine::Time::deltaTime();
    // With a duration of 1 and frames of 0.25 s, the fourth counted frame gets past this line.
    if (_shakingTimer < _shakingDuration) return;
    _shakingTimer = 0;
    if (IHealth* health = totem->Health()) health->SetCurrentHealth(0);
    engine::GameObject* bombTemplate = _bombPeachPrefab.Get();
    if (!bombTemplate) return;
    // Without a bomb point the bomb appears at the totem's own position.
    engine::Transform* at = _bombPoint.Get() ? _bombPoint.Get() : totem->CachedTransform();
    using BrackwynGames::Bullet2D::Bullet2D;
    Bullet2D* bomb = BrackwynGames::Pooling::PoolFactory::Spawn<Bullet2D>(bombTemplate, at->position(),
                                                                          engine::Quaternion::Identity());
    if (!bomb) return;
    // Mask and owner are handed over before StartBullet, so the bomb already carries this totem's
    // when it starts.
    bomb->SetEnemyLayer(totem->EnemyLayerMask());
    bomb->SetOwner(totem);
    bomb->StartBullet();
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::PeachTotemPreDeathState);
