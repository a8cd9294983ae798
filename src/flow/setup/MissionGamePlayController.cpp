/*
 * Turns bus reports into the state of one stage mission slot. Enabling looks up the slot's kind
 * and key in the stage tables and registers the listener; each report then goes through OnReport,
 * which judges it by kind against the slot's one or two condition numbers. The verdict leaves
 * through Completed or Failed to the owner, which keeps the state, so a later report can overturn
 * an earlier one. Between reports only the two counters are kept here, and disabling removes the
 * listener under the same key it was registered with.
 */
#include "flow/setup/MissionGamePlayController.h"

#include <algorithm>

#include "engine/Reflection.h"
#include "flow/setup/BattleRequest.h"
#include "game/profile/StageMissionTables.h"

namespace {

// A report value that holds no number reads as 0, which the flag kinds judge as failed; fractions
// are cut off.
int Whole(const std::any& v) {
    const auto n = EventParam::Number(v);
    return n ? static_cast<int>(*n) : 0;
}

// Kinds that start completed (a report can only fail them) and the two leader-health kinds.
bool StartsDone(int kind) {
    switch (kind) {
        case 5:
        case 6:
        case 14:
        case 15:
        case 16:
        case 17:
        case 19:
        case 23:
        case 27:
        case 28:
        case 29:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Kind and key are cleared first, so every early return leaves the slot unarmed: OnReport ignores
// reports and OnDisable has nothing to remove. The range checks must come before the casts to
// size_t, as a negative stage, slot or kind would become a huge table index.
void MissionGamePlayController::OnEnable() {
    _kind = -1;
    _key.clear();
    crrStg = BattleRequest::Current().stage;
    if (crrStg < 0 || crrStg >= StageMissionTables::kStageCount || idPos < 0 || idPos > 2) return;
    const int kind = StageMissionTables::idMission[static_cast<size_t>(crrStg)][static_cast<size_t>(idPos)];
    if (kind < 0 || kind >= StageMissionTables::kMissionKinds) return;
    _kind = kind;
    _key = StageMissionTables::missionEventKey[static_cast<size_t>(kind)];
    EventManager::RegisterListener(_key, Listener());
    IStageMissionOwner* c = _UIGamePlay.Get();
    if (!c) return;
    if (StartsDone(kind)) c->checkCompleteMission(idPos);
    if (kind == 4 || kind == 12)
        c->checkHealthLeader(
            StageMissionTables::conditionMission[static_cast<size_t>(crrStg)][static_cast<size_t>(idPos)],
            idPos);
}

// The key is cleared only after the removal, which needs it; a second call then does nothing.
void MissionGamePlayController::OnDisable() {
    if (!_key.empty()) EventManager::RemoveListener(_key, Listener());
    _key.clear();
    _kind = -1;
}

void MissionGamePlayController::Completed(int progress) {
    if (IStageMissionOwner* c = _UIGamePlay.Get()) c->OnMissionCompleted(_kind, idPos, progress);
}

void MissionGamePlayController::Failed(int progress) {
    if (IStageMissionOwner* c = _UIGamePlay.Get()) c->OnMissionFailed(_kind, idPos, progress);
}

// Reports below the target count as failed but still carry the progress. With c = 3 the first two
// reports give Failed(1) and Failed(2), the third Completed(3), and later ones stay completed with
// a growing number.
void MissionGamePlayController::Count(int c) {
    ++count;
    if (count < c)
        Failed(count);
    else
        Completed(count);
}

void MissionGamePlayController::OnReport(const EventParam& p) {
    if (_kind < 0) return;
    const auto stage = static_cast<size_t>(crrStg);
    const auto slot = static_cast<size_t>(idPos);
    const int C = StageMissionTables::conditionMission[stage][slot];
    const int C2 = StageMissionTables::condition2Mission[stage][slot];
    const IStageMissionOwner* ctl = _UIGamePlay.Get();
    const float E = ctl ? ctl->BattleSeconds() : 0;
    const int data = Whole(p.data);
    const BattleRequest request = BattleRequest::Current();
    const int leader = request.Leader();
    auto flag = [&](int value, int progress) { value != 0 ? Completed(progress) : Failed(progress); };
    // The limit itself passes: with limit 10, a value of 9 fails and 10 completes.
    auto threshold = [&](int value, int limit) { value < limit ? Failed(value) : Completed(value); };
    const auto& team = request.team;
    // A team place holding -1 is empty, so only the filled ones are counted.
    auto fielded = [&] {
        return static_cast<int>(std::count_if(team.begin(), team.end(), [](int h) { return h != -1; }));
    };
    switch (_kind) {
        case 0:
            // Here the second condition is a time limit in seconds and the first the number of
            // reports needed; reports after the limit change nothing.
            if (data == leader && E <= static_cast<float>(C2)) Count(C);
            break;
        case 1:
            if (data == C2) Count(C);
            break;
        case 3:
        case 10:
            if (data == leader) Count(C);
            break;
        case 2:
        case 5:
        case 14:
        case 16:
        case 19:
        case 27:
        case 28:
        case 29:
            flag(data, 0);
            break;
        case 4:
        case 12:
            flag(data, Whole(p.data2));
            break;
        case 6:
            ++countUseSkill;
            // An upper bound, unlike Count: with C = 3 two casts stay completed and the third
            // fails the slot.
            countUseSkill < C ? Completed(countUseSkill) : Failed(countUseSkill);
            break;
        case 7:
            std::find(team.begin(), team.end(), C) != team.end() ? Completed(0) : Failed(0);
            break;
        case 8:
            fielded() == 1 && leader == C ? Completed(0) : Failed(0);
            break;
        case 9:
            leader == C ? Completed(0) : Failed(0);
            break;
        case 11:
            threshold(data, C);
            break;
        case 13:
        case 15:
        case 18:
        case 25:
            Count(C);
            break;
        case 17:
        case 23:
            // Only reports within the first C seconds are judged; after that the slot keeps its
            // last state.
            if (E <= static_cast<float>(C)) threshold(data, C2);
            break;
        case 20:
            if (leader == 1) Count(C);
            break;
        case 21:
            // The comparison uses the unrounded clock: with C = 90, a time of 90.4 s fails
            // although the progress sent is 90.
            E <= static_cast<float>(C) ? Completed(static_cast<int>(E)) : Failed(static_cast<int>(E));
            break;
        case 22:
            if (leader == 2) Count(C);
            break;
        case 24:
            if (leader == 0) Count(C);
            break;
        case 26:
            fielded() == C ? Completed(0) : Failed(0);
            break;
        default:
            break;
    }
}

void MissionGamePlayController::Fields(engine::FieldVisitor& f) {
    f("idPos", idPos);
    f("_UIGamePlay", _UIGamePlay);
}

ENGINE_COMPONENT(MissionGamePlayController);
