// Hero energy: catch-up from the stored stamp, the on-screen countdown, the refill bottles, and the
// stamp that never moves back when the device clock does.
#include <gtest/gtest.h>

#include <chrono>

#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "meta/HeroFixture.h"
#include "meta/campaign/HeroEnergy.h"
#include "services/Clock.h"
#include "services/TimeStamp.h"

using namespace std::chrono_literals;
using services::Clock;
using services::TimeStamp;

namespace {

// Checks how elapsed time becomes hero energy, at one point per 300 seconds. The fixture pins a
// fake local clock to t0 and stores that same moment as the profile's stamp; its tests then run a
// catch-up or a countdown tick, often after moving the clock with At, and read back energy and
// stamp. Profile and hero stats are shared singletons, so SetUp writes its values after the base
// fixture's. The countdown and bottle tests at the end depend on their arguments alone and need no
// fixture.
class EnergyClock : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        clock.SetUtcOffset(std::chrono::seconds(2 * 3600));
        t0 = *Clock::FromCivil(2026, 3, 14, 9, 26, 53);
        clock.SetFixedLocalNow(t0);
        // Encoding takes the clock, so its offset and time are set before the stamp is written.
        GameManager::Get()._saveTime = Stamp(t0);
        // Heroes 0 to 3 at level 1 with a maximum of 23.5 (23 whole); hero 3 is not owned.
        for (auto& stat : DataController::Get().ListHeroStat) {
            stat->curEnergy = 23.5f;
            stat->iEnergy = 0.5f;
        }
        GameManager::Get().levelHero[3] = 0;
    }
    std::string Stamp(Clock::TimePoint local) const {
        return TimeStamp::Encode({local, services::DateKind::Local}, clock);
    }
    Clock::TimePoint StampTime() const { return *TimeStamp::ReadLocal(GameManager::Get()._saveTime, clock); }
    // Counts from t0, not from the current stamp: once a credit has moved the stamp to t0 + 10min,
    // At(15min) is one period later, not three.
    void At(Clock::Duration sinceStamp) { clock.SetFixedLocalNow(t0 + sinceStamp); }

    Clock clock;
    Clock::TimePoint t0;
};

}  // namespace

// 17min 30s is 1050 s: three periods of 300 and 150 s over, leaving 150 s to the next point. On an
// exact boundary such as 10min the countdown is a full 300, not 0.
TEST_F(EnergyClock, CatchUpCountsWholePeriodsAndKeepsTheRemainder) {
    struct Case {
        Clock::Duration since;
        int64_t periods;
        int secondsLeft;
    } cases[] = {
        {17min + 30s, 3, 150}, {24h + 4min, 288, 60}, {10min, 2, 300}, {4min + 59s, 0, 1}, {0s, 0, 300},
    };
    for (const Case& c : cases) {
        At(c.since);
        const hero_energy::CatchUp up = hero_energy::Elapsed(GameManager::Get()._saveTime, clock);
        EXPECT_EQ(up.periods, c.periods);
        EXPECT_EQ(up.secondsLeft, c.secondsLeft);
        // The stamp advances by whole periods rather than to the present, so seconds already
        // waited still count towards the next point.
        EXPECT_EQ(*TimeStamp::ReadLocal(up.stamp, clock), t0 + std::chrono::seconds(c.periods * 300));
    }
}

TEST_F(EnergyClock, CreditFillsOwnedHeroesUpToTheWholeMaximum) {
    Info(0).energy = 5;
    Info(1).energy = 22;
    Info(2).energy = -4;
    Info(3).energy = -1;  // not owned
    At(17min + 30s);
    EXPECT_EQ(hero_energy::CatchUpProfile(clock), 150);
    EXPECT_FLOAT_EQ(Info(0).energy, 8);
    EXPECT_FLOAT_EQ(Info(1).energy, 23);  // 25 cut to int(23.5)
    EXPECT_FLOAT_EQ(Info(2).energy, 3);   // raised to 0 first
    EXPECT_FLOAT_EQ(Info(3).energy, 0);   // raised to 0 but gains nothing
    EXPECT_EQ(StampTime(), t0 + 15min);
}

TEST_F(EnergyClock, SettingTheClockBackAndForthNeverPaysTwice) {
    Info(0).energy = 0;
    At(10min);
    hero_energy::CatchUpProfile(clock);
    EXPECT_FLOAT_EQ(Info(0).energy, 2);

    At(-50min);  // the device clock goes back an hour
    // A stamp in the future credits nothing and gives a full countdown. Were it pulled back to t0
    // - 50min, returning to t0 + 10min would pay for 12 periods.
    EXPECT_EQ(hero_energy::CatchUpProfile(clock), 300);
    EXPECT_FLOAT_EQ(Info(0).energy, 2);
    EXPECT_EQ(StampTime(), t0 + 10min);  // the stamp stays where it was

    At(10min);  // and forward again: no period has passed since the last credit
    hero_energy::CatchUpProfile(clock);
    EXPECT_FLOAT_EQ(Info(0).energy, 2);
    At(15min);
    hero_energy::CatchUpProfile(clock);
    EXPECT_FLOAT_EQ(Info(0).energy, 3);
}

