#pragma once
// Hero energy: every owned hero regains 1 energy per whole 5 minutes up to its maximum, counted from the
// profile's stamp _saveTime. The stage window catches up on every enable and then counts down on
// screen; the refill dialog turns bottles into 3 energy each. Plain functions over the profile with the
// clock passed in.
//
// The stamp only ever moves forward, by whole periods: a clock set back before it credits nothing and
// leaves it where it is, so setting the clock back and forth again never pays the same periods twice.
#include <cstdint>
#include <string>

namespace services {
class Clock;
}

namespace hero_energy {

inline constexpr int kPeriodSeconds = 300;
inline constexpr int kEnergyPerBottle = 3;
// The countdown a stage window starts with before any catch-up (the tutorial's).
inline constexpr int kWindowStartCountdown = 180;

struct CatchUp {
    int64_t periods = 0;               // whole periods credited (0 when none has passed)
    int secondsLeft = kPeriodSeconds;  // of the period under way, 1 to 300
    std::string stamp;                 // the stamp after the credit
};
// The periods that passed since the stamp and the stamp moved on by them. An empty or unreadable stamp
// starts counting now: nothing is credited and the stamp becomes the current time.
CatchUp Elapsed(const std::string& stamp, const services::Clock& clock);

// Credits n periods to every owned hero, each up to its maximum; a negative energy of any hero is first
// raised to 0. n of 0 or less credits nothing.
void Credit(int64_t periods);

// Catch-up as the stage window does it when enabled: moves _saveTime, credits, and gives the countdown's
// seconds. Skipped (180 s, nothing credited) while the tutorial is below step 6.
int CatchUpProfile(const services::Clock& clock);

// One countdown second: the seconds left after it, and whether a point came due (the countdown then
// starts again at 300). CountdownTickProfile also credits that point and moves the stamp 5 minutes.
struct Tick {
    int secondsLeft = kPeriodSeconds;
    bool credit = false;
};
Tick CountdownTick(int secondsLeft);
int CountdownTickProfile(int secondsLeft, const services::Clock& clock);
// "m:ss" of the countdown, and its fill (0 at 300 s, 1 at 0 s).
std::string CountdownText(int secondsLeft);
float CountdownFill(int secondsLeft);

// A hero's energy maximum: the whole part of curEnergy + iEnergy × (level − 1).
int MaxEnergy(float curEnergy, float iEnergy, int level);
// The bottles that fill a hero: the whole energy missing, divided by 3, rounded up.
int BottlesNeeded(float maxEnergy, float energy);
// The energy after refilling with bottles: the whole part of energy + 3 per bottle, at most the whole
// part of the maximum.
float Refill(float energy, float maxEnergy, int bottles);

}  // namespace hero_energy
