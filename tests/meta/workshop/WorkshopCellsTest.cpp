// The workshop's item cells on their real templates, one kind a template: what each shows of an item (the
// levels, the look), what its tap and its remove button ask of the owner; and the feeding popups' fed
// cells, whose tap shows the item without feeding it twice and whose remove button takes it back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"
#include "meta/workshop/SystemAwakenItem.h"
#include "meta/workshop/SystemUpgradeArtifact.h"
#include "meta/workshop/WorkshopCell.h"
#include "services/Platform.h"
#include "support/TestWorld.h"

namespace {

// Records what the cells ask of their owner.
class WorkshopCellProbe : public engine::Behaviour, public IWorkshopCellOwner {
public:
    // Requests are kept as text in the order they came. The tests compare the whole list, so a
    // missing, doubled or swapped call fails.
    std::vector<std::string> calls;
    void CellTapped(WorkshopCell& cell) override { calls.push_back("tap " + std::to_string(cell.ItemID)); }
    void RemoveListUseToAwaken(const std::shared_ptr<ItemController>& item) override {
        calls.push_back("remove " + std::to_string(item->ItemID));
    }
};

// Builds an unworn item (isUse -1) of set 4. The tests vary only what the cells draw differently;
// the picture name is fixed, so the icon is expected to be ImageItem/WandererHat for each item
// made here.
std::shared_ptr<ItemController> CellItem(int id, int type, int colour, int level, int awaken) {
    auto item = std::make_shared<ItemController>();
    item->ItemID = id;
    item->type = type;
    item->colour = colour;
    item->levelID = 4;
    item->levelItem = level;
    item->levelAwaken = awaken;
    item->isUse = -1;
    item->nameImage = "WandererHat";
    // Both artifact lists get six slots, because an affix's id and its value are matched by index.
    item->idArtifact.Edit().assign(6, 0);
    item->attributeArtifact.Edit().assign(6, 0);
    return item;
}

// Gives each test a canvas, a recording owner, English texts and an empty item catalogue. Cells
// come from real templates through Make, popups through OpenFeed, and the static helpers read back
// what is on screen or press a button.
class WorkshopCellsTest : public testing::Test {
protected:
    void SetUp() override {
        auto& texts = services::Platform::Get().localization();
        // The texts are needed by the craft cell, whose caption is compared with its English
        // wording.
        ASSERT_TRUE(texts.LoadText("English", *world.resources().ReadText("localization/English.json")).Ok());
        texts.SetLanguage("English");
        engine::GameObject* c = world.Create("Canvas");
        c->AddComponent<engine::RectTransform>();
        c->AddComponent<engine::Canvas>();
        canvas = c;
        owner = world.Create("Owner")->AddComponent<WorkshopCellProbe>();
        // Swapping with the empty member sets the loaded catalogue aside without copying it, and
        // the craft test can then add the one entry its lookup should find.
        catalogue_.swap(DataController::Get().Items);
        DataController::Get().ItemBags.clear();
        GameManager::Get().totalCoin = 100000;
    }
    // The second swap hands the catalogue back and leaves the test's own entries in the member,
    // which dies with the fixture.
    void TearDown() override { catalogue_.swap(DataController::Get().Items); }

