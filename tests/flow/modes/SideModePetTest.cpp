// The pets of the side-mode battles on the game's own scenes: every mode fields the equipped pet beside
// its controlled hero (none without one), and the arena fields the opponent's stored pet on its side.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/minions/PetManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "flow/modes/SideModeBattle.h"
#include "flow/modes/UIArena.h"
#include "flow/setup/TeamPet.h"
#include "game/data/DataController.h"
#include "game/data/DataUserArena.h"
#include "game/profile/GameManager.h"
#include "support/CampaignPlayer.h"
#include "support/TestWorld.h"

namespace {

using Framework::Character::Actor;
using json = nlohmann::json;

class SideModePetTest : public testing::Test {
protected:
    // Records are filled first and the profile fields set afterwards, so these values stand when a
    // test starts. A failed fill is a fatal assertion, and googletest then skips the test body.
    void SetUp() override {
        ASSERT_TRUE(campaign_player::FillRecordsWithLearntSkills());
        GameManager& gm = GameManager::Get();
        gm.Tutorial = 10;
        gm._saveSupportStartGame = 2;
        gm.isAuto = gm.isAutoSkill = false;
        // -1 means no single hero is chosen; only the world boss case puts a hero id here.
        gm.idHrOtherMode = -1;
        // Heroes 0 to 4 cover every id used in the team and opponent lists below.
        for (int h : {0, 1, 2, 3, 4}) gm.levelHero[static_cast<size_t>(h)] = 10;
        engine::Time::SetTimeScale(1);
    }
    // Loads the scene, runs two frames and then looks up the battle. Null means that the load
    // failed or that no battle object was found, so callers assert on the result. Profile globals
    // and the stored opponent have to be set before this call.
    SideModeBattle* Play(const std::string& scene) {
        if (!world.LoadScene(scene)) return nullptr;
        world.Frames(2);
        return world.engine().FindObjectOfType<SideModeBattle>();
    }
    // Null when there is no pet manager or when it has no team for that side. Side 0 is the
    // player's, side 1 the arena opponent's.
    static Framework::Pet::PetTeamData* Side(int side) {
        auto* pets = Framework::Pet::PetManager::DoesInstanceExist();
        return pets ? pets->Team(side) : nullptr;
    }
    // Stores an arena opponent as JSON text in the data controller. An empty slot (-1) still adds
    // an empty object, so InfoHero keeps the same indexes as the hero list: {3, -1, 4} gives three
    // entries with the middle one empty.
    static void Opponent(const std::vector<int>& heroes, int idPet) {
        json infos = json::array();
        for (int h : heroes)
            infos.push_back(h == -1 ? json::object()
                                    : json{{"levelHero", 10},
                                           {"listItem", json::array()},
                                           {"heroInfo", {{"id", h}, {"lvlSk", {1, 1, 1, 1, 1, 1}}}}});
        auto r = std::make_shared<DataUserArena>();
        r->teamInfo = json{{"ravudeBattle", heroes}, {"InfoHero", infos}, {"idPet", idPet}}.dump();
        r->talent = json{{"talentAttack", std::vector<int>(14, 0)},
                         {"talentDefense", std::vector<int>(12, 0)},
                         {"talentSupport", std::vector<int>(13, 0)}}
                        .dump();
        DataController::Get()._DataCompetitor = r;
    }
    // One world serves all passes of a test's loop, so each pass loads its scene into the same
    // engine and must set again whatever globals it depends on.
    TestWorld world{RAVUDE_TEST_CONTENT_DIR, 1};
};

TEST_F(SideModePetTest, EveryModeFieldsTheEquippedPetBesideItsControlledHero) {
    struct Case {
        const char* scene;
        std::vector<int> team;  // the profile's team slots
        int chosen;             // the world boss's one hero
        std::function<void()> prepare;
    };
    const std::vector<Case> cases = {
        {"Arena",
         {0, 1, 2, -1},
         -1,
         [] {
             Opponent({3, -1, 4}, -1);
         }},
        {"BossEvent", {1, 0, -1, -1}, -1, [] { GameManager::Get().typeBossEvent = 0; }},
        {"ArshaTower", {0, -1, 2, -1}, -1, [] { GameManager::Get().key_floorsTower = 1; }},
        // An empty first slot: the pet follows the first hero placed.
        {"ChaoGate", {-1, 2, 0, -1}, -1, [] {}},
        {"DeadCity", {0, 1, -1, -1}, -1, [] {}},
        {"GoldDungeon", {2, -1, -1, -1}, -1, [] {}},
        {"WorldBoss", {-1, -1, -1, -1}, 1, [] { GameManager::Get().idWorldBoss = 0; }},
    };
    for (const Case& k : cases)
        for (int idPet : {3, -1}) {
            SCOPED_TRACE(std::string(k.scene) + " with pet " + std::to_string(idPet));
            GameManager& gm = GameManager::Get();
            gm.ravudeBattle = k.team;
            gm.idHrOtherMode = k.chosen;
            gm.idPet = idPet;
            // Runs after the shared profile fields are set and before the scene loads, so the
            // battle starts with the mode's own settings.
            k.prepare();
            SideModeBattle* c = Play(k.scene);
            ASSERT_NE(c, nullptr);
            ASSERT_GE(c->Team().Count(), 1);
            // Indexing the parsed value yields null for an absent key, so a missing "pet" and an
            // explicit null pass the same check.
            const json dumped = json::parse(c->DumpJson())["pet"];
            // Without a pet, both a missing team and a team with no current pet are accepted. The
            // pass ends here because the checks below dereference the pet.
            if (idPet < 0) {
                EXPECT_TRUE(dumped.is_null()) << dumped;
                Framework::Pet::PetTeamData* side = Side(0);
                EXPECT_TRUE(!side || !side->CurrentPet.Get());
                continue;
            }
            Framework::Pet::PetTeamData* side = Side(0);
            ASSERT_NE(side, nullptr) << "the team joined the pet service";
            EXPECT_EQ(side->Members.size(), static_cast<size_t>(c->Team().Count()));
            ASSERT_NE(side->CurrentPet.Get(), nullptr);
            // Index 0 counts placed heroes, not profile slots: with {-1, 2, 0, -1} the master is
            // hero 2.
            EXPECT_EQ(side->CurrentMaster.Get(), c->Team().ActorAt(0)) << "the controlled hero leads the pet";
            EXPECT_EQ(c->Team().Object(0), c->PlayerMain());
            EXPECT_NE(dumped["template"].get<std::string>().find("Pet3"), std::string::npos) << dumped;
            EXPECT_EQ(dumped["master"], c->PlayerMain()->name());
            EXPECT_EQ(dumped["active"], true);
            EXPECT_TRUE(side->BuffData.Get()) << "the pet hands its master its buff";
        }
}

TEST_F(SideModePetTest, ArenaOpponentsPetStandsOnTheirSideBesideTheirFirstSlot) {
    GameManager& gm = GameManager::Get();
    gm.ravudeBattle = {0, 1, -1, -1};
    // Differs from the opponent's pet 5, so the template check below would catch a mix-up of the
    // two.
    gm.idPet = 2;
    struct Case {
        std::vector<int> opponents;
        int idPet;
        bool fielded;
    };
    const std::vector<Case> cases = {
        {{3, -1, 4}, 5, true},
        {{3, 4, -1}, -1, false},  // the opponent keeps no pet
        {{3, 4, -1}, 99, false},  // an id outside the table
        {{-1, 3, 4}, 5, false},   // nobody in the first slot to follow
    };
    for (const Case& k : cases) {
        // Pet id and first hero together tell the four cases apart in a failure message.
        SCOPED_TRACE("opponent pet " + std::to_string(k.idPet) + " after hero " +
                     std::to_string(k.opponents[0]));
        Opponent(k.opponents, k.idPet);
        // The cast passes a null pointer through, so the next assertion covers a failed load as
        // well as a battle of another type.
        auto* c = dynamic_cast<UIArena*>(Play("Arena"));
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->Opponent()) << c->Refusal();
        Framework::Pet::PetTeamData* own = Side(0);
        ASSERT_NE(own, nullptr);
        ASSERT_NE(own->CurrentPet.Get(), nullptr) << "the player's pet stands whatever the opponent keeps";
        EXPECT_EQ(own->CurrentMaster.Get(), c->Team().ActorAt(0));
        const json dumped = json::parse(c->DumpJson())["opponentPet"];
        Framework::Pet::PetTeamData* theirs = Side(1);
        if (!k.fielded) {
            EXPECT_TRUE(dumped.is_null()) << dumped;
            EXPECT_TRUE(!theirs || !theirs->CurrentPet.Get());
            continue;
        }
        ASSERT_NE(theirs, nullptr);
        // {3, -1, 4} has three slots but two heroes; the empty one adds no member.
        EXPECT_EQ(theirs->Members.size(), 2u) << "the placed opponents joined side 1";
        ASSERT_NE(theirs->CurrentPet.Get(), nullptr);
        EXPECT_NE(theirs->CurrentPet.Get(), own->CurrentPet.Get());
        EXPECT_EQ(theirs->CurrentMaster.Get(), c->EnemyActor(0));
        EXPECT_NE(dumped["template"].get<std::string>().find("Pet5"), std::string::npos) << dumped;
        EXPECT_EQ(dumped["master"], c->EnemyActor(0)->gameObject()->name());
        for (const auto& m : own->Members)
            EXPECT_NE(m.Get(), c->EnemyActor(0)) << "no opponent on the player's side";
    }
}

}  // namespace
