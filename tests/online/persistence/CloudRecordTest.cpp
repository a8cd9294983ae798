// The profile record and the event snapshot of the cloud copy: built from the profile, restored by each
// field's rule, and refused whole when a value is not of its field's kind.
#include "online/persistence/CloudRecord.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/profile/GameManager.h"
#include "online/persistence/ProfileStore.h"

namespace {

class CloudRecordTest : public testing::Test {
protected:
    // Runs before each test body, so an engine exists before the profile is touched. The log is
    // silenced first because these tests feed in bad records on purpose.
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine_ = std::make_unique<engine::Engine>();
    }
    // The profile is one shared object, not part of the fixture; tests set the fields they depend
    // on themselves.
    GameManager& profile() { return GameManager::Get(); }
    std::unique_ptr<engine::Engine> engine_;
};

TEST_F(CloudRecordTest, ARecordHoldsItsFieldsInOrderAndRestoresToTheSameProfile) {
    GameManager& p = profile();
    p.totalCoin = 1234;
    p.idAvatar = 3;
    p.languageSave = "de";
    p.levelHero = {5, 4, 3};
    p._listLikeComment = {7, 8};
    // Sized to 18 before slot 4 is written, as indexing a vector past its end is undefined.
    p.talentSkillPoints.assign(18, 0);
    p.talentSkillPoints[4] = 5;
    p._listTransactionPack = {"GPA.1", "GPA.2"};
    // ordered_json keeps the keys in the order they were added, which gives the first and last key
    // below a meaning; the plain json type sorts them.
    const nlohmann::ordered_json record = CloudRecord::CreateUserInfo();
    // Adding or removing a field of the record changes this count, so it has to be updated along
    // with it.
    ASSERT_EQ(record.size(), 97u);
    EXPECT_EQ(record.begin().key(), "_collectFanpage");
    EXPECT_EQ(std::prev(record.end()).key(), "_listTransactionPack");
    EXPECT_EQ(record["_listTransactionPack"], nlohmann::json::array({"GPA.1", "GPA.2"}));
    // The avatar travels under another key than its field name, and the restore reads that same
    // key.
    EXPECT_EQ(record["avatarID"], 3);
    EXPECT_FALSE(record.contains("idAvatar"));
    EXPECT_FALSE(record.contains("userId"));  // the sign-in fields travel apart
    EXPECT_EQ(record["_listLikeComment"], nlohmann::json::array({7, 8}));
    // The support talent's points given to each hero travel with the talents, so a reset after a restore
    // takes back just those.
    EXPECT_EQ(record["talentSkillPoints"][4], 5);

    // The whole profile is compared as text, so a field that is lost or altered on the way shows
    // even when no line here names it. The fields cleared next prove that the values really come
    // from the record.
    const std::string before = ProfileStore::ProfileJson();
    p.totalCoin = 0;
    p.levelHero = {1};
    p.talentSkillPoints.assign(18, 0);
    p._listTransactionPack.clear();
    ASSERT_TRUE(CloudRecord::ParseUserData(record.dump()));
    EXPECT_EQ(ProfileStore::ProfileJson(), before);
}

