// Every status template of the game on a real hero: it is placed, runs, and once cleared (or after its
// unit went back to the pool) leaves every switch of the unit as it found it; every projectile
// template starts its flight.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "LabField.h"
#include "battle/effects/projectiles/Bullet2D.h"

namespace effectstest {
namespace {

std::vector<std::string> Templates(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(RAVUDE_TEST_CONTENT_DIR) + "/" + folder))
        if (e.path().extension() == ".json") out.push_back(folder + "/" + e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(StatusTemplates, EveryStatusGivesItsUnitBackAsItFoundIt) {
    // These end their unit by design: they kill it or blow up on it.
    const std::set<std::string> lethal = {"status/Status_EndOfLife", "status/Status_DelayExplode"};
    const auto all = Templates("status");
    ASSERT_GT(all.size(), 60u);
    for (const std::string& path : all) {
        if (lethal.count(path)) continue;
        SCOPED_TRACE(path);
        LabField f;
        Actor* unit = f.Spawn("units/heroes/Knight", {-1, -0.5f, 0});
        Actor* giver = f.Spawn("units/lab/LabGiver", {1, -0.5f, 0});
        f.Seconds(0.3f);
        const UnitLocks before = UnitLocks::Read(*unit);
        BaseStatus* s = f.Give(unit, path, giver, true);
        if (path == "status/Status_KnockDown") {
            EXPECT_NE(s, nullptr);
        } else {
            ASSERT_NE(s, nullptr);
            EXPECT_TRUE(s->IsRunning());
        }
        f.Seconds(0.5f);
        unit->StatusEngine()->ClearAllStatus(true);
        f.world.Frame();
        const UnitLocks after = UnitLocks::Read(*unit);
        // Health and what a heal or a blow changed are not switches; the unit's team, locks, immunities,
        // look and attributes are.
        EXPECT_TRUE(before.SameSwitches(after)) << testing::PrintToString(before.Differences(after));
        // A knock-down's end grants the short immunity to the next one.
        const std::vector<std::string> left = path == "status/Status_KnockDownThrow"
                                                  ? std::vector<std::string>{"ImmuneStatusType"}
                                                  : std::vector<std::string>{};
        EXPECT_EQ(after.statuses, left);
    }
}

TEST(StatusTemplates, EveryProjectileStartsItsFlight) {
    for (const std::string& path : Templates("bullets")) {
        SCOPED_TRACE(path);
        LabField f;
        engine::GameObject* t = f.world.Template(path);
        ASSERT_NE(t, nullptr);
        auto* b = BrackwynGames::Pooling::PoolFactory::Spawn<BrackwynGames::Bullet2D::Bullet2D>(
            t, {0, -0.5f, 0}, engine::Quaternion::Identity());
        if (!b) continue;  // thrown props and chain lines are no bullets
        Actor* owner = f.Spawn("units/lab/LabGiver", {-2, -0.5f, 0});
        b->SetOwner(owner);
        b->TargetPosition = {3, 0, 0};
        b->StartBullet();
        f.Seconds(0.2f);
    }
}

}  // namespace
}  // namespace effectstest
