#pragma once
// An enemy skill that turns the caster into a dark copy of a random hero in sight: the caster hides and
// becomes untouchable, the copy fights on the caster's team with the caster's health and attributes, and
// the fall of the copy kills the caster. With no hero in sight at the event the skill ends and the
// caster comes back as it was.
#include "battle/skills/BaseSkill.h"
#include "battle/skills/CasterEvents.h"
#include "engine/Ref.h"

namespace engine {
struct Event;
struct EventData;
class GameObject;
class TrackEntry;
}  // namespace engine

namespace Framework::Skills {

class TransformHero : public BaseSkill {
public:
    Character::Actor* Minion() const { return _minion.Get(); }

    void EngineStart() override;
    void EngineDestroy() override;
    void OnAttack(engine::TrackEntry& entry, const engine::Event& e);
    void OnHealthZero(int objectId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;

private:
    // Hides the caster (or shows it again): invincibility, graphic, body, bar, sight, statuses.
    void Hide(bool hidden);

    engine::Ref<engine::GameObject> _effect;
    const engine::EventData* _eventData = nullptr;
    engine::Ref<Character::Actor> _minion;
    CasterEvents _events;
    bool _listening = false;
    // The caster's health, written again on the copy once its own start has filled its bar.
    float _pendingHealth = -1;
    bool _transformed = false;  // one copy a cast, whatever the animation replays
};

}  // namespace Framework::Skills
