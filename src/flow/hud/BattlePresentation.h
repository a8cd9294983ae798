#pragma once
// Presentation pieces of the battle scenes that change nothing in the rules: the slow-motion close-up
// of a dying actor (Cinematic, started by CinematicDeath or by a boss), the scene event raised once every
// actor of a list has died (CheckAllActorDie), and two effects that remove themselves: the fading black
// explosion (BlackExplosion) and the rising text (FloatingTimText).
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
namespace Framework::Character {
class Actor;
}

class Cinematic : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _cineCamTrans;
    engine::Ref<engine::Camera> _cinematicCam;
    float _defaultFOV = 3;
    float _zoomFOV = 2;
    float _timescale = 0.2f;
    bool IsRunning() const { return _isRunning; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCinematicDeath(Framework::Character::Actor* actor, float duration);
    engine::Routine Play(float duration);
    bool _isRunning = false;
    bool _listening = false;
};

class CinematicDeath : public engine::Behaviour {
public:
    float _duration = 1;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHealthZero(int objectId);
    engine::Ref<Framework::Character::Actor> _actor;
    bool _listening = false;
};

class CheckAllActorDie : public engine::Behaviour {
public:
    std::vector<engine::Ref<Framework::Character::Actor>> _actors;
    engine::UiEvent<> _onAllDie;
    bool Invoked() const { return _invoke; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEndDeathAnimation(int objectId);
    bool _invoke = false;
    bool _listening = false;
};

// Waits 5 s (kind 0) or 8 s, then fades in steps of 0.05 every 0.2 s and is destroyed when it is gone.
class BlackExplosion : public engine::Behaviour {
public:
    int type = 0;
    float a = 1;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;

private:
    engine::Routine Fade();
};

// Rises 3 units over 1 s each time it is enabled, then goes back to the pool.
class FloatingTimText : public engine::Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _id = 0;
};
