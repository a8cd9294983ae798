/*
 * Brings the profile up to date with the local clock. RefreshNewDay drives the daily part: it
 * calls the reward, mission and card helpers in turn and stores the new date, which makes IsNewDay
 * false for the rest of that day. The week, month, limited-event and boost checks stand apart from
 * it, each measuring from its own stamps through ElapsedSince, and the caller decides what an
 * unreadable stamp means. Changes go straight into the profile, the mission lists and the mail
 * box; nothing here writes them to storage.
 */
#include "ui/menu/MenuCalendar.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/Random.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "services/Localization.h"
#include "services/TimeStamp.h"

namespace ravude::ui {
namespace {

using services::Clock;
using services::TimeStamp;

constexpr int64_t kDaySeconds = 86400;
constexpr int kGemCode = 1;
constexpr int kTicketCode = 6;
// The daily missions that are always today's, by slot of the day's list.
constexpr std::array<std::pair<int, int>, 6> kFixedDailySlots = {
    {{0, 2}, {2, 4}, {3, 5}, {5, 6}, {7, 8}, {10, 14}}};
// With the fixed slots 0, 2, 3, 5, 7 and 10 these fill slots 0 to 10 once each; a slot in neither
// table would stay 0 and become id 1000.
constexpr std::array<int, 5> kDrawnDailySlots = {1, 4, 6, 8, 9};
// -1 marks a mission the day's draw may pick.
constexpr std::array<int, 15> kDailyDrawPool = {-1, -1, 0, -1, 0, 0, 0, -1, 0, 0, -1, -1, -1, -1, 0};
constexpr std::array<int, 5> kFixedEventMissions = {7, 8, 9, 12, 13};
constexpr std::array<int, 5> kBossEventHealth = {1700000, 4500000, 9000000, 15000000, 30000000};

// The tuple compares year first, then month, then day, so 1 January 2025 is later than 31 December
// 2024 although its day of the year is smaller.
std::tuple<int, int, int> DateOf(Clock::TimePoint local) {
    const Clock::Civil c = Clock::ToCivil(local);
    return {c.year, c.month, c.day};
}

// Makes sure an array has at least n entries, so the rules can write the entries they name.
void EnsureSize(std::vector<int>& array, size_t n, int fill = 0) {
    // Only grows the array: entries already there keep their values, and a longer array is not cut
    // to n.
    if (array.size() < n) array.resize(n, fill);
}

void ResetMissions(RecordList<MissionMain>& list) {
    for (auto& mission : list) {
        if (!mission) continue;
        mission->progress = 0;
        mission->starMission = 0;
        mission->receive = 0;
    }
}

}  // namespace

MenuCalendar::MenuCalendar(GameManager& profile, DataController& data, MailBox& mail,
                           const services::Clock& clock, engine::RandomSource& random,
                           const services::Localization& texts)
    : profile_(profile), data_(data), mail_(mail), clock_(clock), random_(random), texts_(texts) {}

std::optional<int64_t> MenuCalendar::ElapsedSince(std::string_view stamp) const {
    auto then = TimeStamp::ReadLocal(stamp, clock_);
    if (!then) return std::nullopt;
    return Clock::WholeSeconds(clock_.LocalNow() - *then);
}

bool MenuCalendar::IsNewDay() const {
    const Clock::TimePoint now = clock_.LocalNow();
    if (auto last = TimeStamp::ReadLocal(profile_._saveDateDaily, clock_)) return DateOf(now) > DateOf(*last);
    // A save from before the whole-date stamp knows only the day of the year.
    return Clock::ToCivil(now).dayOfYear != profile_._saveDay;
}

bool MenuCalendar::RefreshNewDay() {
    if (!IsNewDay()) return false;
    GameManager& p = profile_;
    // Must run before the search below, because a row of all 2 has no 0 left to open. {2, 2, 2} is
    // first cleared to {0, 0, 0}, then one entry opens and leaves {1, 0, 0}. One entry opens per
    // refresh, however many days went by.
    RefreshNewDailyRewards();
    if (auto open = std::find(p.BonusDailyRewards.begin(), p.BonusDailyRewards.end(), 0);
        open != p.BonusDailyRewards.end())
        *open = 1;
    if (auto open = std::find(p.BonusLoginEvent.begin(), p.BonusLoginEvent.end(), 0);
        open != p.BonusLoginEvent.end())
        *open = 1;
    p._saveLoginEvent += 1;
    const Clock::TimePoint now = clock_.LocalNow();
    p._saveDay = Clock::ToCivil(now).dayOfYear;
    p._saveDateDaily = TimeStamp::NowText(clock_);

    p.countDailyCollect = 0;
    p.checkItemChaoGate = 0;
    std::fill(p.dailyCollect.begin(), p.dailyCollect.end(), 0);
    std::fill(p.key_worldBoss.begin(), p.key_worldBoss.end(), 1);
    RefreshNewMission();
    RefreshNewMissionEvent();
    p.countResetKeyArena = 3;
    p.key_dailyDungeon = 2;
    p.key_goldDungeon = 1;
    p.idMissionSpecial = -1;
    p.shareCollected = 0;
    p._listNewFriends.clear();

    CheckMiniCardRewared();
    CheckBigCardRewared();
    PostMail(texts_.Get("InfoMaterial/info_mat_6"), Clock::Format(now, "MM-dd-yyyy"),
             texts_.Get("UIText/txt_Mail_DesTicket"), kTicketCode, 1);

    p.isNewArena = p.isNewDeadCake = p.isNewChaosGate = true;
    std::fill(p.limitBuyEvent.begin(), p.limitBuyEvent.end(), 4);
    return true;
}

void MenuCalendar::RefreshNewDailyRewards() {
    std::vector<int>& days = profile_.BonusDailyRewards;
    // A new round starts only when every entry is 2; a single 0 or 1 keeps the row as it is.
    if (days.empty() || std::count(days.begin(), days.end(), 2) != static_cast<long>(days.size())) return;
    std::fill(days.begin(), days.end(), 0);
    profile_.countMonth += 1;
}

void MenuCalendar::RefreshNewMission() {
    ResetMissions(data_.ListMissionDaily);
    std::array<int, 11> slots{};
    for (auto [slot, mission] : kFixedDailySlots) slots[slot] = mission;
    std::array<int, 15> pool = kDailyDrawPool;  // every rebuild draws from the full pool
    // Eight missions are open at first (0, 1, 3, 7, 10, 11, 12, 13) and five are drawn, so the
    // last draw still has four to choose from and open is never empty.
    for (int slot : kDrawnDailySlots) {
        std::vector<int> open;
        for (int i = 0; i < static_cast<int>(pool.size()); ++i)
            if (pool[i] == -1) open.push_back(i);
        // The pick indexes open, so Range has to leave out its upper bound. Zeroing the pool entry
        // afterwards keeps a mission from being drawn twice.
        const int pick = open[random_.Range(0, static_cast<int>(open.size()))];
        pool[pick] = 0;
        slots[slot] = pick;
    }
    EnsureSize(profile_.idMissionDaily, slots.size());
    // Stored ids are the table numbers plus 1000: slot 0 holds mission 2 and becomes 1002.
    for (size_t k = 0; k < slots.size(); ++k) profile_.idMissionDaily[k] = slots[k] + 1000;
}

void MenuCalendar::RefreshNewMissionEvent() {
    ResetMissions(data_.ListMissionEvent);
    EnsureSize(profile_.idMissionEvent, kFixedEventMissions.size());
    std::copy(kFixedEventMissions.begin(), kFixedEventMissions.end(), profile_.idMissionEvent.begin());
    // Has to follow ResetMissions, which sets progress back to 0. Moving on to 2 keeps another
    // refresh from counting the same login again.
    if (profile_.countLoginStart == 1) {
        // The run's login counts once more, on the fresh missions.
        EventManager::TriggerEvent("MissionEvent", 13, 1);
        profile_.countLoginStart = 2;
    }
}

// A period is over at exactly its length. Callers then store the present time, not the old stamp
// plus a period: a visit ten days after the weekly stamp resets once, and the next week runs from
// that visit.
bool MenuCalendar::PeriodOver(std::string& stamp, int64_t period) {
    auto elapsed = ElapsedSince(stamp);
    if (!elapsed) {
        // An unreadable stamp starts the period now instead of resetting on every visit.
        stamp = TimeStamp::NowText(clock_);
        return false;
    }
    return period - *elapsed <= 0;
}

// Unlike PeriodOver this never writes the stamp: an unreadable one changes nothing, and a call
// after the end returns true again while the stamp stays the same.
bool MenuCalendar::CheckEventSpecial() {
    auto elapsed = ElapsedSince(profile_._saveTimeEvent);
    if (!elapsed || kEventSeconds - *elapsed > 0) return false;
    profile_.isEvent = 0;
    return true;
}

bool MenuCalendar::CheckEventWeek() {
    GameManager& p = profile_;
    if (!PeriodOver(p._saveTimeEventWeek, kWeekSeconds)) return false;
    p._saveTimeEventWeek = TimeStamp::NowText(clock_);
    // The event type alternates between 0 and 1, and the bonus type flips only on the return to 0.
    // From (0, 0) the resets give (1, 0), (0, 1), (1, 1) and (0, 0) again.
    p.typeEventWeek += 1;
    if (p.typeEventWeek > 1) p.typeEventWeek = 0;
    if (p.typeEventWeek == 0) {
        p.typeBonusChanceWeek += 1;
        if (p.typeBonusChanceWeek >= 2) p.typeBonusChanceWeek = 0;
    }
    p.numberSnowman = 0;
    p.progressSummonEvent = 0;
    p.BonusHeroSummonEvent = 0;
    p.idHeroSummonEvent = random_.Range(0, 2) == 1 ? 9 : 6;
    std::fill(p.BonusSummonEvent.begin(), p.BonusSummonEvent.end(), 0);
    std::fill(p.limitBuyEvent.begin(), p.limitBuyEvent.end(), 3);
    std::fill(p.litmitChangeEvent.begin(), p.litmitChangeEvent.end(), 0);
    return true;
}

bool MenuCalendar::CheckEventMonth() {
    GameManager& p = profile_;
    if (!PeriodOver(p._saveTimeEventMonth, kMonthSeconds)) return false;
    p._saveTimeEventMonth = TimeStamp::NowText(clock_);
    p.progressCollectIngotEvent = p.progressMissionSpecialEvent = p.progressSpendGemEvent = 0;
    p.levelBossEvent1 = p.levelBossEvent2 = p.levelBossEvent3 = 0;
    // The health arrays are grown to five entries if needed; the flag arrays below are cleared at
    // the size they have, so an empty one stays empty.
    for (std::vector<int>* hp : {&p.HPBossEvent1, &p.HPBossEvent2, &p.HPBossEvent3}) {
        EnsureSize(*hp, kBossEventHealth.size());
        std::copy(kBossEventHealth.begin(), kBossEventHealth.end(), hp->begin());
    }
    for (std::vector<int>* flags :
         {&p.BonusSpendGemEvent, &p.BonusMissionSpecialEvent, &p.BonusCollectIngotEvent})
        std::fill(flags->begin(), flags->end(), 0);
    return true;
}

int MenuCalendar::CheckMiniCardRewared() {
    return PayCardDays(profile_._saveDayMiniCard, profile_._saveTimeMiniCard, 40,
                       "UIText/txt_Small_MonthlyCard", "UIText/txt_Mail_DesSmallMonthly");
}

int MenuCalendar::CheckBigCardRewared() {
    return PayCardDays(profile_._saveDayBigCard, profile_._saveTimeBigCard, 100, "UIText/txt_Big_MonthlyCard",
                       "UIText/txt_Mail_DesBigMonthly");
}

// Posts one mail for each whole day between paidUpTo and now. If both stamps lie 3 days and 5
// hours back, three mails go out, dated one, two and three days after the stamp, and paidUpTo ends
// 5 hours before now. From 30 whole days after the purchase on, nothing more is posted, even for
// days still unpaid.
int MenuCalendar::PayCardDays(const std::string& bought, std::string& paidUpTo, int gems,
                              const char* titleKey, const char* bodyKey) {
    auto sinceBought = ElapsedSince(bought);
    if (!sinceBought) return 0;
    const int64_t days = *sinceBought / kDaySeconds;
    if (days < 1 || days > 29) return 0;
    auto paid = TimeStamp::ReadLocal(paidUpTo, clock_);
    if (!paid) return 0;
    const Clock::TimePoint now = clock_.LocalNow();
    int posted = 0;
    Clock::TimePoint t = *paid;
    // Only whole days ahead of the paid-up-to time are paid, so a clock moved back pays nothing twice.
    while (Clock::WholeSeconds(now - t) / kDaySeconds > 0) {
        t += std::chrono::seconds(kDaySeconds);
        PostMail(texts_.Get(titleKey), Clock::Format(t, "MM-dd-yyyy"), texts_.Get(bodyKey), kGemCode, gems);
        // Moves on with each mail by exactly one day, so a later call neither repeats a day nor
        // loses the leftover hours.
        paidUpTo = TimeStamp::Encode({t, services::DateKind::Local}, clock_);
        ++posted;
    }
    return posted;
}

void MenuCalendar::SetExpGold() {
    auto endIfOver = [this](int& days, const std::string& start) {
        if (days < 1) return;
        auto elapsed = ElapsedSince(start);
        if (!elapsed) return;
        // Three bought days end once 259200 seconds have passed. An unreadable start returns
        // earlier and leaves the boost running.
        if (days * kDaySeconds - *elapsed <= 0) days = 0;
    };
    endIfOver(profile_._saveDayDoubleGold, profile_._saveTimeDoubleGold);
    endIfOver(profile_._saveDayDoubleExp, profile_._saveTimeDoubleExp);
}

void MenuCalendar::PostMail(const std::string& title, const std::string& date, const std::string& body,
                            int code, int count) {
    // The first argument is the list's size before the push, which is the position the mail then
    // takes.
    auto mail = std::make_shared<MailSystem>(static_cast<int>(mail_.listMail.size()), 0, title, date, body,
                                             std::vector<int>{code}, std::vector<int>{count}, 0);
    mail_.listMail.push_back(std::move(mail));
}

}  // namespace ravude::ui
