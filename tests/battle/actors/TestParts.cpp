/*
 * Supplies the bodies that are too long for the header and registers its component classes. The
 * probes append to one process-wide list through Journal, while each BusRecorder fills its own
 * list from the battle bus. A recorder hears nothing until Listen is called, and its destruction
 * takes the same subscriptions back. The handlers turn ids, actors and skills into text at once,
 * so a test can compare lines later without touching the objects.
 */
#include "TestParts.h"

#include <algorithm>

#include "battle/actors/BattleEvents.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"

namespace battletest {

using Framework::Character::BattleEvents;

// The list is built on the first call, so a caller need not care about static initialisation
// order. It outlives a single test: lines stay until someone clears them through the returned
// reference.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// The base class visits its own fields first; the private duration is then offered under its own
// name.
void TestSkill::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_duration", _duration);
}

void TestSkill::OnCasting() {
    ++casts;
    // Starting again from zero gives a repeated cast its full length; with the old sum kept, it
    // would end on its first executing step.
    _elapsed = 0;
}

void TestSkill::OnExecuting() {
    _elapsed += engine::Time::deltaTime();
    // Ends on the first step that reaches the duration, so the skill may overrun by part of a
    // frame. With 0.3 s and steps of 0.125 s the sum goes 0.125, 0.25, 0.375 and the third step
    // ends it. A duration of zero ends on the first step.
    if (_elapsed >= _duration) SetIsExecuting(false);
}

void ProbeHealth::Initialize() {
    // Looked up before the base initialisation runs, so the line shows the state health finds on
    // entry. A missing group reads as "not ready" too.
    auto* group = gameObject()->GetComponent<Framework::Attributes::AttributeGroup>();
    Journal().push_back(std::string("health.init group ") +
                        (group && group->IsInitialized() ? "ready" : "not ready"));
    Health::Initialize();
}

// Each key is paired with the handler type that fits its method's arguments. A key added here
// needs its counterpart in OnDestroy.
void BusRecorder::Listen() {
    using K = BattleEvents::Key;
    BattleEvents::Listen(K::HEALTH_ZERO, BattleEvents::ObjectIdHandler(this, &BusRecorder::OnObjectId));
    BattleEvents::Listen(K::HEALTH_FULL, BattleEvents::ObjectIdHandler(this, &BusRecorder::OnFull));
    BattleEvents::Listen(K::BUFF_HEALTH, BattleEvents::ObjectAmountHandler(this, &BusRecorder::OnBuff));
    BattleEvents::Listen(K::ACTOR_DIE, BattleEvents::ActorHandler(this, &BusRecorder::OnActorDie));
    BattleEvents::Listen(K::END_DEATH_ANIMATION,
                         BattleEvents::ObjectIdHandler(this, &BusRecorder::OnEndDeath));
    BattleEvents::Listen(K::KILLED_BY, BattleEvents::ActorsSkillHandler(this, &BusRecorder::OnKilledBy));
    BattleEvents::Listen(K::DONE_ATTRIBUTE_INITIALIZATION,
                         BattleEvents::ActorHandler(this, &BusRecorder::OnReady));
    BattleEvents::Listen(K::HEALTH_DURATION_END,
                         BattleEvents::ObjectIdHandler(this, &BusRecorder::OnDurationEnd));
    BattleEvents::Listen(K::CAST_SKILL, BattleEvents::SkillHandler(this, &BusRecorder::OnCast));
    BattleEvents::Listen(K::INTERRUPT_SKILL, BattleEvents::SkillHandler(this, &BusRecorder::OnInterrupt));
}

