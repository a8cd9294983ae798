// Hero, skin, mission and shop-offer records and their stored twins; the table row records.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/HeroInfo.h"
#include "game/data/HeroStat.h"
#include "game/data/InfoTeamSave.h"
#include "game/data/ItemController.h"
#include "game/data/ItemsRefresh.h"
#include "game/data/MissionMain.h"
#include "game/data/SkinRavude.h"
#include "game/data/SpawnEnemiesStg.h"
#include "game/data/StageInfo.h"
#include "game/profile/MailSystem.h"
#include "services/JsonRecord.h"

namespace {

// Changes the stored field at one place of a record's walk (numbers by one, texts and lists by one more
// element), and counts the places.
class ChangeOneField final : public engine::FieldVisitor {
public:
    // Places are numbered from 0 in the order of the walk. A target of -1 matches none of them,
    // which makes the visitor a pure counter.
    explicit ChangeOneField(int target) : target_(target) {}
    // Holds the number of places once a walk is over. It is not reset, so each walk needs a new
    // visitor.
    int count = 0;
    void Value(const char*, bool& v) override {
        if (Here()) v = !v;
    }
    void Value(const char*, int& v) override {
        if (Here()) ++v;
    }
    void Value(const char*, int64_t& v) override {
        if (Here()) ++v;
    }
    void Value(const char*, float& v) override {
        if (Here()) v += 1;
    }
    void Value(const char*, double& v) override {
        if (Here()) v += 1;
    }
    void Value(const char*, std::string& v) override {
        if (Here()) v += "x";
    }
    // Only x is changed, so the vector counts as one place and its other parts are not tried.
    void Value(const char*, engine::Vector2& v) override {
        if (Here()) v.x += 1;
    }
    void Value(const char*, engine::Vector3& v) override {
        if (Here()) v.x += 1;
    }
    void Value(const char*, engine::Color& v) override {
        if (Here()) v.r += 1;
    }
    // References are neither changed nor counted.
    void Reference(const char*, const engine::RefAccess&) override {}
    // A nested record is walked with this same visitor, so its fields carry on the numbering of
    // the outer record and each of them gets its own turn.
    void Record(const char*, const engine::RecordAccess& r) override { r.visit(*this); }
    // A list is a single place: it grows by one element, and its elements are not visited.
    void List(const char*, const engine::ListAccess& l) override {
        if (Here()) l.resize(l.size() + 1);
    }

private:
    // Compares first and counts afterwards, so target 2 hits the third place. It must be called
    // exactly once for each place; a second call would shift the numbers of all that follow.
    bool Here() { return count++ == target_; }
    int target_;
};

// A record compares unequal to its copy once any one of its stored fields changed (the save tells a
// changed record by this comparison), and equal while none did.
template <class T>
void EveryStoredFieldCounts(const T& record) {
    // The first walk changes nothing and only finds out how many places there are, so a field
    // added to a record is covered without touching this test.
    ChangeOneField counter(-1);
    T probe = record;
    probe.Fields(counter);
    // Without this, a record whose walk visits nothing would pass, since the loop below would not
    // run at all.
    ASSERT_GT(counter.count, 0);
    EXPECT_TRUE(probe == record);
    for (int k = 0; k < counter.count; ++k) {
        // A fresh copy for each round keeps it to one difference; changes that added up would hide
        // a field the comparison ignores.
        T changed = record;
        ChangeOneField change(k);
        changed.Fields(change);
        EXPECT_FALSE(changed == record) << "field " << k << " of " << counter.count;
    }
}

TEST(RecordEqualityTest, EveryStoredFieldOfEveryStoredRecordCounts) {
    // Going through a live record and back fills the affix arrays with six zeros, where a new twin
    // has empty ones.
    ItemControllerObs item = ItemController::Create(*ItemController::Create(ItemControllerObs{}));
    item.nameImage = "sword";
    item.idArtifact = {1, 2, 3, 4, 5, 6};
    EveryStoredFieldCounts(item);
    EveryStoredFieldCounts(HeroInfoObs{});
    EveryStoredFieldCounts(MissionMainObs{});
    EveryStoredFieldCounts(ItemsRefreshObs{});
    EveryStoredFieldCounts(SkinRavudeObs{});
    MailSystem mail(1, 0, "title", "05-01-2024", "text", {1}, {2}, 0);
    mail.items.push_back(item);
    EveryStoredFieldCounts(mail);
    // Numbers bit for bit: the stored form tells 0 from -0.
    ItemControllerObs negativeZero = item;
    // Plain float comparison calls 0 and -0 equal, so a comparison built on it would miss this
    // change.
    negativeZero.ATK = -0.0f;
    EXPECT_FALSE(negativeZero == item);
}

TEST(HeroInfoTest, TwinAndBackKeepsEveryFieldAndCopiesArrays) {
    auto hero = HeroInfo::Create(7, 3, 24.5f, 2, 4, 150, {1, 2, 3, 4, 5, 6}, {1, 0, 1, 0, 0, 0}, {1, 1, 1},
                                 {2, 2, 2}, {3, 3, 3}, /*skin*/ 1);
    EXPECT_EQ(hero->skin, 1);  // skin comes last in the factory
    HeroInfoObs twin = HeroInfo::Create(*hero);
    auto back = HeroInfo::Create(twin);
    // Both are cut down to the shared fields, so the two texts come from the same type.
    HeroInfoFields a = *hero, b = *back;
    EXPECT_EQ(services::JsonRecord::ToJson(a), services::JsonRecord::ToJson(b));
    // One write goes to the rebuilt hero and one to the twin, so sharing in either direction of
    // the conversion would show in the original.
    back->lvlSk[0] = 9;
    twin.heSk[0] = 7;
    EXPECT_EQ(hero->lvlSk[0], 1);
    EXPECT_EQ(hero->heSk[0], 1);
}

TEST(HeroInfoTest, ArrayLengthsCarryOverAndNewRecordsHoldZeros) {
    HeroInfoObs stored;
    EXPECT_EQ(stored.lvlSk.size(), 6u);
    EXPECT_EQ(stored.lvlHeSk3.size(), 3u);
    // A stored array keeps its own length: four entries stay four and are not padded to six. Code
    // that reads these arrays from a loaded hero cannot count on six elements.
    stored.lvlSk = {1, 2, 3, 4};
    EXPECT_EQ(HeroInfo::Create(stored)->lvlSk.size(), 4u);
    HeroInfo fresh;
    EXPECT_EQ(fresh.heSk, std::vector<int>(6, 0));
    EXPECT_EQ(fresh.pointLevel, 0);
}

TEST(HeroInfoTest, StoredJsonKeysAndListOrder) {
    std::vector<HeroInfoObs> stored(2);
    stored[0].id = 4;
    stored[1].id = 1;
    std::string json = services::JsonRecord::ArrayToJson(stored);
    // A prefix check that fixes the names, their order and the number format: energy is a float
    // and is written as 0.0, while the whole numbers have no decimal point.
    EXPECT_EQ(
        json.rfind(R"({"Items":[{"id":4,"pointLevel":0,"energy":0.0,"quality":0,"levelQuality":0,"soul":0,)"
                   R"("skin":0,"lvlSk":[0,0,0,0,0,0],"heSk":[0,0,0,0,0,0],"lvlHeSk1":[0,0,0],)",
                   0),
        0u)
        << json;
    auto heroes = HeroInfo::CreateList(stored);
    ASSERT_EQ(heroes.size(), 2u);
    // Ids 4 and 1 are stored in falling order and must come back that way.
    EXPECT_EQ(heroes[1]->id, 1);
    EXPECT_EQ(HeroInfo::CreateList(heroes)[0].id, 4);
}

// Level 1 is the base, so growth counts the levels above it: at level 10 the cap is 20 + 9 * 0.5 =
// 24.5, and at level 1 it is 20.
TEST(HeroStatTest, EnergyCapGrowsPerLevel) {
    HeroStat row;
    row.curEnergy = 20;
    row.iEnergy = 0.5f;
    EXPECT_FLOAT_EQ(row.EnergyCap(10), 24.5f);
    EXPECT_FLOAT_EQ(row.EnergyCap(1), 20.0f);
}

TEST(SkinRavudeTest, TwinRoundTripAndJsonKeys) {
    auto skin = SkinRavude::Create(3, 1, 9, 2);
    SkinRavudeObs twin = SkinRavude::Create(*skin);
    std::vector<SkinRavudeObs> list = {twin};
    // The entire text is compared here, so a field added to the skin record fails this test until
    // the expected text includes it.
    EXPECT_EQ(services::JsonRecord::ArrayToJson(list),
              R"({"Items":[{"skinID":3,"unlock":1,"heroID":9,"type":2}]})");
    auto back = SkinRavude::CreateList(list);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->heroID, 9);
    EXPECT_EQ(back[0]->unlock, 1);
}

