#include "game/profile/GameManager.h"

#include "game/profile/ProfileFieldVisitor.h"

namespace {

constexpr int kStages = 84;  // 7 maps of 12 stages

std::vector<int> Zeros(int n) {
    return std::vector<int>(static_cast<size_t>(n), 0);
}
std::vector<int> Filled(int n, int v) {
    return std::vector<int>(static_cast<size_t>(n), v);
}
// One first value, then `rest` copies of another.
std::vector<int> FirstThen(int first, int rest, int v) {
    std::vector<int> out(static_cast<size_t>(rest) + 1, v);
    out[0] = first;
    return out;
}

}  // namespace

// Definitions. Every stored field takes its start value from VisitProfile when the program starts (see
// kStartValuesSet at the end), so the start values are written down once.

float GameManager::key_sound = 0;
float GameManager::key_music = 0;
float GameManager::countDailyCollect = 0;
int GameManager::key_dailyDungeon = 0;
int GameManager::key_goldDungeon = 0;
int GameManager::key_floorsTower = 0;
int GameManager::joystickType = 0;
int GameManager::Tutorial = 0;
int GameManager::key_UnlockMap = 0;
int GameManager::key_mapExtension = 0;
int GameManager::countList = 0;
int GameManager::shareCollected = 0;
int GameManager::totalCoin = 0;
int GameManager::totalGem = 0;
int GameManager::totalCoinChao = 0;
int GameManager::totalPointTeam = 0;
int GameManager::totalStone = 0;
int GameManager::totalEnergy = 0;
int GameManager::totalTicket = 0;
int GameManager::totalTicketSuper = 0;
int GameManager::totalAncientToken = 0;
int GameManager::totalSlotBag = 0;
int GameManager::totalSkillStone = 0;
int GameManager::totalTicketRaid = 0;
int GameManager::totalBlackPearl = 0;
int GameManager::totalLeafSpecial = 0;
int GameManager::levelTeam = 0;
int GameManager::expTeam = 0;
int GameManager::key_stageEasy = 0;
int GameManager::key_stageHard = 0;
int GameManager::key_stageHell = 0;
int GameManager::maxHeroBattle = 0;
int GameManager::countRefreshChaoGate = 0;
int GameManager::countStart = 0;
int GameManager::countDropItem = 0;
int GameManager::countItemBag = 0;
int GameManager::countSummon = 0;
int GameManager::countLuckyWheelRedItem = 0;
int GameManager::countLuckyWheelGem = 0;
int GameManager::countLuckyWheelSoulBlackPearl = 0;
int GameManager::idMissionSpecial = 0;
int GameManager::idAvatar = 0;
int GameManager::idPet = 0;
int GameManager::idHrPVP = 0;
int GameManager::idLimitGift = 0;
int GameManager::refreshArena = 0;
int GameManager::checkItemRefresh = 0;
int GameManager::checkItemChaoGate = 0;
int GameManager::_saveDay = 0;
int GameManager::_saveSupportStartGame = 0;
int GameManager::_saveResetTalent = 0;
int GameManager::countStarArena = 0;
int GameManager::rankArena = 0;
int GameManager::countWinArena = 0;
int GameManager::countTotalWinArena = 0;
int GameManager::countLoseArena = 0;
int GameManager::countTotalLoseArena = 0;
int GameManager::countResetKeyArena = 0;
int GameManager::countFirstPurchase = 0;
int GameManager::_saveDayDoubleExp = 0;
int GameManager::_saveDayDoubleGold = 0;
int GameManager::_saveTimeReceiveBigGemMine = 0;
int GameManager::_saveTimeReceiveSmallGemMine = 0;
int GameManager::_saveTimeReceiveSoul = 0;
int GameManager::isCompleteMissionSpecial = 0;
int GameManager::timeCDEnergy = 0;
int GameManager::countOutputGame = 0;
int GameManager::isRate = 0;
int GameManager::_collectFanpage = 0;
int GameManager::_collectGroup = 0;
int GameManager::countMonth = 0;
int GameManager::numberSnowman = 0;
int GameManager::pointEvent = 0;
int GameManager::key_KillBossEvent = 0;
int GameManager::isEvent = 0;
int GameManager::ItemOpenInvenEvent = 0;
int GameManager::progressMissionSpecialEvent = 0;
int GameManager::progressCollectIngotEvent = 0;
int GameManager::progressSpendGemEvent = 0;
int GameManager::progressSummonEvent = 0;
int GameManager::idHeroSummonEvent = 0;
int GameManager::BonusHeroSummonEvent = 0;
int GameManager::typeEventWeek = 0;
int GameManager::typeBonusChanceWeek = 0;
int GameManager::levelBossEvent1 = 0;
int GameManager::levelBossEvent2 = 0;
int GameManager::levelBossEvent3 = 0;
int GameManager::isLogin = 0;
int GameManager::_saveLoginEvent = 0;
std::string GameManager::languageSave;
std::string GameManager::_saveTimeMissionSpecial;
std::string GameManager::_saveTime;
std::string GameManager::_saveTimeEventWeek;
std::string GameManager::_saveTimeEventMonth;
std::string GameManager::_saveTimeItemShop;
std::string GameManager::_saveTimeSummon;
std::string GameManager::_saveTimeGoldMine;
std::string GameManager::_saveTimeEnergyMine;
std::string GameManager::_saveTimeSoulMine;
std::string GameManager::_saveTimeSmallGemMine;
std::string GameManager::_saveTimeBigGemMine;
std::string GameManager::_saveTimeEvent;
std::string GameManager::_saveTimeDoubleExp;
std::string GameManager::_saveTimeDoubleGold;
std::string GameManager::_saveTimeLimitGift;
std::string GameManager::_saveDayMiniCard;
std::string GameManager::_saveTimeMiniCard;
std::string GameManager::_saveDayBigCard;
std::string GameManager::_saveTimeBigCard;
std::string GameManager::_saveVersion;
std::string GameManager::userId;
std::string GameManager::userName;
std::string GameManager::userFBId;
std::string GameManager::userGGId;
std::vector<int> GameManager::BonusEvent;
std::vector<int> GameManager::dailyCollect;
std::vector<int> GameManager::_listLikeComment;
std::vector<int> GameManager::_listDislikeComment;
std::vector<std::string> GameManager::_listNewFriends;
std::vector<int> GameManager::_promoPack;
std::vector<int> GameManager::numberPotionSupport;
std::vector<int> GameManager::ravudeBattle;
std::vector<int> GameManager::ravudeDefArena;
std::vector<int> GameManager::idMissionDaily;
std::vector<int> GameManager::idMissionEvent;
std::vector<int> GameManager::expHero;
std::vector<int> GameManager::levelHero;
std::vector<int> GameManager::levelPet;
std::vector<int> GameManager::levelTalentAtk;
std::vector<int> GameManager::levelTalentDef;
std::vector<int> GameManager::levelTalentSupport;
std::vector<int> GameManager::BonusDailyRewards;
std::vector<int> GameManager::NumberMaterial;
std::vector<int> GameManager::MaterialUpgrade;
std::vector<int> GameManager::MaterialCondition;
std::vector<int> GameManager::MaterialFragment;
std::vector<int> GameManager::key_starEasy;
std::vector<int> GameManager::key_starHard;
std::vector<int> GameManager::key_starHell;
std::vector<int> GameManager::bonusEasy;
std::vector<int> GameManager::bonusHard;
std::vector<int> GameManager::bonusHell;
std::vector<int> GameManager::countBonusStageEasy;
std::vector<int> GameManager::countBonusStageHard;
std::vector<int> GameManager::countBonusStageHell;
std::vector<int> GameManager::FistBonusGem;
std::vector<int> GameManager::FirstLimitGift;
std::vector<int> GameManager::numberItemEvent;
std::vector<int> GameManager::litmitChangeEvent;
std::vector<int> GameManager::limitBuyEvent;
std::vector<int> GameManager::BonusLoginEvent;
std::vector<int> GameManager::BonusMissionSpecialEvent;
std::vector<int> GameManager::BonusSpendGemEvent;
std::vector<int> GameManager::BonusCollectIngotEvent;
std::vector<int> GameManager::BonusSummonEvent;
std::vector<int> GameManager::BonusPackageLevelTeam;
std::vector<int> GameManager::BonusPackageWuku;
std::vector<int> GameManager::HPBossEvent1;
std::vector<int> GameManager::HPBossEvent2;
std::vector<int> GameManager::HPBossEvent3;
std::vector<int> GameManager::key_worldBoss;

