/*
 * Each probe stands in for a real part of the actor and writes a line to the shared Journal when
 * called. Apart from ProbeState, which only writes, the probes then hand over to the base method,
 * so the real work still runs while the order of calls can be read back. TestSkill needs no
 * animation or target of its own to finish: it adds up frame time and ends itself. BusRecorder
 * works apart from the journal, with a list per instance that is filled only after Listen.
 */
#pragma once
// Test-only parts: a timed skill, probes that journal the actor's calls into its parts, and a recorder
// of battle-bus traffic.
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/AnimationEngine.h"
#include "battle/actors/Health.h"
#include "battle/actors/MovementEngine.h"
#include "battle/actors/PlayerInput.h"
#include "battle/actors/TargetFinder.h"
#include "battle/effects/DamageCalculator.h"
#include "battle/effects/StatusEngine.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/SkillEngine.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/statemachine/State.h"

namespace battletest {

using Framework::Character::Actor;

// A skill that executes for _duration seconds.
class TestSkill : public Framework::Skills::BaseSkill {
public:
    // Goes up when a cast begins, not when it completes, and is not reset between casts.
    int casts = 0;
    float duration() const { return _duration; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;

private:
    float _duration = 0.3f;
    // Seconds executed in the current cast; OnCasting sets it back to zero.
    float _elapsed = 0;
};

// What the probes write: one line per call, in call order.
std::vector<std::string>& Journal();

// Replaces both steps without calling the base versions, so in this state the journal lines are
// all that these two steps produce.
class ProbeState : public BrackwynGames::StateMachine::State<Actor> {
public:
    void Execute() override { Journal().push_back("state.execute"); }
    void PostExecute() override { Journal().push_back("state.post"); }
};

// Its line also tells whether the attribute group was initialised by then, which checks the order
// between two parts and not just that the call came.
class ProbeHealth : public Framework::Character::Health {
public:
    void Initialize() override;
};

class ProbeMovementEngine : public Framework::Character::MovementEngine {
public:
    void Initialize(Actor* actor) override {
        // Written ahead of the base call, so whatever that call journals through other probes
        // lands after this line. The other forwarding probes keep the same order.
        Journal().push_back("movement.init");
        MovementEngine::Initialize(actor);
    }
    void Tick() override {
        Journal().push_back("movement.tick");
        MovementEngine::Tick();
    }
};

class ProbeAnimationEngine : public Framework::Character::AnimationEngine {
public:
    void Initialize(Framework::Attributes::AttributeGroup* group) override {
        Journal().push_back("animation.init");
        AnimationEngine::Initialize(group);
    }
};

class ProbeSkillEngine : public Framework::Skills::SkillEngine {
public:
    void Initialize(BrackwynGames::StateMachine::MachineBehaviour* machine) override {
        Journal().push_back("skills.init");
        SkillEngine::Initialize(machine);
    }
    // Journalled apart from Initialize, so a test can see which parts' calls fall between the two.
    void EngineStart() override {
        Journal().push_back("skills.start");
        SkillEngine::EngineStart();
    }
    void Tick() override {
        Journal().push_back("skills.tick");
        SkillEngine::Tick();
    }
};

class ProbeStatusEngine : public Framework::Status::StatusEngine {
public:
    void Initialize(engine::Transform* root) override {
        Journal().push_back("statuses.init");
        StatusEngine::Initialize(root);
    }
    void Tick() override {
        Journal().push_back("statuses.tick");
        StatusEngine::Tick();
    }
};

class ProbeTargetFinder : public Framework::Character::TargetFinder {
public:
    void Initialize(Actor* actor) override {
        Journal().push_back("targets.init");
        TargetFinder::Initialize(actor);
    }
    void Tick() override {
        Journal().push_back("targets.tick");
        TargetFinder::Tick();
    }
};

class ProbeDamageCalculator : public Framework::Damage::DamageCalculator {
public:
    void Initialize() override {
        Journal().push_back("damage.init");
        DamageCalculator::Initialize();
    }
};

class ProbePlayerInput : public Framework::Character::PlayerInput {
public:
    void Initialize(Actor* actor,
                    const std::vector<Framework::Character::IMovementEngine*>& engines) override {
        // The number of movement engines handed over is part of the text: two engines give
        // "input.init 2", so a test that compares the whole line checks the count as well.
        Journal().push_back("input.init " + std::to_string(engines.size()));
        PlayerInput::Initialize(actor, engines);
    }
    void Tick() override {
        Journal().push_back("input.tick");
        PlayerInput::Tick();
    }
};

// Records the battle-bus keys a test cares about, as "key arg".
class BusRecorder : public engine::Behaviour {
public:
    // Lines in the order they were heard. Clear empties the list but keeps the subscriptions, so a
    // test can drop the set-up traffic and go on listening.
    std::vector<std::string> heard;
    void Listen();
    void Clear() { heard.clear(); }
    int Count(const std::string& line) const;

    void OnObjectId(int id);  // hzero
    void OnFull(int id);
    void OnBuff(engine::GameObject* go, float amount);
    void OnActorDie(Actor* a);
    void OnEndDeath(int id);
    // The killer is accepted to fit the event's signature but is not recorded.
    void OnKilledBy(Actor* killed, Actor* killer, int skill);
    void OnReady(Actor* a);
    void OnDurationEnd(int id);
    void OnCast(Actor* caster, Framework::Skills::BaseSkill* skill);
    void OnInterrupt(Actor* caster, Framework::Skills::BaseSkill* skill);

protected:
    // Undoes Listen, so the recorder can go away while the bus is still in use.
    void OnDestroy() override;
};

}  // namespace battletest
