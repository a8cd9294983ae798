/*
 * Pins the state that GameManager starts with and returns to. ProfileSnapshot turns the stored
 * profile into keyed values, which are compared with two tables: one of start values and one of
 * time stamps that begin empty. Further tests check the order and types of the stored fields, and
 * that SetProfileStartValues and SetRunStartValues undo changes made during play. The last test
 * builds two worlds in turn to show that nothing carries over between them. A new stored field
 * needs a table entry and new totals in the field count test.
 */
#include "game/profile/GameManager.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/actors/BattleSetupContext.h"
#include "engine/GameObject.h"
#include "game/data/DataController.h"
#include "game/profile/MailBox.h"
#include "game/profile/ProfileSnapshot.h"
#include "support/TestWorld.h"

namespace {

using profile_test::FieldValue;
using profile_test::ProfileSnapshot;

// Each test on a fresh engine, so on a fresh profile.
class GameManagerTest : public testing::Test {
protected:
    // Built anew for each test, so changes made to the profile in one test don't reach another.
    TestWorld world;
};

// An array of n equal entries: Repeat(3, -1) is {-1, -1, -1}.
std::vector<int> Repeat(int n, int v) {
    return std::vector<int>(static_cast<size_t>(n), v);
}
// Appends n copies of v to head: Then({1}, 17, 0) is 18 entries, a 1 followed by 17 zeros. The
// head is taken by value, so the caller's list is not changed.
std::vector<int> Then(std::vector<int> head, int n, int v) {
    head.insert(head.end(), static_cast<size_t>(n), v);
    return head;
}

struct StartCase {
    const char* key;
    // The type counts as well as the value, because two variants are equal only when they hold the
    // same alternative. A float field must be written as 1.0f here; an int 1 would not match it.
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
    {"_listTransactionPack", std::vector<std::string>{}},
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
    {"levelMailHero", Repeat(18, 0)},
    {"idPet", 0},
    {"levelPet", Then({1}, 8, 0)},
    {"levelTalentAtk", Repeat(14, 0)},
    {"levelTalentDef", Repeat(12, 0)},
    {"levelTalentSupport", Repeat(13, 0)},
    {"talentSkillPoints", Repeat(18, 0)},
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

// Kept apart from the table above because these 20 fields share one start value, the empty string.
// Fields with similar names that hold numbers, such as _saveDay and _saveTimeReceiveSoul, belong
// in the table above.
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
                                   "_saveTimeBigCard",
                                   "_saveDateDaily"};

// Works in both directions: each table entry must be in the profile with its value, and each
// stored field must be named in a table. The second direction makes a newly stored field fail
// until its start value is written down here.
TEST_F(GameManagerTest, EveryStoredFieldStartsAtTheValueOfABrandNewPlayer) {
    ProfileSnapshot profile = ProfileSnapshot::Take();
    // A set, so a key listed twice counts once and can't hide a missing one when the sizes are
    // compared.
    std::set<std::string> covered;
    for (const StartCase& c : kStartValues) {
        SCOPED_TRACE(c.key);
        // Checked before the lookup, so a renamed or removed field stops the test at its key.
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
    // The size check above tells that something differs; this loop names the field.
    for (const auto& field : profile.fields()) {
        EXPECT_TRUE(covered.count(field.key)) << field.key;
        // A stamp is a text field whose key starts with "_save", other than _saveVersion. So
        // _saveTimeEvent is one, _saveDay is not because it holds an int, and _saveVersion is left
        // out although it holds the text "0".
        EXPECT_EQ(field.timeStamp, field.key.starts_with("_save") && field.key != "_saveVersion" &&
                                       std::holds_alternative<std::string>(field.value))
            << field.key;
        // Each field also carries its own start value, which must agree with what a new profile
        // really holds.
        EXPECT_TRUE(field.value == field.start) << field.key << " differs from its own start value";
    }
}

// Fixes the layout of the stored profile: plain values come first and arrays after them, 115 + 50
// = 165 fields. Adding, removing or moving a field across that border changes the numbers here.
TEST_F(GameManagerTest, TheStoredFieldsAre115NumbersAndTextsThen50Arrays) {
    ProfileSnapshot profile = ProfileSnapshot::Take();
    // Must hold before the loops below, which index the fields up to 164.
    ASSERT_EQ(profile.fields().size(), 165u);
    int ints = 0, floats = 0, texts = 0, stamps = 0;
    for (size_t i = 0; i < 115; ++i) {
        const auto& f = profile.fields()[i];
        // Each comparison adds 1 when the type matches. The three totals, 86 + 3 + 26, make 115,
        // so no array can be among these fields.
        ints += std::holds_alternative<int>(f.value);
        floats += std::holds_alternative<float>(f.value);
        texts += std::holds_alternative<std::string>(f.value);
        stamps += f.timeStamp;
    }
    EXPECT_EQ(ints, 86);
    EXPECT_EQ(floats, 3);
    EXPECT_EQ(texts, 26);
    // The 20 stamps are part of the 26 texts. The other six are languageSave, the four user texts
    // and _saveVersion.
    EXPECT_EQ(stamps, 20);
    for (size_t i = 115; i < 165; ++i) {
        const auto& f = profile.fields()[i];
        EXPECT_TRUE(std::holds_alternative<std::vector<int>>(f.value) ||
                    std::holds_alternative<std::vector<std::string>>(f.value))
            << f.key;
    }
}

TEST_F(GameManagerTest, StartValuesComeBackAfterPlay) {
    // Changes one field of each kind: a number, an int array, a stamp and a list of texts.
    GameManager::Get().totalCoin = 12;
    // Changes the length as well as the values, from 18 entries to 20, so a reset that only
    // overwrote the existing entries would leave two behind.
    GameManager::Get().levelHero.assign(20, 7);
    GameManager::Get()._saveTimeEvent = "123";
    GameManager::Get()._listNewFriends.push_back("friend");
    GameManager::Get().SetProfileStartValues();
    EXPECT_EQ(GameManager::Get().totalCoin, 5000);
    // Compares length and content together: 18 entries with the first hero at level 1.
    EXPECT_EQ(GameManager::Get().levelHero, Then({1}, 17, 0));
    EXPECT_TRUE(GameManager::Get()._saveTimeEvent.empty());
    EXPECT_TRUE(GameManager::Get()._listNewFriends.empty());
}

// Covers the state of a run, which is reset by SetRunStartValues rather than by the profile reset
// tested above.
TEST_F(GameManagerTest, BattleAndNavigationStateStartsEmptyAndNeutral) {
    // Four fields are changed first, so for these the reset itself is tested. The other checks
    // confirm that the remaining fields are neutral after the call.
    GameManager::Get().coinStage = 99;
    GameManager::Get().isAuto = true;
    GameManager::Get().AllDropMaterial = {1, 2};
    GameManager::Get().indexPickStage = 5;
    GameManager::Get().SetRunStartValues();
    EXPECT_TRUE(GameManager::Get().AllEnemies.empty());
    EXPECT_TRUE(GameManager::Get().AllRavude.empty());
    EXPECT_TRUE(GameManager::Get().AllDropMaterial.empty());
    EXPECT_EQ(GameManager::Get().coinStage, 0);
    EXPECT_FALSE(GameManager::Get().NextWave);
    EXPECT_FALSE(GameManager::Get().isLose);
    EXPECT_EQ(GameManager::Get().isStop, 0);
    EXPECT_FALSE(GameManager::Get().isAuto);
    EXPECT_FALSE(GameManager::Get().isAutoSkill);
    EXPECT_EQ(GameManager::Get().isMS, 0);
    // The three arrays have the same lengths as the stored talent arrays, 14, 12 and 13, which
    // were checked with the profile start values.
    EXPECT_EQ(GameManager::Get().levelTalentAtkFake, Repeat(14, 0));
    EXPECT_EQ(GameManager::Get().levelTalentDefFake, Repeat(12, 0));
    EXPECT_EQ(GameManager::Get().levelTalentSupportFake, Repeat(13, 0));
    // Five entries of -1, not 0. indexPickStage and idHrOtherMode below also start at -1, unlike
    // the other numbers checked here.
    EXPECT_EQ(GameManager::Get().idPotionSupport, Repeat(5, -1));
    EXPECT_EQ(GameManager::Get().powerTeam, 0);
    EXPECT_EQ(GameManager::Get().indexLoading, 0);
    EXPECT_EQ(GameManager::Get().indexMain, 0);
    EXPECT_EQ(GameManager::Get().key_EasyHardHelll, 0);
    EXPECT_EQ(GameManager::Get().key_EasyHardHelllOtherMode, 0);
    EXPECT_EQ(GameManager::Get().stage, 0);
    EXPECT_EQ(GameManager::Get().indexPickStage, -1);
    EXPECT_EQ(GameManager::Get().idHrOtherMode, -1);
    EXPECT_EQ(GameManager::Get().idWorldBoss, 0);
    EXPECT_EQ(GameManager::Get().idDay, 0);
    EXPECT_EQ(GameManager::Get().typeBossEvent, 0);
    EXPECT_EQ(GameManager::Get().starMedalArena, 0);
    EXPECT_EQ(GameManager::Get().winStreakArena, 0);
    for (int counter :
         {GameManager::Get().TutorialNoSave, GameManager::Get().countLoginStart,
          GameManager::Get().countDailyReward, GameManager::Get().countShowPromo,
          GameManager::Get().countPlay, GameManager::Get().countLoadHero, GameManager::Get().typeAds})
        EXPECT_EQ(counter, 0);
}

TEST_F(GameManagerTest, ToIntArrayIsAnIndependentCopy) {
    std::vector<int> copy = GameManager::ToIntArray(GameManager::Get().levelHero);
    EXPECT_EQ(copy, GameManager::Get().levelHero);
    // Writes to the copy and then reads the profile: its first entry must still be 1, so the two
    // share no storage.
    copy[0] = 99;
    EXPECT_EQ(GameManager::Get().levelHero[0], 1);
}

// What one engine's game did is not seen by the next: each world starts from the built-in profile, empty
// lists and the program-start battle state, and the battle reads the new world's state.
TEST(GameContext, EveryNewWorldStartsFromTheBuiltInProfile) {
    // Two rounds are needed: the first leaves changes behind and the second would see them if
    // anything were kept outside the world. In round 0 the checks just confirm the start state.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        TestWorld world;
        // Fetched again in each round and used only while this world is alive, because the game
        // state belongs to the world.
        GameManager& gm = GameManager::Get();
        EXPECT_EQ(gm.totalCoin, 5000);
        EXPECT_EQ(gm.levelHero, Then({1}, 17, 0));
        EXPECT_EQ(gm.stage, 0);
        EXPECT_TRUE(gm.AllEnemies.empty());
        EXPECT_TRUE(DataController::Get().ItemBags.empty());
        EXPECT_TRUE(MailBox::Get().listMail.empty());
        // Compares addresses, not contents. Two separate empty lists would be equal by content,
        // yet the battle would then miss enemies added to gm.AllEnemies.
        EXPECT_EQ(&Framework::Character::IBattleSetupContext::Current().LiveEnemies(), &gm.AllEnemies);

        // Changes the things checked above, from profile numbers and an array to the battle list,
        // the bags and the mail, so that a leftover in any of these stores shows up in the next
        // round.
        gm.totalCoin = 1;
        gm.levelHero[3] = 9;
        gm.stage = 12;
        gm.AllEnemies.push_back(world.Create("Enemy"));
        DataController::Get().ItemBags.push_back(std::make_shared<ItemController>());
        MailBox::Get().listMail.push_back(std::make_shared<MailSystem>());
    }
}

}  // namespace
