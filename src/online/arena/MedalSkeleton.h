#pragma once
// The arena medal on a skeleton widget: each medal tier is a skeleton of its own (its medal picture with
// the idle and the steps shown while it stands, arena::kMedalSkeleton), so an animation of the medal walk
// shows the medal it belongs to.
#include <string>

namespace engine {
class SkeletonGraphic;
class TrackEntry;
}  // namespace engine

// Plays the medal animation ("idle3", "up34", "down21") on track 0 of the widget, after putting on the
// skeleton of its tier when another shows. None (with a log line) for a name of no medal, a missing
// skeleton or a widget without a skeleton animation.
engine::TrackEntry* PlayMedal(engine::SkeletonGraphic* widget, const std::string& animation, bool loop);
