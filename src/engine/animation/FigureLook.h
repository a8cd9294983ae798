#pragma once
// The figure's look at this moment, wherever it is drawn (the world or a canvas): the picture, the pose
// of the animation playing, the body's colour in that pose and where it faces. SkeletonAnimation's world
// figure (CurrentFigure) and the canvas widget (SkeletonGraphic) both draw from it.
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/animation/FigurePose.h"

namespace engine {

class SkeletonAnimation;

struct FigureLook {
    std::string figure;
    FigurePose pose;
    Color body;
    float figureScale = 1;  // the picture book's scale of the figure
    float facing = 1;       // 1 right, -1 left
};

// The look of the skeleton animation now, mirrored when its holder is; none while nothing is drawn (no
// skeleton, renderer off, inactive, faded out).
std::optional<FigureLook> CurrentLook(const SkeletonAnimation& animation, bool mirrored = false);

// Whether a canvas widget shows the skeleton animation (then the world draws nothing of it).
bool ShownOnCanvas(const SkeletonAnimation& animation);

}  // namespace engine
