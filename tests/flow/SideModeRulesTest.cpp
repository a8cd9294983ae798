// The rules of the arena, boss-event and tower battles that need no scene: the opponent record's checks,
// the opponent hero stat calculation, the arena's attribute changes, the boss event's boss by level and
// the health a lost try keeps, the tower's floor rows, and the shared passing of control and the
// outcome decided once.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "flow/modes/SpawnEnemiesArshaTower.h"
#include "flow/modes/UIArena.h"
#include "flow/modes/UIBossEvent.h"
#include "flow/setup/ArenaRecord.h"
#include "flow/setup/BattleOutcome.h"
#include "flow/setup/BattleTeam.h"
#include "flow/setup/HeroLoadout.h"
#include "flow/setup/SetDataRavudeGamePlay.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"
#include "game/data/DataController.h"
#include "game/data/DataUserArena.h"
#include "game/data/HeroInfo.h"
#include "game/data/HeroStat.h"
#include "game/data/ItemController.h"
#include "game/data/MissionMain.h"
#include "game/profile/GameManager.h"
#include "services/JsonRecord.h"
#include "support/TestWorld.h"

namespace {

using json = nlohmann::json;
using Framework::Character::Actor;

// A sound stored team: hero 0 at level 20 in slot 0 wearing one weapon, slot 1 empty, hero 3 in slot 2.
json SoundTeam() {
    // Worn so that the spoiled cases below have an item at listItem[0] to change.
    json weapon = {{"ItemID", 7}, {"type", 0}, {"levelID", 2}, {"colour", 1}, {"levelItem", 3}, {"ATK", 40}};
    json hero0 = {{"levelHero", 20},
                  {"listItem", json::array({weapon})},
                  {"heroInfo",
                   {{"id", 0}, {"quality", 1}, {"lvlSk", {1, 1, 1, 2, 0, 0}}, {"heSk", {0, 1, 0, 0, 0, 0}}}}};
    // Level 45 is the highest accepted, as 46 is refused below. The record leaves out the quality,
    // the skill levels and the awakening flags, which shows that they are optional.
    json hero3 = {{"levelHero", 45}, {"listItem", json::array()}, {"heroInfo", {{"id", 3}}}};
    // ravudeBattle and InfoHero go together by index: InfoHero[2] describes the hero in slot 2,
    // and the empty slot 1 still needs its empty object to keep the places aligned.
    return {{"ravudeBattle", {0, -1, 3}}, {"InfoHero", {hero0, json::object(), hero3}}, {"idPet", -1}};
}

json SoundTalents() {
    // Each list has a level of its own, so lists read into each other's place would show. 3 is the
    // highest level accepted: 4 is refused below.
    return {{"talentAttack", std::vector<int>(14, 1)},
            {"talentDefense", std::vector<int>(12, 2)},
            {"talentSupport", std::vector<int>(13, 3)}};
}

// Both parts are stored as JSON text inside the record, so they are written out here and parsed
// again by ArenaRecord::Read.
DataUserArena RecordOf(const json& team, const json& talents) {
    DataUserArena r;
    r.teamInfo = team.dump();
    r.talent = talents.dump();
    return r;
}

TEST(ArenaRecordTest, ASoundRecordIsReadWhole) {
    std::string why;
    auto o = ArenaRecord::Read(RecordOf(SoundTeam(), SoundTalents()), why);
    ASSERT_TRUE(o) << why;
    EXPECT_EQ(o->team.ravudeBattle, (std::vector<int>{0, -1, 3}));
    EXPECT_EQ(o->team.InfoHero[0].levelHero, 20);
    // An ASSERT, because the next lines index into the list and must not run on an empty one.
    ASSERT_EQ(o->team.InfoHero[0].listItem.size(), 1u);
    EXPECT_FLOAT_EQ(o->team.InfoHero[0].listItem[0].ATK, 40);
    EXPECT_EQ(o->team.InfoHero[0].heroInfo.heSk[1], 1);
    // The last of the 13 entries, so the list was read to its end.
    EXPECT_EQ(o->talents.talentSupport[12], 3);
}

// Another player's upload: every value out of range refuses the whole record, with the reason.
TEST(ArenaRecordTest, ARecordOutOfRangeOrUnreadableIsRefused) {
    struct Case {
        const char* what;
        // Spoils one thing in a sound record, so that the refusal can come from nothing else.
        std::function<void(json& team, json& talents)> spoil;
        const char* reason;  // a part of the reason given
    };
    // Several cases sit just past a limit that the sound record touches: level 46 beside hero 3's
    // 45, talent level 4 beside the 3 in talentSupport. Moving such a limit means changing both.
    const Case cases[] = {
        {"not JSON", [](json& t, json&) { t = "{\"ravudeBattle\": [0"; }, "teamInfo"},
        {"a wrong kind", [](json& t, json&) { t["ravudeBattle"] = "0,1,2"; }, "teamInfo"},
        {"no hero",
         [](json& t, json&) {
             t["ravudeBattle"] = {-1, -1, -1};
         },
         "no hero"},
        {"four slots",
         [](json& t, json&) {
             // An opponent's record has three slots, unlike the player's own ravudeBattle, which
             // the battle tests fill with four entries.
             t["ravudeBattle"] = {0, 1, 2, 3};
         },
         "slots"},
        {"two hero records", [](json& t, json&) { t["InfoHero"].erase(2); }, "describes 2"},
        {"hero id 18", [](json& t, json&) { t["ravudeBattle"][0] = 18; }, "hero 18"},
        {"hero id -2", [](json& t, json&) { t["ravudeBattle"][0] = -2; }, "hero -2"},
        {"one hero twice", [](json& t, json&) { t["ravudeBattle"][2] = 0; }, "two slots"},
        {"level 0", [](json& t, json&) { t["InfoHero"][0]["levelHero"] = 0; }, "levelHero"},
        {"level 46", [](json& t, json&) { t["InfoHero"][0]["levelHero"] = 46; }, "levelHero"},
        {"another hero's record", [](json& t, json&) { t["InfoHero"][0]["heroInfo"]["id"] = 4; },
         "of hero 4"},
        {"quality 5", [](json& t, json&) { t["InfoHero"][0]["heroInfo"]["quality"] = 5; }, "quality"},
        {"skill level 11", [](json& t, json&) { t["InfoHero"][0]["heroInfo"]["lvlSk"][2] = 11; }, "lvlSk[2]"},
        {"five skill levels",
         [](json& t, json&) {
             t["InfoHero"][0]["heroInfo"]["lvlSk"] = {1, 1, 1, 1, 1};
         },
         "lvlSk"},
        {"awakening flag 2", [](json& t, json&) { t["InfoHero"][0]["heroInfo"]["heSk"][0] = 2; }, "heSk[0]"},
        {"ten items",
         [](json& t, json&) {
             // The items are empty objects, yet the reason wanted is their number and not
             // something missing in them.
             t["InfoHero"][0]["listItem"] = json::array({{}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
         },
         "wears 10"},
        {"item type 9", [](json& t, json&) { t["InfoHero"][0]["listItem"][0]["type"] = 9; }, "type"},
        {"item set 13", [](json& t, json&) { t["InfoHero"][0]["listItem"][0]["levelID"] = 13; }, "levelID"},
        {"absurd attack", [](json& t, json&) { t["InfoHero"][0]["listItem"][0]["ATK"] = 1e9; }, "stat"},
        {"negative crit", [](json& t, json&) { t["InfoHero"][0]["listItem"][0]["subCrit"] = -5; }, "stat"},
        {"special 500 %", [](json& t, json&) { t["InfoHero"][0]["listItem"][0]["percentSpecial"] = 500; },
         "percentSpecial"},
        {"pet 1000", [](json& t, json&) { t["idPet"] = 1000; }, "pet"},
        {"talent level 4", [](json&, json& a) { a["talentAttack"][3] = 4; }, "talentAttack[3]"},
        {"short talent list",
         [](json&, json& a) {
             a["talentDefense"] = {1, 1};
         },
         "talentDefense"},
        {"talent not JSON", [](json&, json& a) { a = "[["; }, "talent"},
    };
    for (const Case& c : cases) {
        // Fresh copies for every case, so that no damage carries over to the next one.
        json team = SoundTeam(), talents = SoundTalents();
        c.spoil(team, talents);
        DataUserArena record;
        // A case that replaced the whole object by a string wants that text stored as it is.
        // Dumping it would add quotes and turn the broken text into a valid JSON string, so the
        // parse error would never be reached.
        record.teamInfo = team.is_string() ? team.get<std::string>() : team.dump();
        record.talent = talents.is_string() ? talents.get<std::string>() : talents.dump();
        std::string why;
        EXPECT_FALSE(ArenaRecord::Read(record, why)) << c.what;
        // The refusal alone is not enough: the reason has to name the spoiled part, or a record
        // turned down by some other check would pass as well.
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    }
    std::string why;
    EXPECT_FALSE(ArenaRecord::Read(DataUserArena{}, why)) << "an empty record";
}

// One opponent hero computed beside the player's own: the Part's differences from the own calculation.
class CompetitorStatsTest : public testing::Test {
protected:
    // Tutorial 10 is past the first battle, whose boost would otherwise raise the own hero's
    // stats; the test of the level and quality sets it back to 0 on purpose.
    void SetUp() override {
        GameManager::Get().Tutorial = 10;
        // Rows for heroes 0 and 1 only: a check below needs hero 7 to have none.
        for (int id = 0; id < 2; ++id) {
            // Later checks are built on this row's 45 attack, 700 health and cooldown value of 2,
            // so changing these numbers means changing the sums there.
            DataController::Get().ListHeroStat.push_back(
                HeroStat::Create(id, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 45, 700, 12, 0, 165, 0, 60, 40, 2, 50, 30,
                                 0, 4, 75, 1.5f, 0, 0, 0, 0, 0.5f, 0, 0.4f));
            // The 90 in this row is the health gained per level at quality 2, used by the level
            // and quality test.
            DataController::Get().ListHeroAttribute.push_back(
                HeroAttribute::Create(id, 4, 5, 6, 7, 8, 70, 80, 90, 100, 110, 1, 2, 3, 4, 5));
            DataController::Get().ListHeroInfo.push_back(
                HeroInfo::Create(id, 0, 30, 0, 0, 0, {1, 1, 1, 0, 1, 1}, {0, 0, 0, 0, 0, 0}, {0, 0, 0},
                                 {0, 0, 0}, {0, 0, 0}, 0));
        }
        // Every own hero stands at level 1, so a calculation that took the profile's level in
        // place of the opponent's would show no growth.
        GameManager::Get().levelHero.assign(18, 1);
        // The object in the world holds the component and calc only points at it, so it is good
        // for as long as the world is.
        calc = world.Create("Calculator")->AddComponent<SetDataRavudeGamePlay>();
    }
    // skill3 goes to index 3 of the six skill levels, counted from 0; the others stay at 1.
    static std::shared_ptr<HeroInfo> Bot(int id, int skill3) {
        return HeroInfo::Create(id, 0, 0, 0, 0, 0, {1, 1, 1, skill3, 1, 1}, {0, 0, 0, 0, 0, 0}, {0, 0, 0},
                                {0, 0, 0}, {0, 0, 0}, 0);
    }
    static std::shared_ptr<ItemController> Item(int type, int levelID) {
        auto it = std::make_shared<ItemController>();
        // The id follows from the type, so two items of one type get the same id unless the test
        // sets another.
        it->ItemID = 100 + type;
        it->type = type;
        it->levelID = levelID;
        it->isUse = -1;  // an opponent's items name no wearer of this profile
        return it;
    }
    TestWorld world;
    SetDataRavudeGamePlay* calc = nullptr;
    TalentArena none;
};

TEST_F(CompetitorStatsTest, HurtChanceArtifactCooldownAndPassive) {
    ASSERT_TRUE(calc->SetDataInfo(0));
    EXPECT_FLOAT_EQ(calc->percentHurt, 30) << "an own hero";
    // The same calculator is used again without a reset, so each call has to replace what the call
    // before left: 30 for the own hero becomes 70 here.
    ASSERT_TRUE(calc->SetDataCompetitor(0, 1, none, *Bot(0, 0), {}));
    EXPECT_FLOAT_EQ(calc->percentHurt, 70) << "an opponent hero";

    // An artifact counts by its main and sub stats; its affixes never, whatever its level.
    auto artifact = Item(2, 0);
    artifact->levelItem = 10;
    artifact->ATK = 30;
    artifact->subHP = 50;
    artifact->idArtifact = {1, 1, 1, 1, 1};
    // Large on purpose: a single affix counted by mistake would push the attack or the health far
    // from the sums below.
    artifact->attributeArtifact = {500, 500, 500, 500, 500};
    ASSERT_TRUE(calc->SetDataCompetitor(0, 1, none, *Bot(0, 0), {artifact}));
    // 75 attack and 750 health: the row plus the item's main and sub stat, with nothing added for
    // its level 10.
    EXPECT_EQ(calc->_StatHr->attack, 45 + 30);
    EXPECT_FLOAT_EQ(calc->_StatHr->hp, 700 + 50);
    EXPECT_EQ(calc->idArtifact, -1)
        << "the last own hero left no artifact, and the opponent's is not recorded";

    // Cooldown affixes (special 11) do not shorten an opponent's cooldown: the row's and talent 9's only.
    auto ring = Item(4, 0);
    ring->colour = 2;
    ring->idSpecial = 11;
    // With this 30 counted too, the sum below would be 42. The wanted 12 is the row's 2 and the 10
    // that talent 9 gives at level 2.
    ring->percentSpecial = 30;
    TalentArena support;
    support.talentSupport[9] = 2;
    ASSERT_TRUE(calc->SetDataCompetitor(0, 1, support, *Bot(0, 0), {ring}));
    EXPECT_FLOAT_EQ(calc->_StatHr->timecd, 2 + 10);

    // Boss-damage reduction, experience and gold talents do not count for an opponent.
    TalentArena all;
    // Every defence and support talent at its highest level, so that any of them that counted
    // would move the three values below from 100, 0 and 0.
    all.talentDefense.assign(12, 3);
    all.talentSupport.assign(13, 3);
    ASSERT_TRUE(calc->SetDataCompetitor(0, 1, all, *Bot(0, 0), {}));
    EXPECT_FLOAT_EQ(calc->percentReduceBossDmg, 100);
    EXPECT_FLOAT_EQ(calc->percentExp, 0);
    EXPECT_FLOAT_EQ(calc->percentGold, 0);

    // Hero 1's passive with skill 3 at level 2: +38.8 attack-speed rating, +10.2 speed before percents.
    ASSERT_TRUE(calc->SetDataCompetitor(1, 1, none, *Bot(1, 2), {}));
    EXPECT_FLOAT_EQ(calc->atkSpeed, 38.8f);
    EXPECT_FLOAT_EQ(calc->_StatHr->speed, 10.2f);
    // The hero's info is handed in, but ListHeroStat has no entry for id 7, so the call reports
    // false instead of computing from nothing.
    EXPECT_FALSE(calc->SetDataCompetitor(7, 1, none, *Bot(7, 0), {})) << "no stat row";
}

TEST_F(CompetitorStatsTest, TheOpponentsLevelAndQualityAndNoFirstBattleBoost) {
    GameManager::Get().Tutorial = 0;  // the own first battle's boost is the player's alone
    auto bot = Bot(0, 0);
    bot->quality = 2;
    bot->skin = 1;
    // Level 21 is 20 steps above level 1, each worth 90 health at quality 2: 700 + 1800 = 2500.
    // The level comes from the argument; the profile's level for this hero is 1 and would give
    // 700.
    ASSERT_TRUE(calc->SetDataCompetitor(0, 21, none, *bot, {}));
    EXPECT_EQ(calc->indexCap, 2);
    EXPECT_EQ(calc->idChangeSkin, 4);
    EXPECT_FLOAT_EQ(calc->_StatHr->hp, 700 + 20.0f * 90)
        << "base and 20 levels of quality 2's growth, no boost";
}

TEST_F(CompetitorStatsTest, AnOpponentsFullSetIsNoProgressOfThePlayersMission) {
    auto mission = std::make_shared<MissionMain>();
    mission->idMission = 62;
    // Starts above 0, so both an added step and a reset would be noticed.
    mission->progress = 3;
    DataController::Get().ListMissionSystem.push_back(mission);
    std::vector<std::shared_ptr<ItemController>> set;
    // Six pieces of the same set, levelID 4. They get ids of their own because Item would give
    // each of them 103.
    for (int k = 0; k < 6; ++k) {
        auto it = Item(3, 4);
        it->ItemID = 200 + k;
        set.push_back(it);
    }
    ASSERT_TRUE(calc->SetDataCompetitor(0, 1, none, *Bot(0, 0), set));
    EXPECT_FLOAT_EQ(mission->progress, 3);
}

// The arena's changes to both teams' heroes, with magic resistance held below 1.
TEST(ArenaTuningTest, ArmourAntiMagicDamageReceivedAndHurtChance) {
    TestWorld world{TestWorld::Fixtures("flow"), 1};
    struct Case {
        float antiMagic, receive;
        float wantMagic, wantReceive;
    };
    // The wanted numbers fit a shift with a cap. Magic resistance is the stat in hundredths plus
    // 0.85: 10 gives 0.95, 14 gives 0.99, and 40 would give 1.25 but is held at 0.99. Damage
    // received drops by 0.75: 100 % gives 0.25 and 92.9 % gives 0.179.
    const Case cases[] = {{10, 100, 0.95f, 0.25f}, {14, 92.9f, 0.99f, 0.179f}, {40, 100, 0.99f, 0.25f}};
    for (const Case& c : cases) {
        // A new unit for each case, so that the changes of one case do not pile up on the next.
        Actor* a = world.Spawn<Actor>("units/LoadoutUnit");
        ASSERT_NE(a, nullptr);
        world.Frame();
        auto* calc = world.Create("Calculator")->AddComponent<SetDataRavudeGamePlay>();
        // The row is set on the calculator directly, without SetDataInfo or SetDataCompetitor, so
        // the result depends on these few fields and not on the profile.
        auto row = std::make_shared<HeroStat>();
        row->hp = 1000;
        row->armor = 40;
        row->antiMagic = c.antiMagic;
        calc->_StatHr = row;
        calc->percentReceive = c.receive;
        // Given a value so that there is something to leave out: the unit's own melee factor is
        // read before Apply and has to be the same after it.
        calc->percentReduceMeleeDmg = 50;
        const float meleeBefore = a->Attribute()->GetAttributeValue(AttributeKey::MELEE_DAMAGE_RECEIVE_MUL);
        ASSERT_TRUE(HeroLoadout::Apply(*a, *calc, UIArena::ArenaTuning()));
        // Reads the attribute at the time of the call, so the values below are those after Apply.
        auto value = [&](const char* key) { return a->Attribute()->GetAttributeValue(key); };
        EXPECT_FLOAT_EQ(value(AttributeKey::ARMOR), 120);
        EXPECT_NEAR(value(AttributeKey::MAGIC_ARMOR), c.wantMagic, 1e-5f);
        EXPECT_LT(value(AttributeKey::MAGIC_ARMOR), 1);
        EXPECT_NEAR(value(AttributeKey::DAMAGE_RECEIVE_MULTIPLIER), c.wantReceive, 1e-5f);
        EXPECT_FLOAT_EQ(value(AttributeKey::HURT_CHANCE), 0.15f);
        EXPECT_FLOAT_EQ(value(AttributeKey::MELEE_DAMAGE_RECEIVE_MUL), meleeBefore) << "the template's stays";
    }
}

TEST(BossEventRulesTest, TheBossOfEachKindAndLevel) {
    TestWorld world;
    struct Case {
        int type, level;
        int form;
        float hp, attack, armor, dodge, antiMagic, crit;
    };
    // The stats go with the level and the form with the kind and level together: kinds 1 and 2 at
    // level 4 share every stat and differ only in the form, 2 and 6.
    const Case cases[] = {
        {0, 0, 5, 1700000, 280, 200, 10, 10, 10},  {0, 3, 0, 15000000, 855, 500, 16, 30, 25},
        {1, 1, 12, 4500000, 440, 300, 12, 15, 15}, {1, 4, 2, 30000000, 987, 600, 20, 40, 30},
        {2, 2, 9, 9000000, 690, 400, 14, 20, 20},  {2, 4, 6, 30000000, 987, 600, 20, 40, 30},
    };
    for (const Case& c : cases) {
        // The empty list stands for a profile that has no saved health at all.
        const auto b = UIBossEvent::BossOf(c.type, c.level, {});
        EXPECT_EQ(b.idHr, c.form) << c.type << "/" << c.level;
        EXPECT_FLOAT_EQ(b.Hpmax, c.hp);
        EXPECT_FLOAT_EQ(b.dmg, c.attack);
        EXPECT_FLOAT_EQ(b.armor, c.armor);
        EXPECT_FLOAT_EQ(b.dodge, c.dodge);
        EXPECT_FLOAT_EQ(b.antiMagic, c.antiMagic);
        EXPECT_FLOAT_EQ(b.crit, c.crit);
        // The maximum is a float and the start an int. Above 16777216 a float no longer holds
        // every whole number; 30000000 is one it holds exactly, so the comparison works for these
        // rows.
        EXPECT_EQ(b.hpStart, static_cast<int>(c.hp)) << "no saved health: the full maximum";
    }
    // The saved health of the level is where a try starts; one the boss cannot have is the maximum.
    EXPECT_EQ(UIBossEvent::BossOf(0, 1, {1, 1234567, 3, 4, 5}).hpStart, 1234567);
    // Level 1 reads index 1 of the list. The neighbours are tiny, so a start taken from the wrong
    // entry would show. Zero, a negative value and one above the level's maximum of 4500000 all
    // fall back to that maximum.
    EXPECT_EQ(UIBossEvent::BossOf(0, 1, {1, 0, 3, 4, 5}).hpStart, 4500000);
    EXPECT_EQ(UIBossEvent::BossOf(0, 1, {1, -50, 3, 4, 5}).hpStart, 4500000);
    EXPECT_EQ(UIBossEvent::BossOf(0, 1, {1, 9000000, 3, 4, 5}).hpStart, 4500000);
    // One step outside each range: kinds run from 0 to 2 and levels from 0 to 4. The answer is
    // then a boss whose type is -1, which a caller has to check before using the rest.
    for (auto [t, l] : {std::pair{3, 0}, {-1, 0}, {0, 5}, {0, -1}})
        EXPECT_EQ(UIBossEvent::BossOf(t, l, {}).type, -1) << t << "/" << l;
}

TEST(BossEventRulesTest, ALostTryKeepsTheHealthLeftAndNeverLessThanOne) {
    struct Case {
        const char* what;
        int start;
        float health;
        // Whether the saved health had been put on the boss yet. Without it the boss's current
        // health does not belong to the try and nothing is stored.
        bool applied;
        bool store;
        int hp, damage;
    };
    // The health left is cut to a whole number and held between 1 and the start. 1234567.8 is kept
    // as 1234567, so the damage is 1700000 - 1234567 = 465433. A heal to 900000 from 800000 keeps
    // 800000 and counts 0, and a boss at 0 keeps 1, so 999 of its 1000 count.
    const Case cases[] = {
        {"the time-out", 1700000, 1234567.8f, true, true, 1234567, 465433},
        {"nothing dealt", 1700000, 1700000, true, true, 1700000, 0},
        {"a heal above the start", 800000, 900000, true, true, 800000, 0},
        {"the boss at 0", 1000, 0, true, true, 1, 999},
        {"a retreat in the ready phase", 1700000, 4500000, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto end = UIBossEvent::LostTry(c.start, c.health, c.applied);
        EXPECT_EQ(end.store, c.store) << c.what;
        EXPECT_EQ(end.hp, c.hp) << c.what;
        EXPECT_EQ(end.damage, c.damage) << c.what;
        // Holds for rows added later as well: start less health would be -100000 in the heal case
        // if the health were not held at the start.
        EXPECT_GE(end.damage, 0) << c.what;
    }
}

TEST(TowerRulesTest, FloorRows) {
    struct Case {
        int floor;
        const char* elite;
        int attack, health, armour;
    };
    const Case cases[] = {{1, "Elite@ChoGiap", 10, 20, 1},           {5, "Elite@PhapSuMepMap", 50, 200, 17},
                          {16, "Elite@HaiCauMomBua", 265, 4800, 61}, {22, "Elite@TacKeSacSo", 465, 18000, 85},
                          {23, "Elite@CaoTauTau", 485, 20000, 90},   {26, "Elite@RongDaDo", 545, 26000, 106}};
    for (const Case& c : cases) {
        // Floors count from 1 and rows from 0, so floor 26 reads row 25. The names and the numbers
        // are two tables sharing this index, and a floor inserted in one has to be inserted in the
        // other.
        const size_t i = static_cast<size_t>(c.floor - 1);
        // Compares the text; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(SpawnEnemiesArshaTower::_nameResourceElte[i], c.elite) << c.floor;
        EXPECT_EQ(SpawnEnemiesArshaTower::dataArshaTower[i][0], c.attack) << c.floor;
        EXPECT_EQ(SpawnEnemiesArshaTower::dataArshaTower[i][1], c.health) << c.floor;
        EXPECT_EQ(SpawnEnemiesArshaTower::dataArshaTower[i][2], c.armour) << c.floor;
    }
}

// Control passes to the next standing hero after the fallen one, wrapping round, never to a fallen one.
TEST(SharedOutcomeTest, ControlPassesToTheNextStandingHeroAndWraps) {
    TestWorld world{TestWorld::Fixtures("flow"), 1};
    BattleTeam team;
    std::vector<Actor*> units;
    for (int k = 0; k < 3; ++k) {
        Actor* a = world.Spawn<Actor>("units/LoadoutUnit");
        ASSERT_NE(a, nullptr);
        units.push_back(a);
        // The numbers 10 to 12 differ from the places 0 to 2, so the answers below can only be
        // places in the team.
        team.Add(a->gameObject(), 10 + k);
    }
    world.Frame();
    EXPECT_EQ(team.NextStanding(0), 1);
    EXPECT_EQ(team.NextStanding(2), 0) << "wraps to the first entry";
    // Switching the object off is enough to make the hero count as fallen here; its health is not
    // touched.
    units[0]->gameObject()->SetActive(false);
    // The search wraps from 2 to 0, finds that hero fallen and goes on to 1.
    EXPECT_EQ(team.NextStanding(2), 1) << "never to a fallen hero";
    EXPECT_EQ(team.NextStanding(1), 2);
    units[1]->gameObject()->SetActive(false);
    // The hero asked about is never the answer, even while it stands: with only entry 2 left the
    // result is -1, not 2.
    EXPECT_EQ(team.NextStanding(2), -1) << "the last hero standing has no one to pass to";
    EXPECT_EQ(team.NextStanding(0), 2) << "from a fallen hero to the one standing";
    // A team without entries gives -1 too, so wrapping round must not depend on there being at
    // least one.
    EXPECT_EQ(BattleTeam{}.NextStanding(0), -1);
}

TEST(SharedOutcomeTest, TheFirstDecisionStands) {
    BattleOutcome::Verdict v;
    // Undecided has a name of its own, the empty text, so it can be told from a defeat, which Win
    // alone would not show.
    EXPECT_STREQ(v.Name(), "");
    // Decide returns whether this call made the decision: true the first time, false for any later
    // one, which changes nothing. A caller can use it to run what follows a decision only once.
    EXPECT_TRUE(v.Decide(true));
    EXPECT_FALSE(v.Decide(false)) << "the last hero falling after a decided win";
    EXPECT_TRUE(v.Win());
    EXPECT_STREQ(v.Name(), "win");
}

}  // namespace
