// The item record: its factory, its stored twin, list conversion and the catalogue text helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/ItemController.h"
#include "game/data/ItemsRefresh.h"
#include "game/data/RecordList.h"
#include "services/JsonRecord.h"

namespace {

// Moves item records between the live form, the stored twin and JSON text, and checks that nothing
// is lost, reordered or shared on the way. ItemController::Create turns a record into a twin and a
// twin into a new record, and CreateList does the same for lists; JsonRecord then writes and reads
// the twins. This sample feeds the factory, round trip and JSON tests, which compare whole records
// through their text. The last tests need no record: they parse the packed texts in which the
// catalogue keeps materials, ranges and lists.
std::shared_ptr<ItemController> SampleBagItem() {
    const ItemStats stats{.HP = 10.5f,
                          .ATK = 20,
                          .Armor = 3,
                          .AntiMagic = 4,
                          .Speed = 5,
                          .AtkSpeed = 6,
                          .Dodge = 7,
                          .Crit = 8,
                          .CritDamage = 150,
                          .subATK = 7,
                          .subArmor = 2,
                          .subAntiMagic = 1.5f,
                          .subSpeed = 2.5f,
                          .subAtkSpeed = 3.5f,
                          .subDodge = 4.5f,
                          .subHP = 5,
                          .subCrit = 5.5f};
    return ItemController::Create(17, 2, 0, 4, 9, 3, 25, 5, 12, "ArtDice", stats, "0", "0", "0", "0", "0",
                                  "0", "0", "0", "100_200", "1_2", 30, 1, 2, 3, 12, "0", "0", 0, 2.5f, 4, 33,
                                  {3, 7, 11, 0, 2, 0}, {40, 5, 9, 0, 1, 0});
}

// Copying into the common base drops what the record and the twin add to it, so both sides are
// written as the same type. Comparing the text covers each stored field without listing them here,
// and a failure prints both records.
void ExpectSameFields(const ItemRecordFields& a, const ItemRecordFields& b) {
    ItemRecordFields x = a, y = b;
    EXPECT_EQ(services::JsonRecord::ToJson(x), services::JsonRecord::ToJson(y));
}

// Many parameters are plain numbers, so the compiler would accept two swapped arguments. Here
// subHP is 5 and subATK 7, and a mix-up of the two shows.
TEST(ItemRecordTest, FactoryStoresEachValueUnderItsName) {
    auto item = SampleBagItem();
    EXPECT_FLOAT_EQ(item->subHP, 5);
    EXPECT_EQ(item->subATK, 7);
    EXPECT_EQ(item->subArmor, 2);
    EXPECT_EQ(item->ItemID, 17);
    EXPECT_EQ(item->isUse, 5);
    EXPECT_EQ(item->percentSpecial, 12);
    EXPECT_FLOAT_EQ(item->numberFailed, 2.5f);
    EXPECT_EQ(item->expAwaken, 33);
    EXPECT_EQ(item->idArtifact, (std::vector<int>{3, 7, 11, 0, 2, 0}));
}

// The keys of a record's JSON text, in order.
template <class Record>
std::vector<std::string> KeysOf(Record record) {
    // Walks the text from one quoted string to the next and keeps those directly followed by a
    // colon. From "type":3,"nameImage":"a", it takes type and nameImage and skips the value a.
    // This relies on JSON without a space before the colon and on texts that hold no escaped
    // quotes.
    const std::string json = services::JsonRecord::ToJson(record);
    std::vector<std::string> keys;
    for (size_t open = json.find('"'); open != std::string::npos;) {
        const size_t close = json.find('"', open + 1);
        if (close == std::string::npos) break;
        if (close + 1 < json.size() && json[close + 1] == ':')
            keys.push_back(json.substr(open + 1, close - open - 1));
        open = json.find('"', close + 1);
    }
    return keys;
}

// Saves, uploads and arena teams rely on these names in this order.
TEST(ItemRecordTest, StoredKeysKeepTheirNamesAndOrder) {
    const std::vector<std::string> stats = {"HP",       "ATK",          "Armor",    "AntiMagic",   "Speed",
                                            "AtkSpeed", "Dodge",        "Crit",     "CritDamage",  "subATK",
                                            "subArmor", "subAntiMagic", "subSpeed", "subAtkSpeed", "subDodge",
                                            "subHP",    "subCrit"};
    // Puts the shared stat names between the keys that come before and after them in each record.
    // The head is taken by value, so it can be extended in place.
    auto with = [&](std::vector<std::string> head, const std::vector<std::string>& tail) {
        head.insert(head.end(), stats.begin(), stats.end());
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // 10 keys before the stats, 17 stats and 23 after them make the fifty stored fields. The
    // spelling "requied" is part of the stored format, and correcting it in the record would lose
    // the value in existing saves.
    EXPECT_EQ(
        KeysOf(ItemControllerObs{}),
        with({"ItemID", "type", "levelID", "colour", "heroID", "levelItem", "requied", "isUse", "posList",
              "nameImage"},
             {"stringsubATK",   "stringsubArmor", "stringsubAntiMagic", "stringsubSpeed", "stringsubAtkSpeed",
              "stringsubDodge", "stringsubHP",    "stringsubCrit",      "priceUp",        "priceUpGem",
              "priceSell",      "idSubStat",      "idSubStat2",         "idSpecial",      "percentSpecial",
              "idMaterial",     "numberMaterial", "priceCraft",         "numberFailed",   "levelAwaken",
              "expAwaken",      "idArtifact",     "attributeArtifact"}));
    // A shop offer shares the stats block but has no affix arrays or stringsub texts, and ends
    // with its own sale fields.
    EXPECT_EQ(KeysOf(ItemsRefreshObs{}),
              with({"ItemID", "typeShop", "numberShop", "type", "levelID", "colour", "heroID", "levelItem",
                    "requied", "isUse", "posList", "nameImage"},
                   {"priceUp", "priceUpGem", "priceSell", "idSubStat", "idSubStat2", "idSpecial",
                    "percentSpecial", "soldOut", "idPrice", "valuePrice"}));
}

TEST(ItemRecordTest, FactoryCopiesTheAffixArrays) {
    std::vector<int> ids = {1, 2, 3, 4, 5, 0}, values = {9, 9, 9, 9, 9, 0};
    auto item =
        ItemController::Create(1, 2, 0, 4, 0, 1, 1, -1, 0, "a", ItemStats{}, "0", "0", "0", "0", "0", "0",
                               "0", "0", "0", "0", 0, 0, 0, 0, 0, "0", "0", 0, 0, 0, 0, ids, values);
    // Changed after the item was made: if the item shared these vectors, it would now show 18 and
    // 0 instead of 1 and 9.
    ids[0] = 18;
    values[0] = 0;
    EXPECT_EQ(item->idArtifact[0], 1);
    EXPECT_EQ(item->attributeArtifact[0], 9);
}

TEST(ItemRecordTest, TwinAndBackKeepsAllFiftyFieldsWithoutSharingArrays) {
    auto item = SampleBagItem();
    ItemControllerObs twin = ItemController::Create(*item);
    auto back = ItemController::Create(twin);
    ExpectSameFields(*item, twin);
    ExpectSameFields(*item, *back);
    // Writing goes through Edit(), while reading uses the plain index. If the three records shared
    // one array, the item and the twin would show 99 here too.
    back->idArtifact.Edit()[0] = 99;
    EXPECT_EQ(item->idArtifact[0], 3);
    EXPECT_EQ(twin.idArtifact[0], 3);
}

TEST(ItemRecordTest, StoredItemWithoutAffixArraysGetsSixZerosEach) {
    ItemControllerObs stored;  // a new twin holds no arrays
    EXPECT_TRUE(stored.idArtifact.empty());
    std::vector<ItemControllerObs> read;
    ASSERT_TRUE(
        services::JsonRecord::ArrayFromJson(R"({"Items":[{"ItemID":4,"type":3,"subHP":2.5}]})", read));
    // The text above has no affix arrays, so the twin's stay empty, and this step fills them with
    // six zeros each. Code that holds a record can then index 0 to 5 even for such an item.
    auto item = ItemController::Create(read.at(0));
    EXPECT_EQ(item->ItemID, 4);
    EXPECT_FLOAT_EQ(item->subHP, 2.5f);
    EXPECT_EQ(item->idArtifact, std::vector<int>(6, 0));
    EXPECT_EQ(item->attributeArtifact, std::vector<int>(6, 0));
    EXPECT_EQ(ItemController().idArtifact, std::vector<int>(6, 0));
}

TEST(ItemRecordTest, StoredFormIsItemsListWithFieldNamesInOrder) {
    std::vector<ItemControllerObs> twins =
        ItemController::CreateList(RecordList<ItemController>{SampleBagItem()});
    std::string json = services::JsonRecord::ArrayToJson(twins);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with this prefix.
    EXPECT_EQ(json.rfind("{\"Items\":[{\"ItemID\":17,\"type\":2,\"levelID\":0,\"colour\":4,\"heroID\":9,", 0),
              0u)
        << json;
    // The closing brace in the searched text pins attributeArtifact as the last field.
    EXPECT_NE(json.find("\"idArtifact\":[3,7,11,0,2,0],\"attributeArtifact\":[40,5,9,0,1,0]}"),
              std::string::npos);
    EXPECT_LT(json.find("\"subATK\""), json.find("\"subHP\""));  // field order, not factory order

    std::vector<ItemControllerObs> back;
    ASSERT_TRUE(services::JsonRecord::ArrayFromJson(json, back));
    ExpectSameFields(back.at(0), twins.at(0));
}

TEST(ItemRecordTest, ListsKeepOrderAndLength) {
    // The element type is spelled out because CreateList takes both twins and records, and bare
    // braces would not say which is meant.
    EXPECT_TRUE(ItemController::CreateList(std::vector<ItemControllerObs>{}).empty());
    std::vector<ItemControllerObs> stored(3);
    // The ids are out of order on purpose, so a conversion that sorted them would be noticed.
    stored[0].ItemID = 5;
    stored[1].ItemID = 3;
    stored[2].ItemID = 9;
    auto items = ItemController::CreateList(stored);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->ItemID, 5);
    EXPECT_EQ(items[2]->ItemID, 9);
    auto twins = ItemController::CreateList(items);
    ASSERT_EQ(twins.size(), 3u);
    EXPECT_EQ(twins[1].ItemID, 3);
}

struct PairCase {
    const char* ids;
    const char* counts;
    std::vector<std::pair<int, int>> pairs;
};

// Dropping zeros first would turn "201_0_205" with "3_5_1" into 201, 205 against 3, 5, 1 and give
// 205 a count of 5 instead of 1. A part that is not a number voids the whole result: "a_1" with
// "1_1" does not even yield the readable pair of 1 and 1.
TEST(ItemRecordTest, MaterialListsArePairedBeforeZerosAreDropped) {
    const PairCase cases[] = {
        {"201_0_205", "3_0_1", {{201, 3}, {205, 1}}},
        {"201_0_205", "3_5_1", {{201, 3}, {205, 1}}},  // a 0 in one list drops the pair, never shifts
        {"201_205", "3_0", {{201, 3}}},
        {"1_2_3", "4_5", {{1, 4}, {2, 5}}},  // unmatched tail ignored
        {"0", "0", {}},
        {"", "", {}},
        {"a_1", "1_1", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ItemController::MaterialPairs(c.ids, c.counts), c.pairs) << c.ids << " / " << c.counts;
    }
}

TEST(ItemRecordTest, RangesAndLists) {
    EXPECT_EQ(ItemController::ParseRange("10-20"), std::make_pair(10, 20));
    EXPECT_EQ(ItemController::ParseRange("0-0"), std::make_pair(0, 0));
    // A leading minus belongs to the first number, so the separator is the next dash, not the
    // first one found.
    EXPECT_EQ(ItemController::ParseRange("-5-3"), std::make_pair(-5, 3));
    EXPECT_FALSE(ItemController::ParseRange("12"));
    EXPECT_FALSE(ItemController::ParseRange("a-b"));
    EXPECT_EQ(ItemController::ParseList("100_250_600"), (std::vector<int>{100, 250, 600}));
    // An empty part between two separators rejects the whole list instead of being skipped or read
    // as 0.
    EXPECT_FALSE(ItemController::ParseList("1__2"));
}

}  // namespace
