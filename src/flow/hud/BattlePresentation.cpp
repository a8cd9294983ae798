/*
 * Links battle events to short visual pieces, with no direct calls between the components. A
 * CinematicDeath hears that a unit's health reached zero, passes on only its own object's death,
 * and a Cinematic answers with the camera, two tweens and a coroutine that ends the close-up.
 * CheckAllActorDie looks through its list whenever a death animation ends. The listeners register
 * on enable and leave on disable, with a flag that keeps the two calls paired. The two effects
 * need no outside control: one counts down in a coroutine, the other hangs on a tween.
 */
#include "flow/hud/BattlePresentation.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "framework/pooling/PoolFactory.h"

using BrackwynGames::Pooling::PoolFactory;
using Framework::Character::Actor;
using Framework::Character::BattleEvents;

// ---------------------------------------------------------------------------------------- close-up

void Cinematic::Awake() {
    // The close-up camera rests disabled; OnCinematicDeath enables it and the end of Play's
    // zoom-out disables it again.
    if (auto* cam = _cinematicCam.Get()) cam->SetEnabled(false);
}

void Cinematic::OnEnable() {
    if (_listening) return;
    BattleEvents::Listen(BattleEvents::Key::CINEMATIC_DEATH,
                         BattleEvents::CinematicDeathHandler(this, &Cinematic::OnCinematicDeath));
    _listening = true;
}

void Cinematic::OnDisable() {
    if (!_listening) return;
    // The handler is built anew here, so it must name the same key, object and method as the one
    // given to Listen.
    BattleEvents::Unlisten(BattleEvents::Key::CINEMATIC_DEATH,
                           BattleEvents::CinematicDeathHandler(this, &Cinematic::OnCinematicDeath));
    _listening = false;
}

void Cinematic::OnCinematicDeath(Actor* actor, float duration) {
    // A death during a running close-up is dropped, not queued. The flag stays set through the
    // zoom-out as well.
    if (!actor || _isRunning) return;
    _isRunning = true;
    if (auto* t = _cineCamTrans.Get()) {
        const engine::Vector3 c = actor->CenterPosition();
        // Only x and y move to the actor; the camera keeps its own depth.
        t->SetPosition({c.x, c.y, t->position().z});
    }
    if (auto* cam = _cinematicCam.Get()) cam->SetEnabled(true);
    engine::Time::SetTimeScale(_timescale);
    engine::Tweens& tw = gameObject()->engine().Module<engine::Tweens>();
    // With the default fields and a duration of 1, the view narrows from 3 to 2 in 0.5 s, while
    // the time scale climbs from 0.2 to 1 in 0.75 s.
    if (auto* cam = _cinematicCam.Get())
        tw.Between(_defaultFOV, _zoomFOV, duration * 0.5f, [cam](float v) { cam->orthographicSize = v; })
            .Easing(engine::Ease::Linear)
            .Bind(cam);
    // A popup that holds the battle at 0 (the pause) keeps it there: the slow motion goes on after it.
    tw.Between(_timescale, 1.0f, duration * 0.75f,
               [](float v) {
                   if (engine::Time::timeScale() > 0) engine::Time::SetTimeScale(v);
               })
        .Easing(engine::Ease::Linear)
        .Bind(this);
    StartCoroutine(Play(duration));
}

engine::Routine Cinematic::Play(float duration) {
    co_await engine::WaitForSeconds{duration};
    engine::Time::SetTimeScale(1);
    // Read again after the wait, since the camera may have gone meanwhile. Without one there is no
    // zoom-out to clear the flag, so it is cleared at once and later deaths can still get a
    // close-up.
    engine::Camera* cam = _cinematicCam.Get();
    if (!cam) {
        _isRunning = false;
        co_return;
    }
    gameObject()
        ->engine()
        .Module<engine::Tweens>()
        .Between(_zoomFOV, _defaultFOV, 0.3f, [cam](float v) { cam->orthographicSize = v; })
        .Easing(engine::Ease::Linear)
        .Bind(cam)
        .WhenDone([this, cam] {
            // Cleared only now, so a new zoom-in never competes with this zoom-out for the
            // camera's size.
            _isRunning = false;
            cam->SetEnabled(false);
        });
}

void Cinematic::Fields(engine::FieldVisitor& f) {
    f("_cineCamTrans", _cineCamTrans);
    f("_cinematicCam", _cinematicCam);
    f("_defaultFOV", _defaultFOV);
    f("_zoomFOV", _zoomFOV);
    f("_timescale", _timescale);
}

