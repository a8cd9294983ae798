#pragma once
// The pick-ups that act on the battle rather than the profile: RuneController (a rune a black ghost
// leaves: a hero or a pet that touches it hands it to the battle controller, "EatRune", which gives the
// rune's status to the team) and FruitDrop (a fruit: the hero that touches it is handed over for a heal,
// "EatFruit").
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace engine {
class Collider2D;
}

class RuneController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Status;    // carries the rune's status (kept inactive)
    engine::Ref<engine::GameObject> EffRune;   // effect shown on the heroes, or none
    engine::Ref<engine::GameObject> textRune;  // text shown over them, or none
    bool _autoSetDuration = true;
    float duration = 0;  // seconds

    // How long a rune's status lasts with that level of the third support talent.
    static float DurationFor(int supportTalentLevel) {
        return static_cast<float>(supportTalentLevel) * 4 + 9;
    }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

class FruitDrop : public engine::Behaviour {
protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
