/*
 * Times the stay of a pooled object and returns it to its pool. Activate starts the countdown and
 * Update runs it; the end of the delay, ApplyEffect and a health-zero event all finish through
 * GiveBack.
 */
#include "battle/skills/passives/SecondaryEffect.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Skills {

using Character::BattleEvents;

void SecondaryEffect::Fields(engine::FieldVisitor& f) {
    f("_delay", _delay);
    f("_affectLayer", _affectLayer);
}

void SecondaryEffect::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &SecondaryEffect::OnHealthZero));
}

void SecondaryEffect::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::HEALTH_ZERO,
                           BattleEvents::ObjectIdHandler(this, &SecondaryEffect::OnHealthZero));
}

void SecondaryEffect::GiveBack() {
    // The state is cleared before the despawn because a pooled object can be handed out again, and
    // a countdown left on would carry over into its next use.
    _startDelay = false;
    _delayTimer = 0;
    BrackwynGames::Pooling::PoolFactory::Despawn(gameObject());
}

void SecondaryEffect::Activate() {
    _delayTimer = 0;
    // With a delay of zero or less no countdown starts and the object goes back within this call.
    if (_delay <= 0) {
        GiveBack();
        return;
    }
    _startDelay = true;
}

void SecondaryEffect::ApplyEffect() {
    GiveBack();
}

void SecondaryEffect::Update() {
    if (!_startDelay) return;
    _delayTimer += engine::Time::deltaTime();
    // With a delay of 0.5 and frames of 0.2, the third frame reaches 0.6 and ends the stay.
    if (_delayTimer >= _delay) GiveBack();
}

void SecondaryEffect::OnHealthZero(int) {
    if (engine::Transform* parent = transform()->parent())
        engine::Log::Info("Bomb {}", parent->gameObject()->name());
    GiveBack();
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::SecondaryEffect);
