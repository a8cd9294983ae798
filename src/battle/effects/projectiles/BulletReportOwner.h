#pragma once
// Companion of a bullet that tells the battle bus about its flight for its owner: "bhit" on a contact,
// "bend" at its maximum distance. Both are parameterless, to be bound to the bullet's template events.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace BrackwynGames::Bullet2D {

class Bullet2D;

class BulletReportOwner : public engine::Behaviour {
public:
    void OnHitTarget();
    void OnDestroyOnMaxDistance();
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    engine::Ref<Bullet2D> _bullet;
};

}  // namespace BrackwynGames::Bullet2D
