#pragma once
// What every ranged task node does with a projectile: spawn it from the pool, and arm it (the caster as
// owner, the caster's enemy layers, the skill id, a copy of the node's damage) before starting it.
#include "engine/Math.h"

namespace engine {
class GameObject;
}
namespace BrackwynGames::Bullet2D {
class Bullet2D;
}
namespace Framework::Character {
class Actor;
}
namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Tasks {

class BulletLauncher {
public:
    // A projectile of the template from the pool, or none when the template is none or holds no
    // projectile.
    static BrackwynGames::Bullet2D::Bullet2D* Spawn(engine::GameObject* bulletTemplate,
                                                    engine::Vector3 position, engine::Quaternion rotation);
    // Makes a pooled projectile template give its instances back to the pool when they end (the reset
    // component added when missing) and warms its pool with that many instances.
    static void WarmPool(engine::GameObject* bulletTemplate, int preAllocation);
    // Arms and starts the projectile; the node's dealer (may be none) lends its damage.
    static void Arm(BrackwynGames::Bullet2D::Bullet2D* bullet, Character::Actor* caster, int skillId,
                    Damage::DamageDealer* dealer);
};

}  // namespace Framework::Tasks
