// The worn and bag item cells on their real templates: what a cell shows for an item, what a tap asks of
// the screen, quick-sell marks, and dragging a worn item off its slot by holding and releasing the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/ItemController.h"
#include "meta/inventory/IItemCellOwner.h"
#include "meta/inventory/IndexController.h"
#include "meta/inventory/ItemEquiped.h"
#include "meta/inventory/ItemNotEquip.h"
#include "meta/inventory/ObjItemController.h"
#include "support/TestWorld.h"

namespace {

// Records what the cells ask of their screen.
class OwnerProbe : public engine::Behaviour, public IItemCellOwner {
public:
    // The cells read this through IsQuickSell(). A test that flips it after SetInfo therefore also
    // checks that the cell asks at the moment of the tap or press and does not remember an older
    // answer.
    bool quickSell = false;
    // Together these two decide whether the bag is full: the drag test raises unworn to 40, equal
    // to capacity, and a worn item then has no room to come off.
    int unworn = 0, capacity = 40;
    // One entry per request, in the order the cell made them. Tests compare the whole list, so an
    // extra, missing or reordered call fails.
    std::vector<std::string> calls;
    engine::Ref<ObjItemController> icon;

    bool IsQuickSell() const override { return quickSell; }
    // Only the ItemID is recorded and the cell object is ignored. The item is dereferenced, so a
    // cell must have been given one by SetInfo before it is tapped.
    void SetInfoItem(const std::shared_ptr<ItemController>& item, engine::GameObject*) override {
        calls.push_back("pick " + std::to_string(item->ItemID));
    }
    void Setclick() override { calls.push_back("bag picked"); }
    void SetSelectItemNotEquip(engine::GameObject*) override { calls.push_back("detail bag"); }
    void SetSelectItemEquiped(engine::GameObject*) override { calls.push_back("detail worn"); }
    void SetInfoItemBuyQuickSell(const std::shared_ptr<ItemController>& item, engine::GameObject*) override {
        calls.push_back("mark " + std::to_string(item->ItemID));
    }
    void HideInfoItem(const std::shared_ptr<ItemController>& item) override {
        calls.push_back("unmark " + std::to_string(item->ItemID));
    }
    int checkCountItem() const override { return unworn; }
    int SlotCapacity() const override { return capacity; }
    void InstanceItemClose(const std::shared_ptr<ItemController>& item) override {
        calls.push_back("take off " + std::to_string(item->ItemID));
    }
    void ShowNoti(int type) override { calls.push_back("notice " + std::to_string(type)); }
    ObjItemController* DragIcon() override { return icon.Get(); }
};

// Every item carries the same nameImage, which is why the icon check can expect one fixed sprite
// path for all cases.
std::shared_ptr<ItemController> Item(int id, int type, int colour, int level, int awaken) {
    auto item = std::make_shared<ItemController>();
    item->ItemID = id;
    item->type = type;
    item->colour = colour;
    item->levelItem = level;
    item->levelAwaken = awaken;
    item->nameImage = "ApprenticeWizardRing";
    return item;
}

class ItemCellTest : public testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* c = world.Create("Canvas");
        c->AddComponent<engine::RectTransform>();
        c->AddComponent<engine::Canvas>();
        canvas = c->transform();
        owner = world.Create("Screen")->AddComponent<OwnerProbe>();
        engine::GameObject* icon = world.Spawn("ui/inventory/ObjItem");
        icon->transform()->SetParent(canvas, false);
        // Must be set before any drag, because DragIcon() hands this object to the cell and the
        // tests watch its active state to see whether a drag is running.
        owner->icon = icon->GetComponent<ObjItemController>();
    }
    // Spawns a real cell template under the canvas. Both anchors sit at the canvas corner, so `at`
    // uses the same numbers that Press and Release later pass as pointer positions. The owner is
    // set here, before SetInfo or any tap can need it.
    template <class Cell>
    Cell* Make(const std::string& templ, engine::Vector2 at) {
        engine::GameObject* o = world.Spawn(templ);
        o->transform()->SetParent(canvas, false);
        auto* rt = o->GetComponent<engine::RectTransform>();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetAnchoredPosition(at);
        auto* cell = o->GetComponent<Cell>();
        cell->SetOwner(owner);
        return cell;
    }
    // A slot frame accepting one item type, centred at `at`.
    void Frame(int type, engine::Vector2 at) {
        // At 100 by 100, the frames centred on x 300 and x 600 cover 250 to 350 and 550 to 650.
        // They don't overlap, and a drop at (900, 600) lies in neither.
        engine::GameObject* o = world.Create("Slot" + std::to_string(type));
        o->SetTag(IndexController::kTag);
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->SetParent(canvas, false);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta({100, 100});
        rt->SetAnchoredPosition(at);
        o->AddComponent<IndexController>()->index = type;
    }
    // A missing child and an inactive one give the same marker. activeInHierarchy also counts a
    // hidden parent, so the result is what a player would see. A visible child must have a Text
    // component.
    static std::string Shown(ItemCell* cell, const std::string& path) {
        engine::Transform* t = cell->transform()->Find(path);
        if (!t || !t->gameObject()->activeInHierarchy()) return "<hidden>";
        return t->gameObject()->GetComponent<engine::Text>()->DisplayedText();
    }
    // Holds the pointer down for `seconds` of world time. The length decides the gesture: the
    // tests use 0.05 for a tap and 0.3 for a drag.
    void Press(engine::Vector2 at, float seconds) {
        engine::Input::Get().PushPointer(at, true);
        world.Seconds(seconds);
    }
    void Release(engine::Vector2 at) {
        // The move gets a frame of its own while the pointer is still down, so a dragging cell can
        // follow it to the drop point before the release arrives.
        engine::Input::Get().PushPointerMove(at);
        world.Frame();
        engine::Input::Get().PushPointer(at, false);
        world.Frames(2);
    }

    TestWorld world;
    engine::Transform* canvas = nullptr;
    OwnerProbe* owner = nullptr;
};

