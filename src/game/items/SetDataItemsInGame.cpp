/*
 * Rolls the random parts of a new item from its catalogue entry and turns them into an item
 * record. RandomStatItem stores the entry and leaves the rolled values in members; BuildItem
 * copies those members into a record, and CreateBagItem also puts that record in the bag. The roll
 * therefore has to come before the build, and CreateItem does both in order. Random numbers are
 * drawn from source_, so the order of the draws decides what a given seed produces.
 */
#include "game/items/SetDataItemsInGame.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "framework/util/MathUtils.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"

using BrackwynGames::Util::MathUtils;

// Indexed by item type 0 to 8; the values are the sub-stat kinds that RangeText and
// SetRandomSubStat switch on, 0 to 7. No row may be empty, because SetNumberSpecial indexes the
// row with a draw from 0 to size - 1.
const std::array<std::vector<int>, 9> SetDataItemsInGame::SubFollowType = {{{0, 3, 7},
                                                                            {0},
                                                                            {0},
                                                                            {1, 2, 3, 4},
                                                                            {0, 1, 2, 4},
                                                                            {1, 2, 4, 6},
                                                                            {0, 1, 2, 4},
                                                                            {2, 3, 4, 6},
                                                                            {1, 2, 3, 6}}};

// The specials an item type can get. Each row runs parallel to the row of
// percentSpecialFollowType, so both need the same length and order.
const std::array<std::vector<int>, 9> SetDataItemsInGame::SpecialFollowType = {{{0, 3, 12, 14},
                                                                                {0},
                                                                                {0},
                                                                                {1, 2, 7, 9, 10},
                                                                                {5, 11, 12},
                                                                                {0, 3, 9, 10, 12, 15},
                                                                                {2, 4, 7, 10, 11, 13},
                                                                                {1, 2, 5, 7, 9, 10},
                                                                                {1, 2, 4, 7, 9, 13}}};

// Running upper bounds in percent, not separate chances: for type 0 the steps 40, 50, 80, 100 give
// shares of 40, 10, 30 and 20. Rows have to ascend, since the first bound above the roll wins.
const std::array<std::vector<float>, 9> SetDataItemsInGame::percentSpecialFollowType = {{
    {40, 50, 80, 100},
    {0},
    {0},
    {20, 40, 60, 80, 100},
    {25, 30, 100},
    {20, 39, 59, 79, 80, 100},
    {25, 50, 73, 98, 99, 100},
    {20, 40, 41, 61, 81, 100},
    {20, 40, 60, 80, 99, 100},
}};

// One weight per artifact affix, where index 0 stands for affix id 1. The length has to match the
// rows of kAffixRanges.
const std::vector<float> SetDataItemsInGame::pointRandomAffix = {200, 30,  100, 100, 30, 300, 30, 300, 300,
                                                                 300, 150, 150, 150, 20, 20,  70, 70,  50};
// One weight per tier. The drawn index goes into kAffixRanges without a check, so there may be no
// more weights than the five tiers.
const std::vector<float> SetDataItemsInGame::pointRandomTier = {300, 300, 50, 20, 20};

