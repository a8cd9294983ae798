#include "engine/shooter/ShotController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/shooter/PatternShot.h"

namespace engine {

void ShotController::Fields(FieldVisitor& f) {
    f("_shots", _shots);
    f("_delay", _delay);
    f("_loop", _loop);
}

bool ShotController::StartShotRoutine() {
    if (!isActiveAndEnabled()) {
        Log::Warning("shot controller '{}' not started: it is not active", name());
        return false;
    }
    StopShotRoutine();
    routine_ = StartCoroutine(Play(run_));
    return true;
}

void ShotController::StopShotRoutine() {
    ++run_;
    if (routine_ != 0) gameObject()->engine().routines().Stop(routine_);
    routine_ = 0;
    StopShots();
}

bool ShotController::IsShooting() const {
    return routine_ != 0 && gameObject()->engine().routines().IsRunning(routine_);
}

void ShotController::OnDisable() {
    ++run_;
    routine_ = 0;  // the engine ends the routine of a disabled behaviour itself
    StopShots();
}

void ShotController::StopShots() {
    for (const Ref<PatternShot>& shot : _shots)
        if (PatternShot* s = shot.Get()) s->StopShot();
}

Routine ShotController::Play(int run) {
    do {
        bool waited = false;
        for (size_t i = 0; i < _shots.size(); ++i) {
            Ref<PatternShot> shot = _shots[i];
            // An inactive shot is switched off on purpose (a phase not reached, say): skipped quietly.
            if (shot && shot->isActiveAndEnabled() && shot->Shot()) {
                if (run != run_) co_return;  // a bullet's listener stopped or restarted the controller
                // Frame by frame rather than a WaitWhile on a capturing lambda: this compiler destroys
                // such a temporary twice inside a nested coroutine scope.
                while (shot && shot->IsShooting()) {
                    co_await NextFrame{};
                    waited = true;
                }
            }
            bool last = i + 1 == _shots.size();
            if (_delay > 0 && (!last || _loop)) {
                co_await WaitForSeconds{_delay};
                waited = true;
            }
        }
        if (_loop && !waited) co_await NextFrame{};
    } while (_loop);
}

}  // namespace engine

ENGINE_COMPONENT(engine::ShotController);