// Level 0 and awaken 0 hide their labels instead of showing a zero, and the frame sprite's number
// is the colour plus one: colour 2 gives Ui/ItemFrame3.
TEST_F(ItemCellTest, ShowsLevelAwakenAndColourOfTheItem) {
    struct Case {
        int type, colour, level, awaken;
        std::string levelText, awakenText, frame;
    } cases[] = {
        {4, 0, 0, 0, "<hidden>", "<hidden>", "Ui/ItemFrame1"},
        {4, 1, 3, 2, "+3", "\u26052", "Ui/ItemFrame2"},
        {0, 2, 15, 30, "+15", "\u260530", "Ui/ItemFrame3"},
        {1, 3, 0, 4, "<hidden>", "<hidden>", "Ui/ItemFrame4"},  // red items show no awaken level
        {2, 4, 7, 5, "+7", "<hidden>", "Ui/ItemFrame5"},        // nor do artifacts
    };
    for (const Case& c : cases) {
        auto* cell = Make<ItemNotEquip>("ui/inventory/ItemNotEquip", {100, 100});
        cell->SetInfo(Item(7, c.type, c.colour, c.level, c.awaken));
        world.Frame();
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(Shown(cell, "Level"), c.levelText);
        EXPECT_EQ(Shown(cell, "Awaken"), c.awakenText);
        EXPECT_EQ(cell->transform()->Find("Frame")->gameObject()->GetComponent<engine::Image>()->sprite(),
                  c.frame);
        EXPECT_EQ(cell->transform()->Find("Icon")->gameObject()->GetComponent<engine::Image>()->sprite(),
                  "ImageItem/ApprenticeWizardRing");
        EXPECT_EQ(cell->colorItem, c.colour);
        EXPECT_EQ(cell->levelItem, c.level);
    }
}