namespace {

// Both ends can be rolled; a pair such as {4, 4} gives a fixed value.
struct Range {
    int lo, hi;
};

// [affix id - 1][tier]: the inclusive value range of an artifact affix.
constexpr std::array<std::array<Range, 5>, 18> kAffixRanges = {{
    {{{100, 200}, {200, 300}, {300, 350}, {350, 400}, {400, 450}}},     // 1 damage
    {{{3, 5}, {5, 7}, {7, 9}, {9, 11}, {11, 13}}},                      // 2 damage %
    {{{5, 10}, {10, 15}, {15, 20}, {20, 25}, {25, 30}}},                // 3 attack speed
    {{{50, 150}, {150, 250}, {250, 350}, {350, 400}, {400, 450}}},      // 4 crit rate
    {{{10, 20}, {20, 30}, {30, 40}, {40, 45}, {45, 50}}},               // 5 crit damage
    {{{300, 500}, {500, 700}, {700, 900}, {900, 1100}, {1100, 1300}}},  // 6 HP
    {{{3, 5}, {5, 7}, {7, 9}, {9, 11}, {11, 13}}},                      // 7 HP %
    {{{100, 200}, {200, 300}, {300, 350}, {350, 400}, {400, 450}}},     // 8 armor
    {{{50, 100}, {100, 150}, {150, 200}, {200, 230}, {230, 250}}},      // 9 magic resist
    {{{50, 100}, {100, 150}, {150, 200}, {200, 230}, {230, 250}}},      // 10 evasion
    {{{3, 5}, {5, 7}, {7, 9}, {9, 11}, {11, 13}}},                      // 11 speed
    {{{1, 2}, {2, 3}, {3, 4}, {4, 4}, {5, 5}}},                         // 12 melee reduction
    {{{1, 2}, {2, 3}, {3, 4}, {4, 4}, {5, 5}}},                         // 13 ranged reduction
    {{{5, 8}, {8, 11}, {11, 14}, {14, 17}, {17, 20}}},                  // 14 boss reduction
    {{{5, 8}, {8, 11}, {11, 14}, {14, 17}, {17, 20}}},                  // 15 elite reduction
    {{{10, 14}, {14, 18}, {18, 22}, {22, 26}, {26, 30}}},               // 16 experience
    {{{10, 14}, {14, 18}, {18, 22}, {22, 26}, {26, 30}}},               // 17 gold
    {{{1, 2}, {2, 3}, {3, 4}, {4, 4}, {5, 5}}},                         // 18 skill cooldown
}};

// Maps a sub-stat kind to the entry's "min-max" text. Kind 7 is served by the default branch, so
// an unknown kind would also read the crit range.
const std::string& RangeText(const ItemController& e, int kind) {
    switch (kind) {
        case 0:
            return e.stringsubATK;
        case 1:
            return e.stringsubHP;
        case 2:
            return e.stringsubArmor;
        case 3:
            return e.stringsubAtkSpeed;
        case 4:
            return e.stringsubSpeed;
        case 5:
            return e.stringsubAntiMagic;
        case 6:
            return e.stringsubDodge;
        default:
            return e.stringsubCrit;
    }
}

}  // namespace

SetDataItemsInGame::SetDataItemsInGame() : source_(&engineSource_) {}
// Only the address is kept, so the given source has to outlive this object.
SetDataItemsInGame::SetDataItemsInGame(RollSource& source) : source_(&source) {}

// A negative index from IndexByChance becomes 0, so callers can use the result as an index without
// testing its sign.
int SetDataItemsInGame::Weighted(const std::vector<float>& weights) {
    return std::max(0, MathUtils::IndexByChance(weights, source_->Unit()));
}

// Main stats, sub-stat values, the special and the affix lists are cleared first, as each type
// sets just some of them and values of the previous roll would otherwise carry over. The clearing
// also happens for a null entry, after which BuildItem gives null.
void SetDataItemsInGame::RandomStatItem(const std::shared_ptr<ItemController>& entry) {
    itemGet = entry;
    idSpecial = percentSpecial = 0;
    ATK = Armor = 0;
    HP = AntiMagic = Speed = AtkSpeed = Crit = CritDamage = Dodge = 0;
    subATK = subArmor = 0;
    subHP = subAntiMagic = subSpeed = subAtkSpeed = subDodge = subCrit = 0;
    idArtifact.assign(6, 0);
    attributeArtifact.assign(6, 0);
    if (!itemGet) return;
    // Artifacts get affixes in place of main stats, sub stats and a special.
    if (itemGet->type == 2) {
        RandomArtifact();
        return;
    }
    // The type indexes nine-row tables further on, so it is checked before they are read. The
    // entry stays set, so a build after this warning still gives an item, with the cleared stats.
    if (itemGet->type < 0 || itemGet->type > 8) {
        engine::Log::Warning("item {}: type {} has no stats to roll", itemGet->ItemID, itemGet->type);
        return;
    }
    SetStatItem();
    SetNumberSpecial();
}

// Copies the main stats that belong to the item's type; the others keep the 0 set by
// RandomStatItem. Attack and armor are cut to whole numbers, so 12.9 becomes 12, and a type 0
// item's crit is cut the same way while staying a float.
void SetDataItemsInGame::SetStatItem() {
    const ItemController& e = *itemGet;
    auto atk = [&] { ATK = static_cast<int>(e.ATK); };
    auto armor = [&] { Armor = static_cast<int>(e.Armor); };
    switch (e.type) {
        case 0:
            atk();
            Crit = std::trunc(e.Crit);
            HP = e.HP;
            armor();
            AtkSpeed = e.AtkSpeed;
            break;
        case 3:
            armor();
            atk();
            break;
        case 4:
            CritDamage = e.CritDamage;
            atk();
            break;
        case 5:
            armor();
            AtkSpeed = e.AtkSpeed;
            break;
        case 6:
            AntiMagic = e.AntiMagic;
            HP = e.HP;
            break;
        case 7:
            HP = e.HP;
            armor();
            break;
        case 8:
            armor();
            Speed = e.Speed;
            break;
        default:
            break;  // a red item has no main stats
    }
}