TEST(MissionMainTest, WholeNumberProgressIsAFloatAndFractionsSurviveTheStoredForm) {
    auto mission = MissionMain::Create(12, 0, 2, 7, 1);
    EXPECT_FLOAT_EQ(mission->progress, 7.0f);
    // The inner call makes the stored twin, the outer one a new record from it.
    auto back = MissionMain::Create(MissionMain::Create(*mission));
    EXPECT_EQ(back->idMission, 12);
    EXPECT_EQ(back->starMission, 2);
    EXPECT_EQ(back->receive, 1);

    std::vector<MissionMainObs> stored;
    ASSERT_TRUE(services::JsonRecord::ArrayFromJson(
        R"({"Items":[{"idMission":3,"typeMission":0,"starMission":0,"progress":2.5,"receive":0}]})", stored));
    EXPECT_FLOAT_EQ(MissionMain::CreateList(stored).at(0)->progress, 2.5f);
    // The vector still holds the mission read above, so this also shows that reading replaces the
    // contents and does not append to them.
    ASSERT_TRUE(services::JsonRecord::ArrayFromJson(R"({"Items":[]})", stored));
    EXPECT_TRUE(MissionMain::CreateList(stored).empty());
    // An empty list is still written with its Items wrapper, the same form the reader accepted
    // above.
    EXPECT_EQ(services::JsonRecord::ArrayToJson(stored), R"({"Items":[]})");
}

