#pragma once
// How a unit's figure moves while an animation plays: the animation's name says its kind (idle, run,
// attack, cast, hurt, faint, death, victory) and the time into it gives the pose, a plain function of
// both so it can be tested without a scene. Offsets are in figure heights, towards where the unit faces;
// rotations in degrees, positive leaning backwards.
#include <string>

#include "engine/Math.h"

namespace engine {

enum class PoseKind { Idle, Run, Attack, Cast, Hurt, Faint, Death, Victory };

struct FigurePose {
    Vector2 offset{};  // x: forwards, y: up; in figure heights
    float scaleX = 1, scaleY = 1;
    float leanDeg = 0;  // positive leans back (away from where it faces)
    float alpha = 1;
    float glow = 0;      // 0 to 1: the cast glow
    float flash = 0;     // 0 to 1: the hurt flash towards white
    bool stars = false;  // the faint's circling stars
};

// The kind an animation name plays: "run", "walk" and "move" run; "attack" and "atk" attack; "skill",
// "cast" and "spell" cast; "hit" and "hurt" hurt; "kk", "faint" and "stun" faint; "die", "death" and
// "dead" die; "victory" and "win" celebrate; anything else idles.
PoseKind PoseKindOf(const std::string& animationName);

// The pose at a time into an animation of that duration (looping kinds repeat, the others hold their
// last pose).
FigurePose PoseAt(PoseKind kind, float time, float duration);

}  // namespace engine
