#pragma once
#include "engine/Math.h"
#include "engine/Random.h"
#include "framework/util/Bound2D.h"

class ExtensionVector3 {
public:
    // True when the squared distance is at most epsilon (so within 0.01 units at the default).
    static bool Compare(engine::Vector3 first, engine::Vector3 second, double epsilon = 0.0001) {
        return static_cast<double>((first - second).SqrMagnitude()) <= epsilon;
    }
    // The boundary counts as inside.
    static bool InsideCircle(engine::Vector3 v, engine::Vector3 center, float radius) {
        return (v - center).SqrMagnitude() <= radius * radius;
    }
    static engine::Vector3 RandomInBound2D(engine::Vector3 v, const BrackwynGames::Util::Bound2D& bound) {
        float x = engine::Random::Range(bound.XLow, bound.XHigh);
        float y = engine::Random::Range(bound.YLow, bound.YHigh);
        return {x, y, v.z};
    }
};
