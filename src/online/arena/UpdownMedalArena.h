#pragma once
// UpdownMedalArena: the overlay ("SelectMap/UpdownMedalArena") the lobby shows when the player's stars
// crossed a medal boundary since it last showed them. It walks from the old tier to the new one, a step
// at a time: the idle of the tier shown, 1 s later the step to the next tier and that tier's idle, and
// so on; 1 s after it reaches the new tier it removes itself. The medal picture shows the tier of each
// idle; the names played are arena::MedalWalk's.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "online/arena/ArenaRules.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class UpdownMedalArena : public engine::Behaviour {
public:
    static constexpr float kStepSeconds = 1;

    engine::Ref<engine::Image> medal;
    engine::Ref<engine::Text> label;

    void SetAnimUp(const arena::MedalChange& change);
    // What was played so far, in order.
    const std::vector<std::string>& Played() const { return played_; }

    void Fields(engine::FieldVisitor& f) override;

private:
    void Play(size_t index);

    std::vector<std::string> walk_, played_;
};