TEST_F(EnergyClock, UnreadableStampStartsCountingNowAndTutorialSkipsTheCatchUp) {
    GameManager::Get()._saveTime = "not a date";
    At(3h);
    EXPECT_EQ(hero_energy::CatchUpProfile(clock), 300);
    EXPECT_FLOAT_EQ(Info(0).energy, 0);
    EXPECT_EQ(StampTime(), t0 + 3h);

    // At this tutorial step the call neither credits nor moves the stamp, although two hours, or
    // 24 periods, have passed since it.
    GameManager::Get().Tutorial = 5;
    At(5h);
    EXPECT_EQ(hero_energy::CatchUpProfile(clock), hero_energy::kWindowStartCountdown);
    EXPECT_FLOAT_EQ(Info(0).energy, 0);
    EXPECT_EQ(StampTime(), t0 + 3h);
}

TEST_F(EnergyClock, CountdownCreditsOnePointWhenItRunsOut) {
    Info(0).energy = 0;
    EXPECT_EQ(hero_energy::CountdownTickProfile(2, clock), 1);
    EXPECT_FLOAT_EQ(Info(0).energy, 0);
    // The clock still stands at t0, so the stamp ends one period ahead of it; without that move a
    // later catch-up would pay for the same five minutes again.
    EXPECT_EQ(hero_energy::CountdownTickProfile(1, clock), 300);
    EXPECT_FLOAT_EQ(Info(0).energy, 1);
    EXPECT_EQ(StampTime(), t0 + 5min);
}

TEST(EnergyCountdown, TicksTextAndFill) {
    struct Case {
        int before, after;
        bool credit;
        const char* text;
    } cases[] = {{150, 149, false, "2:29"}, {300, 299, false, "4:59"}, {246, 245, false, "4:05"},
                 {60, 59, false, "0:59"},   {1, 300, true, "5:00"},    {-3, 300, true, "5:00"}};
    // A count of 1 or less wraps to 300 and credits one point, so 0:00 is not shown.
    for (const Case& c : cases) {
        const hero_energy::Tick t = hero_energy::CountdownTick(c.before);
        EXPECT_EQ(t.secondsLeft, c.after) << c.before;
        EXPECT_EQ(t.credit, c.credit) << c.before;
        EXPECT_EQ(hero_energy::CountdownText(t.secondsLeft), c.text) << c.before;
    }
    EXPECT_FLOAT_EQ(hero_energy::CountdownFill(300), 0);
    EXPECT_FLOAT_EQ(hero_energy::CountdownFill(150), 0.5f);
    EXPECT_FLOAT_EQ(hero_energy::CountdownFill(0), 1);
}

TEST(EnergyBottles, NeededAndRefilled) {
    struct Need {
        float max, energy;
        int bottles;
    } needs[] = {{23.5f, 3, 7},  {11, 5, 2},  {19, 4, 5}, {19, 16.5f, 1},
                 {19, 18.5f, 0}, {19, 19, 0}, {19, 25, 0}};
    // A bottle gives 3 points and the missing energy is cut to a whole number first: 19 - 16.5 =
    // 2.5 becomes 2 and takes one bottle, while 0.5 becomes 0 and takes none.
    for (const Need& n : needs)
        EXPECT_EQ(hero_energy::BottlesNeeded(n.max, n.energy), n.bottles) << n.max << "/" << n.energy;

    struct Fill {
        float energy, max;
        int bottles;
        float after;
    } fills[] = {{4, 19, 5, 19}, {4, 19, 2, 10}, {17, 19, 1, 19}, {3.5f, 23.5f, 1, 6}, {4, 19, 0, 4}};
    // The sum is cut to a whole number even below the maximum: 3.5 + 3 = 6.5 gives 6.
    for (const Fill& f : fills)
        EXPECT_FLOAT_EQ(hero_energy::Refill(f.energy, f.max, f.bottles), f.after) << f.energy;

    EXPECT_EQ(hero_energy::MaxEnergy(23.5f, 0.5f, 1), 23);
    // Level 1 adds no growth, so level 4 adds three steps: 10 + 3 * 0.5 = 11.5, cut to 11.
    EXPECT_EQ(hero_energy::MaxEnergy(10, 0.5f, 4), 11);
}