// Mirrors Listen key by key, building each handler from the same object and method. A key left out
// would leave the bus holding a handler for a destroyed recorder.
void BusRecorder::OnDestroy() {
    using K = BattleEvents::Key;
    BattleEvents::Unlisten(K::HEALTH_ZERO, BattleEvents::ObjectIdHandler(this, &BusRecorder::OnObjectId));
    BattleEvents::Unlisten(K::HEALTH_FULL, BattleEvents::ObjectIdHandler(this, &BusRecorder::OnFull));
    BattleEvents::Unlisten(K::BUFF_HEALTH, BattleEvents::ObjectAmountHandler(this, &BusRecorder::OnBuff));
    BattleEvents::Unlisten(K::ACTOR_DIE, BattleEvents::ActorHandler(this, &BusRecorder::OnActorDie));
    BattleEvents::Unlisten(K::END_DEATH_ANIMATION,
                           BattleEvents::ObjectIdHandler(this, &BusRecorder::OnEndDeath));
    BattleEvents::Unlisten(K::KILLED_BY, BattleEvents::ActorsSkillHandler(this, &BusRecorder::OnKilledBy));
    BattleEvents::Unlisten(K::DONE_ATTRIBUTE_INITIALIZATION,
                           BattleEvents::ActorHandler(this, &BusRecorder::OnReady));
    BattleEvents::Unlisten(K::HEALTH_DURATION_END,
                           BattleEvents::ObjectIdHandler(this, &BusRecorder::OnDurationEnd));
    BattleEvents::Unlisten(K::CAST_SKILL, BattleEvents::SkillHandler(this, &BusRecorder::OnCast));
    BattleEvents::Unlisten(K::INTERRUPT_SKILL, BattleEvents::SkillHandler(this, &BusRecorder::OnInterrupt));
}

// Compares whole lines, so "cast 6" does not count "cast 60"; a line never heard gives 0.
int BusRecorder::Count(const std::string& line) const {
    return static_cast<int>(std::count(heard.begin(), heard.end(), line));
}

void BusRecorder::OnObjectId(int id) {
    heard.push_back("hzero " + std::to_string(id));
}
void BusRecorder::OnFull(int id) {
    heard.push_back("hfull " + std::to_string(id));
}
void BusRecorder::OnBuff(engine::GameObject* go, float amount) {
    // A null object is written as id 0. The amount is cut towards zero, so 12.9 on object 7 reads
    // "buffh 7 12".
    heard.push_back("buffh " + std::to_string(go ? go->GetInstanceID() : 0) + " " +
                    std::to_string(static_cast<int>(amount)));
}
void BusRecorder::OnActorDie(Actor* a) {
    heard.push_back("acdie " + std::to_string(a->gameObject()->GetInstanceID()));
}
void BusRecorder::OnEndDeath(int id) {
    heard.push_back("endieanim " + std::to_string(id));
}
void BusRecorder::OnKilledBy(Actor* killed, Actor*, int skill) {
    // The killer is left out of the line: object 41 killed with skill -1 reads "killby 41 -1"
    // whoever did it.
    heard.push_back("killby " + std::to_string(killed->gameObject()->GetInstanceID()) + " " +
                    std::to_string(skill));
}
void BusRecorder::OnReady(Actor* a) {
    heard.push_back("dai " + std::to_string(a->gameObject()->GetInstanceID()));
}
void BusRecorder::OnDurationEnd(int id) {
    heard.push_back("hduend " + std::to_string(id));
}
void BusRecorder::OnCast(Actor*, Framework::Skills::BaseSkill* skill) {
    // Holds the skill id alone, so casts of skill 0 by two different units give equal lines and
    // Count adds them up.
    heard.push_back("cast " + std::to_string(skill->Id()));
}
void BusRecorder::OnInterrupt(Actor*, Framework::Skills::BaseSkill* skill) {
    heard.push_back("intrr " + std::to_string(skill->Id()));
}

}  // namespace battletest

ENGINE_COMPONENT(battletest::TestSkill);
ENGINE_COMPONENT(battletest::ProbeState);
ENGINE_COMPONENT(battletest::ProbeHealth);
ENGINE_COMPONENT(battletest::ProbeMovementEngine);
ENGINE_COMPONENT(battletest::ProbeAnimationEngine);
ENGINE_COMPONENT(battletest::ProbeSkillEngine);
ENGINE_COMPONENT(battletest::ProbeStatusEngine);
ENGINE_COMPONENT(battletest::ProbeTargetFinder);
ENGINE_COMPONENT(battletest::ProbeDamageCalculator);
ENGINE_COMPONENT(battletest::ProbePlayerInput);
ENGINE_COMPONENT(battletest::BusRecorder);
