// The shared building blocks every battle controller is made of, on a small fixture unit: the hero and enemy
// attribute mappings with the modes' tunings, the team's entries, walk and auto rule, the heal and the
// wave toll, kill experience and level-ups, the ready phase, and the battle's request as its set-up takes
// it and the battle's parts read it.
#include <gtest/gtest.h>

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/IPlayerInput.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "flow/hud/BattleHud.h"
#include "flow/loot/Drops.h"
#include "flow/setup/BattleExperience.h"
#include "flow/setup/BattleRequest.h"
#include "flow/setup/BattleTeam.h"
#include "flow/setup/EnemyLoadout.h"
#include "flow/setup/HeroLoadout.h"
#include "flow/setup/MissionGamePlayController.h"
#include "flow/setup/ReadyPhase.h"
#include "flow/setup/ResetStaticInGamePlay.h"
#include "flow/setup/SetDataEnemiesGamePlay.h"
#include "flow/setup/SetDataRavudeGamePlay.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/HeroStat.h"
#include "game/profile/GameManager.h"
#include "game/profile/StageMissionTables.h"
#include "support/TestWorld.h"

namespace {

using Framework::Character::Actor;

// A unit holding every attribute a loadout writes, melee and range reductions of its own included.
class SharedFlowTest : public testing::Test {
protected:
    // A unit that has had its first frame, so its health follows its "hp" attribute.
    Actor* Unit(engine::Vector3 at = {}) {
        // The frame runs the whole world, so units spawned earlier get another frame as well.
        Actor* a = world.Spawn<Actor>("units/LoadoutUnit", at);
        world.Frame();
        return a;
    }
    static float Value(Actor* a, const char* key) { return a->Attribute()->GetAttributeValue(key); }
    TestWorld world{TestWorld::Fixtures("flow"), 1};
};

// A calculator holding a computed hero: the stat row's whole values and the percents beside them.
struct ComputedHero {
    explicit ComputedHero(TestWorld& world) {
        calc = world.Create("Calculator")->AddComponent<SetDataRavudeGamePlay>();
        auto row = std::make_shared<HeroStat>();
        row->hp = 1800;
        row->attack = 240;
        row->crit = 12;
        row->atkSpeed = 1.25f;
        row->armor = 30;
        row->dodge = 9;
        row->antiMagic = 20;
        row->timecd = 15;
        // The row is shared, not copied, so a test can still change a rating through
        // calc->_StatHr, or reset it to stand for a hero that was not computed.
        calc->_StatHr = row;
        calc->speedTrust = 1.8f;
        calc->speed = 14;
        calc->percentAtkAfter = 120;
        calc->percentLifeSteal = 5;
        calc->percentReceive = 90;
        calc->critDamage = 175;
        calc->percentHurt = 30;
        calc->percentReduceBossDmg = 80;
        calc->percentReduceCritDmg = 70;
        calc->percentReduceMeleeDmg = 95;
        calc->percentReduceRangeDmg = 85;
    }
    SetDataRavudeGamePlay* calc = nullptr;
};

TEST_F(SharedFlowTest, HeroLoadoutWritesTheCampaignMappingAndFillsHealth) {
    Actor* hero = Unit();
    ASSERT_NE(hero, nullptr);
    ComputedHero computed(world);
    ASSERT_TRUE(HeroLoadout::Apply(*hero, *computed.calc));
    struct Want {
        const char* key;
        float value;
    };
    // Ratings given as percents are written as fractions: crit 12 becomes 0.12, and
    // percentAtkAfter 120 becomes a multiplier of 1.2. Health, damage, armor and the additional
    // speed go over unscaled.
    const Want wants[] = {
        {AttributeKey::HEALTH, 1800},
        {AttributeKey::DAMAGE, 240},
        {AttributeKey::CRIT_CHANCE, 0.12f},
        {AttributeKey::MOVEMENT_SPEED, 1.8f},
        {AttributeKey::ATTACK_SPEED, 1.25f},
        {AttributeKey::ARMOR, 30},
        {AttributeKey::DODGE_CHANCE, 0.09f},
        {AttributeKey::MAGIC_ARMOR, 0.2f},
        {AttributeKey::COOLDOWN_MODIFIER, 0.15f},
        {AttributeKey::ADDITIONAL_SPEED, 14},
        {AttributeKey::DAMAGE_BACKSTAB_MULTIPLIER, 1.2f},
        {AttributeKey::LIFE_STEALTH_PERCENTAGE, 0.05f},
        {AttributeKey::DAMAGE_RECEIVE_MULTIPLIER, 0.9f},
        {AttributeKey::CRIT_MULTIPLIER, 1.75f},
        {AttributeKey::HURT_CHANCE, 0.3f},  // fixed in the campaign, whatever the calculator says
        {AttributeKey::BOSS_DAMAGE_RECEIVE_MUL, 0.8f},
        {AttributeKey::CRIT_DAMAGE_RECEIVE_MUL, 0.7f},
        {AttributeKey::MELEE_DAMAGE_RECEIVE_MUL, 0.95f},
        {AttributeKey::RANGE_DAMAGE_RECEIVE_MUL, 0.85f},
        {AttributeKey::PHYSICAL_DAMAGE_MUL, 1},
        {AttributeKey::MAGICAL_DAMAGE_MUL, 1},
    };
    for (const Want& w : wants) EXPECT_FLOAT_EQ(Value(hero, w.key), w.value) << w.key;
    // Health is read from the unit as well as from its attribute, since the loadout must also
    // raise the current value, not just the maximum.
    EXPECT_FLOAT_EQ(hero->Health()->MaxHealth(), 1800);
    EXPECT_FLOAT_EQ(hero->Health()->CurrentHealth(), 1800) << "a hero starts at full health";
}

// The modes' tunings: the arena's hardened heroes, a mode that keeps the calculator's hurt chance and the
// template's melee and range reductions, and anti-magic held below immunity.
TEST_F(SharedFlowTest, HeroTuningsChangeOnlyWhatTheyName) {
    // The tuning's values are, in order: a factor on armor, an amount added to anti-magic, an
    // amount added to the damage received, a fixed hurt chance or none, and whether the
    // calculator's melee and range reductions are written.
    struct Case {
        const char* name;
        HeroTuning tuning;
        float antiMagicRating;
        float armor, antimagic, receive, hurt, melee, range;
    };
    // For the arena, armor is 30 * 3 = 90, anti-magic 0.10 + 0.85 = 0.95 and damage received 0.9 -
    // 0.75 = 0.15. A rating of 40 would give 1.25 and is held at 0.99. Where the last flag is
    // false, melee and range keep the fixture unit's own 0.7 and 0.6.
    const Case cases[] = {
        {"campaign", {}, 20, 30, 0.2f, 0.9f, 0.3f, 0.95f, 0.85f},
        {"arena", {3, 0.85f, -0.75f, 0.15f, false}, 10, 90, 0.95f, 0.15f, 0.15f, 0.7f, 0.6f},
        {"arena, anti-magic past immunity",
         {3, 0.85f, -0.75f, 0.15f, false},
         40,
         90,
         0.99f,
         0.15f,
         0.15f,
         0.7f,
         0.6f},
        {"calculator's hurt chance", {1, 0, 0, std::nullopt, false}, 20, 30, 0.2f, 0.9f, 0.3f, 0.7f, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh unit for each case: the campaign case overwrites the melee and range values that
        // the later cases expect to find untouched.
        Actor* hero = Unit();
        ComputedHero computed(world);
        // Has to be changed before Apply, which reads the row at the time of the call.
        computed.calc->_StatHr->antiMagic = c.antiMagicRating;
        ASSERT_TRUE(HeroLoadout::Apply(*hero, *computed.calc, c.tuning));
        EXPECT_FLOAT_EQ(Value(hero, AttributeKey::ARMOR), c.armor);
        EXPECT_FLOAT_EQ(Value(hero, AttributeKey::MAGIC_ARMOR), c.antimagic);
        EXPECT_FLOAT_EQ(Value(hero, AttributeKey::DAMAGE_RECEIVE_MULTIPLIER), c.receive);
        EXPECT_FLOAT_EQ(Value(hero, AttributeKey::HURT_CHANCE), c.hurt);
        EXPECT_FLOAT_EQ(Value(hero, AttributeKey::MELEE_DAMAGE_RECEIVE_MUL), c.melee);
        EXPECT_FLOAT_EQ(Value(hero, AttributeKey::RANGE_DAMAGE_RECEIVE_MUL), c.range);
        EXPECT_FLOAT_EQ(Value(hero, AttributeKey::HEALTH), 1800) << "the rest is the campaign's";
    }
}

TEST_F(SharedFlowTest, HeroLoadoutWithoutAComputedRowWritesNothing) {
    Actor* hero = Unit();
    ComputedHero computed(world);
    // Without the row, Apply must refuse before its first write, although the calculator still
    // holds usable percents.
    computed.calc->_StatHr.reset();
    EXPECT_FALSE(HeroLoadout::Apply(*hero, *computed.calc));
    // 100 and 0.1 are the fixture unit's own values, which shows that a refused loadout left them
    // alone.
    EXPECT_FLOAT_EQ(Value(hero, AttributeKey::HEALTH), 100);
    EXPECT_FLOAT_EQ(Value(hero, AttributeKey::HURT_CHANCE), 0.1f);
}

TEST_F(SharedFlowTest, EnemyLoadoutTakesTheModesMovingChance) {
    auto* calc = world.Create("Enemies")->AddComponent<SetDataEnemiesGamePlay>();
    calc->hp = 5000;
    calc->atk = 75;
    calc->armor = 12;
    calc->speedTrust = 2;
    calc->dodge = 8;
    calc->antiMagic = 150;  // held below immunity
    calc->timeAtk = 2.2f;
    // 40 percent is used when the mode names no moving chance, giving 0.4. The campaign's constant
    // gives 0.5 and overrides it.
    calc->percentMove = 40;
    struct Case {
        std::optional<float> moving;
        float want;
    };
    for (const Case& c : {Case{EnemyLoadout::kCampaignMovingChance, 0.5f}, Case{std::nullopt, 0.4f}}) {
        Actor* enemy = Unit();
        ASSERT_TRUE(EnemyLoadout::Apply(*enemy, *calc, c.moving));
        EXPECT_FLOAT_EQ(Value(enemy, AttributeKey::MOVING_CHANCE), c.want);
        EXPECT_FLOAT_EQ(Value(enemy, AttributeKey::HEALTH), 5000);
        EXPECT_FLOAT_EQ(enemy->Health()->CurrentHealth(), 5000);
        EXPECT_FLOAT_EQ(Value(enemy, AttributeKey::DAMAGE), 75);
        EXPECT_FLOAT_EQ(Value(enemy, AttributeKey::ARMOR), 12);
        EXPECT_FLOAT_EQ(Value(enemy, AttributeKey::DODGE_CHANCE), 0.08f);
        // 150 would be a fraction of 1.5, so the cap decides the value written.
        EXPECT_FLOAT_EQ(Value(enemy, AttributeKey::MAGIC_ARMOR), SetDataEnemiesGamePlay::kMaxAntiMagic);
        EXPECT_FLOAT_EQ(Value(enemy, AttributeKey::COOLDOWN_TIME), 2.2f);
        EXPECT_FLOAT_EQ(Value(enemy, AttributeKey::CRIT_CHANCE), 0);
        EXPECT_FLOAT_EQ(Value(enemy, AttributeKey::HURT_CHANCE), 0.1f);
    }
}

TEST_F(SharedFlowTest, TeamEntriesArePackedAndHoldThree) {
    BattleTeam team;
    // One unit more than the team has entries, to reach the refusal.
    Actor* units[4] = {Unit(), Unit(), Unit(), Unit()};
    EXPECT_EQ(team.Add(units[0]->gameObject(), 7), 0);
    EXPECT_EQ(team.Add(units[1]->gameObject(), 2), 1);
    EXPECT_EQ(team.Add(units[2]->gameObject(), 4), 2);
    EXPECT_TRUE(team.Full());
    // A refused hero gets -1 and leaves no trace: the count stays at 3 and a later search for it
    // finds nothing.
    EXPECT_EQ(team.Add(units[3]->gameObject(), 9), -1) << "a fourth hero takes no entry";
    EXPECT_EQ(team.Count(), 3);
    EXPECT_EQ(team.HeroIdAt(1), 2);
    EXPECT_EQ(team.IndexOf(units[2]->gameObject()), 2);
    EXPECT_EQ(team.IndexOf(units[3]->gameObject()), -1);
    // An index outside the entries gives -1 or null, so callers may ask without checking the range
    // first.
    EXPECT_EQ(team.HeroIdAt(5), -1);
    EXPECT_EQ(team.ActorAt(-1), nullptr);
    // The health is not touched here; leaving the scene is enough to count as fallen.
    units[1]->gameObject()->SetActive(false);
    EXPECT_TRUE(team.Fallen(1)) << "a hero gone from the scene has fallen";
    EXPECT_FALSE(team.Fallen(0));
}

TEST_F(SharedFlowTest, AutoRuleAndReleaseAfterAWalk) {
    struct Case {
        bool isAuto, isAutoSkill, semiAuto, manual;
    };
    // Automatic skills outrank the plain auto switch: semi-auto needs isAuto on and isAutoSkill
    // off, and manual input needs both off. With isAutoSkill on, both results are false whatever
    // isAuto says.
    for (const Case& c : {Case{false, false, false, true}, Case{true, false, true, false},
                          Case{false, true, false, false}, Case{true, true, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.isAuto << c.isAutoSkill);
        // The team is built anew for each case, as two heroes per case would overrun its three
        // entries by the second.
        BattleTeam team;
        Actor* leader = Unit();
        Actor* other = Unit();
        team.Add(leader->gameObject(), 0);
        team.Add(other->gameObject(), 1);
        for (Actor* a : {leader, other}) BattleTeam::HoldForWalk(*a, false, nullptr);
        EXPECT_TRUE(leader->PlayerInput()->Lock());
        // Release unlocks the whole team, but applies the two switches to the hero it is given.
        team.Release(leader->gameObject(), c.isAuto, c.isAutoSkill);
        EXPECT_EQ(leader->PlayerInput()->SemiAuto(), c.semiAuto);
        EXPECT_EQ(leader->PlayerInput()->Active(), c.manual);
        EXPECT_FALSE(other->PlayerInput()->Active()) << "only the controlled hero takes the rule";
        EXPECT_FALSE(leader->PlayerInput()->Lock());
        EXPECT_FALSE(other->PlayerInput()->Lock());
    }
}

TEST_F(SharedFlowTest, WalkEndsOnTheMarkOrIsPutThere) {
    Actor* walker = Unit({-3, 0, 0});
    Actor* blocked = Unit({-3, -1, 0});
    ASSERT_NE(walker, nullptr);
    auto* host = world.Create("Host")->AddComponent<SetDataEnemiesGamePlay>();  // any behaviour hosts them
    // Shared by both walks, so its value tells how many have ended, by arriving or by running out
    // of time.
    int arrived = 0;
    // The hold comes before the walk: it locks the hero's input, and the end of the walk gives the
    // states back.
    BattleTeam::HoldForWalk(*walker, false, nullptr);
    host->StartCoroutine(BattleTeam::WalkTo(engine::Ref<Actor>(walker), {0, 0, 0}, true, [&] { ++arrived; }));
    // A hero that cannot move is put on its mark once the walk has waited long enough.
    BattleTeam::HoldForWalk(*blocked, false, nullptr);
    // Set after the hold, so that this hero can reach its mark through the timeout and in no other
    // way.
    blocked->MovementEngine()->SetBlockMovement(true);
    host->StartCoroutine(
        BattleTeam::WalkTo(engine::Ref<Actor>(blocked), {2, -1, 0}, false, [&] { ++arrived; }));
    // Stops one second short of the timeout. The two seconds that follow pass it by one, which
    // leaves room for the frame in which the hero is placed.
    world.Seconds(BattleTeam::kWalkTimeout - 1);
    EXPECT_EQ(arrived, 1) << "the free hero has arrived, the held one still tries";
    EXPECT_NEAR(blocked->transform()->position().x, -3, 0.05f);
    world.Seconds(2);
    EXPECT_EQ(arrived, 2);
    EXPECT_NEAR(walker->transform()->position().x, 0, 0.05f);
    // The blocked hero started at -3 and could not move, so standing at 2 means it was put there.
    // Its callback runs just as after a real arrival.
    EXPECT_NEAR(blocked->transform()->position().x, 2, 0.05f);
    EXPECT_FALSE(walker->LockStateTransitions()) << "the walk gives the hero its states back";
}

TEST_F(SharedFlowTest, HealStopsAtTheMaximumAndTheTollNeverFells) {
    BattleTeam team;
    Actor* a = Unit();
    Actor* b = Unit();
    team.Add(a->gameObject(), 0);
    team.Add(b->gameObject(), 1);
    // The fixture unit's maximum is 100. These two values leave one hero room for the toll and the
    // other less than the toll takes.
    a->Health()->SetCurrentHealth(40);
    b->Health()->SetCurrentHealth(3);
    // 40 + 100 would pass the maximum, so the heal ends at 100 and still reports success. A
    // missing hero gives false.
    EXPECT_TRUE(BattleTeam::Heal(a, 100));
    EXPECT_FLOAT_EQ(a->Health()->CurrentHealth(), 100);
    EXPECT_FALSE(BattleTeam::Heal(nullptr, 5));
    // 8.5 percent of 100 is 8.5, and the fraction is dropped, not rounded.
    EXPECT_FLOAT_EQ(BattleTeam::PercentOfMax(a, 8.5f), 8) << "cut to a whole number";
    a->Health()->SetCurrentHealth(50);
    // The toll of 10 takes the first hero from 50 to 40. The second would go from 3 to -7 and is
    // held at 1.
    team.Drain(10);
    EXPECT_FLOAT_EQ(a->Health()->CurrentHealth(), 40);
    EXPECT_FLOAT_EQ(b->Health()->CurrentHealth(), 1) << "the toll leaves the last point";
}

TEST_F(SharedFlowTest, SharesOfAKill) {
    struct Case {
        int e, n;
        bool doubled;
        int share;
    };
    // The share is what one hero gets, not a split of the total: with 15 points a lone hero takes
    // 15, each of two takes 12 and each of three takes 10. Doubling applies to the share, 10 to
    // 20. A head count outside 1 to 3 gives 0.
    const Case cases[] = {{15, 1, false, 15}, {15, 2, false, 12}, {15, 3, false, 10},
                          {15, 3, true, 20},  {15, 0, false, 0},  {15, 4, false, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(BattleExperience::Share(c.e, c.n, c.doubled), c.share)
            << c.n << (c.doubled ? " doubled" : "");
    // A kill is worth one and a half times its base, cut to a whole number: 7 gives 10.5 and so
    // 10.
    EXPECT_EQ(BattleExperience::OfKill(10), 15);
    EXPECT_EQ(BattleExperience::OfKill(7), 10);
}

TEST_F(SharedFlowTest, ExperienceCreditAndOneLevelAtMost) {
    GameManager& gm = GameManager::Get();
    // Both tables hold 18 heroes, so hero 40 below lies past their end and must be refused, not
    // looked up.
    gm.levelHero.assign(18, 1);
    gm.expHero.assign(18, 0);
    gm._saveSupportStartGame = 0;
    // The needs are indexed from level 1, so entry 0 is what a level 1 hero must gather.
    const int need1 = static_cast<int>(GameManager::maxExpLevelHero[0]);
    // The credit is stored as well as returned. This point is the one hero 0 holds when the first
    // level-up is tried.
    EXPECT_EQ(BattleExperience::Credit(gm, 0, 0), 1) << "a kill gives at least 1";
    EXPECT_EQ(BattleExperience::Credit(gm, BattleExperience::kCompanion, 50), 0)
        << "the companion gains nothing before it has joined";
    EXPECT_EQ(BattleExperience::Credit(gm, 40, 5), 0) << "an unknown hero";
    gm.levelHero[3] = BattleExperience::kMaxLevel;
    EXPECT_EQ(BattleExperience::Credit(gm, 3, 50), 0) << "level 45 gains nothing";
    // One level under the cap still earns the full amount.
    gm.levelHero[3] = BattleExperience::kMaxLevel - 1;
    EXPECT_EQ(BattleExperience::Credit(gm, 3, 5), 5);

    EXPECT_FALSE(BattleExperience::LevelUp(gm, 0)) << "1 point is short of the need";
    // The 30 points above the need are there to show that nothing is carried over to level 2.
    gm.expHero[0] = need1 + 30;
    EXPECT_TRUE(BattleExperience::LevelUp(gm, 0));
    EXPECT_EQ(gm.levelHero[0], 2);
    EXPECT_EQ(gm.expHero[0], 0) << "what passes the need is dropped";
    // The first level-up emptied the experience, so a second call straight after it has nothing to
    // spend.
    EXPECT_FALSE(BattleExperience::LevelUp(gm, 0));
    gm.levelHero[5] = 0;
    // Far more than any early need, so the refusal can come from level 0 and not from a lack of
    // points.
    gm.expHero[5] = 100000;
    EXPECT_FALSE(BattleExperience::LevelUp(gm, 5)) << "a hero not owned has no level to raise";
}

TEST_F(SharedFlowTest, RequestCapturesTheProfileOnce) {
    GameManager& gm = GameManager::Get();
    gm.indexLoading = 1;
    gm.stage = 17;
    gm.key_EasyHardHelll = 2;
    gm.ravudeBattle = {3, -1, 5, -1};
    // The capture is a copy, team included. The changes to the stage and the first slot made after
    // it must not show in r.
    const BattleRequest r = BattleRequest::Capture(gm);
    gm.stage = 18;
    gm.ravudeBattle[0] = 9;
    EXPECT_EQ(r.mode, 1);
    EXPECT_EQ(r.stage, 17);
    EXPECT_EQ(r.difficulty, 2);
    EXPECT_EQ(r.team, (std::vector<int>{3, -1, 5, -1}));
    EXPECT_EQ(r.Leader(), 3);
    // The difficulty counts in thousands above the stage: 2 * 1000 + 17 = 2017.
    EXPECT_EQ(r.LevelIndex(), 2017);
    // A request that was not captured has an empty team, for which the leader is -1.
    EXPECT_EQ(BattleRequest{}.Leader(), -1);
}

// The battle's set-up takes the request as its object wakes; while that object lives the battle reads the
// request it took, whatever the profile names later, and a hero joining the team shows in it. Once the
// object is gone (or before any battle) the request is the profile's as it stands.
TEST_F(SharedFlowTest, TheSetUpTakesTheRequestForAsLongAsItsBattleLives) {
    GameManager& gm = GameManager::Get();
    gm.stage = 17;
    gm.key_EasyHardHelll = 2;
    gm.ravudeBattle = {3, -1, -1};
    engine::GameObject* battle = world.Create("Battle");
    // Adding the component wakes it, and that is when the request is taken; the profile must be
    // set before this line.
    battle->AddComponent<ResetStaticInGamePlay>();
    // A result screen picks the next stage while the battle still runs.
    gm.stage = 18;
    gm.key_EasyHardHelll = 0;
    gm.ravudeBattle = {9, 1, -1};
    const BattleRequest taken = BattleRequest::Current();
    EXPECT_EQ(taken.stage, 17);
    EXPECT_EQ(taken.difficulty, 2);
    EXPECT_EQ(taken.team, (std::vector<int>{3, -1, -1}));
    // A second Begin for the same object does not capture again, so it returns stage 17 although
    // the profile now says 18.
    EXPECT_EQ(BattleRequest::Begin(*battle, gm).stage, 17) << "the battle that began keeps what it took";

    // Join takes the slot first and the hero second. Slot 4 lies past the three captured slots, so
    // the team grows to five and the skipped slot 3 is filled with -1.
    BattleRequest::Join(2, 4);
    BattleRequest::Join(4, 6);  // beyond the slots taken: the team grows to hold it
    EXPECT_EQ(BattleRequest::Current().team, (std::vector<int>{3, -1, 4, -1, 6}));
    // A slot outside the team reads as empty, on either side of the range.
    EXPECT_EQ(BattleRequest::Current().HeroAt(5), -1);
    EXPECT_EQ(BattleRequest::Current().HeroAt(-1), -1);

    engine::Destroy(battle);
    // The request is tied to the object's life, so the frame lets the destruction go through
    // before it is read again.
    world.Frame();
    EXPECT_EQ(BattleRequest::Current().stage, 18) << "no battle: the profile's request";
    EXPECT_EQ(BattleRequest::Current().team, (std::vector<int>{9, 1, -1}));
    BattleRequest::Join(2, 5);
    // The profile's own team is checked, since without a battle Current reads from there.
    EXPECT_EQ(gm.ravudeBattle[2], -1) << "joining without a battle changes nothing";
    // It bears the same name as the destroyed object, but it is another object and so gets a new
    // capture.
    engine::GameObject* next = world.Create("Battle");
    EXPECT_EQ(BattleRequest::Begin(*next, gm).stage, 18) << "the next battle takes its own";
}

// The mission slots, the item drops and the HUD's hero icons work from the request the battle took, not
// from what the profile says once the battle has begun.
TEST_F(SharedFlowTest, MissionSlotsDropsAndHeroIconsReadTheBattlesRequest) {
    constexpr int kStage = 60;  // item level 5 (stage / 12)
    // Read from the table instead of written out, so the check follows the table. A negative kind
    // would mean an unarmed slot, and the comparison below would then prove little.
    const int kind = StageMissionTables::idMission[kStage][0];
    ASSERT_GE(kind, 0) << "stage " << kStage << " arms its first slot";
    world.Create("Events")->AddComponent<EventManager>();
    GameManager& gm = GameManager::Get();
    gm.stage = kStage;
    gm.ravudeBattle = {3, 7, -1};
    gm.Tutorial = 5;  // a dropped piece is of kind 0, its level the stage's
    engine::GameObject* battle = world.Create("Battle");
    battle->AddComponent<ResetStaticInGamePlay>();
    // From here on the profile and the battle disagree in stage and team, so a part that reads the
    // profile gives a visibly different result.
    gm.stage = -1;  // the profile now names the first battle, which arms no mission and drops level 0
    gm.ravudeBattle = {3, -1, -1};

    auto* slot = battle->AddComponent<MissionGamePlayController>();
    EXPECT_EQ(slot->Kind(), kind);
    EXPECT_EQ(slot->crrStg, kStage);

    auto* drop = world.Create("Drop")->AddComponent<ItemDrop>();
    drop->Prepare(engine::Random::Source());
    EXPECT_EQ(drop->typesItemDrop, 0);
    // 60 / 12 = 5, whereas the profile's stage would give level 0.
    EXPECT_EQ(drop->levelID, kStage / 12);

    auto* icon = world.Create("Hero1")->AddComponent<BgRavudeGamePlay>();
    // Slot 1 is the one that differs: hero 7 in the battle's team, empty in the profile's.
    icon->idPos = 1;
    icon->IconHero = world.Create("Icon")->AddComponent<engine::Image>();
    // The icon needs its slot and its image before this frame, in which it sets itself up from the
    // request.
    world.Frame();
    EXPECT_TRUE(icon->gameObject()->activeSelf()) << "slot 1 holds hero 7 in this battle";
    EXPECT_EQ(icon->IconHero->sprite(), BgRavudeGamePlay::IconPath(7));
}

TEST_F(SharedFlowTest, ReadyPhaseEndsAfterTwoSecondsAndStopsWithItsHost) {
    auto* host = world.Create("Host")->AddComponent<SetDataEnemiesGamePlay>();
    auto* gone = world.Create("Gone")->AddComponent<SetDataEnemiesGamePlay>();
    int ended = 0, endedGone = 0;
    // Each phase runs on its host, so the two are independent and stopping one must leave the
    // other to finish.
    ReadyPhase::Start(*host, nullptr, [&] { ++ended; });
    ReadyPhase::Start(*gone, nullptr, [&] { ++endedGone; });
    // Stops 0.1 seconds before the end. The 0.2 seconds below then pass it by 0.1, so the end is
    // pinned from both sides.
    world.Seconds(ReadyPhase::kSeconds - 0.1f);
    EXPECT_EQ(ended, 0);
    // Switching the object off is enough to stop its phase; it need not be destroyed.
    gone->gameObject()->SetActive(false);
    world.Seconds(0.2f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(endedGone, 0) << "a controller gone before the end starts no fight";
}

}  // namespace