void CinematicDeath::Awake() {
    _actor = gameObject()->GetInterface<Actor>();
}

void CinematicDeath::OnEnable() {
    if (_listening) return;
    BattleEvents::Listen(BattleEvents::Key::HEALTH_ZERO,
                         BattleEvents::ObjectIdHandler(this, &CinematicDeath::OnHealthZero));
    _listening = true;
}

void CinematicDeath::OnDisable() {
    if (!_listening) return;
    BattleEvents::Unlisten(BattleEvents::Key::HEALTH_ZERO,
                           BattleEvents::ObjectIdHandler(this, &CinematicDeath::OnHealthZero));
    _listening = false;
}

void CinematicDeath::OnHealthZero(int objectId) {
    // The event carries the id of whichever object died, so each listener has to pick out its own.
    if (objectId != gameObject()->GetInstanceID()) return;
    BattleEvents::CinematicDeath(_actor.Get(), _duration);
}

void CinematicDeath::Fields(engine::FieldVisitor& f) {
    f("_duration", _duration);
}

// ---------------------------------------------------------------------------------------- all dead

void CheckAllActorDie::OnEnable() {
    if (_listening) return;
    BattleEvents::Listen(BattleEvents::Key::END_DEATH_ANIMATION,
                         BattleEvents::ObjectIdHandler(this, &CheckAllActorDie::OnEndDeathAnimation));
    _listening = true;
}

void CheckAllActorDie::OnDisable() {
    if (!_listening) return;
    BattleEvents::Unlisten(BattleEvents::Key::END_DEATH_ANIMATION,
                           BattleEvents::ObjectIdHandler(this, &CheckAllActorDie::OnEndDeathAnimation));
    _listening = false;
}

void CheckAllActorDie::OnEndDeathAnimation(int) {
    // The id is ignored because the whole list is checked again each time. An empty list therefore
    // passes at the first death animation that ends, whoever it belongs to.
    if (_invoke) return;
    for (const auto& a : _actors)
        if (a && !a->Die()) return;  // a missing entry counts as dead
    // Set before the event is raised, so a handler that leads back here cannot raise it twice.
    // Nothing resets it: the event comes once per component.
    _invoke = true;
    _onAllDie.Invoke();
}

void CheckAllActorDie::Fields(engine::FieldVisitor& f) {
    f("_actors", _actors);
    f("_onAllDie", _onAllDie);
}

// ---------------------------------------------------------------------------------------- effects

void BlackExplosion::Start() {
    StartCoroutine(Fade());
}

engine::Routine BlackExplosion::Fade() {
    co_await engine::WaitForSeconds{type == 0 ? 5.0f : 8.0f};
    while (true) {
        co_await engine::WaitForSeconds{0.2f};
        // From 1, twenty steps of 0.05 come to about 0 and the test wants a value below it, so the
        // fade lasts about 4 s after the first wait.
        a -= 0.05f;
        if (a < 0) break;
    }
    engine::Destroy(gameObject());
}

void BlackExplosion::Fields(engine::FieldVisitor& f) {
    f("blackType", type);  // "type" names the component in a template
    f("a", a);
}

void FloatingTimText::OnEnable() {
    engine::Transform* t = transform();
    // The goal is taken from the height at the moment of enabling (2 gives 5), so the object must
    // be placed before it is enabled.
    _id = gameObject()
              ->engine()
              .Module<engine::Tweens>()
              .MoveYTo(t, t->position().y + 3, 1)
              .Easing(engine::Ease::Linear)
              .WhenDone([this] {
                  // Cleared before the despawn, so an OnDisable that follows from it finds no
                  // tween to kill.
                  _id = 0;
                  PoolFactory::Despawn(gameObject());
              })
              .id();
}

void FloatingTimText::OnDisable() {
    // Disabled before the rise is over, the object must lose its tween, or the tween would go on
    // moving it and despawn it later. The engine may already be gone at shutdown, hence the null
    // check.
    if (_id != 0)
        if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->Module<engine::Tweens>().Kill(_id);
    _id = 0;
}

ENGINE_COMPONENT(Cinematic);
ENGINE_COMPONENT(CinematicDeath);
ENGINE_COMPONENT(CheckAllActorDie);
ENGINE_COMPONENT(BlackExplosion);
ENGINE_COMPONENT(FloatingTimText);
