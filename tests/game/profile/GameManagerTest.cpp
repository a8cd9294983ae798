#include "game/profile/GameManager.h"

#include <gtest/gtest.h>

#include <set>

#include "game/profile/ProfileSnapshot.h"

namespace {

using profile_test::FieldValue;
using profile_test::ProfileSnapshot;

class GameManagerTest : public testing::Test {
protected:
    void SetUp() override {
        GameManager::SetProfileStartValues();
        GameManager::SetRunStartValues();
    }
    void TearDown() override { SetUp(); }
};

std::vector<int> Repeat(int n, int v) {
    return std::vector<int>(static_cast<size_t>(n), v);
}
std::vector<int> Then(std::vector<int> head, int n, int v) {
    head.insert(head.end(), static_cast<size_t>(n), v);
    return head;
}

struct StartCase {
    const char* key;
    FieldValue start;
};

// The start values of a brand-new player, field by field.
const StartCase kStartValues[] = {
    // settings and identity
    {"key_sound", 1.0f},
    {"key_music", 1.0f},
    {"joystickType", 1},
    {"languageSave", std::string()},
    {"isRate", 0},
    {"userId", std::string()},
    {"userName", std::string()},
    {"userFBId", std::string()},
    {"userGGId", std::string()},
    {"isLogin", 0},
    {"idAvatar", 0},
    {"_listLikeComment", std::vector<int>{}},
    {"_listDislikeComment", std::vector<int>{}},
    {"_listNewFriends", std::vector<std::string>{}},
    {"_collectFanpage", 0},
    {"_collectGroup", 0},
    {"shareCollected", 0},
    {"_saveVersion", std::string("0")},
    {"countOutputGame", 0},
    // currencies
    {"totalCoin", 5000},
    {"totalGem", 0},
    {"totalPointTeam", 0},
    {"totalStone", 10},
    {"totalSkillStone", 0},
    {"totalEnergy", 0},
    {"totalTicket", 0},
    {"totalTicketSuper", 0},
    {"totalAncientToken", 0},
    {"totalCoinChao", 0},
    {"totalSlotBag", 40},
    {"totalTicketRaid", 0},
    {"totalBlackPearl", 0},
    {"totalLeafSpecial", 0},
    // team, heroes, pets, talents
    {"levelTeam", 1},
    {"expTeam", 0},
    {"ravudeBattle", std::vector<int>{0, -1, -1, -1}},
    {"maxHeroBattle", 2},
    {"ravudeDefArena", Repeat(3, -1)},
    {"levelHero", Then({1}, 17, 0)},
    {"expHero", Repeat(18, 0)},
    {"idPet", 0},
    {"levelPet", Then({1}, 8, 0)},
    {"levelTalentAtk", Repeat(14, 0)},
    {"levelTalentDef", Repeat(12, 0)},
    {"levelTalentSupport", Repeat(13, 0)},
    {"countList", 0},
    // materials and potions
    {"NumberMaterial", Repeat(100, 0)},
    {"MaterialUpgrade", Repeat(6, 0)},
    {"MaterialCondition", Repeat(4, 0)},
    {"MaterialFragment", Repeat(3, 0)},
    {"numberPotionSupport", Repeat(5, 1)},
    // campaign
    {"key_stageEasy", 0},
    {"key_stageHard", 0},
    {"key_stageHell", 0},
    {"key_starEasy", Repeat(84, 0)},
    {"key_starHard", Repeat(84, 0)},
    {"key_starHell", Repeat(84, 0)},
    {"bonusEasy", Repeat(84, 0)},
    {"bonusHard", Repeat(84, 0)},
    {"bonusHell", Repeat(84, 0)},
    {"countBonusStageEasy", Repeat(84, 0)},
    {"countBonusStageHard", Repeat(84, 0)},
    {"countBonusStageHell", Repeat(84, 0)},
    {"key_UnlockMap", 0},
    {"key_mapExtension", 0},
    {"countDropItem", 0},
    // game modes
    {"key_dailyDungeon", 2},
    {"key_goldDungeon", 1},
    {"key_floorsTower", 1},
    {"key_worldBoss", Repeat(3, 1)},
    {"key_KillBossEvent", 0},
    {"countResetKeyArena", 3},
    {"refreshArena", 1},
    {"countStarArena", 0},
    {"rankArena", 0},
    {"countWinArena", 0},
    {"countLoseArena", 0},
    {"countTotalWinArena", 0},
    {"countTotalLoseArena", 0},
    {"countRefreshChaoGate", 0},
    {"checkItemChaoGate", 0},
    // daily rewards, login calendar, missions, tutorial
    {"_saveDay", -1},
    {"countMonth", 0},
    {"BonusDailyRewards", Repeat(35, 0)},
    {"_saveLoginEvent", 0},
    {"BonusEvent", Repeat(5, 0)},
    {"BonusLoginEvent", Repeat(14, 0)},
    {"dailyCollect", Repeat(6, 0)},
    {"countDailyCollect", 0.0f},
    {"idMissionDaily", Repeat(11, -1)},
    {"idMissionEvent", Repeat(5, -1)},
    {"idMissionSpecial", -1},
    {"isCompleteMissionSpecial", -1},
    {"Tutorial", 0},
    {"_saveSupportStartGame", 0},
    // shops, offers, summons, wheels
    {"checkItemRefresh", 0},
    {"countItemBag", 0},
    {"countSummon", 0},
    {"countLuckyWheelRedItem", 0},
    {"countLuckyWheelGem", 0},
    {"countLuckyWheelSoulBlackPearl", 0},
    {"_saveTimeReceiveSoul", 0},
    {"_saveTimeReceiveSmallGemMine", 0},
    {"_saveTimeReceiveBigGemMine", 0},
    {"_saveDayDoubleExp", 0},
    {"_saveDayDoubleGold", 0},
    {"idLimitGift", -1},
    {"FirstLimitGift", Repeat(7, 0)},
    {"countFirstPurchase", 0},
    {"FistBonusGem", Repeat(7, 0)},
    {"_promoPack", Repeat(18, 0)},
    {"BonusPackageLevelTeam", Then({0}, 7, 1)},
    {"BonusPackageWuku", Repeat(5, 0)},
    {"limitBuyEvent", Repeat(6, 3)},
    // events
    {"isEvent", 1},
    {"typeEventWeek", 0},
    {"typeBonusChanceWeek", 0},
    {"numberSnowman", 0},
    {"pointEvent", 0},
    {"progressMissionSpecialEvent", 0},
    {"progressCollectIngotEvent", 0},
    {"progressSpendGemEvent", 0},
    {"progressSummonEvent", 0},
    {"idHeroSummonEvent", 6},
    {"BonusHeroSummonEvent", 0},
    {"levelBossEvent1", 0},
    {"levelBossEvent2", 0},
    {"levelBossEvent3", 0},
    {"HPBossEvent1", std::vector<int>{1700000, 4500000, 9000000, 15000000, 30000000}},
    {"HPBossEvent2", std::vector<int>{1700000, 4500000, 9000000, 15000000, 30000000}},
    {"HPBossEvent3", std::vector<int>{1700000, 4500000, 9000000, 15000000, 30000000}},
    {"BonusSummonEvent", Repeat(4, 0)},
    {"BonusMissionSpecialEvent", Repeat(4, 0)},
    {"BonusCollectIngotEvent", Repeat(4, 0)},
    {"BonusSpendGemEvent", Repeat(4, 0)},
    {"ItemOpenInvenEvent", 0},
    {"numberItemEvent", Repeat(3, 0)},
    {"litmitChangeEvent", Repeat(6, 0)},
    // stored, read by nothing else
    {"countStart", 0},
    {"idHrPVP", 0},
    {"_saveResetTalent", 0},
    {"timeCDEnergy", 0},
};

const char* const kTimeStamps[] = {"_saveTime",
                                   "_saveTimeSummon",
                                   "_saveTimeItemShop",
                                   "_saveTimeGoldMine",
                                   "_saveTimeEnergyMine",
                                   "_saveTimeSoulMine",
                                   "_saveTimeSmallGemMine",
                                   "_saveTimeBigGemMine",
                                   "_saveTimeMissionSpecial",
                                   "_saveTimeEvent",
                                   "_saveTimeEventWeek",
                                   "_saveTimeEventMonth",
                                   "_saveTimeDoubleExp",
                                   "_saveTimeDoubleGold",
                                   "_saveTimeLimitGift",
                                   "_saveDayMiniCard",
                                   "_saveDayBigCard",
                                   "_saveTimeMiniCard",
                                   "_saveTimeBigCard"};

TEST_F(GameManagerTest, EveryStoredFieldStartsAtTheValueOfABrandNewPlayer) {
    ProfileSnapshot profile = ProfileSnapshot::Take();
    std::set<std::string> covered;
    for (const StartCase& c : kStartValues) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(profile.Has(c.key));
        EXPECT_TRUE(profile[c.key] == c.start);
        covered.insert(c.key);
    }
    for (const char* stamp : kTimeStamps) {
        SCOPED_TRACE(stamp);
        ASSERT_TRUE(profile.Has(stamp));
        EXPECT_TRUE(profile[stamp] == FieldValue(std::string()));
        covered.insert(stamp);
    }
    // Nothing is stored that the tables above do not name, and every stamp is marked as one.
    EXPECT_EQ(covered.size(), profile.fields().size());
    for (const auto& field : profile.fields()) {
        EXPECT_TRUE(covered.count(field.key)) << field.key;
        EXPECT_EQ(field.timeStamp, field.key.starts_with("_save") && field.key != "_saveVersion" &&
                                       std::holds_alternative<std::string>(field.value))
            << field.key;
        EXPECT_TRUE(field.value == field.start) << field.key << " differs from its own start value";
    }
}

