/*
 * Plays a medal animation on a widget, first making sure the widget wears the skeleton that
 * animation belongs to.
 */
#include "online/arena/MedalSkeleton.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/ui/SkeletonGraphic.h"
#include "online/arena/ArenaRules.h"

engine::TrackEntry* PlayMedal(engine::SkeletonGraphic* widget, const std::string& animation, bool loop) {
    engine::SkeletonAnimation* skeleton = widget ? widget->animation() : nullptr;
    const int tier = arena::MedalSkeletonTier(animation);
    if (!skeleton || tier == 0) {
        engine::Log::Warning("arena: no medal skeleton plays '{}'", animation);
        return nullptr;
    }
    const std::string path = arena::kMedalSkeleton + std::to_string(tier);
    engine::Resources& resources = engine::Engine::Current().resources();
    // "up34" gives tier 3 and the path "skeletons/arena/Medal3"; the file is looked up with
    // ".json", but loaded by the bare path.
    engine::SkeletonData* data =
        resources.Exists(path + ".json") ? resources.Load<engine::SkeletonData>(path) : nullptr;
    if (!data) {
        engine::Log::Warning("arena: the medal skeleton '{}' is missing", path);
        return nullptr;
    }
    // The skeleton goes on before the animation is set, because the animation is found in its
    // tier's data. It is replaced only on a change, so "idle3" followed by "up34" keeps the same
    // one.
    if (skeleton->skeletonData() != data) skeleton->SetSkeletonData(data, true);
    return widget->SetAnimation(animation, loop);
}
