/*
 * Gives the other object's tag by reference, hence the static empty fallback.
 */
#include "engine/physics/Collision2D.h"

#include "engine/GameObject.h"

namespace engine {

const std::string& Collision2D::tag() const {
    static const std::string none;
    return gameObject ? gameObject->tag() : none;
}

}  // namespace engine
