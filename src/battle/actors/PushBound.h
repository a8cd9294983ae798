#pragma once
// What a push may do to a bounded unit. The crowd's bodies shove each other in the physics step, which
// knows nothing of movement bounds; a unit shoved past the edge of its bound leaves the battlefield's
// registry (nobody can target it any more) or chases a spot it can never stand on, and the fight stalls.
#include "engine/Math.h"
#include "framework/util/Bound2D.h"

namespace Framework::Character {

// Where a push from `before` to `after` leaves a unit bounded by `bound`: on each axis the push may
// carry it up to an edge but not past it, and a unit already past an edge (placed outside on purpose,
// or walking in from beyond the field) is pushed no farther out, while it may still come in freely.
// z is kept from `after`.
engine::Vector3 HoldPushInBound(engine::Vector3 before, engine::Vector3 after,
                                const BrackwynGames::Util::Bound2D& bound);

}  // namespace Framework::Character
