// The persistence service and the device profile store: launches, save points, the store layout and what
// a load does with missing, short, long, empty and broken stored values.
#include "online/persistence/SaveGameController.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/audio/Audio.h"
#include "engine/automation/AutomationDriver.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "game/profile/ProfileSnapshot.h"
#include "online/persistence/PlainKeySpace.h"
#include "online/persistence/ProfileStore.h"
#include "online/persistence/StoredArrays.h"
#include "online/persistence/TestStore.h"
#include "services/Clock.h"
#include "services/JsonRecord.h"
#include "services/Platform.h"
#include "services/TimeStamp.h"

namespace {

using Json = nlohmann::json;
using online_test::TempFolder;
using profile_test::ProfileSnapshot;
using services::PreferencesStore;

// One run of the game on a data folder: a fresh engine whose start-up scene holds the service.
class Launch {
public:
    // Builds the engine first, then sets the clock, then loads the start-up scene. The order
    // matters, because the service loads the profile and fills its time stamps while that scene
    // comes up. Two Launch objects on one folder share only what reached the files there, so a
    // test ends the first in its own block before it starts the second.
    explicit Launch(const std::filesystem::path& dataDir, bool withService = true) {
        engine::EngineOptions o;
        o.headless = true;
        o.contentDir = std::string(RAVUDE_TEST_FIXTURES_DIR) + "/online";
        o.dataDir = dataDir.string();
        engine_ = std::make_unique<engine::Engine>(o);
        // A fixed UTC time with a fixed offset makes stamps repeatable: 10:00 UTC plus two hours
        // is 12:00 local on every machine. Set after LoadSceneNow, it would leave the stamps of
        // the load with the real time, and comparisons with NowText would fail.
        services::Platform::Get().clock().SetFixedUtcNow(*services::Clock::FromCivil(2024, 5, 1, 10, 0, 0));
        services::Platform::Get().clock().SetUtcOffset(std::chrono::hours(2));
        if (withService) {
            // Without this scene there is no SaveGameController, so the store is neither loaded
            // nor written. A test that wants an engine without persistence passes false for
            // withService.
            EXPECT_TRUE(engine_->scenes().LoadSceneNow("LoadingFirst")) << engine_->scenes().LastError();
        }
    }
    engine::Engine& engine() { return *engine_; }
    // The engine's own open store, the one the service saves through. A check of what reached the
    // disk goes through ReadFile, which opens a second connection.
    PreferencesStore& store() { return *services::Platform::Get().preferences(); }
    void Frames(int n) { engine_->RunFrames(n); }
    // The "profile" section of the automation dump.
    Json DumpedProfile() {
        // Gives a null Json, not an empty object, when the dump has no "profile" section.
        // WithoutAServiceNothingIsSavedOrDumped relies on that difference.
        std::string out, error;
        EXPECT_TRUE(engine_->Module<engine::AutomationDriver>().Dump(out, error)) << error;
        Json dump = Json::parse(out);
        return dump.contains("profile") ? dump["profile"] : Json();
    }

private:
    std::unique_ptr<engine::Engine> engine_;
};

// A store opened on its own connection, to read what reached the file.
std::unique_ptr<PreferencesStore> ReadFile(const std::filesystem::path& dataDir) {
    auto opened = PreferencesStore::Open(dataDir);
    // A failed open is recorded as a test failure and gives a null pointer. Callers that go on to
    // use the store through a variable can stop with ASSERT_TRUE. Tests also edit a closed game's
    // store through this connection, and then need Save() before the next Launch.
    EXPECT_TRUE(opened.Ok()) << opened.Message();
    return opened.Ok() ? opened.TakeValue() : nullptr;
}

// Plays a little: currencies, arrays of other lengths, texts and every kind of record list.
void PlayALittle() {
    // Many tests below repeat these exact values: 123456 coins, -7 gems, level 30 at index 5, the
    // item "sword" with ATK 12.5, hero 3, and the monsters 3, 1, 4. A change here has to be
    // carried into their expectations.
    GameManager::Get().totalCoin = 123456;
    GameManager::Get().totalGem = -7;
    GameManager::Get().key_sound = 0.1f;
    GameManager::Get().userName = "Grüße \xF0\x9F\x90\x89";
    GameManager::Get()._saveTimeDoubleExp = "-8585000000000000000";
    GameManager::Get().levelHero[5] = 30;
    GameManager::Get().NumberMaterial.push_back(9);  // a longer array than the built-in one
    GameManager::Get()._listLikeComment = {5, 9, 11};
    // A separator-like character inside an element, an empty element and a four-byte UTF-8
    // character: the stored form has to keep the borders and the bytes of each text, so that three
    // elements come back as three.
    GameManager::Get()._listNewFriends = {"a|b", "", "\xF0\x9F\x98\x80"};
    auto item = std::make_shared<ItemController>();
    item->ItemID = 42;
    item->nameImage = "sword";
    item->ATK = 12.5f;
    DataController::Get().ItemBags.push_back(item);
    auto hero = std::make_shared<HeroInfo>();
    hero->id = 3;
    hero->soul = 11;
    // All six values differ, so a lost or shifted element shows after a reload. The test of
    // single-field changes later writes index 5 and expects the first five to stay.
    hero->lvlSk = {1, 2, 3, 4, 5, 6};
    DataController::Get().ListHeroInfo.push_back(hero);
    DataController::Get().ListMissionDaily.push_back(MissionMain::Create(1002, 1, 2, 3, 1));
    DataController::Get().ListSkinRavude.push_back(SkinRavude::Create(4, 1, 2, 0));
    DataController::Get().ListItemRefresh.push_back(std::make_shared<ItemsRefresh>());
    DataController::Get().ListNewMonster = {3, 1, 4};
    MailBox::Get().listMail.push_back(std::make_shared<MailSystem>(
        0, 0, "Level up", "05-01-2024", "Level 7", std::vector<int>{1, 2}, std::vector<int>{20, 30}, 0));
    MailBox::Get().listMailServer.push_back(std::make_shared<MailSystem>());  // never stored
}

// googletest builds a new fixture object for each test, so `data` is a new folder each time and no
// test sees another's store. Within one test the folder outlives the Launch objects declared in
// the body, which is what lets a second launch find the first one's files.
class SaveGameControllerTest : public testing::Test {
protected:
    // Every Launch is a fresh engine, so it starts from the built-in profile as a new process would.
    void SetUp() override { engine::Log::SetQuiet(true); }
    void TearDown() override { engine::Log::SetQuiet(false); }
    TempFolder data;
};

// ---------------------------------------------------------------- key table

struct KeyCase {
    const char* key;
    char kind;  // i integer, f float, t text, I integer array, T text array, R record list
};

// The device store's keys in the order the save writes them.
const KeyCase kKeys[] = {
    {"key_sound", 'f'},
    {"key_music", 'f'},
    {"key_dailyDungeon", 'i'},
    {"key_goldDungeon", 'i'},
    {"key_floorsTower", 'i'},
    {"joystickType", 'i'},
    {"Tutorial", 'i'},
    {"key_UnlockMap", 'i'},
    {"key_mapExtension", 'i'},
    {"countList", 'i'},
    {"shareCollected", 'i'},
    {"totalCoin", 'i'},
    {"totalGem", 'i'},
    {"totalCoinChao", 'i'},
    {"totalPointTeam", 'i'},
    {"totalStone", 'i'},
    {"totalEnergy", 'i'},
    {"totalTicket", 'i'},
    {"totalTicketSuper", 'i'},
    {"totalAncientToken", 'i'},
    {"totalSlotBag", 'i'},
    {"totalSkillStone", 'i'},
    {"totalTicketRaid", 'i'},
    {"totalBlackPearl", 'i'},
    {"totalLeafSpecial", 'i'},
    {"levelTeam", 'i'},
    {"expTeam", 'i'},
    {"key_stageEasy", 'i'},
    {"key_stageHard", 'i'},
    {"key_stageHell", 'i'},
    {"maxHeroBattle", 'i'},
    {"countRefreshChaoGate", 'i'},
    {"countStart", 'i'},
    {"countDropItem", 'i'},
    {"countItemBag", 'i'},
    {"countSummon", 'i'},
    {"countLuckyWheelRedItem", 'i'},
    {"countLuckyWheelGem", 'i'},
    {"countLuckyWheelSoulBlackPearl", 'i'},
    {"languageSave", 't'},
    {"idMissionSpecial", 'i'},
    {"idAvatar", 'i'},
    {"idPet", 'i'},
    {"idHrPVP", 'i'},
    {"idLimitGift", 'i'},
    {"refreshArena", 'i'},
    {"checkItemRefresh", 'i'},
    {"checkItemChaoGate", 'i'},
    {"_saveDay", 'i'},
    {"_saveSupportStartGame", 'i'},
    {"_saveResetTalent", 'i'},
    {"countStarArena", 'i'},
    {"rankArena", 'i'},
    {"countWinArena", 'i'},
    {"countTotalWinArena", 'i'},
    {"countLoseArena", 'i'},
    {"countTotalLoseArena", 'i'},
    {"countResetKeyArena", 'i'},
    {"countFirstPurchase", 'i'},
    {"_saveDayDoubleExp", 'i'},
    {"_saveDayDoubleGold", 'i'},
    {"_saveTimeReceiveBigGemMine", 'i'},
    {"_saveTimeReceiveSmallGemMine", 'i'},
    {"_saveTimeReceiveSoul", 'i'},
    {"isCompleteMissionSpecial", 'i'},
    {"_saveTimeMissionSpecial", 't'},
    {"_saveTime", 't'},
    {"_saveTimeEventWeek", 't'},
    {"_saveTimeEventMonth", 't'},
    {"_saveTimeItemShop", 't'},
    {"_saveTimeSummon", 't'},
    {"_saveTimeGoldMine", 't'},
    {"_saveTimeEnergyMine", 't'},
    {"_saveTimeSoulMine", 't'},
    {"_saveTimeSmallGemMine", 't'},
    {"_saveTimeBigGemMine", 't'},
    {"_saveTimeEvent", 't'},
    {"_saveTimeDoubleExp", 't'},
    {"_saveTimeDoubleGold", 't'},
    {"_saveTimeLimitGift", 't'},
    {"_saveDayMiniCard", 't'},
    {"_saveTimeMiniCard", 't'},
    {"_saveDayBigCard", 't'},
    {"_saveTimeBigCard", 't'},
    {"_saveDateDaily", 't'},
    {"_saveVersion", 't'},
    {"timeCDEnergy", 'i'},
    {"countOutputGame", 'i'},
    {"isRate", 'i'},
    {"_collectFanpage", 'i'},
    {"_collectGroup", 'i'},
    {"countDailyCollect", 'f'},
    {"countMonth", 'i'},
    {"numberSnowman", 'i'},
    {"pointEvent", 'i'},
    {"key_KillBossEvent", 'i'},
    {"isEvent", 'i'},
    {"ItemOpenInvenEvent", 'i'},
    {"progressMissionSpecialEvent", 'i'},
    {"progressCollectIngotEvent", 'i'},
    {"progressSpendGemEvent", 'i'},
    {"progressSummonEvent", 'i'},
    {"idHeroSummonEvent", 'i'},
    {"BonusHeroSummonEvent", 'i'},
    {"typeEventWeek", 'i'},
    {"typeBonusChanceWeek", 'i'},
    {"levelBossEvent1", 'i'},
    {"levelBossEvent2", 'i'},
    {"levelBossEvent3", 'i'},
    {"isLogin", 'i'},
    {"_saveLoginEvent", 'i'},
    {"userId", 't'},
    {"userName", 't'},
    {"userFBId", 't'},
    {"userGGId", 't'},
    // arrays, in the plain key space
    {"BonusEvent", 'I'},
    {"dailyCollect", 'I'},
    {"_listLikeComment", 'I'},
    {"_listDislikeComment", 'I'},
    {"_listNewFriends", 'T'},
    {"_listTransactionPack", 'T'},
    {"_promoPack", 'I'},
    {"numberPotionSupport", 'I'},
    {"ravudeBattle", 'I'},
    {"ravudeDefArena", 'I'},
    {"idMissionDaily", 'I'},
    {"idMissionEvent", 'I'},
    {"expHero", 'I'},
    {"levelMailHero", 'I'},
    {"levelHero", 'I'},
    {"levelPet", 'I'},
    {"levelTalentAtk", 'I'},
    {"levelTalentDef", 'I'},
    {"levelTalentSupport", 'I'},
    {"talentSkillPoints", 'I'},
    {"BonusDailyRewards", 'I'},
    {"NumberMaterial", 'I'},
    {"MaterialUpgrade", 'I'},
    {"MaterialCondition", 'I'},
    {"MaterialFragment", 'I'},
    {"key_starEasy", 'I'},
    {"key_starHard", 'I'},
    {"key_starHell", 'I'},
    {"bonusEasy", 'I'},
    {"bonusHard", 'I'},
    {"bonusHell", 'I'},
    {"countBonusStageEasy", 'I'},
    {"countBonusStageHard", 'I'},
    {"countBonusStageHell", 'I'},
    {"FistBonusGem", 'I'},
    {"FirstLimitGift", 'I'},
    {"numberItemEvent", 'I'},
    {"litmitChangeEvent", 'I'},
    {"limitBuyEvent", 'I'},
    {"BonusLoginEvent", 'I'},
    {"BonusMissionSpecialEvent", 'I'},
    {"BonusSpendGemEvent", 'I'},
    {"BonusCollectIngotEvent", 'I'},
    {"BonusSummonEvent", 'I'},
    {"BonusPackageLevelTeam", 'I'},
    {"BonusPackageWuku", 'I'},
    {"HPBossEvent1", 'I'},
    {"HPBossEvent2", 'I'},
    {"HPBossEvent3", 'I'},
    {"key_worldBoss", 'I'},
    // record lists, in the profile key space
    {"listMail", 'R'},
    {"ItemBags", 'R'},
    {"ListHeroInfo", 'R'},
    {"ListMissionSystem", 'R'},
    {"ListMissionDaily", 'R'},
    {"ListMissionEvent", 'R'},
    {"ListMissionSpecial", 'R'},
    {"ListItemRefresh", 'R'},
    {"ListItemChaoGate", 'R'},
    {"ListSkinRavude", 'R'},
    {"ListNewMonster", 'R'},
};

// The table above is compared in both directions: the profile's own list of keys must equal it,
// order included, and the store must hold nothing beyond it. A new profile field therefore needs a
// row in kKeys at the place where the save writes it.
TEST_F(SaveGameControllerTest, EveryKeyIsStoredUnderItsFieldNameInItsKindAndSpace) {
    Launch first(data.path());
    auto file = ReadFile(data.path());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->GetInt("FirstGame"), 1);

