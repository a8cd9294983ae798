#pragma once
// An axis-aligned rectangle for movement bounds, spawn areas and wave areas; edges belong to it.
// Nothing enforces low <= high.
#include "engine/Math.h"
#include "engine/Reflection.h"

namespace BrackwynGames::Util {

class Bound2D {
public:
    float XLow = 0, XHigh = 0, YLow = 0, YHigh = 0;

    Bound2D() = default;
    Bound2D(float xLow, float xHigh, float yLow, float yHigh)
        : XLow(xLow), XHigh(xHigh), YLow(yLow), YHigh(yHigh) {}

    // The shared rectangle with all four limits 0.
    static const Bound2D& zero() {
        static const Bound2D z;
        return z;
    }

    float Width() const { return XHigh - XLow; }
    float Height() const { return YHigh - YLow; }
    engine::Vector2 Center() const { return {(XLow + XHigh) * 0.5f, (YLow + YHigh) * 0.5f}; }
    void Set(float xLow, float xHigh, float yLow, float yHigh) {
        XLow = xLow;
        XHigh = xHigh;
        YLow = yLow;
        YHigh = yHigh;
    }
    void Copy(const Bound2D& bounds) { Set(bounds.XLow, bounds.XHigh, bounds.YLow, bounds.YHigh); }
    // z is ignored.
    bool Contains(engine::Vector3 position) const {
        return XLow <= position.x && position.x <= XHigh && YLow <= position.y && position.y <= YHigh;
    }
    bool operator==(const Bound2D&) const = default;

    void Fields(engine::FieldVisitor& f) {
        f("XLow", XLow);
        f("XHigh", XHigh);
        f("YLow", YLow);
        f("YHigh", YHigh);
    }
};

}  // namespace BrackwynGames::Util
