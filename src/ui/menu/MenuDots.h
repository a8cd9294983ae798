#pragma once
// MenuDots: the rules of the main menu's red dots, each a plain function of the profile, the record lists
// and the mail box. The screen component (SetPointRedMain) shows or hides its dots by these.
#include <array>
#include <string_view>
#include <vector>

#include "services/Clock.h"

class GameManager;
class DataController;
class MailBox;
struct DataMission;

namespace ravude::ui {

// Claimable missions: system missions whose current step's target is met, and today's unclaimed daily
// missions whose first step's target is met.
int CountClaimableMissions(const GameManager& profile, const DataController& data,
                           const std::vector<DataMission>& rows);
bool IsTodaysDailyMission(const GameManager& profile, int id);
bool TalentDot(const GameManager& profile);
// Some owned hero has unspent skill points.
bool HeroDot(const GameManager& profile, const DataController& data);
bool InventoryDot(const GameManager& profile, const DataController& data);
bool MailDot(const MailBox& mail);
bool LuckyWheelDot(const GameManager& profile);
// The seconds of play on the day at which each timed daily collect point opens.
inline constexpr std::array<int, 6> kDailyCollectThresholds = {300, 900, 1800, 3600, 5400, 7200};
// Some timed collect point is open and not collected, and its video can play (`videoReady`).
bool FreeGiftDot(const GameManager& profile, bool videoReady);
// Some tab of the daily-reward screen still offered has not been shown in this run. The seen flags are
// CheckClickPromo by promo id: 0 and 1 the calendar's own tabs, 2 to 10 the promotion panels' tabs, of
// which those of a one-time pack bought (the starter and double packs, the kamadier, shimon and azula
// packs) are removed and no longer count.
bool DailyRewardDot(const GameManager& profile);
bool PromoTabOffered(const GameManager& profile, int promoId);
// The production facilities, in the order of their rows: 0 gold, 1 energy, 2 soul, 3 small gem, 4 big gem
// mine. One can be collected once its period (4 hours for gold and energy, a day for the others) has
// passed since its stamp and, for the last three, while it has payouts left; a stamp ahead of now never
// counts. The one rule of the facilities' rows, the shop's mines tab and the menu's shop dot.
constexpr int kFacilities = 5;
bool FacilityReady(const GameManager& profile, const services::Clock& clock, int facility);
// Some production facility can be collected.
bool ShopDot(const GameManager& profile, const services::Clock& clock);
bool EventDot(const GameManager& profile);

struct ModeDots {
    bool arena = false, deadCity = false, chaosGate = false, goldDungeon = false, modesBoard = false;
};
ModeDots ModeDotsOf(const GameManager& profile);

}  // namespace ravude::ui