TEST_F(CloudRecordTest, EachFieldComesBackByItsRule) {
    GameManager& p = profile();
    p.totalSlotBag = 55;
    p.idAvatar = 2;
    p._saveTime = "638000000000000000";
    p.languageSave = "fr";
    p.levelHero = {0, 0, 0, 5};
    p.totalGem = 9;
    // The assertion sits in a lambda and therefore ends just the lambda; a refused record is
    // reported, and the test goes on to the checks after it.
    const auto restore = [&](const nlohmann::json& record) {
        ASSERT_TRUE(CloudRecord::ParseUserData(record.dump()));
    };
    // These values sit on the keeping side of each rule: 40, 0 and the empty texts. The second
    // record below uses the first values that are taken, 41 and 3 among them.
    restore({{"totalSlotBag", 40},
             {"avatarID", 0},
             {"_saveTime", ""},
             {"languageSave", ""},
             {"levelHero", {1, 2}}});
    EXPECT_EQ(p.totalSlotBag, 55) << "40 or less keeps the bag size";
    EXPECT_EQ(p.idAvatar, 2) << "0 keeps the avatar";
    EXPECT_EQ(p._saveTime, "638000000000000000") << "an empty time keeps the device's";
    EXPECT_EQ(p.languageSave, "") << "the language is always taken, empty too";
    EXPECT_EQ(p.levelHero, (std::vector<int>{1, 2, 0, 5})) << "a short array is completed from the profile";
    EXPECT_EQ(p.totalGem, 9) << "a key the record lacks keeps the device's value";
    restore({{"totalSlotBag", 41}, {"avatarID", 3}, {"_saveTime", "1"}, {"levelHero", {7, 7, 7, 7, 7}}});
    EXPECT_EQ(p.totalSlotBag, 41);
    EXPECT_EQ(p.idAvatar, 3);
    EXPECT_EQ(p._saveTime, "1");
    // An array longer than the profile's is taken whole: five entries replace four.
    EXPECT_EQ(p.levelHero, (std::vector<int>{7, 7, 7, 7, 7}));

    // The granted transactions: the device keeps its own and adds the copy's, each once.
    p._listTransactionPack = {"GPA.1", "GPA.3"};
    // GPA.2 is new and goes to the end, GPA.3 is already held, and the second GPA.2 is by then a
    // duplicate. The device's own order stays in front.
    restore({{"_listTransactionPack", {"GPA.2", "GPA.3", "GPA.2"}}});
    EXPECT_EQ(p._listTransactionPack, (std::vector<std::string>{"GPA.1", "GPA.3", "GPA.2"}));
    restore({{"_listTransactionPack", nlohmann::json::array()}});
    EXPECT_EQ(p._listTransactionPack.size(), 3u) << "an empty list forgets no granted purchase";

    // The record's array comes first and the profile's second. The result is as long as the longer
    // one: the record fills the front, the profile supplies what is left, so {1, 2} over {0, 0, 0,
    // 5} gives 1, 2, 0, 5.
    EXPECT_EQ(CloudRecord::FixArrayIntServer({1, 2}, {0, 0, 0, 5}), (std::vector<int>{1, 2, 0, 5}));
    EXPECT_EQ(CloudRecord::FixArrayIntServer({1, 2, 3}, {9}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(CloudRecord::FixArrayIntServer({}, {4, 5}), (std::vector<int>{4, 5}));
}

TEST_F(CloudRecordTest, ARecordWithOneWrongValueChangesNothing) {
    const std::string before = ProfileStore::ProfileJson();
    struct Case {
        const char* what;
        std::string json;
    };
    // Builds 5001 zeros. Each is a valid number, so the length alone is what gets the record
    // refused.
    std::string longArray = "[0";
    for (int i = 0; i < 5000; ++i) longArray += ",0";
    longArray += "]";
    // Most rows put a good totalCoin before the bad value. A parser that wrote fields while still
    // reading would leave the 5 behind, so the record has to be checked in full first. 4294967296
    // is 2 to the power 32, which would turn into 0 if cut to 32 bits.
    const Case cases[] = {
        {"not JSON", "{\"totalCoin\": 5"},
        {"not an object", "[1, 2]"},
        {"a text for a number", R"({"totalCoin": 5, "totalGem": "lots"})"},
        {"a number past 32 bits", R"({"totalCoin": 5, "totalGem": 4294967296})"},
        {"a fraction for a whole number", R"({"totalCoin": 5, "levelTeam": 1.5})"},
        {"a number for a text", R"({"totalCoin": 5, "languageSave": 7})"},
        {"a text in an array", R"({"totalCoin": 5, "levelHero": [1, "2"]})"},
        {"an array past any profile's", R"({"totalCoin": 5, "levelHero": )" + longArray + "}"},
        {"a number among the transactions", R"({"totalCoin": 5, "_listTransactionPack": ["GPA.1", 3]})"},
        {"a text for the transactions", R"({"totalCoin": 5, "_listTransactionPack": "GPA.1"})"},
        {"a transaction id past any store's",
         R"({"totalCoin": 5, "_listTransactionPack": [")" + std::string(300, 'x') + R"("]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const services::Status status = CloudRecord::ParseUserData(c.json);
        EXPECT_FALSE(status);
        EXPECT_FALSE(status.Message().empty());
        EXPECT_EQ(ProfileStore::ProfileJson(), before);
    }
}

TEST_F(CloudRecordTest, TheEventSnapshotComesBackByItsRules) {
    GameManager& p = profile();
    p.pointEvent = 120;
    const nlohmann::ordered_json snapshot = CloudRecord::CreateDataEvent();
    // As with the profile record, a field added to or removed from the snapshot changes this
    // count.
    ASSERT_EQ(snapshot.size(), 24u);
    EXPECT_EQ(snapshot.begin().key(), "numberSnowman");
    p.pointEvent = 0;
    ASSERT_TRUE(CloudRecord::ParseEventData(snapshot.dump()));
    EXPECT_EQ(p.pointEvent, 120);

    // Copies, not references, because the calls below write to the profile.
    const std::vector<int> health = p.HPBossEvent2;
    const std::vector<int> login = p.BonusLoginEvent;
    ASSERT_TRUE(CloudRecord::ParseEventData(R"({"HPBossEvent2": []})"));
    EXPECT_EQ(p.HPBossEvent2, health) << "an empty health row keeps the profile's";
    // Unlike the profile's arrays, this row is not completed from the old values: three entries
    // leave exactly three.
    ASSERT_TRUE(CloudRecord::ParseEventData(R"({"HPBossEvent2": [1, 2, 3]})"));
    EXPECT_EQ(p.HPBossEvent2, (std::vector<int>{1, 2, 3})) << "taken as it is, whatever its length";
    EXPECT_EQ(p.BonusLoginEvent, login) << "a snapshot without login flags keeps them";
    ASSERT_TRUE(CloudRecord::ParseEventData("")) << "no snapshot changes nothing";
    // A wrong kind of value is refused here too, and the 120 restored earlier stays.
    EXPECT_FALSE(CloudRecord::ParseEventData(R"({"pointEvent": "x"})"));
    EXPECT_EQ(p.pointEvent, 120);
}

}  // namespace
