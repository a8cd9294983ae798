#pragma once
// What the skills acting on a named event of their casting animation share: the event is looked up in
// the caster's skeleton before the first frame and, when it exists, one handler hears every animation
// event of the caster for the component's life; OnAnimationEvent runs only for that event while the
// casting animation plays. WaitForCastingAnimation ends the skill once its casting animation is done.
#include <string>

#include "battle/skills/BaseSkill.h"
#include "battle/skills/CasterEvents.h"
#include "engine/Ref.h"

namespace engine {
struct Event;
struct EventData;
class TrackEntry;
}  // namespace engine

namespace Framework::Skills {

class AnimatedSkill : public BaseSkill {
public:
    void EngineStart() override;
    void EngineDestroy() override;
    const engine::EventData* EventData() const { return _eventData; }

protected:
    // The matching event of the casting animation (checked: the data is the one looked up and the
    // casting animation plays); kinds add their own conditions.
    virtual void OnAnimationEvent() {}
    // Each frame: keeps the casting animation set (no loop) and ends the skill once it is the current
    // one and complete; true when it ended the skill.
    bool WaitForCastingAnimation();
    // Stops the caster's movement (optionally) and blocks it.
    void BlockCasterMovement(bool stopMoving);

    std::string _eventName;

private:
    void OnEvent(engine::TrackEntry& entry, const engine::Event& e);

    const engine::EventData* _eventData = nullptr;
    CasterEvents _events;
};

}  // namespace Framework::Skills