    // The template must carry a WorkshopCell on its root object. The owner is set here, before any
    // tap, because taps and removals are reported to it.
    WorkshopCell* Make(const std::string& templ) {
        engine::GameObject* o = world.Spawn(templ);
        o->transform()->SetParent(canvas->transform(), false);
        auto* cell = o->GetComponent<WorkshopCell>();
        cell->cellOwner.Set(owner);
        return cell;
    }
    // A path that does not exist and an object switched off, itself or through a parent, both read
    // as "<hidden>", so a table row can expect absence in the same way as a text.
    static std::string Shown(WorkshopCell* cell, const char* path) {
        engine::Transform* t = cell->transform()->Find(path);
        if (!t || !t->gameObject()->activeInHierarchy()) return "<hidden>";
        return t->gameObject()->GetComponent<engine::Text>()->DisplayedText();
    }
    // Unlike Shown this has no fallback: the path must exist and hold an Image.
    static std::string Sprite(WorkshopCell* cell, const char* path) {
        return cell->transform()->Find(path)->gameObject()->GetComponent<engine::Image>()->sprite();
    }
    // A feeding popup on target, with food the one other item of the bag.
    template <class Popup>
    Popup* OpenFeed(const char* templ, const std::shared_ptr<ItemController>& target,
                    const std::shared_ptr<ItemController>& food) {
        // The bag is replaced as a whole. As the target is no candidate for itself, food is the
        // only cell the popup can offer.
        DataController::Get().ItemBags = {target, food};
        engine::GameObject* o = world.Spawn(templ);
        o->transform()->SetParent(canvas->transform(), false);
        auto* popup = o->GetComponent<Popup>();
        // A template without the asked popup gives null, which the calling test asserts on.
        if (!popup) return nullptr;
        // The target is handed over first, then the popup runs for 0.6 seconds before a test looks
        // for its cells.
        popup->InitAwakenItem(target);
        world.Seconds(0.6f);
        return popup;
    }
    // The first cell under an object.
    static WorkshopCell* CellUnder(engine::GameObject* parent) {
        // A null parent skips the loop and gives null, the same answer as a parent without cells.
        for (int i = 0; parent && i < parent->transform()->childCount(); ++i) {
            engine::GameObject* o = parent->transform()->GetChild(i)->gameObject();
            // An object marked for destruction can still be a child for a while. Without this
            // check a list that has just been rebuilt could answer with its old cell.
            if (o->IsDestroyRequested()) continue;
            if (auto* cell = o->GetComponent<WorkshopCell>()) return cell;
        }
        return nullptr;
    }
    static void Tap(engine::Component* c) {
        // A failed assertion here leaves only Tap, not the test that called it; the test is marked
        // as failed and goes on.
        ASSERT_NE(c, nullptr);
        auto* b = c->gameObject()->GetComponent<engine::Button>();
        ASSERT_NE(b, nullptr);
        // The click is invoked directly, so neither the layout nor what lies in front of the
        // button plays a part.
        b->onClick.Invoke();
    }

