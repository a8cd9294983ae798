#pragma once
// The battlefield behind a lane: a scene drawn in layers from a background picture ("BgGP/n", whose
// map gives the colours and props): a sky gradient, far silhouettes on the horizon, a ground strip with
// a texture of tufts and stones, a worn lane path, and props along its far and near edges. It fills the
// main camera's view (without a camera, 16 by 10 units about the origin) and draws behind everything.
//
// Template fields: "background" (picture name), "laneTop" and "laneBottom" (world y of the lane's edges:
// the ground starts a little above laneTop).
// The layout is the same every frame and every run: it is made from the map, not from random draws.
#include <string>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace engine {

struct PictureInfo;

class LaneBackground : public Behaviour, public IWorldDrawable {
public:
    static constexpr int kOrder = -1000;  // the sky; the other layers follow it up to kOrder + 40

    void Fields(FieldVisitor& f) override;
    const std::string& background() const { return background_; }
    void SetBackground(const std::string& name) { background_ = name; }
    void SetLane(float top, float bottom) {
        laneTop_ = top;
        laneBottom_ = bottom;
    }

    void DrawWorld(DrawList& list) override;

private:
    Rect View() const;
    void Lay(DrawList& list, const PictureInfo* scene, Rect view) const;

    // What the layout depends on; while it stays the same, the items laid last are drawn again.
    struct LaidFor {
        std::string background;
        const PictureInfo* scene = nullptr;
        float laneTop = 0, laneBottom = 0;
        Rect view{};
        bool operator==(const LaidFor&) const = default;
    };

    std::string background_ = "BgGP/0";
    float laneTop_ = 1.4f;
    float laneBottom_ = -2.8f;
    Rect area_{-8, -5, 16, 10};
    LaidFor laidFor_;
    DrawList laid_;
    bool hasLaid_ = false;
};

}  // namespace engine
