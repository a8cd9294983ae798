/*
 * Admits, ticks and removes the statuses of one unit around a single list kept in order of
 * placement. AddStatus checks the template, spawns a pooled copy, starts it and appends it. The
 * clearing methods only call Stop; the entry goes when the removal message arrives in
 * OnRemoveStatus. As that can happen in the middle of a walk, Tick and ClearWhere allow for the
 * list shrinking under them. Initialize has to run first, because it subscribes to that message.
 */
#include "battle/effects/StatusEngine.h"

#include <algorithm>

#include "battle/actors/BattleEvents.h"
#include "battle/effects/BaseStatus.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/events/EventKey.h"
#include "framework/events/Messenger.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Status {

using BrackwynGames::EventSystem::EventKey;
using BrackwynGames::EventSystem::Messenger;
using Character::BattleEvents;

void StatusEngine::Fields(engine::FieldVisitor& f) {
    f("_immuneNegativeStatus", _immuneNegativeStatus);
    f("_immuneStatuses", _immuneStatuses);
    f("_immuneTag", _immuneTag);
}

// Can be called again on the same engine. Runtime immunities go back to the authored ones and the
// multiplier's base to 1, while the lock and the negative-status immunity keep their values.
// Listed statuses are forgotten here, not stopped.
void StatusEngine::Initialize(engine::Transform* root) {
    _trans = root;
    _statuses.clear();
    _statuses.reserve(5);
    _immuneStatusTypes.clear();
    _immuneTags.clear();
    _negativeDurationMultiplier.SetBaseValue(1);
    for (StatusTag tag : _immuneTag) SetImmune(tag, true);
    for (const std::string& name : _immuneStatuses) {
        // Authored kinds are class names and must be resolved to types before they can be
        // compared. An unknown name is logged and skipped, and the rest still take effect.
        const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(name);
        if (info && info->type)
            SetImmune(*info->type, true);
        else
            engine::Log::Error("StatusEngine on '{}': unknown status kind '{}'", gameObject()->name(), name);
    }
    // A repeated Initialize must not add a second listener.
    if (!_subscribed) {
        Messenger::AddListener(EventKey::REMOVE_STATUS,
                               BattleEvents::StatusHandler(this, &StatusEngine::OnRemoveStatus));
        _subscribed = true;
    }
}

void StatusEngine::OnDestroy() {
    if (!_subscribed) return;
    BattleEvents::Unlisten(EventKey::REMOVE_STATUS,
                           BattleEvents::StatusHandler(this, &StatusEngine::OnRemoveStatus));
    _subscribed = false;
}

void StatusEngine::OnRemoveStatus(engine::GameObject* object, BaseStatus* status) {
    // The message names the object it concerns, so an engine ignores removals meant for other
    // units.
    if (!object || object->GetInstanceID() != gameObject()->GetInstanceID()) return;
    for (auto it = _statuses.begin(); it != _statuses.end(); ++it)
        if (it->Get() == status) {
            // Erasing keeps the order of the remaining entries, which the oldest-first lookups
            // rely on. The iterator is invalid afterwards, hence the immediate return.
            _statuses.erase(it);
            return;
        }
}

void StatusEngine::Tick() {
    // Each status listed when the walk began is ticked once; one added during the walk is appended and
    // ticked in the same walk; one stopped during it has left the list.
    std::vector<BaseStatus*>& ticked = _tickScratch;
    ticked.clear();
    for (size_t i = 0; i < _statuses.size(); ++i) {
        BaseStatus* s = _statuses[i].Get();
        if (!s) continue;
        // After a restart the walk meets statuses it has already ticked; this check keeps them
        // from advancing twice in one frame.
        if (std::find(ticked.begin(), ticked.end(), s) != ticked.end()) continue;
        ticked.push_back(s);
        size_t before = _statuses.size();
        s->Tick();
        // With A, B, C listed and B stopping in its own tick, the list becomes A, C. The index is
        // set to the largest size_t, the loop's increment wraps it to 0, A is skipped as already
        // ticked and C gets its turn.
        if (_statuses.size() < before) {
            // Entries at or before i may have gone: restart the walk over what is left.
            i = static_cast<size_t>(-1);
        }
    }
}

void StatusEngine::SetActiveRenderer(bool active) {
    // Walks a copy, so a change to the list during these calls cannot invalidate the loop.
    for (const auto& s : std::vector<engine::Ref<BaseStatus>>(_statuses))
        if (s) s->SetActiveRenderer(active);
}