TEST(ItemsRefreshTest, FactoryOrderAndTwinRoundTrip) {
    auto offer = ItemsRefresh::Create(2, 3, 1, 4, 5, 2, 0, 0, 12, -1, 0, "HunterRing",
                                      ItemStats{.HP = 1,
                                                .ATK = 2,
                                                .Armor = 3,
                                                .AntiMagic = 4,
                                                .Speed = 5,
                                                .AtkSpeed = 6,
                                                .Dodge = 7,
                                                .Crit = 8,
                                                .CritDamage = 9,
                                                .subATK = 12,
                                                .subArmor = 13,
                                                .subAntiMagic = 14,
                                                .subSpeed = 15,
                                                .subAtkSpeed = 16,
                                                .subDodge = 17,
                                                .subHP = 11,
                                                .subCrit = 18},
                                      "0", "0", 30, 1, 2, 3, 4,
                                      /*soldOut*/ 1, /*idPrice*/ 1, /*valuePrice*/ 35);
    // The sub-stats are numbered from subHP 11 and subATK 12 upwards, although subHP stands near
    // the end of ItemStats. Filling them by position in the wrong order would put 12 into subHP.
    EXPECT_FLOAT_EQ(offer->subHP, 11);
    EXPECT_EQ(offer->subATK, 12);
    EXPECT_EQ(offer->subArmor, 13);
    EXPECT_FLOAT_EQ(offer->subCrit, 18);
    ItemsRefreshObs twin = ItemsRefresh::Create(*offer);
    auto back = ItemsRefresh::Create(twin);
    ItemsRefreshFields a = *offer, b = *back;
    EXPECT_EQ(services::JsonRecord::ToJson(a), services::JsonRecord::ToJson(b));
    EXPECT_EQ(back->soldOut, 1);
    EXPECT_EQ(back->valuePrice, 35);
    std::vector<ItemsRefreshObs> list = {twin};
    std::string json = services::JsonRecord::ArrayToJson(list);
    // The closing brace shows that the three sale fields are the last ones stored.
    EXPECT_NE(json.find(R"("soldOut":1,"idPrice":1,"valuePrice":35})"), std::string::npos) << json;
}

