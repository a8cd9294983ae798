// The weapon bullet kit: a shell's pierce rule and its hit records on the battle bus, the beam's one
// record per enemy per whole second, the damage falling off with the distance, and the burst of children.
#include <gtest/gtest.h>

#include <vector>

#include "LabField.h"
#include "battle/effects/weapon/WeaponBullets.h"
#include "engine/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "framework/events/Messenger.h"

namespace effectstest {
namespace {

using namespace BrackwynGames::Weapon::Bullet;

// Stores the damage of each hit announced on the bus in order of arrival, so a test can check both
// how many hits were sent and how strong they were.
class HitRecords : public engine::Behaviour {
public:
    std::vector<float> damages;
    void OnHit(IBulletHitEventInfo* info) { damages.push_back(info->Damage()); }
    void Listen() {
        BrackwynGames::EventSystem::Messenger::AddListener(
            BaseBullet::EVENT_BULLET_HIT,
            BrackwynGames::EventSystem::Callback<IBulletHitEventInfo*>(this, &HitRecords::OnHit));
    }
};

// The LabField base is built first, so its world already exists when gun and records are created
// from it. The constructor body starts the listening before a test can spawn a bullet, so no hit
// is missed.
struct KitField : LabField {
    engine::Transform* gun = world.Create("Gun")->transform();
    HitRecords* records = world.Create("Records")->AddComponent<HitRecords>();
    KitField() { records->Listen(); }
    // Returns the collider because the tests hand it to the bullet's trigger methods themselves.
    // Layer 9 has to agree with the mask given to the beam.
    engine::Collider* Enemy(engine::Vector3 at) {
        engine::GameObject* o = world.Create("Enemy");
        o->SetLayer(9);
        o->transform()->SetPosition(at);
        return o->AddComponent<engine::SphereCollider>();
    }
};

TEST(WeaponBullets, AShellSendsItsHitsByItsPierceAndStopsWhenItIsUsedUp) {
    struct Case {
        float pierce;
        int contacts;    // before it stops
        int surelySent;  // hits sent whatever the draws
    };
    // A random draw decides some of the hits, so the table gives a lower bound. Pierce 2.5 lasts
    // two contacts and surely sends one hit, pierce 3 also lasts two but surely sends both, and
    // pierce 1 ends on its single contact with no hit guaranteed.
    for (Case c : {Case{2.5f, 2, 1}, Case{3, 2, 2}, Case{1, 1, 0}}) {
        SCOPED_TRACE(c.pierce);
        KitField f;
        auto* shell = f.world.Create("Shell")->AddComponent<ShellBullet>();
        f.world.Frame();
        shell->SetPierce(c.pierce);
        shell->Spawn(nullptr, f.gun);
        engine::Collider* enemy = f.Enemy({0, 0, 1});
        int contacts = 0;
        // The cap of five ends the loop even if the shell never despawns, and the contact count
        // then fails the check instead of hanging the test.
        while (shell->Spawned() && contacts < 5) {
            shell->OnTriggerEnter(enemy);
            ++contacts;
        }
        EXPECT_EQ(contacts, c.contacts);
        EXPECT_GE(static_cast<int>(f.records->damages.size()), c.surelySent);
        for (float d : f.records->damages) EXPECT_FLOAT_EQ(d, 10);
    }
}

// The modifier is 1 - 0.5 * (distance / max)^2. With a maximum of 10 it is 1 at the muzzle, 1 -
// 0.5 * 0.25 = 0.875 at 5 and 0.5 at 10, so the base damage of 10 arrives as 8.75 from half way.
TEST(WeaponBullets, AShellLosesDamageWithTheSquareOfTheDistance) {
    KitField f;
    engine::GameObject* o = f.world.Create("Shell");
    auto* shell = o->AddComponent<ShellBullet>();
    auto* falloff = o->AddComponent<DamageDistanceMod>();
    f.world.Frame();
    shell->SetMaxDistance(10);
    // A pierce well above one keeps the first contact from depending on a draw, which the exact
    // count of one record below needs.
    shell->SetPierce(5);
    shell->Spawn(nullptr, f.gun);
    EXPECT_FLOAT_EQ(falloff->GetModifier(), 1);
    o->transform()->SetPosition({0, 0, 5});
    EXPECT_FLOAT_EQ(falloff->GetModifier(), 1 - 0.25f * 0.5f);
    shell->OnTriggerEnter(f.Enemy({0, 0, 5}));
    ASSERT_EQ(f.records->damages.size(), 1u);
    EXPECT_FLOAT_EQ(f.records->damages[0], 10 * 0.875f);
    o->transform()->SetPosition({0, 0, 10});
    EXPECT_FLOAT_EQ(falloff->GetModifier(), 0.5f);
}

TEST(WeaponBullets, ABeamReportsEachEnemyInsideOncePerWholeSecond) {
    KitField f;
    auto* beam = f.world.Create("Beam")->AddComponent<ContinuousBullet>();
    f.world.Frame();
    // The mask has one bit per layer, so bit 9 selects the layer that Enemy sets.
    beam->SetEnemyLayer(1 << 9);
    beam->Spawn(nullptr, f.gun);
    engine::Collider* a = f.Enemy({0, 0, 1});
    engine::Collider* b = f.Enemy({0, 0, 2});
    beam->OnTriggerEnter(a);
    beam->OnTriggerEnter(b);
    f.Seconds(0.5f);
    beam->OnTriggerExit(b);  // in and out within the second: never reported
    // The beam has now run about 1.05 s, just past the first whole second, and only the enemy
    // still inside is reported. One more second brings it to about 2.05 s and adds one record. The
    // extra 0.05 s keeps the checks off the exact boundary.
    f.Seconds(0.55f);
    EXPECT_EQ(f.records->damages.size(), 1u);
    f.Seconds(1);
    EXPECT_EQ(f.records->damages.size(), 2u);
}

}  // namespace
}  // namespace effectstest