TEST_F(GameManagerTest, TheStoredFieldsAre114NumbersAndTextsThen47Arrays) {
    ProfileSnapshot profile = ProfileSnapshot::Take();
    ASSERT_EQ(profile.fields().size(), 161u);
    int ints = 0, floats = 0, texts = 0, stamps = 0;
    for (size_t i = 0; i < 114; ++i) {
        const auto& f = profile.fields()[i];
        ints += std::holds_alternative<int>(f.value);
        floats += std::holds_alternative<float>(f.value);
        texts += std::holds_alternative<std::string>(f.value);
        stamps += f.timeStamp;
    }
    EXPECT_EQ(ints, 86);
    EXPECT_EQ(floats, 3);
    EXPECT_EQ(texts, 25);
    EXPECT_EQ(stamps, 19);
    for (size_t i = 114; i < 161; ++i) {
        const auto& f = profile.fields()[i];
        EXPECT_TRUE(std::holds_alternative<std::vector<int>>(f.value) ||
                    std::holds_alternative<std::vector<std::string>>(f.value))
            << f.key;
    }
}

TEST_F(GameManagerTest, StartValuesComeBackAfterPlay) {
    GameManager::totalCoin = 12;
    GameManager::levelHero.assign(20, 7);
    GameManager::_saveTimeEvent = "123";
    GameManager::_listNewFriends.push_back("friend");
    GameManager::SetProfileStartValues();
    EXPECT_EQ(GameManager::totalCoin, 5000);
    EXPECT_EQ(GameManager::levelHero, Then({1}, 17, 0));
    EXPECT_TRUE(GameManager::_saveTimeEvent.empty());
    EXPECT_TRUE(GameManager::_listNewFriends.empty());
}

