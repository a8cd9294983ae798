/*
 * Runs a timed cycle over a list of statuses: Start spawns the subject and the giver, and Update
 * then waits for the warm-up and alternates Apply and Clear until the list is used up. One timer
 * serves every wait and is set back to zero at each step, while the holding flag tells which wait
 * is running. The baseline reading is frozen when the first status goes on, and DumpJson compares
 * the subject's present reading with it.
 */
#include "battle/sandbox/StatusLab.h"

#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/effects/BaseStatus.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/automation/AutomationDriver.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/TypeName.h"

namespace Framework::Sandbox {

using BrackwynGames::Pooling::PoolFactory;
using Character::Actor;

namespace {
// The source id every lab status is given under, so one clear takes it (and what it brought) away.
int LabSourceId(const Actor* giver) {
    return giver ? giver->gameObject()->GetInstanceID() : -1;
}
}  // namespace

void StatusLab::Fields(engine::FieldVisitor& f) {
    f("_subject", _subject);
    f("_giver", _giver);
    f("_statuses", _statuses);
    f("_warmUp", _warmUp);
    f("_hold", _hold);
    f("_rest", _rest);
}

void StatusLab::Start() {
    // The section id stays 0 when there is no automation driver, and OnDestroy takes 0 to mean
    // that nothing was registered. The callback captures this, so the section has to be removed
    // before the component goes away.
    if (auto* driver = gameObject()->engine().FindModule<engine::AutomationDriver>())
        _dumpSection = driver->AddDumpSection("statusLab", [this] { return DumpJson(); });
    auto spawn = [](const SandboxSpawn& s) -> Actor* {
        engine::GameObject* t = s._template.Get();
        return t ? PoolFactory::Spawn<Actor>(t, s._position, engine::Quaternion::Identity()) : nullptr;
    };
    _subjectActor = spawn(_subject);
    _giverActor = spawn(_giver);
    if (!_subjectActor)
        engine::Log::Warning("StatusLab '{}': no subject unit; nothing to show", gameObject()->name());
}

void StatusLab::OnDestroy() {
    if (_dumpSection == 0) return;
    if (auto* driver = gameObject()->engine().FindModule<engine::AutomationDriver>())
        driver->RemoveDumpSection(_dumpSection);
    _dumpSection = 0;
}

// With the default second for each wait, the first status goes on at about 1 s, is cleared at
// about 2 s and the second follows at about 3 s. If the subject is gone, the phase stays where it
// was.
void StatusLab::Update() {
    Actor* subject = _subjectActor.Get();
    if (!subject || _phase == "done") return;
    _timer += engine::Time::deltaTime();
    if (_phase == "before") {
        // The reading every status must give back, taken once the unit has settled.
        _baseline = UnitLocks::Read(*subject);
        if (_timer < _warmUp) return;
        _timer = 0;
        Apply(0);
        return;
    }
    if (_holding && _timer >= _hold) {
        _timer = 0;
        Clear();
        return;
    }
    if (!_holding && _timer >= _rest) {
        _timer = 0;
        if (_next >= _statuses.size()) {
            _phase = "done";
            return;
        }
        Apply(_next);
    }
}

// An index past the end, as with an empty list, still runs a full hold and clear under the kind
// "none"; the next rest then ends in "done".
void StatusLab::Apply(size_t index) {
    _next = index + 1;
    _holding = true;
    engine::GameObject* t = index < _statuses.size() ? _statuses[index].Get() : nullptr;
    Actor* subject = _subjectActor.Get();
    Actor* giver = _giverActor.Get();
    Status::BaseStatus* proto = t ? t->GetInterface<Status::BaseStatus>() : nullptr;
    _kind = proto ? BrackwynGames::Util::TypeName::Short(typeid(*proto)) : std::string("none");
    _phase = _kind + ":during";
    if (!subject || !t) return;
    Status::BaseStatus* placed = subject->StatusEngine()->AddStatus(
        giver ? giver->gameObject() : gameObject(), LabSourceId(giver), t, true);
    if (!placed) engine::Log::Warning("StatusLab '{}': {} was refused", gameObject()->name(), _kind);
}

void StatusLab::Clear() {
    _holding = false;
    _phase = _kind + ":after";
    if (Actor* subject = _subjectActor.Get())
        subject->StatusEngine()->ClearStatuses(LabSourceId(_giverActor.Get()), true);
}

// Without a subject only the phase and a null "locks" are written, so readers must not expect the
// other keys.
std::string StatusLab::DumpJson() const {
    nlohmann::json out;
    out["phase"] = _phase;
    const Actor* subject = _subjectActor.Get();
    if (!subject) {
        out["locks"] = nullptr;
        return out.dump();
    }
    UnitLocks now = UnitLocks::Read(*subject);
    out["locks"] = nlohmann::json::parse(now.Json());
    out["baseline"] = nlohmann::json::parse(_baseline.Json());
    out["restored"] = _baseline.SameSwitches(now);
    out["differences"] = _baseline.Differences(now);
    return out.dump();
}

}  // namespace Framework::Sandbox

ENGINE_COMPONENT(Framework::Sandbox::StatusLab);
