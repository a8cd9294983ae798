/*
 * Answers, from the state passed in, whether each dot of the menu should show. The functions
 * change nothing and keep nothing between calls, so the caller asks again after the profile, lists
 * or clock move on. Much of what they read is reset by MenuCalendar, whose refreshes therefore
 * clear or light dots. Arrays shorter than expected are bounded or given a default, and null
 * records are skipped.
 */
#include "ui/menu/MenuDots.h"

#include <algorithm>
#include <array>

#include "engine/Log.h"
#include "game/data/DataController.h"
#include "game/data/DataMission.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "services/TimeStamp.h"

namespace ravude::ui {
namespace {

// Returns the first match, or null when no row has both the id and the star. The pointer leads
// into rows, so it holds only while that vector is unchanged.
const DataMission* RowOf(const std::vector<DataMission>& rows, int id, int star) {
    for (const DataMission& row : rows)
        if (row.id == id && row.star == star) return &row;
    return nullptr;
}

// Some tier not claimed yet whose target the progress has reached.
template <size_t N>
bool AnyTierReady(const std::vector<int>& claimed, int progress, const std::array<int, N>& targets) {
    // Stops at the shorter of the two arrays, so an empty claimed list is never ready. With
    // claimed {1, 0} and targets {10, 20}, progress 15 gives false and 20 gives true.
    for (size_t i = 0; i < claimed.size() && i < N; ++i)
        if (claimed[i] == 0 && progress >= targets[i]) return true;
    return false;
}

}  // namespace

bool IsTodaysDailyMission(const GameManager& profile, int id) {
    return std::find(profile.idMissionDaily.begin(), profile.idMissionDaily.end(), id) !=
           profile.idMissionDaily.end();
}

// Counts a mission once, even when its progress would satisfy several steps, because only the row
// of the current step is looked up. A mission without such a row is not counted.
int CountClaimableMissions(const GameManager& profile, const DataController& data,
                           const std::vector<DataMission>& rows) {
    int count = 0;
    for (const auto& mission : data.ListMissionSystem) {
        if (!mission) continue;
        // starMission serves both as the number of claimed steps and as the star of the current
        // row: with three rows the stars are 0, 1 and 2, and a value of 3 leaves nothing to claim.
        const long steps = std::count_if(rows.begin(), rows.end(),
                                         [&](const DataMission& r) { return r.id == mission->idMission; });
        if (mission->starMission >= steps) continue;  // every step claimed
        const DataMission* row = RowOf(rows, mission->idMission, mission->starMission);
        if (row && mission->progress >= row->maxprogress) ++count;
    }
    for (const auto& mission : data.ListMissionDaily) {
        if (!mission || mission->starMission >= 1 || !IsTodaysDailyMission(profile, mission->idMission))
            continue;
        const DataMission* row = RowOf(rows, mission->idMission, mission->starMission);
        if (row && mission->progress >= row->maxprogress) ++count;
    }
    return count;
}

bool TalentDot(const GameManager& profile) {
    return profile.totalPointTeam > 0;
}

bool HeroDot(const GameManager& profile, const DataController& data) {
    for (size_t id = 0; id < profile.levelHero.size(); ++id) {
        if (profile.levelHero[id] <= 0) continue;
        // The hero's id is the index in both lists, which may differ in length. An owned hero
        // without a record is logged and passed over, so it cannot hide the dot of a later one.
        const auto* hero = id < data.ListHeroInfo.size() ? data.ListHeroInfo[id].get() : nullptr;
        if (!hero) {
            engine::Log::Warning("owned hero {} va {} has no record", id, data.ListHeroInfo.size());
            continue;
        }
        if (hero->pointLevel > 0) return true;
    }
    return false;
}

bool InventoryDot(const GameManager& profile, const DataController& data) {
    // The cast keeps the comparison signed; a bag that has shrunk below the stored count shows no
    // dot.
    return static_cast<int>(data.ItemBags.size()) > profile.countItemBag;
}

bool MailDot(const MailBox& mail) {
    auto waiting = [](const RecordList<MailSystem>& list) {
        return std::any_of(list.begin(), list.end(), [](const auto& m) { return m && m->isRewarded == 0; });
    };
    return waiting(mail.listMail) || waiting(mail.listMailServer);
}

bool LuckyWheelDot(const GameManager& profile) {
    return profile.totalTicket > 0;
}

bool FreeGiftDot(const GameManager& profile, bool videoReady) {
    if (!videoReady) return false;
    for (size_t i = 0; i < kDailyCollectThresholds.size(); ++i) {
        // A missing entry counts as not collected. At 1000 seconds the 300 and 900 points are
        // open; once both are collected, the dot stays off until 1800.
        const bool collected = i < profile.dailyCollect.size() && profile.dailyCollect[i] != 0;
        if (!collected && profile.countDailyCollect >= static_cast<float>(kDailyCollectThresholds[i]))
            return true;
    }
    return false;
}

bool PromoTabOffered(const GameManager& profile, int promoId) {
    switch (promoId) {
        case 2:
        case 3:
        case 6:
        case 7:
        case 8: {
            // The promo id is also the index in _promoPack, where 1 takes the tab away. A list too
            // short to hold the id leaves the tab offered.
            const auto pack = static_cast<size_t>(promoId);
            return pack >= profile._promoPack.size() || profile._promoPack[pack] != 1;
        }
        default:
            return promoId >= 0;
    }
}

bool DailyRewardDot(const GameManager& profile) {
    for (size_t id = 0; id < profile.CheckClickPromo.size(); ++id)
        if (profile.CheckClickPromo[id] == 0 && PromoTabOffered(profile, static_cast<int>(id))) return true;
    return false;
}

bool FacilityReady(const GameManager& p, const services::Clock& clock, int facility) {
    struct Mine {
        const std::string& stamp;
        int64_t period;
        int days;  // payouts left; 1 for the mines that always run
    };
    const std::array<Mine, kFacilities> mines = {
        {{p._saveTimeGoldMine, 14400, 1},
         {p._saveTimeEnergyMine, 14400, 1},
         {p._saveTimeSoulMine, 86400, p._saveTimeReceiveSoul},
         {p._saveTimeSmallGemMine, 86400, p._saveTimeReceiveSmallGemMine},
         {p._saveTimeBigGemMine, 86400, p._saveTimeReceiveBigGemMine}}};
    // Comes before the cast below, which would turn a negative number into a huge index.
    if (facility < 0 || facility >= kFacilities) return false;
    const Mine& m = mines[static_cast<size_t>(facility)];
    if (m.days < 1) return false;
    // The stamp's instant counts, so a change of zone moves nothing; an unreadable stamp or one ahead of now
    // is not ready.
    const auto date = services::TimeStamp::Decode(m.stamp, clock);
    if (!date) return false;
    // A stamp stored as local time is converted to UTC first, so both sides of the subtraction are
    // on one scale. A gold mine is ready from exactly 14400 seconds on.
    const services::Clock::TimePoint then =
        date->kind == services::DateKind::Utc ? date->time : clock.ToUtc(date->time);
    return services::Clock::WholeSeconds(clock.UtcNow() - then) >= m.period;
}

bool ShopDot(const GameManager& profile, const services::Clock& clock) {
    for (int f = 0; f < kFacilities; ++f)
        if (FacilityReady(profile, clock, f)) return true;
    return false;
}

bool EventDot(const GameManager& p) {
    if (AnyTierReady(p.BonusMissionSpecialEvent, p.progressMissionSpecialEvent,
                     p.maxProgressMissionSpecial) ||
        AnyTierReady(p.BonusCollectIngotEvent, p.progressCollectIngotEvent, p.maxProgressCollectIngot) ||
        AnyTierReady(p.BonusSpendGemEvent, p.progressSpendGemEvent, p.maxProgressSpendingGem))
        return true;
    // The three tests above apply in either kind of week; from here typeEventWeek, which
    // CheckEventWeek switches, picks the summon event or the snowman count.
    if (p.typeEventWeek != 0)
        return AnyTierReady(p.BonusSummonEvent, p.progressSummonEvent, p.maxProgressSummonEvent) ||
               p.BonusHeroSummonEvent != 0;
    return p.numberSnowman >= 20;
}

ModeDots ModeDotsOf(const GameManager& p) {
    ModeDots dots;
    // Above 4 and above 6 are the same limits as levels 5 and 7 in the gate table of
    // MenuGates.cpp; change them together, or a dot will point at a mode that only answers with
    // the level toast. The arena does not count towards modesBoard.
    dots.arena = p.isNewArena && p.levelTeam > 4;
    dots.deadCity = p.isNewDeadCake && p.levelTeam > 4;
    dots.chaosGate = p.isNewChaosGate && p.levelTeam > 6;
    dots.goldDungeon = p.key_goldDungeon > 0 && p.levelTeam > 6;
    dots.modesBoard = dots.deadCity || dots.chaosGate || dots.goldDungeon;
    return dots;
}

}  // namespace ravude::ui