TEST_F(ItemCellTest, BagTapPicksOrTogglesTheSaleMark) {
    auto* cell = Make<ItemNotEquip>("ui/inventory/ItemNotEquip", {100, 100});
    cell->SetInfo(Item(5, 3, 0, 0, 0));
    cell->OnclickMyseft();
    // A normal tap makes three requests in this order: the item first, then the bag's click, then
    // the detail panel for an unworn item.
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"pick 5", "bag picked", "detail bag"}));

    owner->calls.clear();
    owner->quickSell = true;
    engine::GameObject* tick = cell->transform()->Find("Tick")->gameObject();
    // With quick sell on, the same tap only flips isSell and the tick. The list compared below
    // holds no "pick" entry, so the detail panel stays out of it.
    cell->OnclickMyseft();
    EXPECT_TRUE(cell->isSell);
    EXPECT_TRUE(tick->activeSelf());
    cell->OnclickMyseft();
    EXPECT_FALSE(cell->isSell);
    EXPECT_FALSE(tick->activeSelf());
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"mark 5", "unmark 5"}));
}

// A press too short to become a drag ends as a pick on release. Unlike a bag cell, a worn cell
// makes no "bag picked" request.
TEST_F(ItemCellTest, WornTapPicksWithoutDragging) {
    auto* cell = Make<ItemEquiped>("ui/inventory/ItemEquiped", {300, 300});
    cell->SetInfo(Item(9, 4, 1, 2, 0));
    Press({300, 300}, 0.05f);
    Release({300, 300});
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"pick 9", "detail worn"}));
    EXPECT_FALSE(owner->icon->gameObject()->activeSelf());
    EXPECT_TRUE(cell->gameObject()->activeSelf());
}

// The item has type 4, so the frame with index 4 is its own slot. Dropping there asks nothing,
// even with a full bag. Anywhere else the item comes off, unless 40 unworn items fill the 40
// places: then notice 14 is shown and it stays worn.
TEST_F(ItemCellTest, DraggingAWornItemAwayTakesItOffUnlessDroppedOnItsOwnSlot) {
    struct Case {
        const char* name;
        engine::Vector2 drop;
        int unworn;
        std::vector<std::string> calls;
        bool stillWorn;
    } cases[] = {
        {"own slot", {300, 300}, 0, {}, true},
        {"another slot", {600, 300}, 0, {"take off 9"}, false},
        {"empty space", {900, 600}, 0, {"take off 9"}, false},
        {"full bag, away", {900, 600}, 40, {"notice 14"}, true},
        {"full bag, own slot", {300, 300}, 40, {}, true},
    };
    Frame(4, {300, 300});
    Frame(0, {600, 300});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* cell = Make<ItemEquiped>("ui/inventory/ItemEquiped", {300, 300});
        cell->SetInfo(Item(9, 4, 1, 2, 0));
        // The owner is shared by all cases, so calls left from the previous one would spoil the
        // comparison.
        owner->calls.clear();
        owner->unworn = c.unworn;
        Press({300, 300}, 0.3f);
        EXPECT_TRUE(cell->isDrag);
        EXPECT_TRUE(owner->icon->gameObject()->activeSelf());
        Release(c.drop);
        EXPECT_EQ(owner->calls, c.calls);
        EXPECT_FALSE(owner->icon->gameObject()->activeSelf());
        // A cell whose item was taken off hides itself; a refused or cancelled drop leaves it
        // active.
        EXPECT_EQ(cell->gameObject()->activeSelf(), c.stillWorn);
        // The next case puts its cell at the same place. Without this destroy and the frame after
        // it, the old cell could still be there to take the next press.
        engine::Destroy(cell->gameObject());
        world.Frame();
    }
}

TEST_F(ItemCellTest, NoDragInQuickSell) {
    auto* cell = Make<ItemEquiped>("ui/inventory/ItemEquiped", {300, 300});
    cell->SetInfo(Item(9, 4, 1, 2, 0));
    owner->quickSell = true;
    Press({300, 300}, 0.3f);
    EXPECT_FALSE(cell->isDrag);
    Release({900, 600});
    // The long press is neither a drag nor a tap: releasing far away must not take the item off,
    // pick it or mark it for sale.
    EXPECT_TRUE(owner->calls.empty());
    EXPECT_TRUE(cell->gameObject()->activeSelf());
}

}  // namespace
