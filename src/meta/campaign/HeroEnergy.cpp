/*
 * Turns the time since the saved stamp into energy for the heroes. Elapsed does the arithmetic,
 * Credit writes to the hero list, and the two Profile functions join them to the saved stamp.
 * Stamp and credit move together; changing one alone would pay a period twice or lose it.
 */
#include "meta/campaign/HeroEnergy.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "services/Clock.h"
#include "services/TimeStamp.h"

namespace hero_energy {

namespace {

std::string LocalText(services::Clock::TimePoint local, const services::Clock& clock) {
    return services::TimeStamp::Encode({local, services::DateKind::Local}, clock);
}

// The stamp moved forward by whole periods; an unreadable stamp restarts at now.
std::string Moved(const std::string& stamp, int64_t periods, const services::Clock& clock) {
    auto t0 = services::TimeStamp::ReadLocal(stamp, clock);
    if (!t0) return services::TimeStamp::NowText(clock);
    if (periods <= 0) return stamp;
    return LocalText(*t0 + std::chrono::seconds(periods * kPeriodSeconds), clock);
}

// An id outside the list counts as level 0, which Credit treats as not owned.
int LevelOf(int idHr) {
    const auto& levels = GameManager::Get().levelHero;
    if (idHr < 0 || static_cast<size_t>(idHr) >= levels.size()) return 0;
    return levels[static_cast<size_t>(idHr)];
}

}  // namespace

CatchUp Elapsed(const std::string& stamp, const services::Clock& clock) {
    CatchUp c;
    auto t0 = services::TimeStamp::ReadLocal(stamp, clock);
    if (!t0) {
        c.stamp = services::TimeStamp::NowText(clock);
        return c;
    }
    const int64_t seconds = services::Clock::WholeSeconds(clock.LocalNow() - *t0);
    // The clock is behind the stamp: the stamp is kept and the countdown shows a full period.
    if (seconds < 0) {
        c.stamp = stamp;
        return c;
    }
    // After 730 seconds, 2 periods are credited, the stamp moves 600 seconds and 170 remain. The
    // 130 seconds already waited survive because the stamp does not jump to now.
    c.periods = seconds / kPeriodSeconds;
    c.secondsLeft = kPeriodSeconds - static_cast<int>(seconds % kPeriodSeconds);
    c.stamp = Moved(stamp, c.periods, clock);
    return c;
}

void Credit(int64_t periods) {
    for (const auto& info : DataController::Get().ListHeroInfo) {
        if (!info) continue;
        // Comes before the level and period checks, so it also repairs heroes not owned and calls
        // with no periods.
        if (info->energy < 0) info->energy = 0;
        const int level = LevelOf(info->id);
        if (periods <= 0 || level <= 0) continue;
        auto stat = DataController::Get().GetStatHeroByID(info->id);
        if (!stat) continue;
        const float max = static_cast<float>(MaxEnergy(stat->curEnergy, stat->iEnergy, level));
        const double grown = static_cast<double>(info->energy) + static_cast<double>(periods);
        // Energy already above the maximum is brought down to it here.
        info->energy = grown > max ? max : static_cast<float>(grown);
    }
}

// During the early tutorial the stamp is left alone too, not just the energy.
int CatchUpProfile(const services::Clock& clock) {
    GameManager& gm = GameManager::Get();
    if (gm.Tutorial < 6) return kWindowStartCountdown;
    const CatchUp c = Elapsed(gm._saveTime, clock);
    gm._saveTime = c.stamp;
    Credit(c.periods);
    return c.secondsLeft;
}

// From 1 the count reaches 0, which is replaced by 300 with credit set, so 0 is never returned.
Tick CountdownTick(int secondsLeft) {
    Tick t{secondsLeft - 1, false};
    if (t.secondsLeft <= 0) {
        t.secondsLeft = kPeriodSeconds;
        t.credit = true;
    }
    return t;
}

int CountdownTickProfile(int secondsLeft, const services::Clock& clock) {
    const Tick t = CountdownTick(secondsLeft);
    if (t.credit) {
        GameManager& gm = GameManager::Get();
        // Moves by one period, not to now, so the next catch-up does not pay this point again.
        gm._saveTime = Moved(gm._saveTime, 1, clock);
        Credit(1);
    }
    return t.secondsLeft;
}

std::string CountdownText(int secondsLeft) {
    const int s = std::max(secondsLeft, 0);
    const int sec = s % 60;
    return std::to_string(s / 60) + ":" + (sec < 10 ? "0" : "") + std::to_string(sec);
}

float CountdownFill(int secondsLeft) {
    return static_cast<float>(kPeriodSeconds - secondsLeft) / static_cast<float>(kPeriodSeconds);
}

// Level 1 gives curEnergy alone; 10 with 0.5 a level gives 11 at level 4, cut from 11.5.
int MaxEnergy(float curEnergy, float iEnergy, int level) {
    return static_cast<int>(std::trunc(curEnergy + iEnergy * static_cast<float>(level - 1)));
}

// Missing 7 takes 3 bottles, while missing 0.5 counts as full and takes none.
int BottlesNeeded(float maxEnergy, float energy) {
    const int deficit = static_cast<int>(std::trunc(maxEnergy - energy));
    if (deficit <= 0) return 0;
    return deficit / kEnergyPerBottle + (deficit % kEnergyPerBottle > 0 ? 1 : 0);
}

// Two bottles on 8 make 14, cut to 12 if that is the maximum. A negative bottle count adds
// nothing.
float Refill(float energy, float maxEnergy, int bottles) {
    const float filled = std::trunc(energy + static_cast<float>(kEnergyPerBottle * std::max(bottles, 0)));
    const float cap = std::trunc(maxEnergy);
    return filled > cap ? cap : filled;
}

}  // namespace hero_energy
