// The rebuild of old bag items from the catalogue: main stats grown to the upgrade level, the picture
// taken, nothing else touched, red items and items without an entry left alone, and a second pass
// changing nothing.
#include <gtest/gtest.h>

#include <memory>

#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/items/ResetAllOldItem.h"
#include "support/TestWorld.h"

namespace {

// Sets outdated bag items against catalogue entries and checks what one pass of
// item_rebuild::ResetAll makes of them. Entry builds the catalogue side and goes into data.Items;
// Owned copies an entry, overwrites chosen fields with marker values and goes into data.ItemBags.
// Both lists must be filled before ResetAll runs. The tests keep shared pointers to the bag items,
// so they read the outcome straight from the objects the pass worked on.
std::shared_ptr<ItemController> Entry(int type, int colour, float atk, float armor, float critDamage = 0) {
    auto e = std::make_shared<ItemController>();
    e->type = type;
    e->levelID = 2;
    e->colour = colour;
    e->heroID = 0;
    e->nameImage = "Catalogue" + std::to_string(type) + "_" + std::to_string(colour);
    e->ATK = atk;
    e->Armor = armor;
    e->HP = 33.3f;
    e->CritDamage = critDamage;
    e->Crit = 4;
    return e;
}

// Starts from a full copy, so type, levelID, colour and heroID still equal those of the entry. The
// values set afterwards differ from what Entry gives (Crit 9 against 4, HP 33 against 33.3), which
// shows whether the rebuild wrote a field or left it.
std::shared_ptr<ItemController> Owned(const ItemController& entry, int level) {
    auto item = std::make_shared<ItemController>(entry);
    item->nameImage = "OldPicture";
    item->levelItem = level;
    item->ATK = 1;
    item->HP = 33;  // the roll cut the catalogue's fraction
    item->Armor = 1;
    item->Crit = 9;
    item->Dodge = 2;
    item->subATK = 7;
    item->idSpecial = 3;
    item->isUse = 1;
    item->levelAwaken = 2;
    return item;
}

class ItemRebuild : public testing::Test {
protected:
    // Members are initialised in the order they are declared, so the world stands before
    // DataController::Get() is called.
    TestWorld world;
    DataController& data = DataController::Get();
};

TEST_F(ItemRebuild, MainStatsGrowToTheUpgradeLevelFromTheCatalogue) {
    // The last three fields are the expected results. They fit a growth per level of 10% of the
    // base for colour 0, 20% for colour 1 and 35% for colour 2: the helmet's ATK is 10 + 4 * 3.5 =
    // 24, the gloves' 10 + 3 * 2 = 16.
    struct Case {
        const char* what;
        int type, colour, level;
        float baseAtk, baseArmor, baseCritDamage;
        float atk, armor, critDamage;
    } cases[] = {
        {"colour-2 helmet at level 4", 3, 2, 4, 10, 40, 0, 24, 96, 0},
        {"colour-0 item at level 0 takes the catalogue's values", 5, 0, 0, 10, 40, 0, 10, 40, 0},
        {"colour-1 gloves at level 3", 5, 1, 3, 10, 40, 0, 16, 64, 0},
        {"ring at level 7 gains a crit damage point a level", 4, 0, 7, 10, 0, 5, 17, 0, 12},
        {"weapon at level 2", 0, 0, 2, 50, 0, 0, 60, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One fixture serves all the rows, and the count of 1 expected below assumes a single item
        // in the bag.
        data.Items.clear();
        data.ItemBags.clear();
        auto entry = Entry(c.type, c.colour, c.baseAtk, c.baseArmor, c.baseCritDamage);
        data.Items.push_back(entry);
        auto item = Owned(*entry, c.level);
        // A value that no row's base or growth yields. A ring must lose it (5 + 7 levels = 12),
        // and the other types must still hold it.
        item->CritDamage = 99;
        data.ItemBags.push_back(item);

        EXPECT_EQ(item_rebuild::ResetAll(data), 1);
        EXPECT_FLOAT_EQ(item->ATK, c.atk);
        EXPECT_FLOAT_EQ(item->Armor, c.armor);
        EXPECT_EQ(item->nameImage, entry->nameImage);
        if (c.type == item_rebuild::kRing)
            EXPECT_FLOAT_EQ(item->CritDamage, c.critDamage);
        else
            EXPECT_FLOAT_EQ(item->CritDamage, 99) << "only a ring's crit damage is rebuilt";
        // Nothing the rebuild does not own moves.
        EXPECT_FLOAT_EQ(item->Crit, 9);
        EXPECT_FLOAT_EQ(item->Dodge, 2);
        EXPECT_EQ(item->subATK, 7);
        EXPECT_EQ(item->idSpecial, 3);
        EXPECT_EQ(item->isUse, 1);
        EXPECT_EQ(item->levelAwaken, 2);
        EXPECT_EQ(item->levelItem, c.level);
    }
}

TEST_F(ItemRebuild, LevelZeroTakesTheCataloguesFractionExactly) {
    auto entry = Entry(3, 0, 10, 40);
    data.Items.push_back(entry);
    auto item = Owned(*entry, 0);
    data.ItemBags.push_back(item);
    item_rebuild::ResetAll(data);
    EXPECT_FLOAT_EQ(item->HP, 33.3f);
}

TEST_F(ItemRebuild, RedItemsAndItemsWithoutAnEntryAreLeftAlone) {
    // This item does have its entry in the catalogue, so it is its type that keeps it from being
    // rebuilt.
    auto red = Entry(item_rebuild::kRedItem, 3, 10, 40);
    data.Items.push_back(red);
    auto redOwned = Owned(*red, 0);
    // The helmet added next shares type 3 but has colour 0, so a lookup by type alone would
    // wrongly find an entry for this colour-2 item.
    auto orphan = Owned(*Entry(3, 2, 10, 40), 4);  // its entry is not in the catalogue
    auto helmet = Entry(3, 0, 10, 40);
    data.Items.push_back(helmet);
    auto helmetOwned = Owned(*helmet, 1);
    data.ItemBags = {redOwned, orphan, helmetOwned};

    EXPECT_EQ(item_rebuild::ResetAll(data), 1) << "the pass goes on past an item without an entry";
    for (const auto& kept : {redOwned, orphan}) {
        EXPECT_EQ(kept->nameImage, "OldPicture");
        EXPECT_FLOAT_EQ(kept->ATK, 1);
        EXPECT_FLOAT_EQ(kept->HP, 33);
    }
    EXPECT_FLOAT_EQ(helmetOwned->ATK, 11);
}

TEST_F(ItemRebuild, ASecondPassChangesNothing) {
    for (int colour = 0; colour <= 2; ++colour) data.Items.push_back(Entry(3, colour, 10.7f, 40.3f));
    data.Items.push_back(Entry(4, 1, 3.3f, 0, 7));
    for (int colour = 0; colour <= 2; ++colour)
        data.ItemBags.push_back(Owned(*data.Items[colour], colour * 3 + 1));
    // The ring shows growth that piles up: its crit damage is 7 + 5 = 12 after one pass, and
    // adding to the current value instead of the catalogue's would make it 17 after the second.
    data.ItemBags.push_back(Owned(*data.Items[3], 5));
    // Copies the numbers out, as the items themselves are changed in place. The picture enters by
    // the length of its name only, and the vectors are compared exactly, with no float tolerance.
    auto snapshot = [this] {
        std::vector<std::vector<float>> all;
        for (const auto& i : data.ItemBags)
            all.push_back({i->ATK, i->HP, i->Armor, i->AtkSpeed, i->Speed, i->AntiMagic, i->CritDamage,
                           i->Crit, static_cast<float>(i->levelItem),
                           static_cast<float>(i->nameImage.size())});
        return all;
    };
    item_rebuild::ResetAll(data);
    const auto once = snapshot();
    item_rebuild::ResetAll(data);
    EXPECT_EQ(snapshot(), once);
}

}  // namespace