// Rolls one sub stat for every colour, and for colour 2 also a second one and a special. The draws
// run in the order kind, value, second kind, second value, special, special percent; changing that
// order changes the items a seed gives.
void SetDataItemsInGame::SetNumberSpecial() {
    const int type = itemGet->type;
    const auto& kinds = SubFollowType[static_cast<size_t>(type)];
    idSubStat = kinds[static_cast<size_t>(source_->Int(0, static_cast<int>(kinds.size()) - 1))];
    SetRandomSubStat(idSubStat);
    if (itemGet->colour != 2) return;

    // The first kind is left out so the two sub stats differ: with kinds 1, 2, 3, 4 and a first
    // pick of 2, the second comes from 1, 3, 4. A row with a single kind leaves nothing to pick,
    // and the second roll is skipped.
    listFake.clear();
    for (int k : kinds)
        if (k != idSubStat) listFake.push_back(k);
    if (!listFake.empty()) {
        idSubStat2 = listFake[static_cast<size_t>(source_->Int(0, static_cast<int>(listFake.size()) - 1))];
        SetRandomSubStat(idSubStat2);
    }

    const float r = source_->Unit() * 100;
    const auto& thresholds = percentSpecialFollowType[static_cast<size_t>(type)];
    const auto& specials = SpecialFollowType[static_cast<size_t>(type)];
    // The first bound above the roll decides: for type 0, r = 45 passes 40, stops at 50 and takes
    // special 3.
    for (size_t i = 0; i < thresholds.size(); ++i) {
        if (r < thresholds[i]) {
            idSpecial = specials[i];
            break;
        }
    }
    SetRandomPercentSpecial();
}

// An unreadable range gives 0 and uses up no draw.
int SetDataItemsInGame::RollRange(const std::string& text, int kind) {
    auto range = ItemController::ParseRange(text);
    if (!range) {
        engine::Log::Warning("item {}: sub-stat range \"{}\" of kind {} is not min-max; rolled as 0",
                             itemGet->ItemID, text, kind);
        return 0;
    }
    auto [lo, hi] = *range;
    // Int returns its first argument when the second is smaller, so without the swap a range
    // parsed as 9 and 4 would give 9 on every roll.
    if (hi < lo) std::swap(lo, hi);
    return source_->Int(lo, hi);
}

// The rolled whole number is stored as an int for attack and armor and as a float for the other
// kinds. Just the member of the given kind is written, so a second call with another kind keeps
// the first value.
void SetDataItemsInGame::SetRandomSubStat(int id) {
    const int v = RollRange(RangeText(*itemGet, id), id);
    const float f = static_cast<float>(v);
    switch (id) {
        case 0:
            subATK = v;
            break;
        case 1:
            subHP = f;
            break;
        case 2:
            subArmor = v;
            break;
        case 3:
            subAtkSpeed = f;
            break;
        case 4:
            subSpeed = f;
            break;
        case 5:
            subAntiMagic = f;
            break;
        case 6:
            subDodge = f;
            break;
        case 7:
            subCrit = f;
            break;
        default:
            break;
    }
}