    ProfileSnapshot profile = ProfileSnapshot::Take();
    std::vector<std::string> written;
    for (const auto& field : profile.fields()) written.push_back(field.key);
    // The snapshot covers the scalars and arrays. The record lists are kept apart by ProfileStore
    // and are written last, so they are appended here before the comparison.
    for (const std::string& key : ProfileStore::RecordListKeys()) written.push_back(key);
    std::vector<std::string> listed;
    for (const KeyCase& k : kKeys) listed.push_back(k.key);
    EXPECT_EQ(written, listed);  // same keys, same order

    size_t profileKeys = 0;
    for (const KeyCase& k : kKeys) {
        SCOPED_TRACE(k.key);
        const bool plain = k.kind == 'I' || k.kind == 'T';
        // Maps a field to its stored key. For example "levelHero" (I) goes through
        // PlainKeySpace::Key, while "totalCoin" (i) and "listMail" (R) are looked up as they are.
        const std::string stored = plain ? PlainKeySpace::Key(k.key) : std::string(k.key);
        ASSERT_TRUE(file->HasKey(stored));
        if (!plain) {
            ++profileKeys;
            // A profile key must not appear in the plain space as well, since two rows for one
            // field could come to disagree.
            EXPECT_FALSE(file->HasKey(PlainKeySpace::Key(k.key)));
        }
        const auto kind = *file->KindOf(stored);
        // Arrays and texts share the default branch because both are stored as strings. A record
        // list is checked by its text instead: with no records it is still a document with an
        // empty "Items" array, not an empty string.
        switch (k.kind) {
            case 'i':
                EXPECT_EQ(kind, PreferencesStore::Kind::Int);
                break;
            case 'f':
                EXPECT_EQ(kind, PreferencesStore::Kind::Float);
                break;
            case 'R':
                EXPECT_EQ(file->GetString(stored), "{\"Items\":[]}");
                break;
            default:
                EXPECT_EQ(kind, PreferencesStore::Kind::String);
                break;
        }
    }
    // The store holds the table's keys and the launch marker, nothing else.
    EXPECT_EQ(profileKeys, 115u + 11u);
    // 115 scalars, 50 arrays and 11 record lists make 176 rows in the table, and "FirstGame" is
    // the one extra key, so the store holds 177.
    EXPECT_EQ(file->KeyCount(), std::size(kKeys) + 1);
}

// ---------------------------------------------------------------- launches

TEST_F(SaveGameControllerTest, TheFirstLaunchWritesTheBuiltInProfileAndFillsTheTimeStampsInMemoryOnly) {
    // The first launch saves the built-in profile and only then fills the empty stamps. The file
    // and the live profile therefore differ until the next save, and the loop below checks both
    // sides.
    Launch first(data.path());
    ASSERT_NE(SaveGameController::Instance(), nullptr);
    auto file = ReadFile(data.path());
    ASSERT_TRUE(file);
    EXPECT_EQ(file->GetInt("FirstGame"), 1);
    EXPECT_EQ(file->GetInt("totalCoin"), 5000);
    EXPECT_EQ(file->GetInt("totalSlotBag"), 40);
    EXPECT_EQ(file->GetFloat("key_music"), 1.0f);
    EXPECT_EQ(file->GetString("_saveVersion"), "0");
    EXPECT_EQ(StoredArrays::GetIntArray(*file, "levelHero"), GameManager::Get().levelHero);
    EXPECT_EQ(StoredArrays::GetIntArray(*file, "ravudeBattle"), (std::vector<int>{0, -1, -1, -1}));
    // Every time stamp reached the file empty; twelve are now filled in memory.
    const services::Clock& clock = services::Platform::Get().clock();
    // The clock stands still, so the text made here equals the one the launch wrote into the
    // stamps a moment earlier.
    const std::string now = services::TimeStamp::NowText(clock);
    const ProfileSnapshot snapshot = ProfileSnapshot::Take();
    for (const auto& field : snapshot.fields()) {
        // Only the fields marked as time stamps matter here: 20 texts, all empty in the file.
        if (!field.timeStamp) continue;
        SCOPED_TRACE(field.key);
        EXPECT_EQ(file->GetString(field.key), "");
        const std::string& value = std::get<std::string>(field.value);
        const bool staysEmpty = field.key == "_saveTimeDoubleExp" || field.key == "_saveTimeDoubleGold" ||
                                field.key == "_saveTimeLimitGift" || field.key == "_saveDayMiniCard" ||
                                field.key == "_saveTimeMiniCard" || field.key == "_saveDayBigCard" ||
                                field.key == "_saveTimeBigCard" || field.key == "_saveDateDaily";
        // Of the 20 stamps, the eight named above stay empty in memory, eleven hold the launch
        // time and _saveTimeEvent holds a date of its own, which makes the twelve that are filled.
        if (staysEmpty)
            EXPECT_EQ(value, "");
        else if (field.key == "_saveTimeEvent")
            EXPECT_NE(value, now);
        else
            EXPECT_EQ(value, now);
    }
    // The limited event starts on 30 January 2019 at 12:00, a date without zone.
    auto event = services::TimeStamp::Decode(GameManager::Get()._saveTimeEvent, clock);
    ASSERT_TRUE(event);
    // Unspecified means the date carries neither a UTC nor a local mark, so the decoded time must
    // be 12:00 itself, not shifted by the two hours the clock is set to.
    EXPECT_EQ(event->kind, services::DateKind::Unspecified);
    EXPECT_EQ(event->time, *services::Clock::FromCivil(2019, 1, 30, 12, 0, 0));
    // A stamp is a whole number written as text, and a local one comes out below zero. The value
    // PlayALittle gives _saveTimeDoubleExp has the same form.
    EXPECT_LT(std::stoll(now), 0);  // "now" is a local stamp
}

