/*
 * Pays calendar days, login-day boxes and login-track days, and records each payment in the
 * profile. A calendar collect finds its day by counting the collected marks, looks the reward up
 * in the table of the current cycle, marks the day and then pays by reward code. The boxes and the
 * login track keep their own flag lists, so neither affects which calendar day comes next. All of
 * them set the flag before they credit anything.
 */
#include "meta/events/DailyCalendar.h"

#include <algorithm>

#include "engine/Log.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/items/SetDataItemsInGame.h"
#include "game/profile/GameManager.h"

namespace events {

namespace {

// A day's state in the profile lists; 0 is a day not opened yet.
constexpr int kOpen = 1, kCollected = 2;
// The system mission that counts the calendar's collected days.
constexpr int kLoginMission = 37;
// What a login-day box pays: souls of this hero.
constexpr int kBoxHero = 1, kBoxSouls = 2;

// An index outside the list reads as 0, so a day the profile has no entry for counts as not open.
int At(const std::vector<int>& v, int i) {
    return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : 0;
}

}  // namespace

// clang-format off
const std::array<Reward, DailyCalendar::kDays> DailyCalendar::kFirstCycle = {{
    {1, 100}, {501, 1}, {1, 100}, {0, 2000}, {3, 1}, {2, 100}, {-1, 1},
    {1, 150}, {503, 1}, {1, 100}, {0, 3500}, {3, 1}, {2, 200}, {-1, 1},
    {1, 150}, {504, 1}, {1, 150}, {0, 5000}, {3, 2}, {2, 300}, {-1, 1},
    {1, 250}, {508, 1}, {1, 200}, {0, 7000}, {4, 1}, {2, 400}, {-1, 1},
    {1, 250}, {511, 1}, {1, 200}, {0, 10000}, {4, 2}, {2, 500}, {-1, 1}}};
// No code here is -1 or above 500, so the later cycle reaches neither the item branch nor the hero
// branch of the collect.
const std::array<Reward, DailyCalendar::kDays> DailyCalendar::kLaterCycle = {{
    {1, 20}, {0, 2500}, {1, 30}, {1, 50}, {100, 3}, {2, 50}, {1, 30},
    {1, 20}, {101, 3}, {3, 1}, {1, 30}, {103, 3}, {1, 50}, {0, 2500},
    {1, 20}, {0, 3000}, {1, 70}, {103, 3}, {1, 70}, {0, 2500}, {2, 50},
    {1, 100}, {2, 50}, {104, 3}, {0, 2500}, {1, 30}, {2, 50}, {4, 1},
    {1, 30}, {0, 5000}, {1, 100}, {2, 50}, {105, 3}, {1, 150}, {4, 1}}};
const std::array<Reward, LoginTrack::kDays> LoginTrack::kRewards = {{
    {0, 10000}, {5, 50}, {2, 300}, {6, 30}, {103, 20}, {1, 200}, {4, 1},
    {9, 100}, {104, 20}, {14, 20}, {3, 2}, {105, 20}, {1, 400}, {4, 2}}};
// clang-format on

DailyCalendar::Band DailyCalendar::BandOf(int day) {
    static constexpr std::array<Band, 5> kBands = {
        {{0, 0, 1000}, {7, 1, 1036}, {4, 2, 1040}, {3, 3, 1051}, {8, 4, 1055}}};
    // Day 20 falls in band 2 (20 / 7), which gives type 4, level 2. The clamp keeps a day outside
    // the calendar within the table.
    return kBands[static_cast<size_t>(std::clamp(day / 7, 0, 4))];
}

DailyCalendar::DailyCalendar(GameManager& gm, DataController& data, SetDataItemsInGame& roller)
    : gm_(gm), data_(data), roller_(roller) {}

Reward DailyCalendar::RewardOf(int countMonth, int day) {
    if (day < 0 || day >= kDays) return {};
    return (countMonth == 0 ? kFirstCycle : kLaterCycle)[static_cast<size_t>(day)];
}

const std::array<Reward, DailyCalendar::kDays>& DailyCalendar::Table() const {
    return gm_.countMonth == 0 ? kFirstCycle : kLaterCycle;
}

// The count serves as an index because days are collected strictly from the first on: with days 0
// to 2 collected it gives 3, the next to pay. Marking a day out of turn would break this.
int DailyCalendar::CollectDay() const {
    return static_cast<int>(
        std::count(gm_.BonusDailyRewards.begin(), gm_.BonusDailyRewards.end(), kCollected));
}

int DailyCalendar::OpenedDays() const {
    return static_cast<int>(std::count_if(gm_.BonusDailyRewards.begin(), gm_.BonusDailyRewards.end(),
                                          [](int s) { return s > 0; }));
}

// Once all 35 days are collected the index is 35, past the table, so the bound must hold before a
// reward is looked up.
bool DailyCalendar::CanCollect() const {
    const int day = CollectDay();
    return day < kDays && At(gm_.BonusDailyRewards, day) == kOpen;
}

// Level 0 is a hero not owned yet: the first copy sets level 1 and each further copy adds one
// soul. Paid twice, a locked hero ends at level 1 with one soul more.
void DailyCalendar::GiveHero(int hero, int times) {
    if (hero < 0 || static_cast<size_t>(hero) >= gm_.levelHero.size()) return;
    for (int k = 0; k < times; ++k) {
        if (gm_.levelHero[static_cast<size_t>(hero)] == 0) {
            gm_.levelHero[static_cast<size_t>(hero)] = 1;
        } else if (auto record = data_.GetHeroByID(hero)) {
            record->soul += 1;
        }
    }
}

std::optional<DailyCalendar::Grant> DailyCalendar::Collect(int times) {
    if (!CanCollect()) return std::nullopt;
    // Anything below 1 pays once.
    times = std::max(1, times);
    Grant grant;
    grant.day = CollectDay();
    const Reward day = Table()[static_cast<size_t>(grant.day)];
    grant.reward = {day.code, day.count * times};
    // The day is marked first, so nothing can pay it a second time.
    gm_.BonusDailyRewards[static_cast<size_t>(grant.day)] = kCollected;
    if (day.code == kRandomItem) {
        const Band band = BandOf(grant.day);
        // Counts the items really made, so the grant reports what was handed over even when the
        // loop stops early.
        grant.reward.count = 0;
        for (int k = 0; k < times; ++k) {
            auto entry = data_.GetInfoItemBytype(band.itemType, band.levelId, 2, 0);
            if (!entry) {
                engine::Log::Warning("daily rewards: no catalogue item of type {} level {}", band.itemType,
                                     band.levelId);
                break;
            }
            if (auto item = roller_.CreateItem(entry)) {
                grant.items.push_back(item);
                ++grant.reward.count;
            }
        }
    } else if (day.code > kHeroBase) {
        // Code 501 is hero 1. The test is strictly above the base, so 500 itself pays nothing.
        GiveHero(day.code - kHeroBase, times);
    } else if ((day.code >= 0 && day.code <= 4) || (day.code >= 100 && day.code <= 105)) {
        gm_.CheckTypeReWard(day.code, grant.reward.count);
        // Codes 0, 1 and 2 raise mission events 51, 52 and 53. These are reward codes, not cup
        // types: there it is type 3 that raises 53.
        if (day.code <= 2) EventManager::TriggerEvent("MissionSystem", 51 + day.code, grant.reward.count);
    } else {
        grant.reward.count = 0;
    }
    // Runs after the day is marked, so that day is counted. Progress is only ever raised; when a
    // new cycle starts with fewer collected days, the higher figure stays.
    if (auto mission = data_.GetMissionMainByID(kLoginMission)) {
        const auto collected = static_cast<float>(CollectDay());
        if (mission->progress < collected) mission->progress = collected;
    }
    return grant;
}

std::vector<int> DailyCalendar::GiveLoginBoxes() {
    std::vector<int> given;
    // One box for every two login days, up to five: 7 login days reach boxes 0 to 2.
    const int reached = std::min(kLoginBoxes, gm_._saveLoginEvent / 2);
    // A shorter list is filled up with 0, not given, before it is indexed below.
    if (gm_.BonusEvent.size() < static_cast<size_t>(kLoginBoxes)) gm_.BonusEvent.resize(kLoginBoxes, 0);
    for (int i = 0; i < reached; ++i) {
        if (gm_.BonusEvent[static_cast<size_t>(i)] != 0) continue;
        gm_.BonusEvent[static_cast<size_t>(i)] = 1;
        if (auto hero = data_.GetHeroByID(kBoxHero)) hero->soul += kBoxSouls;
        given.push_back(i);
    }
    return given;
}

bool LoginTrack::Collect(GameManager& gm, int id) {
    // An open state also proves that the profile's list holds this index, so the write below stays
    // in range.
    if (id < 0 || id >= kDays || At(gm.BonusLoginEvent, id) != kOpen) return false;
    gm.BonusLoginEvent[static_cast<size_t>(id)] = kCollected;
    Credit(gm, {kRewards[static_cast<size_t>(id)]}, "LoginEvent");
    return true;
}

}  // namespace events
