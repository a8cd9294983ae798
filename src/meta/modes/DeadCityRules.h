#pragma once
// The dead city's rules as plain functions: the weekday's material (Sunday all three), the count a try
// pays by difficulty and outcome, the lobby's preview and the result's credit. The weekday of the credit
// is the one when the result shows, read from the clock the caller hands in.
#include <vector>

class GameManager;

namespace services {
class Clock;
}

namespace dead_city {

// A weekday's row: all three materials on Sunday (total 3), else one (idmaterial); the highlighted
// weekday button (0 Monday ... 5 Saturday, 6 Sunday).
struct Day {
    int total = 1;
    int idmaterial = 0;
    int idDay = 0;
};
// weekday 0 Sunday to 6 Saturday; any other value reads as Sunday's neighbour Monday.
Day DayOf(int weekday);
// Today's weekday on the device clock, 0 Sunday to 6 Saturday.
int Today(const services::Clock& clock);

// What one material pays at a difficulty: a win 4 (Normal), 7 (Hard), 5 (Hell); a defeat 1. 0 for any
// other difficulty.
int Amount(int difficulty, bool win);
// The reward code of slot k (0 to 2) at a difficulty: 100 + k, or 103 + k on Hell.
int MaterialCode(int difficulty, int slot);

struct Slot {
    int slot = 0;
    int code = 0;
    int count = 0;
};
// The slots a weekday pays at a difficulty on a win: the lobby's preview.
std::vector<Slot> Preview(int weekday, int difficulty);
// A try ended: the slots of the weekday credited with the outcome's amount (Hell also adds each to the
// ingot event's progress). Gives the slots credited; none for an unknown difficulty.
std::vector<Slot> Credit(GameManager& profile, int weekday, int difficulty, bool win);

}  // namespace dead_city