TEST(InfoTeamSaveTest, NewRecordHasZeroStarsAndEmptySlots) {
    InfoTeamSave team;
    EXPECT_EQ(team.Star, (std::vector<int>{0, 0, 0, 0}));
    // An empty slot is -1 and not 0, so a test for zero would not recognise it.
    EXPECT_EQ(team.idArmy, (std::vector<int>{-1, -1, -1, -1}));
}

// The difficulty runs from 0 to 2. Outside that range the record answers with an empty text or a
// cost of 0 and does not fail, so a caller gets no warning of a wrong index.
TEST(StageInfoTest, PicksTheTextAndCostOfTheDifficulty) {
    auto stage = StageInfo::Create(4, 4, "bonus", "cupN", "cupH", "cupX", 3, 5, 7);
    EXPECT_EQ(stage->CupText(1), "cupH");
    EXPECT_EQ(stage->CupText(2), "cupX");
    EXPECT_EQ(stage->CupText(3), "");
    EXPECT_EQ(stage->EnergyCost(0), 3);
    EXPECT_EQ(stage->EnergyCost(2), 7);
    EXPECT_EQ(stage->EnergyCost(-1), 0);
}

TEST(SpawnEnemiesStgTest, FactoryTakesColumnOrderAndPoolParsesInPairs) {
    // After the first number come three runs of four, one for each difficulty, in the order level,
    // attack, hp, armor. The tens digit gives the run and the units digit the column, so 13 must
    // turn up as the hp of difficulty 1 and 24 as the armor of the last run.
    auto row = SpawnEnemiesStg::Create(5, 1, 2, 3, 4, 11, 12, 13, 14, 21, 22, 23, 24, "3_4,5_2,80_1", 2,
                                       "2_3", "5", "");
    EXPECT_EQ(row->MonsterlevelHP, 3);
    EXPECT_EQ(row->MonsterlevelHard, 11);
    EXPECT_EQ(row->MonsterlevelArmorHell, 24);
    auto hard = row->LevelsOf(1);
    EXPECT_EQ(hard.level, 11);
    EXPECT_EQ(hard.attack, 12);
    EXPECT_EQ(hard.hp, 13);
    EXPECT_EQ(hard.armor, 14);
    // An unknown difficulty gives zeros, so monsters built from it would have no hp.
    EXPECT_EQ(row->LevelsOf(5).hp, 0);
    // Commas separate the entries and an underscore splits each into id and count. The result is
    // two parallel lists: "5_2" becomes ids[1] = 5 and counts[1] = 2, so both must be read with
    // the same index.
    auto pool = row->MonsterPool();
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->ids, (std::vector<int>{3, 5, 80}));
    EXPECT_EQ(pool->counts, (std::vector<int>{4, 2, 1}));
    // Waves are counted from 0, and "2_3" is a list of two turns, not an id with a count as in the
    // pool text.
    EXPECT_EQ(row->WaveTurns(0), (std::vector<int>{2, 3}));
    EXPECT_EQ(row->WaveTurns(1), (std::vector<int>{5}));
    EXPECT_FALSE(row->WaveTurns(2));  // the empty text of a wave the stage does not have
}

}  // namespace
