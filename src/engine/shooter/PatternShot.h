#pragma once
// One shot of the bullet-pattern shooter: places and turns copies of a projectile template around the
// shot's own object; the projectiles move themselves. The first bullet appears at once, the next ones
// one every `_bulletDelay` seconds (all at once when it is 0). Every bullet made is reported through
// OnBulletSpawn, so the game can arm it. Where the copies come from is pluggable (a pool, say); by
// default they are instantiated from the template.
//
// A bullet stands at the shot's world position, turned by the shot's world rotation and then by its
// angle about z (degrees; 0 is the shot's own right axis, the way a projectile flies).
// This base fires every bullet at `_angle`; the kinds spread them (NWayShot, SpiralShot,
// RandomSpreadShot).
//
// Template fields:
//   "_bulletTemplate": the projectile template (a resource path, or "@..." inside the same template)
//   "_bulletNum":      bullets per shot (default 1; below 0 counts as 0)
//   "_angle":          the aim angle in degrees about z, relative to the shot's facing (default 0)
//   "_bulletDelay":    seconds between two bullets of one shot (default 0: all at once)
#include <functional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/animation/CallbackList.h"

namespace engine {

class PatternShot : public Behaviour {
public:
    using Spawner = std::function<GameObject*(GameObject* tmpl, Vector3 position, Quaternion rotation)>;

    // Told of every projectile object the shot makes, right after it is placed.
    CallbackList<GameObject*> OnBulletSpawn;

    // An empty spawner restores the default (instantiation from the template). A spawner that gives
    // none makes no bullet and reports nothing.
    void SetSpawner(Spawner spawner) { spawner_ = std::move(spawner); }
    bool hasCustomSpawner() const { return static_cast<bool>(spawner_); }

    GameObject* bulletTemplate() const { return _bulletTemplate.Get(); }
    void SetBulletTemplate(GameObject* t) { _bulletTemplate = t; }
    int bulletNum() const { return _bulletNum; }
    void SetBulletNum(int n) { _bulletNum = n; }
    float angle() const { return _angle; }
    void SetAngle(float degrees) { _angle = degrees; }
    float bulletDelay() const { return _bulletDelay; }
    void SetBulletDelay(float seconds) { _bulletDelay = seconds; }

    // Starts one shot; a shot still firing starts over. False, with a notice, when the shot is not
    // active and enabled or has no template.
    bool Shot();
    // Ends the current shot: no further bullet of it appears. Bullets already made stay.
    void StopShot();
    // A shot is still to place bullets.
    bool IsShooting() const;

    // The angle of bullet index (of count in this shot), degrees about z relative to the shot's facing.
    virtual float BulletAngle(int index, int count);

    void Fields(FieldVisitor& f) override;

protected:
    void OnDisable() override;

private:
    Routine Emit(int count, int run);
    void SpawnBullet(int index, int count);

    Ref<GameObject> _bulletTemplate;
    int _bulletNum = 1;
    float _angle = 0;
    float _bulletDelay = 0;

    Spawner spawner_;
    RoutineId routine_ = 0;
    int run_ = 0;  // changes with every start and stop, so a superseded emission ends at once
};

}  // namespace engine