TEST_F(SaveGameControllerTest, ASecondLaunchLoadsTheProfileUnchanged) {
    // Declared outside the block so that the dump survives the first engine. The block ends before
    // the second launch, as a real restart would.
    Json saved;
    {
        Launch first(data.path());
        PlayALittle();
        SaveGameController::SaveGame();
        // The dump is taken after the save, and no frame runs between the two, so it shows what
        // the store should give back. Comparing whole dumps covers every key of the table, while
        // the checks further down pin a few values by hand, in case both dumps were wrong in the
        // same way.
        saved = first.DumpedProfile();
    }
    Launch second(data.path());
    Json loaded = second.DumpedProfile();
    ASSERT_TRUE(loaded.is_object());
    EXPECT_EQ(loaded, saved);
    EXPECT_EQ(loaded.size(), std::size(kKeys));
    // A few values read back as they were.
    EXPECT_EQ(GameManager::Get().totalCoin, 123456);
    EXPECT_EQ(GameManager::Get().key_sound, 0.1f);
    EXPECT_EQ(GameManager::Get().userName, "Grüße \xF0\x9F\x90\x89");
    // PlayALittle pushed one value onto the built-in 100, and a load must not cut an array back to
    // the built-in length.
    EXPECT_EQ(GameManager::Get().NumberMaterial.size(), 101u);
    EXPECT_EQ(GameManager::Get()._listNewFriends, (std::vector<std::string>{"a|b", "", "\xF0\x9F\x98\x80"}));
    ASSERT_EQ(DataController::Get().ItemBags.size(), 1u);
    EXPECT_EQ(DataController::Get().ItemBags[0]->ATK, 12.5f);
    EXPECT_EQ(DataController::Get().GetHeroByID(3)->lvlSk, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(DataController::Get().ListNewMonster, (std::vector<int>{3, 1, 4}));
    ASSERT_EQ(MailBox::Get().listMail.size(), 1u);
    EXPECT_EQ(MailBox::Get().listMail[0]->_content, "Level 7");
    EXPECT_EQ(MailBox::Get().listMail[0]->countReward, (std::vector<int>{20, 30}));
    EXPECT_TRUE(MailBox::Get().listMailServer.empty());
    // The stamps the first launch filled were stored by its save and are not renewed.
    EXPECT_EQ(loaded["_saveTime"], saved["_saveTime"]);
    // A stamp that already has a text comes back digit for digit. A load fills empty stamps and
    // leaves the others alone.
    EXPECT_EQ(loaded["_saveTimeDoubleExp"], "-8585000000000000000");
    // The volumes are applied.
    EXPECT_FLOAT_EQ(second.engine().Module<engine::Audio>().soundVolume(), 0.1f);
    // The stored sound volume reaches the audio module as it is, but the music volume is divided
    // by 1.4: the stored 1.0 becomes about 0.714.
    EXPECT_FLOAT_EQ(second.engine().Module<engine::Audio>().musicVolume(), 1.0f / 1.4f);
}

// Each affix id has its own highest roll, and a load lowers only values above it. Id 1 tops out at
// 450 and id 6 at 1300, so 500 becomes 450 and 1400 becomes 1300, while values exactly at the
// limit stay.
TEST_F(SaveGameControllerTest, ALoadClampsArtifactAffixesStoredPastTheirHighestRoll) {
    {
        Launch first(data.path());
        auto artifact = std::make_shared<ItemController>();
        artifact->ItemID = 7;
        artifact->type = 2;
        artifact->idArtifact = {1, 6, 1, 6, 3, 0};
        // Pairs with idArtifact by position. The first two values are past their limits, the next
        // two sit exactly on them, 40 for id 3 is below its limit, and the last slot has id 0 and
        // value 0.
        artifact->attributeArtifact = {500, 1400, 450, 1300, 40, 0};
        DataController::Get().ItemBags.push_back(artifact);
        SaveGameController::SaveGame();
    }
    Launch second(data.path());
    ASSERT_EQ(DataController::Get().ItemBags.size(), 1u);
    EXPECT_EQ(DataController::Get().ItemBags[0]->attributeArtifact,
              (std::vector<int>{450, 1300, 450, 1300, 40, 0}));
}

// The first launch saves before it fills the stamps, so a run that ends without another save
// leaves them empty on disk. The second launch finds a stored profile, loads the empty stamps and
// fills them again in memory.
TEST_F(SaveGameControllerTest, ALaunchThatEndsBeforeASaveFindsTheStampsEmptyAgain) {
    {
        Launch first(data.path());
        EXPECT_FALSE(GameManager::Get()._saveTime.empty());
    }
    Launch second(data.path());
    services::Platform::Get().clock().Advance(std::chrono::hours(1));
    // Still empty on disk: the second launch loads and fills but does not save by itself. The
    // stamps reach the file with the next save point.
    EXPECT_EQ(ReadFile(data.path())->GetString("_saveTime"), "");
    EXPECT_FALSE(GameManager::Get()._saveTime.empty());  // filled again by this launch
}

// ---------------------------------------------------------------- what a load does with stored values

TEST_F(SaveGameControllerTest, AbsentOrForeignScalarKeysTakeTheirBuiltInValues) {
    { Launch first(data.path()); }
    {
        // Edits the store while no game is running. The first launch ended in its own block, so
        // nothing it held can write over these changes.
        auto file = ReadFile(data.path());
        file->SetInt("totalCoin", 777);
        file->DeleteKey("totalSlotBag");  // a field added by a later version
        file->DeleteKey("key_sound");
        file->DeleteKey("_saveVersion");
        file->DeleteKey("_saveDay");
        // A key that exists with the wrong kind is treated like a missing one: the load neither
        // converts "seven" to a number nor turns the 5 under "userName" into a text.
        file->SetString("levelTeam", "seven");  // a key of another kind
        file->SetInt("userName", 5);
        ASSERT_TRUE(file->Save().Ok());
    }
    Launch second(data.path());
    // The one readable key that was changed shows that the other defaults come from those keys
    // alone and not from the whole profile being reset.
    EXPECT_EQ(GameManager::Get().totalCoin, 777);
    EXPECT_EQ(GameManager::Get().totalSlotBag, 40);
    EXPECT_EQ(GameManager::Get().key_sound, 1.0f);
    EXPECT_EQ(GameManager::Get()._saveVersion, "0");
    EXPECT_EQ(GameManager::Get()._saveDay, -1);
    EXPECT_EQ(GameManager::Get().levelTeam, 1);
    EXPECT_EQ(GameManager::Get().userName, "");
}

TEST_F(SaveGameControllerTest, StoredArraysAreFittedToTheBuiltInLengths) {
    { Launch first(data.path()); }
    {
        auto file = ReadFile(data.path());
        // The built-in levelHero has 18 entries. The 12 stored nines are kept and the six missing
        // places are taken from the built-in array, which holds zeros there, so the result is
        // twelve nines followed by six zeros.
        StoredArrays::SetIntArray(*file, "levelHero", std::vector<int>(12, 9));  // an older, shorter one
        // All five stored values survive: a stored array longer than the built-in one is not cut.
        StoredArrays::SetIntArray(*file, "ravudeDefArena", {4, 5, 6, 7, 8});     // a later, longer one
        StoredArrays::SetIntArray(*file, "_listLikeComment", {1, 2});
        file->SetString(PlainKeySpace::Key("levelPet"), "AA==");  // not an int array
        file->DeleteKey(PlainKeySpace::Key("BonusEvent"));        // absent
        StoredArrays::SetStringArray(*file, "_listNewFriends", {"x"});
        ASSERT_TRUE(file->Save().Ok());
    }
    // Drops the messages logged so far, so that the error searched for below can only come from
    // the second launch.
    engine::Log::ClearRecent();
    Launch second(data.path());
    std::vector<int> hero(12, 9);
    hero.insert(hero.end(), 6, 0);
    EXPECT_EQ(GameManager::Get().levelHero, hero);
    EXPECT_EQ(GameManager::Get().ravudeDefArena, (std::vector<int>{4, 5, 6, 7, 8}));
    EXPECT_EQ(GameManager::Get()._listLikeComment, (std::vector<int>{1, 2}));
    // The text stored for levelPet is rejected as an array, so the whole built-in value is used,
    // with 1 in the first place. It is not patched element by element as the short levelHero is.
    EXPECT_EQ(GameManager::Get().levelPet, (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(GameManager::Get().BonusEvent, std::vector<int>(5, 0));  // absent: the built-in value
    EXPECT_EQ(GameManager::Get()._listNewFriends, std::vector<std::string>{"x"});
    bool logged = false;
    // The whole line is compared, so the wording of this error is part of what the test fixes.
    for (const std::string& line : engine::Log::Recent())
        logged |= line == "error: levelPet is not a Int32 array";
    EXPECT_TRUE(logged);
}

// Six ways a list can come back empty: no key, a valid document without records, an empty text, a
// record whose field has the wrong type, text that is not JSON, and a key that holds an integer.
// None of them may stop the launch or touch the other lists.
TEST_F(SaveGameControllerTest, AbsentEmptyOrBrokenRecordListsLoadEmpty) {
    {
        Launch first(data.path());
        PlayALittle();
        SaveGameController::SaveGame();
    }
    {
        auto file = ReadFile(data.path());
        file->DeleteKey("ItemBags");
        file->SetString("listMail", "{\"Items\":[]}");
        file->SetString("ListHeroInfo", "");
        // The document itself parses, but its one record has a text where idMission needs a
        // number. That record is dropped, which leaves no missions.
        file->SetString("ListMissionDaily", "{\"Items\":[{\"idMission\":\"x\"}]}");
        file->SetString("ListSkinRavude", "not json");
        file->SetInt("ListNewMonster", 3);
        ASSERT_TRUE(file->Save().Ok());
    }
    Launch second(data.path());
    EXPECT_TRUE(DataController::Get().ItemBags.empty());
    EXPECT_TRUE(MailBox::Get().listMail.empty());
    EXPECT_TRUE(DataController::Get().ListHeroInfo.empty());
    EXPECT_TRUE(DataController::Get().ListMissionDaily.empty());
    EXPECT_TRUE(DataController::Get().ListSkinRavude.empty());
    EXPECT_TRUE(DataController::Get().ListNewMonster.empty());
    ASSERT_EQ(DataController::Get().ListItemRefresh.size(), 1u);  // the readable lists still load
    EXPECT_EQ(GameManager::Get().totalCoin, 123456);
}

// ---------------------------------------------------------------- a crash in the middle of a save

// Runs a child process that loads the profile, changes it and saves; the store's row hook kills it after
// `killAfterRows` rows (0: never). Returns the child's wait status.
int SaveInChild(const std::filesystem::path& dataDir, size_t killAfterRows) {
    // A separate process is used because the kill has to be real: SIGKILL cannot be caught and
    // runs no destructor, so nothing gets the chance to finish or roll back the save in an orderly
    // way. The parent only learns how the child ended.
    const pid_t pid = fork();
    if (pid == 0) {
        {
            Launch child(dataDir);
            GameManager::Get().totalCoin = 1;
            GameManager::Get().userName = "crashed";
            GameManager::Get().levelHero.assign(18, 45);
            DataController::Get().ListNewMonster = {99};
            // Installed after the launch and the four changes, so it sees only the rows of the
            // save below. With killAfterRows 2 the first row passes and the process dies as the
            // second is reported.
            services::Platform::Get().preferences()->SetRowWrittenHookForTests([killAfterRows](size_t rows) {
                // Zero switches the kill off, because the first half of the condition is then
                // false for every row.
                if (killAfterRows && rows >= killAfterRows) raise(SIGKILL);
            });
            SaveGameController::SaveGame();
        }
        // _exit skips the exit handlers and buffered output copied from the parent, so the child
        // cannot run or report the parent's tests. The inner block has already destroyed the
        // child's engine, which _exit alone would not do.
        _exit(0);
    }
    int status = 0;
    // Waits until the child is gone, so the parent opens the store only when no other process has
    // it open, and collects the status that the WIF macros of the callers read.
    waitpid(pid, &status, 0);
    return status;
}

// A save must reach the file as one unit. The child is killed after one, two or three of its four
// changed rows, and in each case the next launch must see all of the old profile and none of the
// new values.
TEST_F(SaveGameControllerTest, ACrashInTheMiddleOfASaveLeavesThePreviousProfileWhole) {
    {
        Launch first(data.path());
        PlayALittle();
        SaveGameController::SaveGame();
    }
    for (size_t rows : {1, 2, 3}) {  // the child changes four keys
        SCOPED_TRACE(rows);
        const int status = SaveInChild(data.path(), rows);
        // Proves that the child really died by the kill. Had it failed earlier or finished
        // normally, the old values below would say nothing about an interrupted save.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        Launch after(data.path());
        EXPECT_EQ(GameManager::Get().totalCoin, 123456);
        EXPECT_EQ(GameManager::Get().userName, "Grüße \xF0\x9F\x90\x89");
        EXPECT_EQ(GameManager::Get().levelHero[5], 30);
        // The child set all 18 levels to 45. The built-in 1 here and the 30 at index 5 show that
        // the array as a whole is still the earlier one.
        EXPECT_EQ(GameManager::Get().levelHero[0], 1);
        EXPECT_EQ(DataController::Get().ListNewMonster, (std::vector<int>{3, 1, 4}));
    }
    // The same save, not interrupted, lands whole.
    const int status = SaveInChild(data.path(), 0);
    // The control run: with the same changes and no kill, all four values arrive. Without it, a
    // save that writes nothing at all would pass the loop above.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    Launch after(data.path());
    EXPECT_EQ(GameManager::Get().totalCoin, 1);
    EXPECT_EQ(GameManager::Get().userName, "crashed");
    EXPECT_EQ(GameManager::Get().levelHero, std::vector<int>(18, 45));
    EXPECT_EQ(DataController::Get().ListNewMonster, std::vector<int>{99});
}

// A save writes the keys whose values changed, and a change deep inside one record of a list is one.
TEST_F(SaveGameControllerTest, ASaveWritesOnlyTheKeysThatChangedDownToOneFieldOfOneRecord) {
    // These tests use ProfileStore directly on a store of their own, without a scene or a service,
    // so the only saves that happen are the ones written out here.
    online_test::TestStore file;
    auto run = std::make_unique<engine::Engine>();  // one run of the game, with its own profile
    PlayALittle();
    ASSERT_TRUE(ProfileStore::Save(file.store()));
    size_t rows = 0;
    // The hook receives the number of rows written so far in the save, so `rows` ends as that
    // save's total. It is not called when nothing is written, which leaves the value at 0.
    file.store().SetRowWrittenHookForTests([&rows](size_t written) { rows = written; });
    ASSERT_TRUE(ProfileStore::Save(file.store()));
    EXPECT_EQ(rows, 0u) << "nothing changed";
    DataController::Get().ItemBags[0]->ATK = 99.5f;
    DataController::Get().ListHeroInfo[0]->lvlSk[5] = 7;  // a list inside a record
    GameManager::Get().totalCoin = 5;
    ASSERT_TRUE(ProfileStore::Save(file.store()));
    // One row for each changed key: "ItemBags", "ListHeroInfo" and "totalCoin". A list is stored
    // as one text, so a single changed field rewrites that list's row and no other list's.
    EXPECT_EQ(rows, 3u);
    file.Reopen();
    // The first engine's profile has to be gone before the load. Otherwise the checks would find
    // the changed values still in memory and pass without reading the store.
    run = std::make_unique<engine::Engine>();  // the next run starts from the built-in profile
    services::Clock clock;
    ProfileStore::Load(file.store(), clock);
    ASSERT_EQ(DataController::Get().ItemBags.size(), 1u);
    EXPECT_EQ(DataController::Get().ItemBags[0]->ATK, 99.5f);
    EXPECT_EQ(DataController::Get().ItemBags[0]->nameImage, "sword");
    ASSERT_EQ(DataController::Get().ListHeroInfo.size(), 1u);
    EXPECT_EQ(DataController::Get().ListHeroInfo[0]->lvlSk, (std::vector<int>{1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(GameManager::Get().totalCoin, 5);
}

// A change to any kind of field, in place or by adding, removing or replacing records, makes the next save
// write that one key, and a restart reads it back; a change that leaves every value as it was writes
// nothing.
TEST_F(SaveGameControllerTest, EveryKindOfChangeIsSavedAloneAndReadBackAfterARestart) {
    struct Case {
        const char* name;
        const char* key;  // the one key written; none when the change leaves every value as it was
        // Runs after PlayALittle and a first save, so it may count on the records and array
        // lengths made there, such as one item in the bag and three entries in _listNewFriends.
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a number", "totalCoin", [] { ++GameManager::Get().totalCoin; }},
        {"a decimal number", "key_music", [] { GameManager::Get().key_music = 0.25f; }},
        {"a text", "userName", [] { GameManager::Get().userName += "!"; }},
        {"an array element", "levelHero", [] { GameManager::Get().levelHero[2] += 1; }},
        {"an array's length", "NumberMaterial", [] { GameManager::Get().NumberMaterial.pop_back(); }},
        {"a text array element", "_listNewFriends", [] { GameManager::Get()._listNewFriends[1] = "b"; }},
        {"an item's text in place", "ItemBags",
         [] { DataController::Get().ItemBags.back()->stringsubATK += "1"; }},
        {"an item's stat in place", "ItemBags", [] { DataController::Get().ItemBags.back()->ATK = -0.0f; }},
        {"an item's affix", "ItemBags",
         [] { DataController::Get().ItemBags.back()->idArtifact.Edit()[3] += 7; }},
        {"an item added", "ItemBags",
         [] { DataController::Get().ItemBags.push_back(std::make_shared<ItemController>()); }},
        {"an item removed", "ItemBags", [] { DataController::Get().ItemBags.pop_back(); }},
        {"a hero's energy", "ListHeroInfo", [] { DataController::Get().ListHeroInfo[0]->energy += 2.5f; }},
        {"a hero's skill", "ListHeroInfo", [] { DataController::Get().ListHeroInfo[0]->heSk[1] += 1; }},
        {"a mission's progress", "ListMissionDaily",
         [] { DataController::Get().ListMissionDaily[0]->progress += 0.5f; }},
        {"a skin", "ListSkinRavude", [] { DataController::Get().ListSkinRavude[0]->unlock += 1; }},
        {"a shop offer", "ListItemRefresh", [] { DataController::Get().ListItemRefresh[0]->soldOut += 1; }},
        {"a mail", "listMail", [] { MailBox::Get().listMail[0]->isRewarded += 1; }},
        {"a mail's item", "listMail", [] { MailBox::Get().listMail[0]->items.emplace_back().levelItem = 3; }},
        {"a monster met", "ListNewMonster", [] { DataController::Get().ListNewMonster.push_back(8); }},
        {"an item replaced by an equal copy", nullptr,
         [] {
             // A new object at another address with the same field values. The save must judge by
             // what would be stored and not by which object holds it, so no row is written.
             auto& bag = DataController::Get().ItemBags;
             bag[0] = std::make_shared<ItemController>(*bag[0]);
         }},
        {"a number set to what it held", nullptr, [] { GameManager::Get().totalCoin = 123456; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        online_test::TestStore file;
        // Each case gets a new store and a new engine, so no change is left over for the next one
        // and the expected count is 1 or 0 for each case on its own.
        auto run = std::make_unique<engine::Engine>();
        PlayALittle();
        ASSERT_TRUE(ProfileStore::Save(file.store()));
        size_t rows = 0;
        // Set after the first save, which writes the whole profile. Only the rows caused by the
        // change are counted.
        file.store().SetRowWrittenHookForTests([&rows](size_t n) { rows = n; });
        c.change();
        ASSERT_TRUE(ProfileStore::Save(file.store()));
        EXPECT_EQ(rows, c.key ? 1u : 0u);
        if (!c.key) continue;
        // Taken from the live profile before the restart, as the value the store must give back.
        const Json live = Json::parse(ProfileStore::ProfileJson())[c.key];
        file.Reopen();
        run = std::make_unique<engine::Engine>();
        services::Clock clock;
        ProfileStore::Load(file.store(), clock);
        // The texts are compared, not the Json values: -0.0 and 0.0 are equal as numbers but are
        // written differently, and the case that sets ATK to -0.0 depends on telling them apart.
        EXPECT_EQ(Json::parse(ProfileStore::ProfileJson())[c.key].dump(), live.dump());
    }
}

// A save that finds no bag item written to since the last one skips the bag without reading it; every way
// the game changes an item in place, or the bag's records, still reaches the store, also after saves that
// skipped the bag and after one that read it and found it unchanged.
TEST_F(SaveGameControllerTest, EveryWayOfChangingTheBagIsSavedAfterSavesThatSkippedIt) {
    using Bag = RecordList<ItemController>;
    // Here every change is about the bag, so a flag is enough where the test above names the key
    // that is written.
    struct Case {
        const char* name;
        bool written;  // false: the change leaves every stored value as it was
        std::function<void(Bag&)> change;
    };
    const Case cases[] = {
        {"a level raised", true, [](Bag& bag) { ++bag[0]->levelItem; }},
        {"a level set through a kept reference", true,
         [](Bag& bag) {
             // The reference is taken first and written through afterwards. A write must be
             // noticed at the field itself, since the list is not involved when `held.levelItem`
             // is assigned.
             ItemController& held = *bag[1];
             held.levelItem = 9;
         }},
        {"a stat grown", true, [](Bag& bag) { bag[0]->ATK += 0.5f; }},
        {"a wearer set", true, [](Bag& bag) { bag[1]->isUse = 3; }},
        {"a text replaced", true, [](Bag& bag) { bag[0]->priceUp = "10_20"; }},
        {"an affix rolled", true, [](Bag& bag) { bag[0]->attributeArtifact.Edit()[2] = 40; }},
        {"the affix arrays replaced", true,
         [](Bag& bag) {
             // Replaces the whole array, while the case before it changes one element through
             // Edit(). Both ways have to make the next save read the bag.
             bag[1]->idArtifact = std::vector<int>{1, 2};
         }},
        {"a record copied over another", true, [](Bag& bag) { *bag[0] = *bag[1]; }},
        {"two records' contents swapped", true, [](Bag& bag) { std::swap(*bag[0], *bag[1]); }},
        {"a record read from JSON in place", true,
         [](Bag& bag) {
             // Fills the fields of an existing record from JSON without putting a new record into
             // the list, so the writes made by the JSON reader must count as changes too.
             ASSERT_TRUE(services::JsonRecord::FromJson(R"({"levelItem":12,"nameImage":"axe"})", *bag[0]));
         }},
        {"two records swapped in the list", true, [](Bag& bag) { std::swap(bag[0], bag[1]); }},
        {"a record added", true, [](Bag& bag) { bag.push_back(std::make_shared<ItemController>()); }},
        {"a record removed", true, [](Bag& bag) { bag.erase(bag.begin()); }},
        {"the bag cleared", true, [](Bag& bag) { bag.clear(); }},
        {"a record replaced by an equal copy", false,
         [](Bag& bag) { bag[0] = std::make_shared<ItemController>(*bag[0]); }},
        {"a level set to what it held", false, [](Bag& bag) { bag[0]->levelItem = bag[0]->levelItem.Get(); }},
        {"records only read", false,
         [](Bag& bag) {
             // Copying a record and reading its fields must not change what is stored, so this
             // case expects no row.
             const ItemController copy = *bag[0];
             EXPECT_EQ(copy.nameImage + "/" + bag[1]->nameImage, "sword/shield");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        online_test::TestStore file;
        auto run = std::make_unique<engine::Engine>();
        PlayALittle();
        Bag& bag = DataController::Get().ItemBags;
        // A second record that differs from the first in id, text and type. The swap and copy
        // cases need it, because exchanging or overwriting equal records would change nothing in
        // the stored text.
        auto shield = std::make_shared<ItemController>();
        shield->ItemID = 43;
        shield->nameImage = "shield";
        shield->type = 2;
        bag.push_back(shield);
        ASSERT_TRUE(ProfileStore::Save(file.store()));
        size_t rows = 0;
        file.store().SetRowWrittenHookForTests([&rows](size_t n) { rows = n; });
        // With nothing written to an item since the save before, this one can pass over the bag.
        // It sets up the state in which a missed change would go unnoticed.
        ASSERT_TRUE(ProfileStore::Save(file.store()));  // skips the bag
        EXPECT_EQ(rows, 0u);
        // Get() takes the plain value out and the assignment writes the same value back. This
        // counts as a write, so the next save reads the bag, finds the same text and writes no
        // row. The save after that may skip the bag again.
        bag[1]->levelItem = bag[1]->levelItem.Get();  // a write that changes nothing: the bag is read
        ASSERT_TRUE(ProfileStore::Save(file.store()));
        EXPECT_EQ(rows, 0u);
        ASSERT_TRUE(ProfileStore::Save(file.store()));  // skips it again
        c.change(bag);
        // A save that writes nothing does not call the hook and would leave an earlier count
        // standing, so the counter starts from 0 for the save that is measured.
        rows = 0;
        ASSERT_TRUE(ProfileStore::Save(file.store()));
        EXPECT_EQ(rows, c.written ? 1u : 0u);
        // Read before the engine is replaced, while the changed bag is still live. The comparison
        // also runs for the cases that write nothing, since they too must read back correctly.
        const Json live = Json::parse(ProfileStore::ProfileJson())["ItemBags"];
        file.Reopen();
        run = std::make_unique<engine::Engine>();
        services::Clock clock;
        ProfileStore::Load(file.store(), clock);
        EXPECT_EQ(Json::parse(ProfileStore::ProfileJson())["ItemBags"].dump(), live.dump());
    }
}

// The live profile is what a save stores: a store changed behind its back (a key set or deleted, or
// every key dropped) gets the profile's values again at the next save.
TEST_F(SaveGameControllerTest, ASaveAfterTheStoreChangedElsewhereWritesTheProfileAgain) {
    online_test::TestStore file;
    auto run = std::make_unique<engine::Engine>();
    PlayALittle();
    ASSERT_TRUE(ProfileStore::Save(file.store()));
    // The number of keys after a complete save, used as the measure for the refill after
    // DeleteAll.
    const size_t keys = file.store().KeyCount();
    // Both edits go straight to the store, while the live profile stays as it was. A save that
    // looked only for changes in the profile would find none and leave the 1 and the missing bag
    // in place.
    file.store().SetInt("totalCoin", 1);
    file.store().DeleteKey("ItemBags");
    ASSERT_TRUE(ProfileStore::Save(file.store()));
    EXPECT_EQ(file.store().GetInt("totalCoin"), 123456);
    EXPECT_NE(file.store().GetString("ItemBags").find("\"sword\""), std::string::npos);
    file.store().DeleteAll();
    ASSERT_TRUE(ProfileStore::Save(file.store()));
    // Every key is back although no profile value changed, so a save must also notice that the
    // store no longer holds what it wrote earlier.
    EXPECT_EQ(file.store().KeyCount(), keys);
    file.Reopen();
    // Counted again after reopening, which shows that the rewritten keys are in the file and not
    // only in the open store's memory.
    EXPECT_EQ(file.store().KeyCount(), keys);
    EXPECT_EQ(file.store().GetInt("totalCoin"), 123456);
}

// Every record list is stored as the JSON library itself writes that document: its number forms and its
// escapes, in texts and numbers that need them.
TEST_F(SaveGameControllerTest, EveryRecordListIsStoredAsTheJsonLibraryWritesIt) {
    using Ordered = nlohmann::ordered_json;
    online_test::TestStore file;
    auto run = std::make_unique<engine::Engine>();
    PlayALittle();
    // Values whose text form is easy to get wrong: a fraction with no exact binary form, negative
    // zero, a whole number, exponents in both directions, the largest and the smallest positive
    // float, and NaN, which JSON cannot express as a number.
    const float numbers[] = {0.1f,  -0.0f,         3.0f,   1e16f,
                             1e-5f, 3.4028235e38f, 1e-45f, std::numeric_limits<float>::quiet_NaN()};
    // Control characters and quotes that need escapes, valid UTF-8 that must pass unchanged, a
    // two-byte character cut after its first byte, and a byte that cannot occur in UTF-8.
    const char* texts[] = {"tab\t \"q\" \\", "\x01\x1f", "Grüße \xF0\x9F\x90\x89", "cut \xC3", "\xFF"};
    for (size_t i = 0; i < std::size(numbers); ++i) {
        auto item = std::make_shared<ItemController>();
        item->ItemID = INT32_MIN + static_cast<int>(i);
        item->ATK = numbers[i];
        item->numberFailed = -numbers[i];
        // There are eight numbers but five texts, so the texts repeat: item 5 uses the first one
        // again. ItemID starts at INT32_MIN and counts up, which keeps the ids distinct and at the
        // low end of the range.
        item->nameImage = texts[i % std::size(texts)];
        DataController::Get().ItemBags.push_back(item);
    }
    DataController::Get().ListHeroInfo[0]->lvlSk = {INT32_MAX, -1, 0};
    MailBox::Get().listMail[0] = std::make_shared<MailSystem>(
        1, 2, texts[0], texts[1], texts[2], std::vector<int>{INT32_MIN}, std::vector<int>{7}, 1);
    ASSERT_TRUE(ProfileStore::Save(file.store()));
    for (const std::string& key : ProfileStore::RecordListKeys()) {
        SCOPED_TRACE(key);
        const std::string stored = file.store().GetString(key);
        ASSERT_FALSE(stored.empty());
        // Parses the stored text and has the library write it again in compact form; the two must
        // match byte for byte. The ordered type is needed because plain nlohmann::json sorts
        // object keys and would change the field order. The replace handler keeps dump from
        // throwing on invalid UTF-8.
        EXPECT_EQ(stored, Ordered::parse(stored).dump(-1, ' ', false, Ordered::error_handler_t::replace));
    }
    const std::string bag = file.store().GetString("ItemBags");
    // The comparison above only shows that the text is stable under the library. These fixed forms
    // show that the intended values are in it: NaN becomes null, 1e16 is written with a plus sign,
    // and the cut character becomes U+FFFD.
    for (const char* form : {"\"ATK\":1e+16,", "\"ATK\":1e-05,", "\"ATK\":-0.0,", "\"ATK\":null,",
                             "\"nameImage\":\"tab\\t \\\"q\\\" \\\\\"", "\"nameImage\":\"\\u0001\\u001f\"",
                             "\"nameImage\":\"cut \xEF\xBF\xBD\""})
        EXPECT_NE(bag.find(form), std::string::npos) << form;
}

// ---------------------------------------------------------------- save points and the play-time counter

class SavePointTest : public SaveGameControllerTest {
protected:
    // Whether the coins set just before reached the file.
    bool Saved(int coins) { return ReadFile(data.path())->GetInt("totalCoin") == coins; }
};

TEST_F(SavePointTest, ArrivalsAtLoadingPausesAndTheQuitSave) {
    Launch game(data.path());
    game.Frames(1);  // the service starts, and hears of pauses from then on
    int coins = 100;
    // Gives the coins a new value each time (101, 102, 103, 104), so Saved(coins) cannot be
    // satisfied by an earlier save.
    auto change = [&coins] { GameManager::Get().totalCoin = ++coins; };

    change();
    game.engine().SendApplicationPause(true);  // in "LoadingFirst": nothing is saved
    // The value 101 stays unsaved through this pause, the arrival in "Main" and the resume. The
    // pause in "Main" is the first event that writes it.
    EXPECT_FALSE(Saved(coins));

    ASSERT_TRUE(game.engine().scenes().LoadSceneNow("Main"));
    EXPECT_FALSE(Saved(coins));                 // a scene other than "Loading"
    game.engine().SendApplicationPause(false);  // a resume saves nothing
    EXPECT_FALSE(Saved(coins));
    game.engine().SendApplicationPause(true);
    // The same event as the first pause, now in another scene, and this time it saves. Only the
    // scene differs between the two checks.
    EXPECT_TRUE(Saved(coins));

    change();
    ASSERT_TRUE(game.engine().scenes().LoadSceneNow("Loading"));
    EXPECT_TRUE(Saved(coins));
    change();
    // LoadScene only queues the change, so a frame has to run before the scene arrives and the
    // save happens. LoadSceneNow above does both at once.
    game.engine().scenes().LoadScene("Loading");  // at the end of the frame
    game.Frames(1);
    EXPECT_TRUE(Saved(coins));

    change();
    game.engine().SendApplicationQuit();
    EXPECT_TRUE(Saved(coins));
    // The service survived every scene change.
    EXPECT_NE(SaveGameController::Instance(), nullptr);
}

TEST_F(SavePointTest, TheDailyCollectCounterStopsAtItsLimit) {
    Launch game(data.path());
    struct Case {
        float start;
        float after;
    };
    const float frame = 1.0f / 60;
    // The counter grows by the frame time as long as it is below 22000, and the test comes before
    // the addition. From 21999.99 one frame of about 0.0167 ends slightly above 22000 and is kept
    // so. A start at 22000 or 22500 is left alone and not pulled back.
    const Case cases[] = {{0, frame}, {21999.99f, 21999.99f + frame}, {22000, 22000}, {22500, 22500}};
    for (const Case& c : cases) {
        GameManager::Get().countDailyCollect = c.start;
        game.Frames(1);
        EXPECT_FLOAT_EQ(GameManager::Get().countDailyCollect, c.after) << c.start;
    }
    GameManager::Get().countDailyCollect = 21999.99f;
    // Three frames give the result of one: the first passes the limit, and the other two find the
    // counter above it and add nothing.
    game.Frames(3);
    EXPECT_FLOAT_EQ(GameManager::Get().countDailyCollect, 21999.99f + frame);
}

TEST_F(SavePointTest, ASecondServiceDestroysItselfAndRunsNothing) {
    Launch game(data.path());
    SaveGameController* first = SaveGameController::Instance();
    GameManager::Get().totalCoin = 31;  // would be lost if the second one loaded the store again
    ASSERT_TRUE(game.engine().scenes().LoadSceneNow("WithSecondService"));
    // Lets the second service leave and gives anything it still did a chance to show before the
    // objects are counted.
    game.Frames(2);
    EXPECT_EQ(SaveGameController::Instance(), first);
    EXPECT_EQ(game.engine().FindObjectsOfType<SaveGameController>().size(), 1u);
    EXPECT_EQ(GameManager::Get().totalCoin, 31);
    // Two running services would each add the frame time, so the counter would read 2/60 after one
    // frame.
    GameManager::Get().countDailyCollect = 0;
    game.Frames(1);
    EXPECT_FLOAT_EQ(GameManager::Get().countDailyCollect, 1.0f / 60);  // counted once a frame, not twice
}

TEST_F(SavePointTest, WithoutAServiceNothingIsSavedOrDumped) {
    Launch game(data.path(), false);
    EXPECT_EQ(SaveGameController::Instance(), nullptr);
    EXPECT_TRUE(game.DumpedProfile().is_null());
    GameManager::Get().totalCoin = 9;
    // This scene change saves when a service is present. The key is still missing afterwards, so
    // saving belongs to the service and not to the scene load.
    ASSERT_TRUE(game.engine().scenes().LoadSceneNow("Loading"));
    EXPECT_FALSE(ReadFile(data.path())->HasKey("totalCoin"));
}

// ---------------------------------------------------------------- set_profile

engine::AutomationDriver::Result RunSteps(engine::Engine& e, const std::string& steps) {
    std::string error;
    // `steps` is the inside of a JSON array: one step object, or several separated by commas. The
    // wrapper added here makes it a complete script, and a text that does not parse fails the test
    // with the parser's message.
    auto script = engine::AutomationScript::Parse("{\"steps\": [" + steps + "]}", "test.json", error);
    EXPECT_TRUE(script) << error;
    if (!script) return {};
    return e.Module<engine::AutomationDriver>().Run(*script);
}

TEST_F(SaveGameControllerTest, SetProfileWritesStoredKeysThenLoadsAndSavesTheProfile) {
    Launch game(data.path());
    // The step goes through the stored form: it writes the keys, loads the profile from them and
    // saves it. Given values are therefore treated like those found at a launch, including the
    // completion of short arrays and the use of the volumes.
    auto r = RunSteps(game.engine(), R"({"set_profile": {"totalCoin": 5000, "key_sound": 0.25,
        "userName": "Mia", "levelHero": [1, 2, 3], "_listNewFriends": ["x"], "ListNewMonster": [7, 8]}},
        {"expect": {"value": "profile.totalCoin", "equals": 5000}})");
    EXPECT_TRUE(r.passed) << r.Describe();
    EXPECT_EQ(GameManager::Get().totalCoin, 5000);
    EXPECT_FLOAT_EQ(GameManager::Get().key_sound, 0.25f);
    EXPECT_FLOAT_EQ(game.engine().Module<engine::Audio>().soundVolume(), 0.25f);  // applied as a load does
    EXPECT_EQ(GameManager::Get().userName, "Mia");
    // A shorter stored array is completed from the built-in one, as at a launch.
    ASSERT_EQ(GameManager::Get().levelHero.size(), 18u);
    // The given array has three entries, so index 2 is the last one from the step and index 3 the
    // first one filled in, with the built-in 0.
    EXPECT_EQ(GameManager::Get().levelHero[2], 3);
    EXPECT_EQ(GameManager::Get().levelHero[3], 0);
    EXPECT_EQ(DataController::Get().ListNewMonster, (std::vector<int>{7, 8}));
    // Saved: the next launch starts from it.
    auto file = ReadFile(data.path());
    EXPECT_EQ(file->GetInt("totalCoin"), 5000);
    EXPECT_EQ(file->GetString("userName"), "Mia");
}

TEST_F(SaveGameControllerTest, SetProfileRefusesUnknownKeysAndWrongKindsAndWritesNothing) {
    struct Case {
        // The valid gem value stands before the refused key in the step. It must not arrive
        // either, which shows that all keys are checked before one is written.
        std::string value;  // set together with a valid "totalGem": 99
        const char* reason;
    };
    // Each refusal names the key and what it takes. Whole numbers must fit 32 bits, so 9999999999
    // is refused just as 2.5 is. The last case has a text of 256 characters, one more than an
    // element of a text array may have.
    const Case cases[] = {
        {R"("totalCoins": 5)", "the profile has no key \"totalCoins\""},
        {R"("totalCoin": "many")", "\"totalCoin\" takes a whole number"},
        {R"("totalCoin": 2.5)", "\"totalCoin\" takes a whole number"},
        {R"("totalCoin": 9999999999)", "\"totalCoin\" takes a whole number"},
        {R"("key_sound": true)", "\"key_sound\" takes a number"},
        {R"("userName": 3)", "\"userName\" takes a text"},
        {R"("levelHero": [1, "two"])", "\"levelHero\" takes an array of whole numbers"},
        {R"("levelHero": 4)", "\"levelHero\" takes an array of whole numbers"},
        {R"("_listNewFriends": [1])", "\"_listNewFriends\" takes an array of texts"},
        {R"("ItemBags": {"ItemID": 1})", "\"ItemBags\" is a list of records: give an array"},
        {R"("_listNewFriends": ["ok", ")" + std::string(256, 'x') + "\"]",
         "Strings cannot be longer than 255 characters when setting _listNewFriends"},
    };
    Launch game(data.path());
    for (const Case& c : cases) {
        auto r = RunSteps(game.engine(), R"({"set_profile": {"totalGem": 99, )" + c.value + "}}");
        EXPECT_FALSE(r.passed) << c.value;
        EXPECT_EQ(r.reason, c.reason) << c.value;
        EXPECT_NE(GameManager::Get().totalGem, 99) << c.value;
        // The store is checked as well as the live profile, since the step works through the store
        // and a partial write could otherwise come up at the next launch.
        EXPECT_FALSE(ReadFile(data.path())->GetInt("totalGem") == 99) << c.value;
    }
}

// ---------------------------------------------------------------- a store with a bad byte

// A stored profile of three heroes (souls 11, 22, 33) and a bag, saved by a first launch.
void StoreThreeHeroes(const std::filesystem::path& dataDir) {
    Launch first(dataDir);
    PlayALittle();
    // PlayALittle added a hero with id 3. Without the clear that id would be in the list twice,
    // and the lookups by id and the expected id lists would no longer fit.
    DataController::Get().ListHeroInfo.clear();
    for (int id : {1, 2, 3}) {
        auto hero = std::make_shared<HeroInfo>();
        hero->id = id;
        // Each soul value follows from the id, so a test can find one hero's record in the stored
        // text ("soul":22 is hero 2) and later check that a kept record still has its own value.
        hero->soul = id * 11;
        DataController::Get().ListHeroInfo.push_back(hero);
    }
    ASSERT_TRUE(SaveGameController::SaveGame());
}

std::vector<int> HeroIds() {
    std::vector<int> ids;
    // Ids in list order, so the comparisons also notice records that were reordered and not only
    // lost ones.
    for (const auto& hero : DataController::Get().ListHeroInfo) ids.push_back(hero->id);
    return ids;
}

// The notices of this run whose text starts with the key (the fixture content has no texts, so a notice
// shows its key).
size_t NoticesOf(const char* key) {
    size_t n = 0;
    // rfind with position 0 matches only at the start of the text, so the comparison adds 1 for
    // each notice that begins with the key. A service must be running, since Instance() is
    // dereferenced.
    for (const std::string& text : SaveGameController::Instance()->NoticesTold())
        n += text.rfind(key, 0) == 0;
    return n;
}

TEST_F(SaveGameControllerTest, AStoreThatHoldsAProfileIsNeverTakenForAFirstLaunch) {
    struct Case {
        const char* name;
        std::function<void(PreferencesStore&)> marker;
    };
    // The "FirstGame" marker is missing, of another kind, or 0. In each case the profile keys
    // still in the store must decide: taking this for a first launch would overwrite the stored
    // profile with the built-in one.
    const Case cases[] = {
        {"marker deleted", [](PreferencesStore& f) { f.DeleteKey("FirstGame"); }},
        {"marker stored as a text", [](PreferencesStore& f) { f.SetString("FirstGame", "1"); }},
        {"marker stored as a decimal", [](PreferencesStore& f) { f.SetFloat("FirstGame", 1.0f); }},
        {"marker 0", [](PreferencesStore& f) { f.SetInt("FirstGame", 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        StoreThreeHeroes(folder.path());
        {
            auto file = ReadFile(folder.path());
            c.marker(*file);
            ASSERT_TRUE(file->Save().Ok());
        }
        {
            Launch again(folder.path());
            EXPECT_EQ(GameManager::Get().totalCoin, 123456);
            EXPECT_EQ(HeroIds(), (std::vector<int>{1, 2, 3}));
            // The launch itself has only loaded. Arriving in "Loading" makes the save that puts
            // the marker back as the integer 1.
            ASSERT_TRUE(again.engine().scenes().LoadSceneNow("Loading"));  // a save
        }
        auto file = ReadFile(folder.path());
        EXPECT_EQ(file->GetInt("totalCoin"), 123456);
        EXPECT_EQ(file->KindOf("FirstGame"), PreferencesStore::Kind::Int);
        EXPECT_EQ(file->GetInt("FirstGame"), 1);  // the marker is written again
    }
    // A store without any profile key (a plain setting alone) is a first launch.
    TempFolder fresh;
    {
        auto file = ReadFile(fresh.path());
        // A key in the plain space does not count as a profile, although isLogin is also the name
        // of a profile field. The launch therefore writes the built-in profile, with its 5000
        // coins.
        file->SetInt(PlainKeySpace::Key("isLogin"), 1);
        ASSERT_TRUE(file->Save().Ok());
    }
    { Launch first(fresh.path()); }
    EXPECT_EQ(ReadFile(fresh.path())->GetInt("totalCoin"), 5000);
}

TEST_F(SaveGameControllerTest, AnUnreadableValueKeepsTheOthersAndItsStoredRowUntilItChangesInPlay) {
    StoreThreeHeroes(data.path());
    {
        auto file = ReadFile(data.path());
        // Four values are made unreadable in different ways: a text where an integer belongs, an
        // integer where a text belongs, a text for a decimal, and an array text that does not
        // decode. The heroes and the gems stay untouched as a control.
        file->SetString("totalCoin", "lots");
        file->SetInt("userName", 5);
        file->SetString("key_sound", "loud");
        file->SetString(PlainKeySpace::Key("levelPet"), "AA==");  // an array the codec rejects
        ASSERT_TRUE(file->Save().Ok());
    }
    {
        Launch game(data.path());
        // The other values are the player's; the unreadable ones start from their built-in values.
        EXPECT_EQ(GameManager::Get().totalGem, -7);
        EXPECT_EQ(HeroIds(), (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(GameManager::Get().totalCoin, 5000);
        EXPECT_EQ(GameManager::Get().userName, "");
        EXPECT_EQ(GameManager::Get().levelPet, (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
        // The keys are listed in the order of the save, not in the order they were damaged above,
        // and the array comes after the scalars.
        EXPECT_EQ(ProfileStore::LastLoad().unreadable,
                  (std::vector<std::string>{"key_sound", "totalCoin", "userName", "levelPet"}));
        // Told once, in one notice.
        EXPECT_EQ(NoticesOf(SaveGameController::kValuesUnreadableText), 1u);
        ASSERT_TRUE(game.engine().scenes().LoadSceneNow("Loading"));
        auto file = ReadFile(data.path());
        // The save left the damaged rows alone. The live value is still the built-in one the load
        // put in, so nothing was played that is worth replacing the stored row for.
        EXPECT_EQ(file->GetString("totalCoin"), "lots");
        EXPECT_EQ(file->GetInt("userName"), 5);
        EXPECT_EQ(file->GetString(PlainKeySpace::Key("levelPet")), "AA==");
        // The player earns coins: the value changed, and is saved.
        GameManager::Get().totalCoin += 10;
        GameManager::Get().levelPet[1] = 4;
        ASSERT_TRUE(game.engine().scenes().LoadSceneNow("Loading"));
        file = ReadFile(data.path());
        EXPECT_EQ(file->KindOf("totalCoin"), PreferencesStore::Kind::Int);
        EXPECT_EQ(file->GetInt("totalCoin"), 5010);
        EXPECT_EQ(StoredArrays::GetIntArray(*file, "levelPet"),
                  (std::vector<int>{1, 4, 0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(file->GetInt("userName"), 5);  // still kept
        // A reload of the store in the same run tells nothing again.
        auto r = RunSteps(game.engine(), R"({"set_profile": {"totalGem": 1}})");
        EXPECT_TRUE(r.passed) << r.Describe();
        // The set_profile step loads the store again and meets the same unreadable values. The
        // count stays at 1 because the notice is given once per run.
        EXPECT_EQ(NoticesOf(SaveGameController::kValuesUnreadableText), 1u);
    }
    Launch next(data.path());
    EXPECT_EQ(GameManager::Get().totalCoin, 5010);
    // totalCoin and levelPet were changed and saved properly, so only the two values that were not
    // changed are still reported.
    EXPECT_EQ(ProfileStore::LastLoad().unreadable, (std::vector<std::string>{"key_sound", "userName"}));
}

TEST_F(SaveGameControllerTest, ARecordListThatCannotBeReadWholeKeepsItsReadableRecordsAndACopyOfItsText) {
    struct Case {
        const char* name;
        const char* key;
        // Takes the stored text of the list and returns the damaged one. An empty function means
        // that the key is stored as the integer 3 instead, which gives a value of the wrong kind.
        std::function<std::string(std::string)> damage;
        size_t kept, lost;
        std::vector<int> heroes;  // the hero ids kept, for the hero list
    };
    auto replace = [](const char* from, const char* to) {
        // The lambda keeps only the two pointers, so `from` and `to` must outlive it; the string
        // literals passed below do. If the text to replace is missing, the expectation fails and
        // the text comes back unchanged.
        return [from, to](std::string text) {
            const size_t at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            return at == std::string::npos ? text : text.replace(at, std::strlen(from), to);
        };
    };
    // Damage inside a number costs that one record, so heroes 1 and 3 remain. A bad byte inside a
    // text costs none, but the list still counts as damaged. Cutting the text before "soul":33
    // leaves the third hero incomplete, so 1 and 2 remain. Where no record can be made out, both
    // counts are 0.
    const Case cases[] = {
        {"a stray character in a number",
         "ListHeroInfo",
         replace("\"soul\":22", "\"soul\":7?"),
         2,
         1,
         {1, 3}},
        {"a 0xFF byte in a number",
         "ListHeroInfo",
         replace("\"soul\":22",
                 "\"soul\":2\xFF"
                 "2"),
         2,
         1,
         {1, 3}},
        {"a 0xFF byte in a text", "ItemBags", replace("sword", "sw\xFFrd"), 1, 0, {}},
        {"cut short",
         "ListHeroInfo",
         [](std::string t) { return t.substr(0, t.find("\"soul\":33")); },
         2,
         1,
         {1, 2}},
        {"not JSON at all",
         "ListHeroInfo",
         [](std::string) { return std::string("\xFF\xFE garbage"); },
         0,
         0,
         {}},
        {"a number where a list belongs", "ListNewMonster", nullptr, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        StoreThreeHeroes(folder.path());
        std::string stored;
        {
            auto file = ReadFile(folder.path());
            if (c.damage) {
                stored = c.damage(file->GetString(c.key));
                file->SetString(c.key, stored);
            } else {
                file->SetInt(c.key, 3);
                // The copy holds text, so the integer is expected there in its decimal form.
                stored = "3";
            }
            ASSERT_TRUE(file->Save().Ok());
        }
        const std::filesystem::path copy =
            folder.path() / (std::string("prefs-unreadable-") + c.key + ".txt");
        {
            Launch game(folder.path());
            const auto& lists = ProfileStore::LastLoad().lists;
            // Only the damaged list is reported, which means that the other ten were read whole.
            ASSERT_EQ(lists.size(), 1u);
            EXPECT_EQ(lists[0].key, c.key);
            EXPECT_EQ(lists[0].recordsKept, c.kept);
            EXPECT_EQ(lists[0].recordsLost, c.lost);
            // The stored text is copied aside at the load, before any save, and the player is told where.
            EXPECT_EQ(lists[0].copy, copy);
            // Read in binary, so that bytes such as 0xFF are compared exactly as they were stored.
            // The copy must equal the damaged text and not the repaired one.
            std::ifstream in(copy, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), stored);
            ASSERT_EQ(NoticesOf(SaveGameController::kListKeptAsideText), 1u);
            EXPECT_EQ(SaveGameController::Instance()->NoticesTold().back(),
                      SaveGameController::kListKeptAsideText);
            // The other lists and values are whole.
            EXPECT_EQ(GameManager::Get().totalCoin, 123456);
            EXPECT_EQ(DataController::Get().ListNewMonster.size(),
                      c.key == std::string("ListNewMonster") ? 0u : 3u);
            if (c.key == std::string("ListHeroInfo")) {
                EXPECT_EQ(HeroIds(), c.heroes);
                // A kept record must be complete: hero 3 still has soul 33 after the broken record
                // before it was dropped.
                for (int id : c.heroes) EXPECT_EQ(DataController::Get().GetHeroByID(id)->soul, id * 11);
            }
            if (c.key == std::string("ItemBags")) {
                ASSERT_EQ(DataController::Get().ItemBags.size(), 1u);
                // The bad byte was replaced by U+FFFD, so the item is kept with a name that is
                // valid UTF-8 again.
                EXPECT_EQ(DataController::Get().ItemBags[0]->nameImage, "sw\xEF\xBF\xBDrd");
            }
            // A save then writes what was kept; the copy stays.
            ASSERT_TRUE(SaveGameController::SaveGame());
        }
        EXPECT_TRUE(std::filesystem::exists(copy));
        Launch after(folder.path());
        // The save wrote the list back in readable form, so this load has nothing to report, and
        // the records kept the first time are found again. The copy is then the only place that
        // still holds the damaged text.
        EXPECT_TRUE(ProfileStore::LastLoad().Clean());
        if (c.key == std::string("ListHeroInfo")) {
            EXPECT_EQ(HeroIds(), c.heroes);
        }
    }
}

TEST_F(SaveGameControllerTest, ASecondDamagedCopyOfAListIsKeptBesideTheFirst) {
    StoreThreeHeroes(data.path());
    // Two launches, each finding another unreadable text under the same key. The second copy gets
    // the ending "-2", so the first one is not written over.
    for (const char* text : {"first", "second"}) {
        {
            auto file = ReadFile(data.path());
            file->SetString("ListHeroInfo", text);
            ASSERT_TRUE(file->Save().Ok());
        }
        Launch game(data.path());
    }
    std::ifstream first(data.path() / "prefs-unreadable-ListHeroInfo.txt");
    std::ifstream second(data.path() / "prefs-unreadable-ListHeroInfo-2.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), "first");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(second), {}), "second");
}

TEST_F(SaveGameControllerTest, ARefusedSetProfileChangesNeitherTheLiveProfileNorTheStore) {
    Json before;
    {
        Launch game(data.path());
        PlayALittle();
        ASSERT_TRUE(SaveGameController::SaveGame());
        // Taken after PlayALittle and a save, so at this point the live profile and the store
        // agree and one dump can stand for both.
        before = game.DumpedProfile();
        // The lists come before the refused key: they are checked, not read into the profile.
        auto r = RunSteps(game.engine(), R"({"set_profile": {"ItemBags": [{"ItemID": 5}], "ListHeroInfo": [],
            "ListNewMonster": [1], "totalCoin": 1, "zzz": 2}})");
        EXPECT_FALSE(r.passed);
        EXPECT_EQ(r.reason, "the profile has no key \"zzz\"");
        EXPECT_EQ(game.DumpedProfile(), before);
        // This save would carry any value that had slipped into the live profile to the store,
        // where the next launch would show it.
        game.engine().SendApplicationQuit();  // the quit save
    }
    Launch next(data.path());
    Json after = next.DumpedProfile();
    // The play-time counter grows with the frames that run and not through the refused step, so it
    // is taken out on both sides before the comparison.
    after.erase("countDailyCollect");
    before.erase("countDailyCollect");
    EXPECT_EQ(after, before);
}

TEST_F(SaveGameControllerTest, AFailedSaveFailsTheStepThatCausedItAndIsToldOnce) {
    Launch game(data.path());
    game.Frames(1);
    // Enough new records that the file must grow, and a file that may not.
    for (int i = 0; i < 400; ++i) {
        auto item = std::make_shared<ItemController>();
        item->ItemID = 1000 + i;
        // 400 names of 100 characters are 40,000 bytes for the names alone, more than the present
        // file can take in without growing.
        item->nameImage = std::string(100, 'a' + i % 26);
        DataController::Get().ItemBags.push_back(item);
    }
    game.store().LimitGrowthForTests(0);
    struct Case {
        const char* steps;
        const char* reason;
    };
    // A scene load reports the failed save directly. set_profile first saves the live profile and
    // stops there, before its own keys are written. The last step triggers no save and passes, so
    // a failure already reported is not reported again.
    const Case cases[] = {
        {R"({"load_scene": "Loading"})", "the profile could not be saved: "},
        {R"({"set_profile": {"totalGem": 3}})", "the profile could not be saved before the keys"},
        {R"({"wait_frames": 1})", nullptr},  // nothing saves: it passes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        auto r = RunSteps(game.engine(), c.steps);
        if (!c.reason) {
            EXPECT_TRUE(r.passed) << r.Describe();
            continue;
        }
        EXPECT_FALSE(r.passed);
        // Only the start of the reason is compared, because the store's own error text follows it.
        EXPECT_EQ(r.reason.rfind(c.reason, 0), 0u) << r.reason;
    }
    EXPECT_NE(game.store().Save().Message().find("database or disk is full"), std::string::npos);
    EXPECT_EQ(NoticesOf(SaveGameController::kSaveFailedText), 1u);  // once, for both failures
    // The step stopped at the save before its keys, so the gem value it carried was not applied.
    EXPECT_NE(GameManager::Get().totalGem, 3);
    // The file still has the empty bag of the first launch: a failed save leaves the stored
    // profile as it was.
    EXPECT_EQ(ReadFile(data.path())->GetString("ItemBags"), "{\"Items\":[]}");  // the last saved profile
    // A save outside a script fails the next step played.
    SaveGameController::SaveGame();
    // A save that fails outside a script has no step to fail at that moment, so the failure is
    // held and fails the next one, even a step that saves nothing.
    EXPECT_FALSE(RunSteps(game.engine(), R"({"wait_frames": 1})").passed);
    // Room again: saves succeed, and a later failure is told again.
    game.store().LimitGrowthForTests(100000);
    EXPECT_TRUE(RunSteps(game.engine(), R"({"load_scene": "Loading"})").passed);
    EXPECT_EQ(ReadFile(data.path())->GetInt("totalGem"), GameManager::Get().totalGem);
    game.store().LimitGrowthForTests(0);
    // Makes each of the 400 names 200 characters long, so the file has to grow again while the
    // limit is back at 0.
    for (int i = 0; i < 400; ++i) DataController::Get().ItemBags[i]->nameImage += std::string(100, 'z');
    EXPECT_FALSE(SaveGameController::SaveGame());
    // The successful save in between ended the first run of failures, so the next failure gives a
    // second notice. Without that success the count would stay at 1.
    EXPECT_EQ(NoticesOf(SaveGameController::kSaveFailedText), 2u);
}

TEST_F(SaveGameControllerTest, TheProfileDumpWritesTextsThatAreNotUtf8Escaped) {
    Launch game(data.path());
    // The literal is split because a hex escape takes as many hex digits as follow it: written in
    // one piece, the "c" would become part of the escape.
    GameManager::Get().userName =
        "ab\xFF"
        "c";
    GameManager::Get().userId = "cut \xC3";
    GameManager::Get()._listNewFriends = {"\xED\xA0\x80", "ok"};  // a surrogate written as UTF-8
    MailBox::Get().listMail.push_back(
        std::make_shared<MailSystem>(0, 0, "\xFF", "", "", std::vector<int>{}, std::vector<int>{}, 0));
    Json profile = game.DumpedProfile();
    // In a scalar text or a text array, each byte that is not valid UTF-8 is dumped as a
    // backslash, an x and two hex digits, so "ab", the byte FF and "c" give seven characters.
    // Valid parts stay as they are.
    EXPECT_EQ(profile["userName"], "ab\\xFFc");
    EXPECT_EQ(profile["userId"], "cut \\xC3");
    EXPECT_EQ(profile["_listNewFriends"], (Json{"\\xED\\xA0\\x80", "ok"}));
    // Inside a record the dump uses the replacement character instead, the same form in which
    // record lists are stored, so the original byte cannot be read from this part of the dump.
    EXPECT_EQ(profile["listMail"][0]["_title"], "\xEF\xBF\xBD");
    EXPECT_EQ(profile["totalCoin"], 5000);
    // The texts themselves are stored as they are.
    ASSERT_TRUE(SaveGameController::SaveGame());
    // The escapes belong to the dump alone. The store gets the four original bytes, so a user name
    // that is not valid UTF-8 is not changed by a save.
    EXPECT_EQ(ReadFile(data.path())->GetString("userName"),
              "ab\xFF"
              "c");
}

}  // namespace