// The running battle, the scene hand-over and the per-run counters (set by SetRunStartValues).
std::vector<engine::Ref<engine::GameObject>> GameManager::AllEnemies;
std::vector<engine::Ref<engine::GameObject>> GameManager::AllRavude;
std::vector<int> GameManager::AllDropMaterial;
int GameManager::coinStage = 0;
bool GameManager::NextWave = false;
bool GameManager::isLose = false;
int GameManager::isStop = 0;
bool GameManager::isAuto = false;
bool GameManager::isAutoSkill = false;
int GameManager::isMS = 0;
std::vector<int> GameManager::levelTalentAtkFake;
std::vector<int> GameManager::levelTalentDefFake;
std::vector<int> GameManager::levelTalentSupportFake;
std::vector<int> GameManager::idPotionSupport;
int GameManager::powerTeam = 0;
int GameManager::indexLoading = 0;
int GameManager::indexMain = 0;
int GameManager::key_EasyHardHelll = 0;
int GameManager::key_EasyHardHelllOtherMode = 0;
int GameManager::stage = 0;
int GameManager::indexPickStage = -1;
int GameManager::idHrOtherMode = -1;
int GameManager::idWorldBoss = 0;
int GameManager::idDay = 0;
int GameManager::typeBossEvent = 0;
int GameManager::starMedalArena = 0;
int GameManager::winStreakArena = 0;
int GameManager::TutorialNoSave = 0;
int GameManager::countLoginStart = 0;
int GameManager::countDailyReward = 0;
int GameManager::countShowPromo = 0;
int GameManager::countPlay = 0;
int GameManager::countLoadHero = 0;
int GameManager::typeAds = 0;