// Uses the idSpecial picked just before. For specials 1, 2 and 7 the range also depends on the
// item type: special 1 gives 5 to 10 on type 3, 10 to 20 on type 7 and 4 to 9 on others.
void SetDataItemsInGame::SetRandomPercentSpecial() {
    const int type = itemGet->type;
    auto byType = [&](int helmLo, int helmHi, int bodyLo, int bodyHi, int lo, int hi) {
        if (type == 3) return source_->Int(helmLo, helmHi);
        if (type == 7) return source_->Int(bodyLo, bodyHi);
        return source_->Int(lo, hi);
    };
    switch (idSpecial) {
        case 0:
        case 11:
            percentSpecial = source_->Int(2, 10);
            break;
        case 1:
            percentSpecial = byType(5, 10, 10, 20, 4, 9);
            break;
        case 2:
            percentSpecial = byType(3, 8, 10, 20, 4, 8);
            break;
        case 3:
            percentSpecial = source_->Int(6, 12);
            break;
        case 4:
            percentSpecial = source_->Int(3, 5);
            break;
        case 5:
        case 13:
            percentSpecial = source_->Int(10, 20);
            break;
        case 7:
            percentSpecial = byType(7, 12, 10, 20, 4, 8);
            break;
        case 9:
            percentSpecial = source_->Int(5, 20);
            break;
        case 10:
            percentSpecial = source_->Int(10, 25);
            break;
        case 12:
            percentSpecial = source_->Int(5, 10);
            break;
        case 14:
            percentSpecial = source_->Int(20, 25);
            break;
        case 15:
            percentSpecial = source_->Int(1, 3);
            break;
        default:
            break;  // 6 and 8 are never rolled
    }
}

// Slots are drawn independently, so one affix can appear in several of them. The lists hold six
// places but only the first five are filled; the last keeps 0.
void SetDataItemsInGame::RandomArtifact() {
    for (size_t slot = 0; slot < 5; ++slot) {
        idArtifact[slot] = Weighted(pointRandomAffix) + 1;
        attributeArtifact[slot] = RandomAttributeArtifact(idArtifact[slot]);
    }
}

// The tier is drawn before the id is checked, so an id out of range still uses one draw. Affix 5
// at tier 2 rolls 30 to 40.
int SetDataItemsInGame::RandomAttributeArtifact(int id) {
    const int tier = Weighted(pointRandomTier);
    if (id < 1 || id > 18) return 0;
    const Range r = kAffixRanges[static_cast<size_t>(id - 1)][static_cast<size_t>(tier)];
    return source_->Int(r.lo, r.hi);
}

// BuildItem reads countList and the bag size, so both change only after it: with 7 items in the
// bag the record is given 7, the index it then takes. The bag and the caller share ownership of
// the item.
std::shared_ptr<ItemController> SetDataItemsInGame::CreateBagItem() {
    auto item = BuildItem();
    if (!item) return nullptr;
    DataController::Get().ItemBags.push_back(item);
    GameManager::Get().countList += 1;
    return item;
}

// Changes neither the bag nor countList, so repeated calls give separate records with the same
// number and the same rolled values.
std::shared_ptr<ItemController> SetDataItemsInGame::BuildItem() const {
    if (!itemGet) return nullptr;
    const ItemController& e = *itemGet;
    ItemStats stats;
    stats.HP = HP;
    stats.ATK = static_cast<float>(ATK);
    stats.Armor = static_cast<float>(Armor);
    stats.AntiMagic = AntiMagic;
    stats.Speed = Speed;
    stats.AtkSpeed = AtkSpeed;
    stats.Dodge = Dodge;
    stats.Crit = Crit;
    stats.CritDamage = CritDamage;
    stats.subHP = subHP;
    stats.subATK = subATK;
    stats.subArmor = subArmor;
    stats.subAntiMagic = subAntiMagic;
    stats.subSpeed = subSpeed;
    stats.subAtkSpeed = subAtkSpeed;
    stats.subDodge = subDodge;
    stats.subCrit = subCrit;
    // The arguments are matched by position and many share a type, so a swapped pair would compile
    // unnoticed.
    auto item = ItemController::Create(GameManager::Get().countList, e.type, e.levelID, e.colour, e.heroID, 0,
                                       e.requied, -1, static_cast<int>(DataController::Get().ItemBags.size()),
                                       e.nameImage, stats, "0", "0", "0", "0", "0", "0", "0", "0", e.priceUp,
                                       e.priceUpGem, e.priceSell, idSubStat, idSubStat2, idSpecial,
                                       percentSpecial, "0", "0", 0, 0, 0, 0, idArtifact, attributeArtifact);
    return item;
}

// A null entry returns before the roll, leaving the last rolled values in place, unlike a direct
// call of RandomStatItem with null.
std::shared_ptr<ItemController> SetDataItemsInGame::CreateItem(const std::shared_ptr<ItemController>& entry) {
    if (!entry) return nullptr;
    RandomStatItem(entry);
    return CreateBagItem();
}
