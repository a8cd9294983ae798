/*
 * Gives every stored profile field and the run-only state their start values. VisitProfile is the
 * single list that pairs each stored field with its key and start value, and the visitor passed in
 * decides what happens to them. SetProfileStartValues walks that list with a visitor that assigns
 * the starts, while SetRunStartValues sets its fields by hand, since they have no keys. The
 * constructor runs both, and as they touch separate fields, either can be called later without
 * disturbing the other.
 */
#include "game/profile/GameManager.h"

#include "game/GameContext.h"
#include "game/profile/ProfileFieldVisitor.h"

namespace {

// Sizes the nine per-stage arrays below (stars, cups and bonus counts, each for three
// difficulties), so valid stage indexes run from 0 to 83.
constexpr int kStages = 84;  // 7 maps of 12 stages

// The count must not be negative: the cast to size_t would turn it into a huge size and the vector
// constructor would throw.
std::vector<int> Zeros(int n) {
    return std::vector<int>(static_cast<size_t>(n), 0);
}
// The parentheses matter: they select the constructor taking a count and a value, so Filled(5, -1)
// is five entries of -1. Braces would ask for a list of two elements instead.
std::vector<int> Filled(int n, int v) {
    return std::vector<int>(static_cast<size_t>(n), v);
}
// One first value, then `rest` copies of another.
std::vector<int> FirstThen(int first, int rest, int v) {
    // One element more than `rest`, so out[0] exists even when rest is 0. FirstThen(0, 7, 1) gives
    // eight entries: a 0 followed by seven 1s. Note the argument order, with the count before the
    // repeated value.
    std::vector<int> out(static_cast<size_t>(rest) + 1, v);
    out[0] = first;
    return out;
}

}  // namespace

// The member initialisers in the header are mostly plain zeros and not the real start values;
// these two calls replace them, for example totalCoin 0 by 5000 and indexPickStage 0 by -1.
GameManager::GameManager() {
    SetProfileStartValues();
    SetRunStartValues();
}

// Looks the object up through the current game context on each call, so a reference kept from one
// engine does not follow to the next.
GameManager& GameManager::Get() {
    return GameContext::Get().gameManager();
}

