/*
 * Runs a shot as a coroutine that takes each bullet's turn from the virtual BulletAngle, makes the
 * copy and reports it to listeners. A listener may call Shot or StopShot from inside that loop, so
 * run_ is compared after each spawn to tell whether the emission is still current.
 */
#include "engine/shooter/PatternShot.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace engine {

void PatternShot::Fields(FieldVisitor& f) {
    f("_bulletTemplate", _bulletTemplate);
    f("_bulletNum", _bulletNum);
    f("_angle", _angle);
    f("_bulletDelay", _bulletDelay);
}

bool PatternShot::Shot() {
    if (!isActiveAndEnabled()) {
        Log::Warning("shot '{}' not fired: it is not active", name());
        return false;
    }
    if (!_bulletTemplate) {
        Log::Warning("shot '{}' not fired: it has no bullet template", name());
        return false;
    }
    StopShot();
    // The count is fixed here for the whole shot, while _bulletDelay is read again before each
    // wait.
    routine_ = StartCoroutine(Emit(std::max(0, _bulletNum), run_));
    return true;
}

void PatternShot::StopShot() {
    ++run_;
    if (routine_ != 0) gameObject()->engine().routines().Stop(routine_);
    routine_ = 0;
}

bool PatternShot::IsShooting() const {
    return routine_ != 0 && gameObject()->engine().routines().IsRunning(routine_);
}

float PatternShot::BulletAngle(int, int) {
    return _angle;
}

void PatternShot::OnDisable() {
    // The engine ends the routine itself; forget it so a re-enabled shot starts clean.
    ++run_;
    routine_ = 0;
}

Routine PatternShot::Emit(int count, int run) {
    for (int i = 0; i < count; ++i) {
        SpawnBullet(i, count);
        if (run != run_) co_return;  // a listener stopped or restarted the shot
        // No wait follows the last bullet, so 3 bullets at 0.5 s are done after about 1 s.
        if (i + 1 < count && _bulletDelay > 0) co_await WaitForSeconds{_bulletDelay};
    }
}

void PatternShot::SpawnBullet(int index, int count) {
    GameObject* tmpl = _bulletTemplate.Get();
    // Shot checked the template only at the start; if it is gone by now, this bullet is skipped.
    if (!tmpl) return;
    Transform* t = transform();
    Vector3 position = t->position();
    Quaternion rotation = t->rotation() * Quaternion::Euler(0, 0, BulletAngle(index, count));
    GameObject* made = spawner_ ? spawner_(tmpl, position, rotation)
                                : gameObject()->engine().Instantiate(tmpl, position, rotation);
    if (made) OnBulletSpawn.Invoke(made);
}

}  // namespace engine

ENGINE_COMPONENT(engine::PatternShot);