void StatusEngine::SetImmune(const std::type_info& kind, bool immune) {
    if (immune)
        _immuneStatusTypes.insert(std::type_index(kind));
    else
        _immuneStatusTypes.erase(std::type_index(kind));
}

bool StatusEngine::IsImmune(const std::type_info& kind) const {
    return _immuneStatusTypes.count(std::type_index(kind)) > 0;
}

void StatusEngine::SetImmune(StatusTag tag, bool immune) {
    if (immune)
        _immuneTags.insert(tag);
    else
        _immuneTags.erase(tag);
}

bool StatusEngine::IsImmune(StatusTag tag) const {
    return _immuneTags.count(tag) > 0;
}

// typeid of the dereferenced object gives its actual class, so a status of a derived class is not
// counted under its base.
int StatusEngine::CountStatus(const std::type_info& kind) const {
    return static_cast<int>(
        std::count_if(_statuses.begin(), _statuses.end(),
                      [&](const engine::Ref<BaseStatus>& s) { return s && typeid(*s.Get()) == kind; }));
}

int StatusEngine::CountStatus(const std::type_info& kind, int sourceId) const {
    return static_cast<int>(
        std::count_if(_statuses.begin(), _statuses.end(), [&](const engine::Ref<BaseStatus>& s) {
            return s && typeid(*s.Get()) == kind && s->SourceId == sourceId;
        }));
}

bool StatusEngine::HasStatusWithTag(StatusTag tag) const {
    return std::any_of(_statuses.begin(), _statuses.end(),
                       [&](const engine::Ref<BaseStatus>& s) { return s && s->HasTag(tag); });
}

// One status must carry all the tags; they may not be spread over several. An empty tag list is
// met by any live status.
bool StatusEngine::HasStatusWithTags(const std::vector<StatusTag>& tags) const {
    return std::any_of(_statuses.begin(), _statuses.end(), [&](const engine::Ref<BaseStatus>& s) {
        return s && std::all_of(tags.begin(), tags.end(), [&](StatusTag t) { return s->HasTag(t); });
    });
}

bool StatusEngine::IsDebuff() const {
    // Only the plain attribute-modifier kind counts; it arrives with the status kinds.
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find("AttributeStatus");
    // While that class is not registered the answer is false, whatever statuses are listed.
    if (!info || !info->type) return false;
    return std::any_of(_statuses.begin(), _statuses.end(), [&](const engine::Ref<BaseStatus>& s) {
        return s && s->IsNegative() && typeid(*s.Get()) == *info->type;
    });
}

// New statuses are appended, so the first match from the front is the oldest.
BaseStatus* StatusEngine::GetStatus(const std::type_info& kind) const {
    for (const auto& s : _statuses)
        if (s && typeid(*s.Get()) == kind) return s.Get();
    return nullptr;
}

BaseStatus* StatusEngine::GetStatus(const std::type_info& kind, int sourceId) const {
    for (const auto& s : _statuses)
        if (s && typeid(*s.Get()) == kind && s->SourceId == sourceId) return s.Get();
    return nullptr;
}

bool StatusEngine::HasStatus(int sourceId) const {
    return std::any_of(_statuses.begin(), _statuses.end(),
                       [&](const engine::Ref<BaseStatus>& s) { return s && s->SourceId == sourceId; });
}

template <class Pred>
void StatusEngine::ClearWhere(bool forced, Pred pred) {
    // Walks from the back, so removing entry i leaves the positions of the entries still to visit
    // unchanged. The test reads i before lowering it: three entries give 2, 1, 0, and an empty
    // list ends at once without wrapping.
    for (size_t i = _statuses.size(); i-- > 0;) {
        if (i >= _statuses.size()) break;  // a stop shortened the list below the walk
        BaseStatus* s = _statuses[i].Get();
        if (!s) {
            _statuses.erase(_statuses.begin() + static_cast<std::ptrdiff_t>(i));  // destroyed without a stop
            continue;
        }
        // Dead references were dealt with above, so the predicate gets a live status. Permanent
        // ones are stopped only when forced.
        if (pred(_statuses[i]) && (forced || !s->Permanent())) s->Stop();
    }
}

void StatusEngine::ClearAllStatus(bool forced) {
    ClearWhere(forced, [](const engine::Ref<BaseStatus>&) { return true; });
}