    TestWorld world;
    engine::GameObject* canvas = nullptr;
    WorkshopCellProbe* owner = nullptr;

private:
    RecordList<ItemController> catalogue_;
};

TEST_F(WorkshopCellsTest, EachKindShowsItsLevelsAndLookAsItsScreenNeeds) {
    struct Case {
        const char* templ;
        int type, colour, level, awaken;
        const char* levelText;
        const char* awakenText;
        const char* bg;
    } cases[] = {
        // The awakening's and the upgrade tab's cells: no level and no awaken level at 0.
        {"ui/workshop/ItemAwaken", 3, 0, 0, 0, "<hidden>", "<hidden>", "Ui/ItemBg1"},
        {"ui/workshop/ItemAwaken", 3, 1, 3, 2, "+3", "\u26052", "Ui/ItemBg2"},
        {"ui/workshop/ItemToAwaken", 6, 2, 0, 5, "<hidden>", "\u26055", "Ui/ItemBg3"},
        {"ui/workshop/ItemEnhance", 0, 2, 0, 0, "<hidden>", "<hidden>", "Ui/ItemBg3"},
        {"ui/workshop/ItemEnhance", 4, 0, 12, 30, "+12", "\u260530", "Ui/ItemBg1"},
        // Red items keep the awaken text as the template has it (hidden).
        {"ui/workshop/ItemEnhance", 1, 3, 2, 4, "+2", "<hidden>", "Ui/ItemBg4"},
        // The artifact upgrade's cells: the level from 0 on, the picture on the template's artifact look.
        {"ui/workshop/ItemUpgradeArtifact", 2, 4, 0, 0, "+0", "<hidden>", "Ui/ItemBg5"},
        {"ui/workshop/ItemToUpgradeArtifact", 2, 4, 7, 3, "+7", "<hidden>", "Ui/ItemBg5"},
        // ... whatever colour the item holds.
        {"ui/workshop/ItemUpgradeArtifact", 2, 0, 1, 0, "+1", "<hidden>", "Ui/ItemBg5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.templ) + " level " + std::to_string(c.level));
        // Each row works on a fresh cell, destroyed at its end, so nothing drawn for one row can
        // pass for the next.
        WorkshopCell* cell = Make(c.templ);
        ASSERT_NE(cell, nullptr);
        cell->SetInfo(CellItem(7, c.type, c.colour, c.level, c.awaken));
        world.Frame();
        EXPECT_EQ(Shown(cell, "Level"), c.levelText);
        EXPECT_EQ(Shown(cell, "Awaken"), c.awakenText);
        EXPECT_EQ(Sprite(cell, "Bg"), c.bg);
        EXPECT_EQ(Sprite(cell, "Icon"), "ImageItem/WandererHat");
        // The values an owner sorts its list by.
        EXPECT_EQ(cell->ItemID, 7);
        EXPECT_EQ(cell->colorItem, c.colour);
        EXPECT_EQ(cell->typeOfItem, c.type);
        EXPECT_EQ(cell->levelID, 4);
        // After an upgrade only the level text is written again.
        cell->item()->levelItem = c.level + 1;
        // The awaken level is raised as well, to show that SetInfoAgain leaves that text alone:
        // the second row still reads 2 after the item has gone to 3.
        cell->item()->levelAwaken = c.awaken + 1;
        cell->SetInfoAgain();
        // A level hidden at 0 must appear here, so the first row goes from "<hidden>" to "+1".
        EXPECT_EQ(Shown(cell, "Level"), "+" + std::to_string(c.level + 1));
        EXPECT_EQ(Shown(cell, "Awaken"), c.awakenText);
        engine::Destroy(cell->gameObject());
    }
}

TEST_F(WorkshopCellsTest, TheCraftCellLooksItsCatalogueEntryUpAndShowsNoLevel) {
    auto entry = CellItem(0, 3, 1, 4, 0);
    // CellItem sets levelID to 4, so the entry is moved to set 2, the one the cell asks for below.
    entry->levelID = 2;
    DataController::Get().Items.push_back(entry);
    WorkshopCell* cell = Make("ui/workshop/ItemCraft");
    // These four fields are the lookup key and must be set before SetInfo() without arguments,
    // which searches the catalogue with them and returns whether it found an entry.
    cell->typeItem = 3;
    cell->levelID = 2;
    cell->idColor = 1;
    cell->heroID = 0;
    ASSERT_TRUE(cell->SetInfo());
    world.Frame();
    // The cell refers to the catalogue's own record, not to a copy.
    EXPECT_EQ(cell->item(), entry);
    EXPECT_EQ(Shown(cell, "Level"), "<hidden>") << "a catalogue entry's level means nothing to a craft";
    EXPECT_EQ(Shown(cell, "Awaken"), "<hidden>");
    EXPECT_EQ(Sprite(cell, "Bg"), "Ui/ItemBg2");
    EXPECT_EQ(Sprite(cell, "Icon"), "ImageItem/WandererHat");
    EXPECT_EQ(Shown(cell, "Caption"), "Hunter Set") << "the cells of a tab are told apart by name";
    cell->OnclickMySelf();
    // The tap reports id 0 because the entry was made with that id.
    EXPECT_EQ(owner->calls, std::vector<std::string>{"tap 0"});

    // An entry the catalogue lacks shows nothing and answers no tap.
    owner->calls.clear();
    // The catalogue's only entry has colour 1, so this lookup fails. The same cell is used again
    // on purpose: it has to drop the item it held, otherwise the tap below would still report it.
    cell->idColor = 2;
    EXPECT_FALSE(cell->SetInfo());
    EXPECT_EQ(cell->item(), nullptr);
    cell->OnclickMySelf();
    EXPECT_TRUE(owner->calls.empty());
}

TEST_F(WorkshopCellsTest, ATapAsksTheOwnerAndOnlyFedCellsHaveARemoveButton) {
    struct Case {
        const char* templ;
        bool remove;
    } cases[] = {
        {"ui/workshop/ItemAwaken", false},          {"ui/workshop/ItemToAwaken", true},
        {"ui/workshop/ItemEnhance", false},         {"ui/workshop/ItemCraft", false},
        {"ui/workshop/ItemUpgradeArtifact", false}, {"ui/workshop/ItemToUpgradeArtifact", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templ);
        // The owner is shared by the rows, so its log is emptied before each one.
        owner->calls.clear();
        WorkshopCell* cell = Make(c.templ);
        cell->SetInfo(CellItem(9, 2, 4, 1, 0));
        Tap(cell);
        // The assertion also guards the tap below, which needs the button to exist when the row
        // expects one.
        ASSERT_EQ(cell->btnRemove.Get() != nullptr, c.remove);
        if (c.remove) Tap(cell->btnRemove.Get());
        // A single "tap 9" is expected even after the remove button was pressed, so pressing it
        // must not count as a tap on the cell around it.
        std::vector<std::string> expected = {"tap 9"};
        if (c.remove) expected.push_back("remove 9");
        EXPECT_EQ(owner->calls, expected);
        engine::Destroy(cell->gameObject());
    }
}

// The item awakening: a fed cell's tap shows the item without its feed button and feeding it again
// changes nothing; its remove button puts it back among the candidates with the pending totals lowered.
TEST_F(WorkshopCellsTest, AFedCellShowsItsItemAndItsRemoveButtonTakesItBack) {
    auto target = CellItem(1, 3, 0, 0, 0);
    // The food is at awaken level 3, which gives it feeding value beyond what a table row may add.
    auto food = CellItem(2, 4, 0, 0, 3);
    auto* popup = OpenFeed<SystemAwakenItem>("ui/workshop/SystemAwakenItem", target, food);
    ASSERT_NE(popup, nullptr);
    WorkshopCell* candidate = CellUnder(popup->content.Get());
    ASSERT_NE(candidate, nullptr);
    EXPECT_EQ(candidate->kind, WorkshopCell::Kind::ItemAwaken);
    // Feeding takes two steps: the tap picks the item and OnclickUseToAwaken feeds the picked one.
    Tap(candidate);
    popup->OnclickUseToAwaken();
    world.Frame();
    ASSERT_EQ(popup->fed().size(), 1u);
    // The total is kept to show later that a repeated feed adds nothing. Only a lower bound is
    // checked, since the item's row in the data can add to the 79.
    const int fedExp = popup->expAwaken;
    EXPECT_GE(fedExp, 79) << "a fed item at awaken level 3 gives at least 79";
    // The only candidate has moved to the fed slots, so the list is empty.
    EXPECT_EQ(CellUnder(popup->content.Get()), nullptr);

    WorkshopCell* fedCell = CellUnder(popup->cotentItemAwaken[0].Get());
    ASSERT_NE(fedCell, nullptr);
    EXPECT_NE(fedCell->btnRemove.Get(), nullptr);
    Tap(fedCell);
    world.Frame();
    EXPECT_FALSE(popup->btnFeed->gameObject()->activeSelf()) << "a fed item offers no feed";
    // The handler is called directly although its button is hidden, so the refusal must come from
    // the handler itself.
    popup->OnclickUseToAwaken();
    EXPECT_EQ(popup->fed().size(), 1u) << "the same item is never fed twice";
    EXPECT_EQ(popup->expAwaken, fedExp);

    Tap(fedCell->btnRemove.Get());
    world.Frame();
    EXPECT_TRUE(popup->fed().empty());
    // With the one fed item gone, the pending experience is back to 0.
    EXPECT_EQ(popup->expAwaken, 0);
    EXPECT_EQ(CellUnder(popup->cotentItemAwaken[0].Get()), nullptr);
    ASSERT_NE(CellUnder(popup->content.Get()), nullptr);
    // The candidate is the same record as before, not a new item made from it.
    EXPECT_EQ(CellUnder(popup->content.Get())->item(), food);
}

// The artifact upgrade: the candidate and fed cells show the level from 0; the fed artifact's remove
// button puts it back.
TEST_F(WorkshopCellsTest, TheArtifactUpgradesFedArtifactIsTakenBackByItsRemoveButton) {
    // Target and food are both artifacts at level 0; the upgrade only accepts food of the target's
    // own level.
    auto target = CellItem(1, 2, 4, 0, 0);
    auto food = CellItem(2, 2, 4, 0, 0);
    auto* popup = OpenFeed<SystemUpgradeArtifact>("ui/workshop/SystemUpgradeArtifact", target, food);
    ASSERT_NE(popup, nullptr);
    WorkshopCell* candidate = CellUnder(popup->content.Get());
    ASSERT_NE(candidate, nullptr);
    EXPECT_EQ(candidate->kind, WorkshopCell::Kind::ItemUpgradeArtifact);
    EXPECT_EQ(Shown(candidate, "Level"), "+0");
    // The same two steps as in the awakening: pick by tap, then feed.
    Tap(candidate);
    popup->OnclickUseToAwaken();
    world.Frame();
    ASSERT_EQ(popup->fed().size(), 1u);
    WorkshopCell* fedCell = CellUnder(popup->cotentItemToUpgrade[0].Get());
    ASSERT_NE(fedCell, nullptr);
    EXPECT_EQ(Shown(fedCell, "Level"), "+0");
    Tap(fedCell);
    world.Frame();
    EXPECT_FALSE(popup->btnFeed->gameObject()->activeSelf());
    // The button belongs to the fed cell, so the pointer to that cell must not be used after the
    // next frame.
    Tap(fedCell->btnRemove.Get());
    world.Frame();
    EXPECT_TRUE(popup->fed().empty());
    ASSERT_NE(CellUnder(popup->content.Get()), nullptr);
    EXPECT_EQ(CellUnder(popup->content.Get())->item(), food);
}

}  // namespace
