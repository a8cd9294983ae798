#pragma once
// A pick-up that clears the negative statuses of the first unit with a status engine to touch it, then
// goes back to its pool.
#include "engine/Component.h"

namespace Framework::Items {

class Antidote : public engine::Behaviour {
protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Framework::Items
