// The item records' fields count every write and no read, so a save can trust an unmoved count.
#include "game/data/TrackedField.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/ItemController.h"
#include "services/JsonRecord.h"

namespace {

// The count belongs to no single item, so a test has to compare two readings of it and not expect
// a fixed number.
uint64_t TrackedEditCount() {
    return RecordEdits().load();
}

// Filling the sample writes through the tracked fields and so moves the count itself; take the
// starting count only after the samples are built.
std::shared_ptr<ItemController> TrackedSampleItem() {
    auto item = std::make_shared<ItemController>();
    item->ItemID = 7;
    item->levelItem = 3;
    item->ATK = 12.5f;
    item->nameImage = "sword";
    item->idArtifact = std::vector<int>{1, 2, 3, 0, 0, 0};
    return item;
}

// The second item is there for moves, swaps and copies between records; edits of a single item
// ignore it.
struct TrackedEditCase {
    const char* name;
    std::function<void(ItemController& item, ItemController& other)> write;
};

TEST(TrackedFieldTest, EveryWayOfWritingAnItemFieldMovesTheCount) {
    const TrackedEditCase cases[] = {
        {"assigned", [](ItemController& i, ItemController&) { i.levelItem = 4; }},
        {"assigned its own value",
         [](ItemController& i, ItemController&) { i.levelItem = i.levelItem.Get(); }},
        {"added to", [](ItemController& i, ItemController&) { i.ATK += 1.0f; }},
        {"subtracted from", [](ItemController& i, ItemController&) { i.expAwaken -= 1; }},
        {"multiplied", [](ItemController& i, ItemController&) { i.HP *= 2.0f; }},
        {"divided", [](ItemController& i, ItemController&) { i.Armor /= 2.0f; }},
        {"incremented", [](ItemController& i, ItemController&) { ++i.levelItem; }},
        {"incremented after", [](ItemController& i, ItemController&) { i.levelItem++; }},
        {"decremented", [](ItemController& i, ItemController&) { --i.isUse; }},
        {"decremented after", [](ItemController& i, ItemController&) { i.isUse--; }},
        {"a text appended to", [](ItemController& i, ItemController&) { i.priceUp += "_5"; }},
        {"a text assigned", [](ItemController& i, ItemController&) { i.nameImage = "axe"; }},
        {"an array element through Edit",
         [](ItemController& i, ItemController&) { i.idArtifact.Edit()[0] = 9; }},
        {"an array assigned",
         [](ItemController& i, ItemController&) { i.attributeArtifact = std::vector<int>{}; }},
        {"a field moved into another",
         [](ItemController& i, ItemController& o) { o.nameImage = std::move(i.nameImage); }},
        {"a field moved from",
         [](ItemController& i, ItemController&) { Tracked<std::string> s(std::move(i.nameImage)); }},
        {"through a pointer to the field",
         [](ItemController& i, ItemController&) {
             // The pointer is to the Tracked wrapper and not to a bare float, so the assignment
             // through it still runs the wrapper's counting operator.
             Tracked<float>* stat = &i.Speed;
             *stat = 3.0f;
         }},
        {"the whole record copied over", [](ItemController& i, ItemController& o) { i = o; }},
        {"the whole record moved over", [](ItemController& i, ItemController& o) { i = std::move(o); }},
        {"two records swapped", [](ItemController& i, ItemController& o) { std::swap(i, o); }},
        {"read from JSON in place",
         [](ItemController& i, ItemController&) {
             // A failed ASSERT_TRUE returns from this lambda only; the loop still goes on to
             // compare the counts.
             ASSERT_TRUE(services::JsonRecord::FromJson(R"({"levelItem":12})", i));
         }},
        {"the sheet replaced",
         [](ItemController& i, ItemController&) {
             // The cast assigns just the ItemSheet part of the item, so this write has to be
             // counted without the whole record's assignment taking part.
             static_cast<ItemSheet&>(i) = ItemSheet::Of(1, 2, 3, 4, 5, 6, 7, "bow", ItemStats{});
         }},
    };
    // Each case gets two new items, so neither a moved-from field nor a changed value reaches the
    // next case and the order of the table does not matter.
    for (const TrackedEditCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = TrackedSampleItem();
        auto other = TrackedSampleItem();
        const uint64_t before = TrackedEditCount();
        c.write(*item, *other);
        // Greater than, not one more: replacing a whole record may write many fields, and the rule
        // is only that the count moves.
        EXPECT_GT(TrackedEditCount(), before);
    }
}

// Reading, copying and making records counts nothing: a screen that shows the bag, a twin made for a save
// or a catalogue entry copied for a shop leaves the next save nothing to read.
TEST(TrackedFieldTest, ReadingCopyingAndMakingRecordsCountNothing) {
    auto item = TrackedSampleItem();
    const uint64_t before = TrackedEditCount();
    // Through a const reference the compiler cannot pick a writing operator, so the lines below
    // use the reading side of the fields alone.
    const ItemController& shown = *item;
    int level = shown.levelItem;
    float atk = shown.ATK + 1.0f;
    const std::string path = "ImageItem/" + shown.nameImage;
    const bool sword = shown.nameImage == "sword" && !shown.nameImage.empty();
    const int first = shown.idArtifact[0] + static_cast<int>(shown.idArtifact.size());
    // Constructing a new record from an old one counts nothing, whereas assigning over an existing
    // record does, as the "copied over" case above shows.
    const ItemController copy = shown;
    const ItemController fresh;
    const std::string text = fmt::format("{} {}", shown.levelItem, shown.nameImage);
    // Exact equality is needed here: a single counted edit in any of the reads, the copy, the
    // default construction or the formatting would fail it.
    EXPECT_EQ(TrackedEditCount(), before);
    EXPECT_EQ(level, 3);
    EXPECT_FLOAT_EQ(atk, 13.5f);
    EXPECT_EQ(path, "ImageItem/sword");
    EXPECT_TRUE(sword);
    // The first element is 1 and the array holds six, so 1 + 6 gives 7.
    EXPECT_EQ(first, 7);
    EXPECT_EQ(copy.levelItem, 3);
    // Defaults such as -1 and the full set of slots are in place after construction, yet setting
    // them did not move the count.
    EXPECT_EQ(fresh.isUse, -1);
    EXPECT_EQ(fresh.idArtifact.size(), static_cast<size_t>(ItemController::kAffixSlots));
    EXPECT_EQ(text, "3 sword");
}

}  // namespace
