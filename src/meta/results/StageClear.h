#pragma once
// The rules of a won campaign stage as plain functions over the profile: the stars of a clear, the best
// stars and the unlock, the stage reward with its repeat decay, the pet and double-gold coin bonuses, the
// team experience of the clear and the team level-ups with their mails and talent points. The win screen
// and the raid result call them and only draw what they return.
#include <array>
#include <optional>
#include <string_view>

#include "game/data/BonusInfo.h"

class GameManager;
class MailBox;
class StageInfo;
namespace services {
class Clock;
class Localization;
}  // namespace services

namespace stageclear {

inline constexpr int kLastStage = 83;
inline constexpr int kMaxStars = 5;
// The pet whose bonus is 30 % of the coins picked up in the battle.
inline constexpr int kCoinPet = 5;
// Team experience per energy point, by map (stage / 12).
inline constexpr std::array<float, 7> expTeamFollowEnergy = {1.5f, 1.7f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f};
// What one team level-up mails: 20 gems and 30 soul stones.
inline constexpr int kLevelUpGems = 20;
inline constexpr int kLevelUpSouls = 30;

// ---------------------------------------------------------------- stars
// Two for the win and one per completed mission (2 to 5); a clear at tutorial step 1 always counts 5.
int Stars(const std::array<int, 3>& isCompleteMission, int tutorial);

// ---------------------------------------------------------------- stage reward
// Entry bonus[stars - 1] of a stage's reward text {"bonus":[...]}; none when the text is not valid or has
// no entry for that star count.
std::optional<BonusInfo> StageReward(std::string_view bonusText, int stars);

// The difficulty's clear counter of a stage (countBonusStageEasy, ...Hard, ...Hell); null for another
// difficulty or a stage outside 0 to 83.
int* ClearCounter(GameManager& gm, int difficulty, int stage);

// The repeat decay of a win: while the counter is below 5 the reward is paid 1x, 1.2x or 1.4x (normal, hard,
// hell) and the counter grows, after that 0.5x, 0.6x or 0.7x. Integer arithmetic, truncated. A null
// counter or another difficulty leaves the reward as it is.
BonusInfo RepeatDecay(int difficulty, BonusInfo reward, int* clearCounter);

// The difficulty's scaling without any decay (the raid's): 1x, 6/5 or 7/5.
BonusInfo DifficultyScale(int difficulty, BonusInfo reward);

// ---------------------------------------------------------------- coins
// 30 % of the coins picked up (truncated) with the coin pet equipped, else 0.
int PetBonus(int idPet, int coinsPickedUp);

// The coins of a win: what is credited now and what the two coin texts show. The picked-up coins were
// credited by the battle itself; on a double-gold day the stage coins are credited twice and half of the
// picked-up coins is shown in each text.
struct WinCoins {
    int stage = 0;        // the stage reward after the decay
    int pet = 0;          // pet bonus
    int doubleGold = 0;   // the second payment of the stage coins on a double-gold day
    int pickupShown = 0;  // the share of the picked-up coins each text adds
    bool doubleDay = false;

    int Credited() const { return pet + doubleGold + stage; }
    int CoinText() const { return pet + pickupShown + stage; }
    int DoubleText() const { return stage + pickupShown; }
};
WinCoins Coins(int stageCoins, int coinStage, int idPet, int daysDoubleGold);

// ---------------------------------------------------------------- team experience
// The team experience of a clear: the map's factor times the stage's energy cost, rounded to the nearest
// whole number with halves to the even one.
int TeamExp(int stage, int energy);

// The experience team level L needs to reach L + 1 (levels below 1 read as 1, above the cap as the cap).
int TeamNeed(int levelTeam);
bool TeamAtCap(int levelTeam);

// One step of the team level check after experience was added.
enum class TeamStep {
    AtCap,    // the cap: no level, experience set to 0
    LevelUp,  // the need was taken from the experience; TeamLevelUp follows
    Stays     // not enough for the next level
};
TeamStep CheckTeamLevel(GameManager& gm);

// The level-up itself: one level, one talent point, and the device mail with 20 gems and 30 soul stones
// (paid when claimed). Gives the new level.
int TeamLevelUp(GameManager& gm, MailBox& mail, const services::Localization& texts,
                const services::Clock& clock);

// Adds experience and applies every level-up at once. Gives the number of levels gained.
int AddTeamExp(GameManager& gm, MailBox& mail, const services::Localization& texts,
               const services::Clock& clock, int exp);

// ---------------------------------------------------------------- after the stars
// The map tutorial takes the win screen's turn: the newest stage was the last of a map whose map is the
// newest unlocked one, or the newest stage was 17.
bool MapTutorialTurn(int currentKeyStageEasy, int curStage, int keyUnlockMap, int curMap);
enum class AfterStars { Nothing, RateDialog, FullScreenAd };
// On the win screen: the rating dialog every fifth campaign result of the run while the game is unrated
// and four normal stages are open (unless the map tutorial takes the turn); otherwise the advertisement
// rule of the defeat screen.
AfterStars RateOrAdvert(int isRate, int countPlay, int keyStageEasy, bool mapTutorialTurn);
// A full-screen advertisement on every second campaign result once more than three normal stages are open.
bool FullScreenAdTurn(int countPlay, int keyStageEasy);

// ---------------------------------------------------------------- the win
// What a won stage changed in the profile, for the screen to show.
struct WinResult {
    int countStar = 2;        // stars of this clear
    int currentStar = 0;      // the stage's best stars before this clear
    bool firstClear = false;  // no stars before in this difficulty
    bool rewardRead = false;  // the reward text had the entry for the star count
    int energy = 0;           // the stage's energy cost per hero in the difficulty
    int souls = 0;            // soul stones credited
    int exp = 0;              // team experience of the clear (added later, by the screen)
    WinCoins coins;

    // The first clear with five stars in the difficulty: the cup mark plays.
    bool NewCup() const { return currentStar != kMaxStars && countStar == kMaxStars; }
};

// The stars, best stars and unlock of a won stage (the profile's current stage moves on, the
// difficulty's best stars and unlock key only grow, the stage window's pre-selection is set).
WinResult RecordClear(GameManager& gm, const StageInfo* info, int stage, const std::array<int, 3>& missions);

// Credits the stage reward with its decay and the coin bonuses into the profile and fills the result's
// coins, souls and team experience. A reward text without the entry credits at least 1 coin and 1 stone.
void CreditReward(GameManager& gm, const StageInfo* info, int stage, WinResult& result);

// The mission events of a won stage, a raid's as a battle's: the leader's hero mission, the difficulty's
// event mission, and the stage-clear missions.
void RaiseWinMissionEvents(const GameManager& gm);

}  // namespace stageclear
