#pragma once
// UpdownMedalArena: the overlay ("SelectMap/UpdownMedalArena") the lobby shows when the player's stars
// crossed a medal boundary since it last showed them. It walks from the old tier to the new one on its
// medal skeleton (arena::MedalWalk's names): the looping idle of the tier shown, 1 s later the step to
// the next tier, played once with a bounce of the medal (it swells going up, shrinks going down); as the
// step ends, the idle of the tier reached and at once the next step; 1 s after it reached the new tier it
// removes itself. A step whose skeleton cannot play still takes its time.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "online/arena/ArenaRules.h"

namespace engine {
class SkeletonGraphic;
class Text;
class TrackEntry;
}  // namespace engine

class UpdownMedalArena : public engine::Behaviour {
public:
    static constexpr float kStepSeconds = 1;  // the first idle before the walk, the last before it closes
    static constexpr float kFallbackStepSeconds = 0.8f;  // a step with no skeleton to wait for

    engine::Ref<engine::SkeletonGraphic> skeleton;
    engine::Ref<engine::Text> label;

    void SetAnimUp(const arena::MedalChange& change);
    // What was played so far, in order.
    const std::vector<std::string>& Played() const { return played_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnDestroy() override;

private:
    void Play(size_t index);
    void StepEnded(const engine::TrackEntry& entry);
    void Listen();

    std::vector<std::string> walk_, played_;
    size_t step_ = 0;  // the walk's entry whose end is awaited
    bool listening_ = false;
};