TEST_F(GameManagerTest, BattleAndNavigationStateStartsEmptyAndNeutral) {
    GameManager::coinStage = 99;
    GameManager::isAuto = true;
    GameManager::AllDropMaterial = {1, 2};
    GameManager::indexPickStage = 5;
    GameManager::SetRunStartValues();
    EXPECT_TRUE(GameManager::AllEnemies.empty());
    EXPECT_TRUE(GameManager::AllRavude.empty());
    EXPECT_TRUE(GameManager::AllDropMaterial.empty());
    EXPECT_EQ(GameManager::coinStage, 0);
    EXPECT_FALSE(GameManager::NextWave);
    EXPECT_FALSE(GameManager::isLose);
    EXPECT_EQ(GameManager::isStop, 0);
    EXPECT_FALSE(GameManager::isAuto);
    EXPECT_FALSE(GameManager::isAutoSkill);
    EXPECT_EQ(GameManager::isMS, 0);
    EXPECT_EQ(GameManager::levelTalentAtkFake, Repeat(14, 0));
    EXPECT_EQ(GameManager::levelTalentDefFake, Repeat(12, 0));
    EXPECT_EQ(GameManager::levelTalentSupportFake, Repeat(13, 0));
    EXPECT_EQ(GameManager::idPotionSupport, Repeat(5, -1));
    EXPECT_EQ(GameManager::powerTeam, 0);
    EXPECT_EQ(GameManager::indexLoading, 0);
    EXPECT_EQ(GameManager::indexMain, 0);
    EXPECT_EQ(GameManager::key_EasyHardHelll, 0);
    EXPECT_EQ(GameManager::key_EasyHardHelllOtherMode, 0);
    EXPECT_EQ(GameManager::stage, 0);
    EXPECT_EQ(GameManager::indexPickStage, -1);
    EXPECT_EQ(GameManager::idHrOtherMode, -1);
    EXPECT_EQ(GameManager::idWorldBoss, 0);
    EXPECT_EQ(GameManager::idDay, 0);
    EXPECT_EQ(GameManager::typeBossEvent, 0);
    EXPECT_EQ(GameManager::starMedalArena, 0);
    EXPECT_EQ(GameManager::winStreakArena, 0);
    for (int counter : {GameManager::TutorialNoSave, GameManager::countLoginStart,
                        GameManager::countDailyReward, GameManager::countShowPromo, GameManager::countPlay,
                        GameManager::countLoadHero, GameManager::typeAds})
        EXPECT_EQ(counter, 0);
}

TEST_F(GameManagerTest, ToIntArrayIsAnIndependentCopy) {
    std::vector<int> copy = GameManager::ToIntArray(GameManager::levelHero);
    EXPECT_EQ(copy, GameManager::levelHero);
    copy[0] = 99;
    EXPECT_EQ(GameManager::levelHero[0], 1);
}

}  // namespace
