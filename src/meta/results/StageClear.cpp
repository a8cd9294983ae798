/*
 * Turns a won stage into profile changes and returns the figures for a screen to draw. RecordClear
 * comes first: it fills the star count and energy cost that CreditReward then reads to pick the
 * reward and work out the team experience. CreditReward only reports that experience; AddTeamExp
 * applies it, looping over CheckTeamLevel and TeamLevelUp. The profile is changed in place through
 * references and pointers into it, so a repeated call counts and pays again.
 */
#include "meta/results/StageClear.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "framework/events/EventManager.h"
#include "game/data/BonusData.h"
#include "game/data/StageInfo.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "services/Clock.h"
#include "services/JsonRecord.h"
#include "services/Localization.h"

namespace stageclear {

namespace {

constexpr int kTutorialFirstWin = 1;
constexpr int kDecayAfter = 5;
constexpr int kSupportStage = 3;

bool InStages(int stage) {
    return stage >= 0 && stage <= kLastStage;
}

// Grows a short list to 84 zeroed entries, so an older or empty list reads as never cleared. The
// index must already be within 0 to kLastStage, and the reference holds only until the list is
// next resized.
int& At(std::vector<int>& list, int index) {
    if (list.size() <= static_cast<size_t>(index)) list.resize(static_cast<size_t>(kLastStage) + 1, 0);
    return list[static_cast<size_t>(index)];
}

std::vector<int>* BestStars(GameManager& gm, int difficulty) {
    switch (difficulty) {
        case 0:
            return &gm.key_starEasy;
        case 1:
            return &gm.key_starHard;
        case 2:
            return &gm.key_starHell;
        default:
            return nullptr;
    }
}

int* UnlockKey(GameManager& gm, int difficulty) {
    switch (difficulty) {
        case 0:
            return &gm.key_stageEasy;
        case 1:
            return &gm.key_stageHard;
        case 2:
            return &gm.key_stageHell;
        default:
            return nullptr;
    }
}

}  // namespace

int Stars(const std::array<int, 3>& isCompleteMission, int tutorial) {
    if (tutorial == kTutorialFirstWin) return kMaxStars;
    int stars = 2;
    // Only the value 1 counts as completed: missions {1, 0, 1} give 2 + 2 = 4 stars.
    for (int done : isCompleteMission)
        if (done == 1) ++stars;
    return stars;
}

std::optional<BonusInfo> StageReward(std::string_view bonusText, int stars) {
    BonusData data;
    if (!services::JsonRecord::FromJson(bonusText, data)) return std::nullopt;
    // The lower bound is tested first, so the cast never sees a negative number. Four stars need
    // at least four entries and read bonus[3].
    if (stars < 1 || static_cast<size_t>(stars) > data.bonus.size()) return std::nullopt;
    return data.bonus[static_cast<size_t>(stars - 1)];
}

int* ClearCounter(GameManager& gm, int difficulty, int stage) {
    if (!InStages(stage)) return nullptr;
    switch (difficulty) {
        case 0:
            return &At(gm.countBonusStageEasy, stage);
        case 1:
            return &At(gm.countBonusStageHard, stage);
        case 2:
            return &At(gm.countBonusStageHell, stage);
        default:
            return nullptr;
    }
}

BonusInfo DifficultyScale(int difficulty, BonusInfo reward) {
    if (difficulty == 1 || difficulty == 2) {
        const int factor = difficulty == 1 ? 6 : 7;
        // Multiplying before dividing keeps the fraction until the end: 101 gold on difficulty 1
        // is 606 / 5 = 121.
        reward.gold = reward.gold * factor / 5;
        reward.soul = reward.soul * factor / 5;
    }
    return reward;
}

BonusInfo RepeatDecay(int difficulty, BonusInfo reward, int* clearCounter) {
    if (!clearCounter || difficulty < 0 || difficulty > 2) return reward;
    // The counter is tested before it grows, so clears one to five are paid in full and the sixth
    // is the first reduced one. It then stays at 5.
    if (*clearCounter < kDecayAfter) {
        ++*clearCounter;
        return DifficultyScale(difficulty, reward);
    }
    // The same factors over 10 instead of 5 give half the scaled reward: 101 gold on difficulty 2
    // pays 707 / 10 = 70, against 141 before the decay.
    const int factor = difficulty == 0 ? 5 : (difficulty == 1 ? 6 : 7);
    reward.gold = reward.gold * factor / 10;
    reward.soul = reward.soul * factor / 10;
    return reward;
}

int PetBonus(int idPet, int coinsPickedUp) {
    return idPet == kCoinPet ? coinsPickedUp * 3 / 10 : 0;
}

// With 100 stage coins, 40 picked up, the coin pet and a double-gold day: pet 12, doubleGold 100,
// pickupShown 20. Credited is then 212, and the two texts show 132 and 120.
WinCoins Coins(int stageCoins, int coinStage, int idPet, int daysDoubleGold) {
    WinCoins c;
    c.stage = stageCoins;
    c.pet = PetBonus(idPet, coinStage);
    c.doubleDay = daysDoubleGold >= 1;
    c.doubleGold = c.doubleDay ? stageCoins : 0;
    c.pickupShown = c.doubleDay ? coinStage / 2 : coinStage;
    return c;
}

int TeamExp(int stage, int energy) {
    // Twelve stages share a factor, and the clamp keeps any stage number inside the table. Stage
    // 36 is map 3, so 5 energy gives 2.5 x 5 = 12.5, rounded to 12.
    const int map = std::clamp(stage / 12, 0, static_cast<int>(expTeamFollowEnergy.size()) - 1);
    // A float product, as the table is float: 1.7 x 5 is exactly 8.5 and goes to 8.
    const float exp = expTeamFollowEnergy[static_cast<size_t>(map)] * static_cast<float>(energy);
    return static_cast<int>(std::nearbyint(exp));
}

int TeamNeed(int levelTeam) {
    const int level = std::clamp(levelTeam, 1, GameManager::kMaxTeamLevel);
    return static_cast<int>(GameManager::maxExpLevelTeam[static_cast<size_t>(level - 1)]);
}

bool TeamAtCap(int levelTeam) {
    return levelTeam >= GameManager::kMaxTeamLevel;
}

TeamStep CheckTeamLevel(GameManager& gm) {
    if (TeamAtCap(gm.levelTeam)) {
        gm.expTeam = 0;
        return TeamStep::AtCap;
    }
    const int need = TeamNeed(gm.levelTeam);
    // Experience equal to the need is enough to level up, leaving 0.
    if (need > gm.expTeam) return TeamStep::Stays;
    // Only the experience is taken here. The caller must raise the level through TeamLevelUp
    // before checking again, or the same need is charged twice.
    gm.expTeam -= need;
    return TeamStep::LevelUp;
}

int TeamLevelUp(GameManager& gm, MailBox& mail, const services::Localization& texts,
                const services::Clock& clock) {
    // A level below 1 counts as 1, as in TeamNeed, so level 0 becomes 2. The cap is not tested
    // here; CheckTeamLevel does that beforehand. The mail text is formatted after this line and so
    // names the new level.
    gm.levelTeam = std::max(gm.levelTeam, 1) + 1;
    gm.totalPointTeam += 1;
    mail.listMail.push_back(std::make_shared<MailSystem>(
        mail.NextId(), 0, texts.Get("UIText/txt_Mail_TitleTeamLevelUp"),
        services::Clock::Format(clock.LocalNow(), "MM-dd-yyyy"),
        texts.Format("UIText/txt_Mail_DesTeamLevelUp", gm.levelTeam), std::vector<int>{1, 2},
        std::vector<int>{kLevelUpGems, kLevelUpSouls}, 0));
    return gm.levelTeam;
}

int AddTeamExp(GameManager& gm, MailBox& mail, const services::Localization& texts,
               const services::Clock& clock, int exp) {
    gm.expTeam += exp;
    int gained = 0;
    // Each pass takes one level's need: with needs of 100 and 150, 270 experience gains two levels
    // and leaves 20. Reaching the cap ends the loop and drops the remainder.
    while (CheckTeamLevel(gm) == TeamStep::LevelUp) {
        TeamLevelUp(gm, mail, texts, clock);
        ++gained;
    }
    return gained;
}

bool MapTutorialTurn(int currentKeyStageEasy, int curStage, int keyUnlockMap, int curMap) {
    const bool lastOfNewestMap =
        (currentKeyStageEasy + 1) % 12 == 0 && (curStage + 1) % 12 == 0 && keyUnlockMap == curMap;
    // Stage 17 needs its own test, as 18 is not a multiple of 12.
    return lastOfNewestMap || (currentKeyStageEasy == 17 && curStage == 17);
}

AfterStars RateOrAdvert(int isRate, int countPlay, int keyStageEasy, bool mapTutorialTurn) {
    // This branch returns either way, so on a tenth result, which is also even, an unrated game
    // gets the dialog or nothing, never the advertisement.
    if (isRate == 0 && countPlay % 5 == 0 && keyStageEasy >= 4)
        return mapTutorialTurn ? AfterStars::Nothing : AfterStars::RateDialog;
    return FullScreenAdTurn(countPlay, keyStageEasy) ? AfterStars::FullScreenAd : AfterStars::Nothing;
}

bool FullScreenAdTurn(int countPlay, int keyStageEasy) {
    return countPlay % 2 == 0 && keyStageEasy > 3;
}

WinResult RecordClear(GameManager& gm, const StageInfo* info, int stage, const std::array<int, 3>& missions) {
    WinResult r;
    r.countStar = Stars(missions, gm.Tutorial);
    if (gm._saveSupportStartGame == 0 && stage == kSupportStage) gm._saveSupportStartGame = 1;
    // The current stage moves on before the unlock key is compared with it below, and does so even
    // when the difficulty or stage is unknown and the function returns early.
    if (gm.stage <= kLastStage) gm.stage += 1;
    const int d = gm.key_EasyHardHelll;
    std::vector<int>* best = BestStars(gm, d);
    int* key = UnlockKey(gm, d);
    if (!best || !key || !InStages(stage)) return r;
    int& stars = At(*best, stage);
    r.firstClear = stars == 0;
    gm.indexPickStage = r.firstClear ? -1 : stage;
    // The old best must be copied before it is raised, because NewCup compares it with this clear.
    // An old best of 3 and a clear of 5 give a new cup; the next clear finds 5 and gives none.
    r.currentStar = stars;
    r.energy = info ? info->EnergyCost(d) : 0;
    if (stars < r.countStar) stars = r.countStar;
    if (*key < gm.stage) *key = gm.stage;
    return r;
}

void CreditReward(GameManager& gm, const StageInfo* info, int stage, WinResult& r) {
    std::optional<BonusInfo> entry = info ? StageReward(info->bonusData, r.countStar) : std::nullopt;
    r.rewardRead = entry.has_value();
    if (!entry) engine::Log::Error("stage {}: the reward text has no entry for {} stars", stage, r.countStar);
    const int d = gm.key_EasyHardHelll;
    BonusInfo reward = RepeatDecay(d, entry.value_or(BonusInfo{}), ClearCounter(gm, d, stage));
    // The minimum is applied after the decay, so it covers a missing entry as well as a small
    // reward cut to nothing, such as 1 gold x 5 / 10 = 0.
    reward.gold = std::max(reward.gold, 1);
    reward.soul = std::max(reward.soul, 1);
    r.coins = Coins(reward.gold, gm.coinStage, gm.idPet, gm._saveDayDoubleGold);
    r.souls = reward.soul;
    r.exp = TeamExp(stage, r.energy);
    gm.totalCoin += r.coins.Credited();
    gm.totalStone += r.souls;
}

void RaiseWinMissionEvents(const GameManager& gm) {
    const int leader = gm.ravudeBattle.empty() ? -1 : gm.ravudeBattle[0];
    // Leaders 0 to 4 map to missions 38 to 42; an empty team reads as -1 and raises no hero event.
    if (leader >= 0 && leader <= 4) EventManager::TriggerEvent("MissionSystem", 38 + leader, 1);
    if (gm.key_EasyHardHelll == 0) EventManager::TriggerEvent("MissionEvent", 4, 1);
    if (gm.key_EasyHardHelll == 1) EventManager::TriggerEvent("MissionEvent", 5, 1);
    EventManager::TriggerEvent("MissionSystem", 57, 1);
    EventManager::TriggerEvent("MissionSystem", 1001, 1);
}

}  // namespace stageclear
