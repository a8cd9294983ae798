#pragma once
// The afterimage of a unit's figure: while enabled it leaves a copy of the figure of the skeleton
// animation on its object every `interval` seconds, in its own colour, each fading out over `life`
// seconds where it was left (at most `count` copies at once). Disabling it drops the copies at once.
// Units carry it switched off; a status switches it on and picks its colour.
//
// Template fields: "color", "interval", "life", "count".
#include <vector>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/animation/SkeletonAnimation.h"

namespace engine {

class Afterimage : public Behaviour, public IWorldDrawable {
public:
    void Fields(FieldVisitor& f) override;

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float interval() const { return interval_; }
    float life() const { return life_; }
    // The copies showing now, oldest first.
    size_t CopyCount() const { return copies_.size(); }

    void Update() override;
    void DrawWorld(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Copy {
        FigureFrame frame;
        float age = 0;
    };

    Color color_{0.55f, 0.75f, 1, 0.6f};
    float interval_ = 0.07f;
    float life_ = 0.35f;
    int count_ = 6;

    float sinceLast_ = 0;
    // Oldest first; a few at most, and none (no block) on the many units that never switch it on.
    std::vector<Copy> copies_;
};

}  // namespace engine
