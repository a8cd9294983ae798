/*
 * Works out which boss is open, whether a fight may start and what it pays, from the arguments and
 * the profile alone. StartRefusal is the one gate: the lobby calls it for the message, and Start
 * calls it again before changing anything. Nothing here remembers that a fight was paid, so the
 * caller must call PayFight once per fight.
 */
#include "online/ranked/WorldBossRules.h"

#include <fmt/format.h>

#include <cmath>

#include "game/profile/GameManager.h"

namespace world_boss {

Day DayOf(int dayOfWeek) {
    // Indexed from Sunday, while idDay counts from Monday: weekday 0 gives day 6, weekday 1 gives
    // day 0. A weekday out of range is taken as Monday.
    static constexpr std::array<Day, 7> kDays = {{{6, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 1}, {5, 2}}};
    return dayOfWeek >= 0 && dayOfWeek < 7 ? kDays[static_cast<std::size_t>(dayOfWeek)] : kDays[1];
}

bool FoughtToday(int boss, int idDay) {
    return boss >= 0 && boss < kBosses && (idDay == boss || idDay == boss + 3 || idDay == 6);
}

bool Alive(const ranked::DataBoss& boss) {
    return boss.currentHP > 0;
}

double HealthFill(const ranked::DataBoss& boss) {
    // Also keeps the division below off a zero maximum. A living boss at 0.3% still rounds to an
    // empty bar, which is why the start asks Alive and not this figure.
    if (!Alive(boss) || !(boss.maxHP > 0)) return 0;
    // std::nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(boss.currentHP / boss.maxHP * 100) / 100;
}

std::string PercentText(double fill) {
    // Seven significant digits hide the binary remainder: 0.29 * 100 is slightly under 29 and
    // still prints "29%".
    return fmt::format("{:.7g}%", fill * 100);
}

double SeasonFill(int timeStartSeason, int timeEndSeason) {
    // Widened before adding, so two large ints cannot overflow.
    const double length = static_cast<double>(timeStartSeason) + timeEndSeason;
    return length > 0 ? timeEndSeason / length : 0;
}

SeasonLeft SeasonTime(int timeEndSeason) {
    // The figure is in minutes: 1501 gives 1 day, 1 hour and 1 minute. A season already over gives
    // zeros.
    const int t = std::max(timeEndSeason, 0);
    const int days = t / 1440;
    const int hours = (t - days * 1440) / 60;
    return {days, hours, t - days * 1440 - hours * 60};
}

std::string StartRefusal(const GameManager& gm, int boss, const ranked::ServerWorldBoss& config) {
    const bool known = boss >= 0 && boss < kBosses;
    // The range is tested before the list is indexed; an unknown boss is refused as a missing key.
    if (!known || static_cast<std::size_t>(boss) >= gm.key_worldBoss.size() ||
        gm.key_worldBoss[static_cast<std::size_t>(boss)] < 1)
        return "UIText/txt_dialog_noti_notEnoughChaoKey";
    if (gm.idHrOtherMode < 0 || !FreeFor(gm.idHrOtherMode, boss)) return "Notification/DontHaveVorrinBattle";
    if (static_cast<std::size_t>(boss) >= config.dataBoss.size() ||
        !Alive(config.dataBoss[static_cast<std::size_t>(boss)]))
        return "Notification/bossDead";
    return {};
}

bool Start(GameManager& gm, int boss, const ranked::ServerWorldBoss& config) {
    if (!StartRefusal(gm, boss, config).empty()) return false;
    // The check above proved the index valid and the count at least 1, so it cannot fall below 0.
    --gm.key_worldBoss[static_cast<std::size_t>(boss)];
    gm.idWorldBoss = boss;
    gm.indexLoading = 7;
    return true;
}

int MedalOf(int hero) {
    return hero >= 0 && static_cast<std::size_t>(hero) < GameManager::idMedalRavude.size()
               ? GameManager::idMedalRavude[static_cast<std::size_t>(hero)]
               : -1;
}

bool FreeFor(int hero, int boss) {
    // A hero outside the table has medal -1 and so fits none of the bosses 0 to 2.
    return MedalOf(hero) == boss;
}

bool ClearStaleChoice(GameManager& gm, int boss) {
    if (gm.idHrOtherMode < 0 || FreeFor(gm.idHrOtherMode, boss)) return false;
    gm.idHrOtherMode = -1;
    return true;
}

std::string FightTime(int secondsLeft) {
    // With 90 seconds left, 210 were fought: "03:30". The clamp turns a negative clock into
    // "05:00" and one above 300 into "00:00".
    const int fought = std::clamp(kFightSeconds - secondsLeft, 0, kFightSeconds);
    return fmt::format("{:02}:{:02}", (fought / 60) % 60, fought % 60);
}

Reward RewardOf(int boss) {
    switch (boss) {
        case 0:
            return {800, "x800"};
        case 1:
            return {25, "x25"};
        case 2:
            return {100, "x100"};
        default:
            return {};
    }
}

Reward PayFight(GameManager& gm, int boss) {
    const Reward reward = RewardOf(boss);
    // Leaves before the pearls for an unknown boss, and lets the default case below stand for boss
    // 2 alone.
    if (reward.amount == 0) return reward;
    switch (boss) {
        case 0:
            gm.totalCoin += reward.amount;
            GameManager::LogEarnCurrency("ClearWorldBoss", "Coin", reward.amount);
            break;
        case 1:
            gm.totalAncientToken += reward.amount;
            break;
        default:
            gm.totalStone += reward.amount;
            GameManager::LogEarnCurrency("ClearWorldBoss", "Stone", reward.amount);
            break;
    }
    gm.totalBlackPearl += 5;
    return reward;
}

}  // namespace world_boss
