/*
 * Turns a weekday, a difficulty and an outcome into a list of material slots. Preview and Credit
 * build that list with the same helper, so for the same weekday and difficulty the lobby shows
 * what a win credits.
 */
#include "meta/modes/DeadCityRules.h"

#include "game/profile/GameManager.h"
#include "services/Clock.h"

namespace dead_city {

namespace {

std::vector<Slot> Slots(int weekday, int difficulty, bool win) {
    const int amount = Amount(difficulty, win);
    if (amount <= 0) return {};
    const Day day = DayOf(weekday);
    std::vector<Slot> slots;
    for (int k = 0; k < 3; ++k)
        if (day.total == 3 || k == day.idmaterial) slots.push_back({k, MaterialCode(difficulty, k), amount});
    return slots;
}

}  // namespace

Day DayOf(int weekday) {
    if (weekday == 0) return {3, 0, 6};
    // Folding stray values to Monday keeps the remainder and the button index below from going
    // negative.
    if (weekday < 1 || weekday > 6) weekday = 1;
    // The materials repeat every three days: Friday (5) gives material 1 and button 4, the same
    // material as Tuesday.
    return {1, (weekday - 1) % 3, weekday - 1};
}

int Today(const services::Clock& clock) {
    return services::Clock::ToCivil(clock.LocalNow()).dayOfWeek;
}

int Amount(int difficulty, bool win) {
    switch (difficulty) {
        case 0:
            return win ? 4 : 1;
        case 1:
            return win ? 7 : 1;
        case 2:
            return win ? 5 : 1;
        default:
            return 0;
    }
}

int MaterialCode(int difficulty, int slot) {
    return (difficulty == 2 ? 103 : 100) + slot;
}

std::vector<Slot> Preview(int weekday, int difficulty) {
    return Slots(weekday, difficulty, true);
}

std::vector<Slot> Credit(GameManager& p, int weekday, int difficulty, bool win) {
    std::vector<Slot> slots = Slots(weekday, difficulty, win);
    for (const Slot& s : slots) {
        // Codes 100 to 105 become indexes 0 to 5, and the size check keeps a shorter list from
        // being written past its end.
        const auto index = static_cast<size_t>(s.code - 100);
        if (index < p.MaterialUpgrade.size()) p.MaterialUpgrade[index] += s.count;
        // Counted per slot, so a Hell win on Sunday adds 3 times 5, that is 15.
        if (difficulty == 2) p.progressCollectIngotEvent += s.count;
    }
    return slots;
}

}  // namespace dead_city
