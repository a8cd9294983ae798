#pragma once
// The status lab: a scene component that puts a list of statuses on one unit, one after another, each
// for a while from a second unit (its giver), then clears it and waits, so every status can be watched
// and its locks read before, during and after. It shows the subject in the automation dump as the
// "statusLab" section: the phase ("before", "<Kind>:during", "<Kind>:after", "done"), the subject's
// locks now and at the start, and whether they are back to what they were.
#include <string>
#include <vector>

#include "battle/sandbox/SandboxSpawn.h"
#include "battle/sandbox/UnitLocks.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Framework::Character {
class Actor;
}

namespace Framework::Sandbox {

class StatusLab : public engine::Behaviour {
public:
    const std::string& Phase() const { return _phase; }
    Character::Actor* Subject() const { return _subjectActor.Get(); }
    std::string DumpJson() const;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Apply(size_t index);
    void Clear();

    SandboxSpawn _subject;
    SandboxSpawn _giver;
    std::vector<engine::Ref<engine::GameObject>> _statuses;
    float _warmUp = 1;  // seconds before the first status
    float _hold = 1;    // seconds each status is held
    float _rest = 1;    // seconds between a clear and the next status

    engine::Ref<Character::Actor> _subjectActor;
    engine::Ref<Character::Actor> _giverActor;
    UnitLocks _baseline;
    std::string _phase = "before";
    std::string _kind;
    size_t _next = 0;
    float _timer = 0;
    bool _holding = false;
    int _dumpSection = 0;
};

}  // namespace Framework::Sandbox