// Fields go to the visitor by reference, so it may read or overwrite them. A new stored field
// needs its line here, or SetProfileStartValues will not set it and no visitor will see it. The
// keys name the stored values, so changing one cuts the field off from what earlier saves hold
// under the old key.
void GameManager::VisitProfile(ProfileFieldVisitor& v) {
    // Start health of the event bosses, one entry per level. Built once and shared as the start of
    // three fields; the assigning visitor copies it, so damage to one boss leaves the others and
    // this table unchanged.
    static const std::vector<int> kBossHealth = {1700000, 4500000, 9000000, 15000000, 30000000};

    v.Float("key_sound", key_sound, 1.0f);
    v.Float("key_music", key_music, 1.0f);
    v.Int("key_dailyDungeon", key_dailyDungeon, 2);
    v.Int("key_goldDungeon", key_goldDungeon, 1);
    v.Int("key_floorsTower", key_floorsTower, 1);
    v.Int("joystickType", joystickType, 1);
    v.Int("Tutorial", Tutorial, 0);
    v.Int("key_UnlockMap", key_UnlockMap, 0);
    v.Int("key_mapExtension", key_mapExtension, 0);
    v.Int("countList", countList, 0);
    v.Int("shareCollected", shareCollected, 0);
    v.Int("totalCoin", totalCoin, 5000);
    v.Int("totalGem", totalGem, 0);
    v.Int("totalCoinChao", totalCoinChao, 0);
    v.Int("totalPointTeam", totalPointTeam, 0);
    v.Int("totalStone", totalStone, 10);
    v.Int("totalEnergy", totalEnergy, 0);
    v.Int("totalTicket", totalTicket, 0);
    v.Int("totalTicketSuper", totalTicketSuper, 0);
    v.Int("totalAncientToken", totalAncientToken, 0);
    v.Int("totalSlotBag", totalSlotBag, 40);
    v.Int("totalSkillStone", totalSkillStone, 0);
    v.Int("totalTicketRaid", totalTicketRaid, 0);
    v.Int("totalBlackPearl", totalBlackPearl, 0);
    v.Int("totalLeafSpecial", totalLeafSpecial, 0);
    v.Int("levelTeam", levelTeam, 1);
    v.Int("expTeam", expTeam, 0);
    // The value is the highest unlocked stage index, so 0 means the first stage is already open,
    // not that none is.
    v.Int("key_stageEasy", key_stageEasy, 0);
    v.Int("key_stageHard", key_stageHard, 0);
    v.Int("key_stageHell", key_stageHell, 0);
    v.Int("maxHeroBattle", maxHeroBattle, 2);
    v.Int("countRefreshChaoGate", countRefreshChaoGate, 0);
    v.Int("countStart", countStart, 0);
    v.Int("countDropItem", countDropItem, 0);
    v.Int("countItemBag", countItemBag, 0);
    v.Int("countSummon", countSummon, 0);
    v.Int("countLuckyWheelRedItem", countLuckyWheelRedItem, 0);
    v.Int("countLuckyWheelGem", countLuckyWheelGem, 0);
    v.Int("countLuckyWheelSoulBlackPearl", countLuckyWheelSoulBlackPearl, 0);
    // The last argument is true for the time-stamp texts below and false for the language, version
    // and account texts. AssignStartValues ignores it.
    v.Text("languageSave", languageSave, "", false);
    v.Int("idMissionSpecial", idMissionSpecial, -1);
    v.Int("idAvatar", idAvatar, 0);
    v.Int("idPet", idPet, 0);
    v.Int("idHrPVP", idHrPVP, 0);
    v.Int("idLimitGift", idLimitGift, -1);
    v.Int("refreshArena", refreshArena, 1);
    v.Int("checkItemRefresh", checkItemRefresh, 0);
    v.Int("checkItemChaoGate", checkItemChaoGate, 0);
    v.Int("_saveDay", _saveDay, -1);
    v.Int("_saveSupportStartGame", _saveSupportStartGame, 0);
    v.Int("_saveResetTalent", _saveResetTalent, 0);
    v.Int("countStarArena", countStarArena, 0);
    v.Int("rankArena", rankArena, 0);
    v.Int("countWinArena", countWinArena, 0);
    v.Int("countTotalWinArena", countTotalWinArena, 0);
    v.Int("countLoseArena", countLoseArena, 0);
    v.Int("countTotalLoseArena", countTotalLoseArena, 0);
    v.Int("countResetKeyArena", countResetKeyArena, 3);
    v.Int("countFirstPurchase", countFirstPurchase, 0);
    v.Int("_saveDayDoubleExp", _saveDayDoubleExp, 0);
    v.Int("_saveDayDoubleGold", _saveDayDoubleGold, 0);
    v.Int("_saveTimeReceiveBigGemMine", _saveTimeReceiveBigGemMine, 0);
    v.Int("_saveTimeReceiveSmallGemMine", _saveTimeReceiveSmallGemMine, 0);
    v.Int("_saveTimeReceiveSoul", _saveTimeReceiveSoul, 0);
    v.Int("isCompleteMissionSpecial", isCompleteMissionSpecial, -1);
    v.Text("_saveTimeMissionSpecial", _saveTimeMissionSpecial, "", true);
    v.Text("_saveTime", _saveTime, "", true);
    v.Text("_saveTimeEventWeek", _saveTimeEventWeek, "", true);
    v.Text("_saveTimeEventMonth", _saveTimeEventMonth, "", true);
    v.Text("_saveTimeItemShop", _saveTimeItemShop, "", true);
    v.Text("_saveTimeSummon", _saveTimeSummon, "", true);
    v.Text("_saveTimeGoldMine", _saveTimeGoldMine, "", true);
    v.Text("_saveTimeEnergyMine", _saveTimeEnergyMine, "", true);
    v.Text("_saveTimeSoulMine", _saveTimeSoulMine, "", true);
    v.Text("_saveTimeSmallGemMine", _saveTimeSmallGemMine, "", true);
    v.Text("_saveTimeBigGemMine", _saveTimeBigGemMine, "", true);
    v.Text("_saveTimeEvent", _saveTimeEvent, "", true);
    v.Text("_saveTimeDoubleExp", _saveTimeDoubleExp, "", true);
    v.Text("_saveTimeDoubleGold", _saveTimeDoubleGold, "", true);
    v.Text("_saveTimeLimitGift", _saveTimeLimitGift, "", true);
    v.Text("_saveDayMiniCard", _saveDayMiniCard, "", true);
    v.Text("_saveTimeMiniCard", _saveTimeMiniCard, "", true);
    v.Text("_saveDayBigCard", _saveDayBigCard, "", true);
    v.Text("_saveTimeBigCard", _saveTimeBigCard, "", true);
    // Starts empty, so the new-day check falls back to _saveDay, whose start of -1 forces the
    // first refresh.
    v.Text("_saveDateDaily", _saveDateDaily, "", true);
    v.Text("_saveVersion", _saveVersion, "0", false);
    v.Int("timeCDEnergy", timeCDEnergy, 0);
    v.Int("countOutputGame", countOutputGame, 0);
    v.Int("isRate", isRate, 0);
    v.Int("_collectFanpage", _collectFanpage, 0);
    v.Int("_collectGroup", _collectGroup, 0);
    v.Float("countDailyCollect", countDailyCollect, 0.0f);
    v.Int("countMonth", countMonth, 0);
    v.Int("numberSnowman", numberSnowman, 0);
    v.Int("pointEvent", pointEvent, 0);
    v.Int("key_KillBossEvent", key_KillBossEvent, 0);
    v.Int("isEvent", isEvent, 1);
    v.Int("ItemOpenInvenEvent", ItemOpenInvenEvent, 0);
    v.Int("progressMissionSpecialEvent", progressMissionSpecialEvent, 0);
    v.Int("progressCollectIngotEvent", progressCollectIngotEvent, 0);
    v.Int("progressSpendGemEvent", progressSpendGemEvent, 0);
    v.Int("progressSummonEvent", progressSummonEvent, 0);
    v.Int("idHeroSummonEvent", idHeroSummonEvent, 6);
    v.Int("BonusHeroSummonEvent", BonusHeroSummonEvent, 0);
    v.Int("typeEventWeek", typeEventWeek, 0);
    v.Int("typeBonusChanceWeek", typeBonusChanceWeek, 0);
    v.Int("levelBossEvent1", levelBossEvent1, 0);
    v.Int("levelBossEvent2", levelBossEvent2, 0);
    v.Int("levelBossEvent3", levelBossEvent3, 0);
    v.Int("isLogin", isLogin, 0);
    v.Int("_saveLoginEvent", _saveLoginEvent, 0);
    v.Text("userId", userId, "", false);
    v.Text("userName", userName, "", false);
    v.Text("userFBId", userFBId, "", false);
    v.Text("userGGId", userGGId, "", false);

    v.IntArray("BonusEvent", BonusEvent, Zeros(5));
    v.IntArray("dailyCollect", dailyCollect, Zeros(6));
    // These four lists start empty and have no fixed length, unlike the arrays that follow, so an
    // index is valid only after checking the size.
    v.IntArray("_listLikeComment", _listLikeComment, {});
    v.IntArray("_listDislikeComment", _listDislikeComment, {});
    v.TextArray("_listNewFriends", _listNewFriends, {});
    v.TextArray("_listTransactionPack", _listTransactionPack, {});
    v.IntArray("_promoPack", _promoPack, Zeros(18));
    v.IntArray("numberPotionSupport", numberPotionSupport, Filled(5, 1));
    // Hero 0 leads and the other three slots are empty. Empty must be -1, because 0 is a real hero
    // id. This has to agree with levelHero, where hero 0 is the one hero owned at the start.
    v.IntArray("ravudeBattle", ravudeBattle, {0, -1, -1, -1});
    v.IntArray("ravudeDefArena", ravudeDefArena, Filled(3, -1));
    v.IntArray("idMissionDaily", idMissionDaily, Filled(11, -1));
    v.IntArray("idMissionEvent", idMissionEvent, Filled(5, -1));
    v.IntArray("expHero", expHero, Zeros(18));
    v.IntArray("levelMailHero", levelMailHero, Zeros(18));
    // Eighteen entries: hero 0 at level 1 and seventeen at 0, which means not owned.
    v.IntArray("levelHero", levelHero, FirstThen(1, 17, 0));
    // Nine entries with only pet 0 owned, matching the start value 0 of idPet.
    v.IntArray("levelPet", levelPet, FirstThen(1, 8, 0));
    // The lengths 14, 12 and 13 of the three talent arrays are repeated for their battle
    // counterparts in SetRunStartValues; change both places together.
    v.IntArray("levelTalentAtk", levelTalentAtk, Zeros(14));
    v.IntArray("levelTalentDef", levelTalentDef, Zeros(12));
    v.IntArray("levelTalentSupport", levelTalentSupport, Zeros(13));
    v.IntArray("talentSkillPoints", talentSkillPoints, Zeros(18));
    v.IntArray("BonusDailyRewards", BonusDailyRewards, Zeros(35));
    v.IntArray("NumberMaterial", NumberMaterial, Zeros(100));
    v.IntArray("MaterialUpgrade", MaterialUpgrade, Zeros(6));
    v.IntArray("MaterialCondition", MaterialCondition, Zeros(4));
    v.IntArray("MaterialFragment", MaterialFragment, Zeros(3));
    v.IntArray("key_starEasy", key_starEasy, Zeros(kStages));
    v.IntArray("key_starHard", key_starHard, Zeros(kStages));
    v.IntArray("key_starHell", key_starHell, Zeros(kStages));
    v.IntArray("bonusEasy", bonusEasy, Zeros(kStages));
    v.IntArray("bonusHard", bonusHard, Zeros(kStages));
    v.IntArray("bonusHell", bonusHell, Zeros(kStages));
    v.IntArray("countBonusStageEasy", countBonusStageEasy, Zeros(kStages));
    v.IntArray("countBonusStageHard", countBonusStageHard, Zeros(kStages));
    v.IntArray("countBonusStageHell", countBonusStageHell, Zeros(kStages));
    v.IntArray("FistBonusGem", FistBonusGem, Zeros(7));
    v.IntArray("FirstLimitGift", FirstLimitGift, Zeros(7));
    v.IntArray("numberItemEvent", numberItemEvent, Zeros(3));
    v.IntArray("litmitChangeEvent", litmitChangeEvent, Zeros(6));
    v.IntArray("limitBuyEvent", limitBuyEvent, Filled(6, 3));
    v.IntArray("BonusLoginEvent", BonusLoginEvent, Zeros(14));
    v.IntArray("BonusMissionSpecialEvent", BonusMissionSpecialEvent, Zeros(4));
    v.IntArray("BonusSpendGemEvent", BonusSpendGemEvent, Zeros(4));
    v.IntArray("BonusCollectIngotEvent", BonusCollectIngotEvent, Zeros(4));
    v.IntArray("BonusSummonEvent", BonusSummonEvent, Zeros(4));
    v.IntArray("BonusPackageLevelTeam", BonusPackageLevelTeam, FirstThen(0, 7, 1));
    v.IntArray("BonusPackageWuku", BonusPackageWuku, Zeros(5));
    v.IntArray("HPBossEvent1", HPBossEvent1, kBossHealth);
    v.IntArray("HPBossEvent2", HPBossEvent2, kBossHealth);
    v.IntArray("HPBossEvent3", HPBossEvent3, kBossHealth);
    v.IntArray("key_worldBoss", key_worldBoss, Filled(3, 1));
}