void GameManager::VisitProfile(ProfileFieldVisitor& v) {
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
    v.IntArray("_listLikeComment", _listLikeComment, {});
    v.IntArray("_listDislikeComment", _listDislikeComment, {});
    v.TextArray("_listNewFriends", _listNewFriends, {});
    v.IntArray("_promoPack", _promoPack, Zeros(18));
    v.IntArray("numberPotionSupport", numberPotionSupport, Filled(5, 1));
    v.IntArray("ravudeBattle", ravudeBattle, {0, -1, -1, -1});
    v.IntArray("ravudeDefArena", ravudeDefArena, Filled(3, -1));
    v.IntArray("idMissionDaily", idMissionDaily, Filled(11, -1));
    v.IntArray("idMissionEvent", idMissionEvent, Filled(5, -1));
    v.IntArray("expHero", expHero, Zeros(18));
    v.IntArray("levelHero", levelHero, FirstThen(1, 17, 0));
    v.IntArray("levelPet", levelPet, FirstThen(1, 8, 0));
    v.IntArray("levelTalentAtk", levelTalentAtk, Zeros(14));
    v.IntArray("levelTalentDef", levelTalentDef, Zeros(12));
    v.IntArray("levelTalentSupport", levelTalentSupport, Zeros(13));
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

class AssignStartValues final : public ProfileFieldVisitor {
public:
    void Int(const char*, int& field, int start) override { field = start; }
    void Float(const char*, float& field, float start) override { field = start; }
    void Text(const char*, std::string& field, const char* start, bool) override { field = start; }
    void IntArray(const char*, std::vector<int>& field, const std::vector<int>& start) override {
        field = start;
    }
    void TextArray(const char*, std::vector<std::string>& field,
                   const std::vector<std::string>& start) override {
        field = start;
    }
};

}  // namespace

void GameManager::SetProfileStartValues() {
    AssignStartValues assign;
    VisitProfile(assign);
}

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
    indexPickStage = -1;
    idHrOtherMode = -1;
    idWorldBoss = 0;
    idDay = 0;
    typeBossEvent = 0;
    starMedalArena = 0;
    winStreakArena = 0;
    TutorialNoSave = 0;
    countLoginStart = 0;
    countDailyReward = 0;
    countShowPromo = 0;
    countPlay = 0;
    countLoadHero = 0;
    typeAds = 0;
}

namespace {
// Defined after every field of this file, so it runs after they are constructed.
[[maybe_unused]] const bool kStartValuesSet = [] {
    GameManager::SetProfileStartValues();
    GameManager::SetRunStartValues();
    return true;
}();
}  // namespace
