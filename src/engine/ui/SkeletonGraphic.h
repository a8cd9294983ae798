#pragma once
// A skeleton on a canvas: draws the SkeletonAnimation on its own object in the screen layer, in the
// canvas's draw order (so over the menus' backgrounds and under what comes after it), sized to its
// rect: the figure stands on the rect's bottom edge, as tall as the rect allows, in the pose of the
// animation playing. The pose is the skeleton animation's own (CurrentLook, FigureLook.h); the
// skeleton animation plays, fires its events and completes as anywhere else, and draws nothing in the
// world while this widget shows it.
//
// Template: { "type": "SkeletonAnimation", "skeleton": "SkeletonHero/3", "animationName": "idle" },
//           { "type": "SkeletonGraphic", "raycastTarget": false }
// Without a skeleton animation beside it, or without skeleton data, the widget logs an error once and
// draws nothing; playing then refuses (none).
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class SkeletonAnimation;
struct TrackEntry;

class SkeletonGraphic : public Graphic {
public:
    // The skeleton animation it draws; none when the object has none.
    SkeletonAnimation* animation() const;
    // Whether there is a built skeleton to draw.
    bool valid() const;

    // Plays a named animation on track 0; none (with a log line) without a skeleton or for an unknown
    // name. An animation already playing on track 0 is restarted only when restart is true.
    TrackEntry* SetAnimation(const std::string& name, bool loop, bool restart = true);
    // What plays on track 0, empty when nothing does.
    std::string CurrentAnimationName() const;

    // The figure's rect in the widget's local space as drawn now (empty when nothing is drawn).
    Rect FigureRect() const;

    void DrawScreen(DrawList& list) override;
    void Awake() override;
    void OnEnable() override;

private:
    void Bind();

    bool reported_ = false;
};

}  // namespace engine