namespace {

// Ignores the key and copies the start into the field. Text assigns from a C string, so its start
// must not be null.
class AssignStartValues final : public ProfileFieldVisitor {
public:
    void Int(const char*, int& field, int start) override { field = start; }
    void Float(const char*, float& field, float start) override { field = start; }
    void Text(const char*, std::string& field, const char* start, bool) override { field = start; }
    void IntArray(const char*, std::vector<int>& field, const std::vector<int>& start) override {
        // Replaces the whole vector, length included: an array loaded with more entries shrinks
        // back to the start length.
        field = start;
    }
    void TextArray(const char*, std::vector<std::string>& field,
                   const std::vector<std::string>& start) override {
        field = start;
    }
};

}  // namespace

// Changes the fields in memory only; nothing is written to the store here.
void GameManager::SetProfileStartValues() {
    AssignStartValues assign;
    VisitProfile(assign);
}

// A new run-only field must be added here by hand, or it keeps its old value when the run state is
// reset.
void GameManager::SetRunStartValues() {
    AllEnemies.clear();
    AllRavude.clear();
    AllDropMaterial.clear();
    coinStage = 0;
    NextWave = false;
    isLose = false;
    isStop = 0;
    isAuto = false;
    isAutoSkill = false;
    isMS = 0;
    // Zero levels, not a copy of the profile's talents, so the battle levels have to be filled
    // separately before they count.
    levelTalentAtkFake = Zeros(14);
    levelTalentDefFake = Zeros(12);
    levelTalentSupportFake = Zeros(13);
    idPotionSupport = Filled(5, -1);
    powerTeam = 0;
    indexLoading = 0;
    indexMain = 0;
    key_EasyHardHelll = 0;
    key_EasyHardHelllOtherMode = 0;
    stage = 0;
    // This and idHrOtherMode start at -1, while the header initialises them to 0.
    indexPickStage = -1;
    idHrOtherMode = -1;
    idWorldBoss = 0;
    idDay = 0;
    typeBossEvent = 0;
    starMedalArena = 0;
    winStreakArena = 0;
    TutorialNoSave = 0;
    isCompleteTut = false;
    countLoginStart = 0;
    isNewArena = isNewDeadCake = isNewChaosGate = false;
    countDailyReward = 0;
    // Restores the length as well as the zeros, so every promo id from 0 to 10 can be indexed
    // again.
    CheckClickPromo.assign(kPromoTabs, 0);
    countShowPromo = 0;
    countPlay = 0;
    countLoadHero = 0;
    typeAds = 0;
}