void StatusEngine::ClearAllNegativeStatuses(bool forced) {
    ClearWhere(forced, [](const engine::Ref<BaseStatus>& s) { return s->IsNegative(); });
}

// Acts on the status itself and does not look it up in the list.
void StatusEngine::ClearStatus(BaseStatus* status, bool forced) {
    if (status && (forced || !status->Permanent())) status->Stop();
}

void StatusEngine::ClearStatuses(const std::type_info& kind, bool forced) {
    ClearWhere(forced, [&](const engine::Ref<BaseStatus>& s) { return s && typeid(*s.Get()) == kind; });
}

void StatusEngine::ClearStatuses(const std::type_info& kind, int sourceId, bool forced) {
    ClearWhere(forced, [&](const engine::Ref<BaseStatus>& s) {
        return s && typeid(*s.Get()) == kind && s->SourceId == sourceId;
    });
}

void StatusEngine::ClearStatuses(int sourceId, bool forced) {
    ClearWhere(forced, [&](const engine::Ref<BaseStatus>& s) { return s && s->SourceId == sourceId; });
}

void StatusEngine::AddStatuses(engine::GameObject* source, int sourceId,
                               const std::vector<engine::GameObject*>& templates) {
    if (_isLocked) return;
    // Each template is judged separately and unforced, so one refusal does not hold back the
    // others.
    for (engine::GameObject* t : templates)
        if (t) AddStatus(source, sourceId, t, false);
}

// Forced skips the immunity checks only; the lock and the stack limits still apply. The order
// matters: the refusals up to the kind check come before Override clears anything, so a status
// refused by them leaves the existing ones in place.
BaseStatus* StatusEngine::AddStatus(engine::GameObject* source, int sourceId,
                                    engine::GameObject* statusTemplate, bool forced) {
    if (_isLocked || !statusTemplate) return nullptr;
    // This is the template's own component, read for its settings and never started.
    BaseStatus* proto = statusTemplate->GetInterface<BaseStatus>();
    if (!proto) return nullptr;
    const std::type_info& kind = typeid(*proto);
    if (!forced && proto->IsNegative() && _immuneNegativeStatus) return nullptr;
    if (CountStatus(kind) > proto->MaxGlobalStack()) return nullptr;
    if (!forced) {
        for (StatusTag tag : proto->Tags())
            if (IsImmune(tag)) return nullptr;
        if (IsImmune(kind)) return nullptr;
    }
    if (proto->Override()) {
        // Cleared unforced, so permanent statuses of this kind and source stay.
        ClearStatuses(kind, sourceId, false);
    } else if (proto->Stackable()) {
        // The limit is per source: with a maximum of 3, a source that already has 3 is refused
        // while another can still add its own.
        if (CountStatus(kind, sourceId) >= proto->MaxStack()) return nullptr;
    } else if (BaseStatus* same = GetStatus(kind, sourceId)) {
        // A refresh spawns nothing and sends no announcement; the caller gets the status already
        // running.
        same->ResetDuration();
        return same;
    }
    engine::Transform* root = _trans.Get() ? _trans.Get() : transform();
    engine::GameObject* made = BrackwynGames::Pooling::PoolFactory::Spawn(
        statusTemplate, root, engine::Vector3{}, engine::Quaternion::Identity());
    BaseStatus* status = made ? made->GetInterface<BaseStatus>() : nullptr;
    if (!status) return nullptr;
    // Scaled from the template's duration, not the pooled copy's, which may still hold a scaled
    // value from earlier use. A duration of 10 with multiplier 0.5 gives 5 each time, not 5 and
    // then 2.5.
    if (status->IsNegative()) status->SetDuration(proto->Duration() * NegativeStatusDurationMul());
    // The source is set before StartStatus because start listeners, such as StatusDamageAdapter,
    // read it.
    status->SourceId = sourceId;
    status->SourceSceneObject = source;
    status->StartStatus();
    // A kind may refuse itself while it starts (a knock-down on a stunned unit): it has stopped and gone
    // back to its pool, so it is neither listed nor announced.
    if (!status->IsRunning()) return nullptr;
    // Listed before it is announced, so a listener that queries this engine already finds it.
    _statuses.push_back(status);
    BattleEvents::AddStatus(gameObject(), status);
    return status;
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::StatusEngine);
