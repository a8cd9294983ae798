/*
 * Decides which missions are reached, pays their claims and orders them for the panels. A record's
 * starMission counts the tiers already claimed and also picks the current row among the rows of
 * its id, so raising it by one is what moves a mission on. Views, counts and orders read the
 * records without changing them, while Claim, ClaimEvent and SpecialMission write to the records
 * and the profile. SpecialMission keeps its choice, start stamp and over mark in the profile, and
 * its progress in the record of the chosen hero.
 */
#include "meta/missions/MissionRules.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/data/MissionMain.h"
#include "game/profile/GameManager.h"
#include "meta/missions/ElapsedTime.h"
#include "meta/missions/MissionRouter.h"
#include "services/TimeStamp.h"

namespace missions {
namespace {

constexpr int kBossMissionA = 26, kBossMissionB = 27;

// With three rows, starMission of 0 to 2 gives a row and 3 gives null, which callers take as
// nothing left to claim. The pointer leads into rows and must not outlive that vector.
const DataMission* CurrentRow(const MissionMain& record, const std::vector<DataMission>& rows) {
    if (record.starMission < 0 || record.starMission >= static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<size_t>(record.starMission)];
}

bool Reached(const MissionMain& record, const std::vector<DataMission>& table) {
    const std::vector<DataMission> rows = RowsOf(table, record.idMission);
    const DataMission* row = CurrentRow(record, rows);
    return row && record.progress >= static_cast<float>(row->maxprogress);
}

bool IsToday(const GameManager& profile, int id) {
    return std::find(profile.idMissionDaily.begin(), profile.idMissionDaily.end(), id) !=
           profile.idMissionDaily.end();
}

}  // namespace

// Table order is kept and becomes the tier order, so the rows of one id have to stand in the table
// from first tier to last.
std::vector<DataMission> RowsOf(const std::vector<DataMission>& table, int id) {
    std::vector<DataMission> rows;
    for (const DataMission& row : table)
        if (row.id == id) rows.push_back(row);
    return rows;
}

std::string NumberText(float value) {
    // 12.0 prints as "12" and 12.5 as "12.5". The size limit keeps the cast within int64_t and
    // sends infinity to the general format.
    if (std::floor(value) == value && std::fabs(value) < 1e15f)
        return fmt::format("{}", static_cast<int64_t>(value));
    return fmt::format("{}", value);
}

TierView ViewOf(const MissionMain& record, const std::vector<DataMission>& rows) {
    TierView view;
    const DataMission* row = CurrentRow(record, rows);
    if (!row) {
        view.allClaimed = true;
        view.fill = 1;
        return view;
    }
    view.target = row->maxprogress;
    view.kind = row->idbonus;
    view.bonus = row->bonus;
    view.reached = record.progress >= static_cast<float>(row->maxprogress);
    // A target of 0 or less fills the bar without a division; progress 10 of 40 gives 0.25.
    view.fill = view.reached || row->maxprogress <= 0
                    ? 1.0f
                    : std::clamp(record.progress / static_cast<float>(row->maxprogress), 0.0f, 1.0f);
    view.progressText = NumberText(record.progress) + "/" + std::to_string(row->maxprogress);
    return view;
}

bool PayKind(GameManager& p, int kind, int amount) {
    switch (kind) {
        case 0:
            p.totalCoin += amount;
            return true;
        case 1:
            p.totalGem += amount;
            return true;
        case 2:
            p.totalStone += amount;
            return true;
        case 3:
        case 4: {
            // Kinds 3 and 4 map to slots 0 and 1. A shorter list is grown with zeros first, so
            // kind 4 on a list of one entry makes it two long before adding.
            const size_t i = static_cast<size_t>(kind - 3);
            if (p.MaterialCondition.size() <= i) p.MaterialCondition.resize(i + 1, 0);
            p.MaterialCondition[i] += amount;
            return true;
        }
        case 5:
            p.totalTicketRaid += amount;
            return true;
        case 6:
            p.totalTicket += amount;
            return true;
        default:
            return false;
    }
}

Claimed Claim(GameManager& profile, MissionMain& record, const std::vector<DataMission>& rows, bool daily) {
    Claimed out;
    const DataMission* row = CurrentRow(record, rows);
    // A refused claim returns before anything is written, so calling again is harmless.
    if (!row || record.progress < static_cast<float>(row->maxprogress)) return out;
    out.claimed = true;
    out.kind = row->idbonus;
    out.amount = row->bonus;
    PayKind(profile, row->idbonus, row->bonus);
    static constexpr std::array<const char*, 3> kCurrency = {"Coin", "Gem", "Stone"};
    if (row->idbonus >= 0 && row->idbonus <= 2) {
        out.fly = row->idbonus;
        // Currency earned here is itself progress on system missions 51 to 53: a reward of 20 of
        // kind 1 raises mission 52 by 20.
        Raise(MissionKey::System, 51 + row->idbonus, row->bonus);
        GameManager::LogEarnCurrency("CompleteMission", kCurrency[static_cast<size_t>(row->idbonus)],
                                     row->bonus);
    }
    record.starMission += 1;
    // A daily claim also counts toward system mission 36 and daily mission 1014.
    if (daily) {
        Raise(MissionKey::System, 36, 1);
        Raise(MissionKey::System, 1014, 1);
    } else if ((record.idMission == kBossMissionA || record.idMission == kBossMissionB) &&
               record.starMission < static_cast<int>(rows.size())) {
        // These two missions count each tier from zero, while the others carry their progress into
        // the next tier. With three rows the first and second claims reset it; the third leaves
        // it, as no tier follows.
        record.receive = 0;
        record.progress = 0;
    }
    return out;
}

std::vector<int> SystemTabOrder(const DataController& data, const std::vector<DataMission>& table, int tab) {
    // A tiered mission has several rows in the table, so an id is taken only at its first row in
    // this tab.
    std::vector<int> ids;
    for (const DataMission& row : table)
        if (row.type == 0 && row.type2 == tab && std::find(ids.begin(), ids.end(), row.id) == ids.end())
            ids.push_back(row.id);
    std::vector<int> reached, open;
    for (int id : ids) {
        const bool exists = id >= 0 && id < static_cast<int>(data.ListMissionSystem.size()) &&
                            data.ListMissionSystem[static_cast<size_t>(id)];
        if (!exists) continue;
        const MissionMain& rec = *data.ListMissionSystem[static_cast<size_t>(id)];
        (Reached(rec, table) ? reached : open).push_back(id);
    }
    // Reached missions come first in reverse table order, the rest after them in table order. Of
    // 3, 5 and 8 with 3 and 8 reached, the result is 8, 3, 5. Fully claimed missions are not
    // reached, so they stay among the rest.
    std::reverse(reached.begin(), reached.end());
    reached.insert(reached.end(), open.begin(), open.end());
    return reached;
}

std::array<int, kSystemTabs> SystemTabDots(const DataController& data,
                                           const std::vector<DataMission>& table) {
    std::array<int, kSystemTabs> dots{};
    for (const auto& rec : data.ListMissionSystem) {
        if (!rec || rec->typeMission != 0 || !Reached(*rec, table)) continue;
        const std::vector<DataMission> rows = RowsOf(table, rec->idMission);
        // Reached has already proved that starMission lies within these rows, so the index needs
        // no test. The tab is that of the current tier's row.
        const int tab = rows[static_cast<size_t>(rec->starMission)].type2;
        if (tab >= 0 && tab < kSystemTabs) ++dots[static_cast<size_t>(tab)];
    }
    return dots;
}

// Counts over the whole system list without looking at tabs, unlike SystemTabDots.
int SystemReady(const DataController& data, const std::vector<DataMission>& table) {
    int n = 0;
    for (const auto& rec : data.ListMissionSystem)
        if (rec && Reached(*rec, table)) ++n;
    return n;
}

int DailyReady(const GameManager& profile, const DataController& data,
               const std::vector<DataMission>& table) {
    int n = 0;
    // The list can hold records that are not among today's picks, and progress on those must not
    // light the dot. A daily mission counts as claimed after one star.
    for (const auto& rec : data.ListMissionDaily)
        if (rec && rec->starMission < 1 && IsToday(profile, rec->idMission) && Reached(*rec, table)) ++n;
    return n;
}

std::vector<int> DailyOrder(const GameManager& profile, const DataController& data,
                            const std::vector<DataMission>& table) {
    std::vector<int> ready, open, claimed;
    for (int id : profile.idMissionDaily) {
        // An id below 1000 would wrap around in the unsigned index computed next.
        if (id < 1000 || RowsOf(table, id).empty()) continue;
        const size_t at = static_cast<size_t>(id - 1000);
        if (at >= data.ListMissionDaily.size() || !data.ListMissionDaily[at]) continue;
        const MissionMain& rec = *data.ListMissionDaily[at];
        if (rec.starMission >= 1)
            claimed.push_back(id);
        else if (Reached(rec, table))
            ready.push_back(id);
        else
            open.push_back(id);
    }
    // Ready ids 1002 and 1005, open 1001 and claimed 1003 come out as 1005, 1002, 1001, 1003.
    std::reverse(ready.begin(), ready.end());
    ready.insert(ready.end(), open.begin(), open.end());
    ready.insert(ready.end(), claimed.begin(), claimed.end());
    return ready;
}

// Holds references only, so the profile, data and clock have to outlive the object.
SpecialMission::SpecialMission(GameManager& profile, DataController& data, const services::Clock& clock)
    : profile_(profile), data_(data), clock_(clock) {}

// The caller gets a plain pointer without ownership, valid only while the data controller keeps
// the record.
MissionMain* SpecialMission::Record() const {
    if (profile_.idMissionSpecial < 0) return nullptr;
    return data_.GetMissionSpecialByID(profile_.idMissionSpecial).get();
}

int SpecialMission::Target() const {
    const MissionMain* rec = Record();
    const int id = rec ? rec->idMission : -1;
    return id >= 0 && id < static_cast<int>(kSpecialTargets.size()) ? kSpecialTargets[static_cast<size_t>(id)]
                                                                    : 0;
}

float SpecialMission::Progress() const {
    const MissionMain* rec = Record();
    return rec ? rec->progress : 0;
}

int SpecialMission::SecondsLeft() const {
    const std::optional<int64_t> elapsed =
        meta_time::ElapsedSeconds(profile_._saveTimeMissionSpecial, clock_);
    // A missing or unreadable stamp counts as no time elapsed and leaves the full span. The clamp
    // also keeps the result within int for very old stamps.
    const int64_t left = kSpecialSeconds - elapsed.value_or(0);
    return static_cast<int>(std::clamp<int64_t>(left, 0, kSpecialSeconds));
}

void SpecialMission::MarkOverIfDue() {
    if (profile_.idMissionSpecial != -1 && SecondsLeft() <= 0) profile_.isCompleteMissionSpecial = 1;
}

SpecialState SpecialMission::State() const {
    const MissionMain* rec = Record();
    if (profile_.idMissionSpecial == -1 || !rec) return SpecialState::None;
    // The over mark is tested before the star count, so a collected mission also reads as Over
    // once marked. The clock is not consulted here; the mark comes from MarkOverIfDue.
    if (profile_.isCompleteMissionSpecial != -1) return SpecialState::Over;
    if (rec->starMission >= 1) return SpecialState::Collected;
    return rec->progress >= static_cast<float>(Target()) ? SpecialState::Reached : SpecialState::Running;
}

bool SpecialMission::Take(const std::function<int(int)>& pick) {
    std::vector<int> owned;
    for (size_t id = 0; id < profile_.levelHero.size(); ++id)
        if (profile_.levelHero[id] > 0) owned.push_back(static_cast<int>(id));
    if (owned.empty()) return false;
    // The clamp keeps a picker that returns the count itself inside the list: with four owned
    // heroes, a pick of 4 becomes 3.
    const int at = std::clamp(pick(static_cast<int>(owned.size())), 0, static_cast<int>(owned.size()) - 1);
    profile_.idMissionSpecial = owned[static_cast<size_t>(at)];
    // State answers Over for any value but -1, so a new mission has to clear the mark left by the
    // last one.
    profile_.isCompleteMissionSpecial = -1;
    profile_._saveTimeMissionSpecial = services::TimeStamp::NowText(clock_);
    // Special records gather progress even when their hero is not chosen, so they are all zeroed
    // and the new mission starts from nothing.
    for (const auto& rec : data_.ListMissionSpecial) {
        if (!rec) continue;
        rec->progress = 0;
        rec->starMission = 0;
        rec->receive = 0;
    }
    return true;
}

bool SpecialMission::Collect() {
    MissionMain* rec = Record();
    if (!rec || State() != SpecialState::Reached) return false;
    if (std::shared_ptr<HeroInfo> hero = data_.GetHeroByID(rec->idMission)) hero->soul += 1;
    // The added star turns the state to Collected, which makes a second call return false.
    rec->starMission += 1;
    profile_.progressMissionSpecialEvent += 1;
    return true;
}

bool ClaimEvent(GameManager& profile, MissionMain& record) {
    const int id = record.idMission;
    // The id is checked before it indexes the targets, and one star is the limit, so an event
    // mission pays once.
    if (id < 0 || id >= static_cast<int>(kEventTargets.size()) || record.starMission > 0) return false;
    if (record.progress < static_cast<float>(kEventTargets[static_cast<size_t>(id)])) return false;
    record.starMission += 1;
    profile.numberSnowman += 1;
    return true;
}

std::string Clock3(int seconds) {
    const int s = std::max(0, seconds);
    // 3725 seconds give "1:02:05": one hour, 62 - 60 = 2 minutes and 5 seconds. Negative input
    // shows "0:00:00".
    return fmt::format("{}:{:02}:{:02}", s / 3600, s / 60 - (s / 3600) * 60, s % 60);
}

}  // namespace missions
