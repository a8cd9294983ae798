// Pets: ownership by level, the cell buttons of a new profile and after a purchase, the purchase of pet 1
// for 800 gems (refused below the price, for another pet and for an owned one), and equipping.
#include <gtest/gtest.h>

#include "game/profile/GameManager.h"
#include "meta/pets/PetRules.h"
#include "support/TestWorld.h"

namespace {

class PetRules : public testing::Test {
protected:
    void SetUp() override {
        gm.levelPet = {1, 0, 0, 0, 0, 0, 0, 0, 0};
        gm.idPet = 0;
        gm.totalGem = 800;
        gm.progressSpendGemEvent = 0;
    }
    TestWorld world;
    GameManager& gm = GameManager::Get();
};

TEST_F(PetRules, ANewProfileOwnsAndWearsPetZeroAndOffersPetOne) {
    using pet_rules::CellButtons;
    struct Case {
        int pet;
        bool buy, equip, equipEnabled;
    } cases[] = {{0, false, true, false},  {1, true, false, false},  {5, false, false, false},
                 {8, false, false, false}, {3, false, false, false}, {9, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pet);
        const CellButtons b = pet_rules::Buttons(gm, c.pet);
        EXPECT_EQ(b.buy, c.buy);
        EXPECT_EQ(b.equip, c.equip);
        EXPECT_EQ(b.equipEnabled, c.equipEnabled);
    }
}

TEST_F(PetRules, PetOneIsBoughtForEightHundredGemsAndNotWorn) {
    struct Case {
        const char* what;
        int pet, gems;
        bool bought;
        int gemsAfter;
    } cases[] = {
        {"799 gems", 1, 799, false, 799},
        {"exactly 800", 1, 800, true, 0},
        {"a pet this screen does not sell", 2, 5000, false, 5000},
        {"outside the table", 9, 5000, false, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        gm.totalGem = c.gems;
        EXPECT_EQ(pet_rules::Buy(gm, c.pet), c.bought);
        EXPECT_EQ(gm.totalGem, c.gemsAfter);
        EXPECT_EQ(gm.progressSpendGemEvent, c.bought ? 800 : 0);
        EXPECT_EQ(pet_rules::Owned(gm, c.pet), c.bought);
        EXPECT_EQ(gm.idPet, 0) << "a purchase equips nothing";
    }
    // Bought: its buy button gives way to an equip button that can be pressed; a second purchase is refused.
    SetUp();
    gm.totalGem = 1600;
    ASSERT_TRUE(pet_rules::Buy(gm, 1));
    EXPECT_FALSE(pet_rules::Buttons(gm, 1).buy);
    EXPECT_TRUE(pet_rules::Buttons(gm, 1).equipEnabled);
    EXPECT_FALSE(pet_rules::Buy(gm, 1));
    EXPECT_EQ(gm.totalGem, 800);
}

TEST_F(PetRules, EquippingMovesTheMarkBetweenOwnedPets) {
    gm.levelPet[1] = 1;
    ASSERT_TRUE(pet_rules::Equip(gm, 1));
    EXPECT_EQ(gm.idPet, 1);
    EXPECT_FALSE(pet_rules::Buttons(gm, 1).equipEnabled);
    EXPECT_TRUE(pet_rules::Buttons(gm, 0).equipEnabled);
    for (int refused : {2, -1, 9}) {
        EXPECT_FALSE(pet_rules::Equip(gm, refused)) << refused;
        EXPECT_EQ(gm.idPet, 1);
    }
    gm.levelPet[5] = 1;  // granted elsewhere: now it shows its button
    EXPECT_TRUE(pet_rules::Buttons(gm, 5).equip);
}

}  // namespace
