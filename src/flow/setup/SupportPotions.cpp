/*
 * Keeps marks and counts in two profile lists indexed by potion kind, where a mark of -1 means
 * unmarked. Toggle edits the marks before a battle, and TakeForBattle turns them into payments and
 * a result.
 */
#include "flow/setup/SupportPotions.h"

#include <algorithm>

#include "game/profile/GameManager.h"

namespace support_potions {

namespace {

bool InTable(int k) {
    return k >= 0 && k < kKinds;
}

}  // namespace

bool Marked(const GameManager& p, int k) {
    return InTable(k) && static_cast<size_t>(k) < p.idPotionSupport.size() &&
           p.idPotionSupport[static_cast<size_t>(k)] != -1;
}

// A kind outside the table or past the end of the list counts as zero potions.
int Held(const GameManager& p, int k) {
    return InTable(k) && static_cast<size_t>(k) < p.numberPotionSupport.size()
               ? p.numberPotionSupport[static_cast<size_t>(k)]
               : 0;
}

bool Toggle(GameManager& p, int k) {
    if (!InTable(k) || static_cast<size_t>(k) >= p.idPotionSupport.size()) return false;
    int& mark = p.idPotionSupport[static_cast<size_t>(k)];
    if (mark != -1) {
        mark = -1;
        return true;
    }
    // Only marking needs a potion; unmarking above works even at a count of zero.
    if (Held(p, k) < 1) return false;
    mark = 1;
    return true;
}

// With kinds 0 and 3 marked and counts of 2 and 0, kind 0 drops to 1 and is taken, while kind 3
// only loses its mark.
Taken TakeForBattle(GameManager& p) {
    Taken taken{};
    for (int k = 0; k < kKinds; ++k) {
        if (!Marked(p, k)) continue;
        p.idPotionSupport[static_cast<size_t>(k)] = -1;
        if (Held(p, k) < 1) continue;
        p.numberPotionSupport[static_cast<size_t>(k)] -= 1;
        taken[static_cast<size_t>(k)] = true;
    }
    // Also resets entries beyond kKinds, which the loop never visits.
    std::fill(p.idPotionSupport.begin(), p.idPotionSupport.end(), -1);
    return taken;
}

std::string CountText(const GameManager& p, int k) {
    return "x" + std::to_string(Held(p, k));
}

std::string TitleKey(int k) {
    return InTable(k) ? std::string("UIText/txt_") + kTitleWord[static_cast<size_t>(k)] : std::string();
}

}  // namespace support_potions
