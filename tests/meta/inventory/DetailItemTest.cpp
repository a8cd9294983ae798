// The item detail panel on its real template, with the upgrade overlay: what it shows of each kind of
// item, its prices, chances and buttons, and whole upgrade tries run through its buttons and frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/ArtifactAffixes.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/DetailItemController.h"
#include "meta/inventory/IDetailItemOwner.h"
#include "meta/inventory/ItemTexts.h"
#include "meta/inventory/PricedEntry.h"
#include "meta/inventory/UpgradeItemController.h"
#include "services/Platform.h"
#include "support/TestWorld.h"

namespace {

// Records what the panel asks of its screen.
class ScreenProbe : public engine::Behaviour, public IDetailItemOwner {
public:
    // The panel asks for this through SelectedHero; the tests leave it at 0, so levelHero[0] and
    // items worn by hero 0 are what count.
    int hero = 0;
    bool quickSell = false;
    // Kept in call order as a word and a number, so a test can compare the whole list and also
    // notice calls that should not have come.
    std::vector<std::string> calls;

    int SelectedHero() const override { return hero; }
    bool IsQuickSell() const override { return quickSell; }
    void ShowNoti(int type) override { calls.push_back("notice " + std::to_string(type)); }
    void OnclickEquip(int id) override { calls.push_back("equip " + std::to_string(id)); }
    void OnclickUnequip(int id) override { calls.push_back("unequip " + std::to_string(id)); }
    void OnclickSell(int id) override { calls.push_back("sell " + std::to_string(id)); }
    void OnclickAwaken(int id) override { calls.push_back("awaken " + std::to_string(id)); }
    void OnclickUpgradeArtifact(int id) override { calls.push_back("artifact " + std::to_string(id)); }
    void OnclickRefreshAffix(int id) override { calls.push_back("reroll " + std::to_string(id)); }
    // Reports only a successful try; a failed or refused one reaches the probe as a notice through
    // ShowNoti.
    void AfterUpgradeSuccess(const std::shared_ptr<ItemController>& item) override {
        calls.push_back("upgraded " + std::to_string(item->ItemID));
    }
};

// A priced catalogue entry in the catalogue, requiring hero level 5.
std::shared_ptr<ItemController> Entry(int type, int levelID, int colour, int heroID = 0) {
    auto e = PricedEntry(type, levelID, colour, heroID);
    e->requied = 5;
    e->nameImage = "WpDragonWing";
    // The entry stays in the catalogue with its base stats, apart from the bag item that Bag
    // copies from it.
    DataController::Get().Items.push_back(e);
    return e;
}

std::shared_ptr<ItemController> Bag(const std::shared_ptr<ItemController>& entry, int id, int level,
                                    int wornBy = -1) {
    // A copy, not a shared record: a test can change the item's level or ATK while the entry keeps
    // the base values the panel compares with.
    auto item = std::make_shared<ItemController>(*entry);
    item->ItemID = id;
    item->levelItem = level;
    item->isUse = wornBy;
    DataController::Get().ItemBags.push_back(item);
    return item;
}

class DetailItemTest : public testing::Test {
protected:
    // Loads the texts, fills the profile and builds the canvas before the panel is spawned, then
    // gives the panel its owner and runs one frame. Tests add their items afterwards and open the
    // panel themselves.
    void SetUp() override {
        auto& texts = services::Platform::Get().localization();
        ASSERT_TRUE(texts.LoadText("English", *world.resources().ReadText("localization/English.json")).Ok());
        texts.SetLanguage("English");
        GameManager& gm = GameManager::Get();
        // One entry for each of the 18 heroes. The support talents below start at 0, so prices are
        // undiscounted until a test raises one, and 50 of each material is more than these tests'
        // items need.
        gm.levelHero.assign(18, 1);
        gm.levelTalentSupportFake.assign(13, 0);
        gm.MaterialUpgrade.assign(6, 50);
        gm.totalCoin = 100000;
        gm.totalGem = 1000;
        engine::GameObject* c = world.Create("Canvas");
        c->AddComponent<engine::RectTransform>();
        c->AddComponent<engine::Canvas>();
        screen = world.Create("Screen")->AddComponent<ScreenProbe>();
        engine::GameObject* o = world.Spawn(DetailItemController::kTemplate);
        o->transform()->SetParent(c->transform(), false);
        panel = o->GetComponent<DetailItemController>();
        // The probe is both a Behaviour and an IDetailItemOwner, so the same object serves for
        // both arguments.
        panel->SetOwner(screen, screen);
        world.Frame();
    }
    void Show(int id, int click = DetailItemController::kBagItem) {
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // and its later checks may fail as a result.
        ASSERT_TRUE(panel->Open(id, click));
        world.Seconds(0.2f);  // the board unfolds
    }
    // Answers with a marker in angle brackets when the path finds nothing, when the object or one
    // of its parents is inactive, or when it carries no text. A failed comparison therefore shows
    // which of these it was.
    std::string Shown(const std::string& path) {
        engine::Transform* t = panel->transform()->Find(path);
        if (!t) return "<missing " + path + ">";
        if (!t->gameObject()->activeInHierarchy()) return "<hidden>";
        auto* text = t->gameObject()->GetComponent<engine::Text>();
        return text ? text->ShownText() : std::string("<no text>");
    }
    // False covers both an inactive object and a path that finds nothing; Shown tells the two
    // apart.
    bool Active(const std::string& path) {
        engine::Transform* t = panel->transform()->Find(path);
        return t && t->gameObject()->activeInHierarchy();
    }
    // Runs the button's handlers directly rather than through Press, but first insists that the
    // button is there and active, as a player could not tap a hidden one.
    void Click(const std::string& path) {
        engine::Transform* t = panel->transform()->Find(path);
        ASSERT_TRUE(t && t->gameObject()->activeInHierarchy()) << path;
        auto* b = t->gameObject()->GetComponent<engine::Button>();
        ASSERT_NE(b, nullptr) << path;
        b->onClick.Invoke();
    }

    // Declared first and so destroyed last: the two references below go before the world that
    // holds their objects.
    TestWorld world;
    engine::Ref<ScreenProbe> screen;
    engine::Ref<DetailItemController> panel;
};

TEST_F(DetailItemTest, MainStatsShowTheUpgradeGainFromLevelOne) {
    // The stats are set on the entry before Bag copies it, so item and entry start out equal.
    auto entry = Entry(0, 2, 1, /*variant*/ 0);
    entry->ATK = 120.7f;
    entry->Crit = 4;
    auto item = Bag(entry, 11, 0);
    item->ATK = 120.7f;
    Show(11);
    EXPECT_EQ(Shown("Board/All/Name"), "Dragon Scale");
    // The main value is cut to a whole number, not rounded: 120.7 reads 120. At level 0 there is
    // no gain to show and the level badge is hidden.
    EXPECT_EQ(Shown("Board/All/Normal/Main1/Text"), "+ 120 Damage");
    EXPECT_EQ(Shown("Board/All/Normal/Main2/Text"), "+ 4 Crit rate");
    EXPECT_EQ(Shown("Board/All/Head/Level"), "<hidden>");
    EXPECT_FALSE(Active("Board/All/Set"));  // a weapon has no set block

    item->levelItem = 1;
    // The gain is the item's value less the entry's: 157.2 - 120.7 = 36.5. It keeps one decimal,
    // while the base in front still reads 120.
    item->ATK = 157.2f;
    Show(11);
    EXPECT_EQ(Shown("Board/All/Name"), "Dragon Scale +1");
    EXPECT_EQ(Shown("Board/All/Normal/Main1/Text"), "+ 120 Damage(<color=#38C017>+36.5</color>)");
    EXPECT_EQ(Shown("Board/All/Head/Level"), "+1");
}

TEST_F(DetailItemTest, RequiredLevelTurnsRedAboveTheSelectedHerosLevel) {
    Bag(Entry(3, 0, 0), 1, 0);  // requires level 5
    auto& levels = GameManager::Get().levelHero;
    struct Case {
        int heroLevel;
        bool red;
    } cases[] = {{4, true}, {5, false}};
    // Level 4 is one short of the required 5 and turns the line red; level 5 meets it exactly and
    // does not. The wording is the same in both cases, only the colour differs.
    for (const Case& c : cases) {
        levels[0] = c.heroLevel;
        Show(1);
        EXPECT_EQ(Shown("Board/All/Required"), "Required: Lv. 5");
        auto* text =
            panel->transform()->Find("Board/All/Required")->gameObject()->GetComponent<engine::Text>();
        // The green channel is enough to tell the colours apart: it is 0 in pure red and 1 in the
        // normal colour.
        EXPECT_EQ(text->color().g, c.red ? 0.0f : 1.0f) << c.heroLevel;
    }
}

TEST_F(DetailItemTest, RedItemsShowOnlyTheirBonusAndDrawback) {
    // Colour 3 makes it a red item. It is given level 3 so that the missing "+3" behind the name
    // proves something.
    auto item = Bag(Entry(1, 4, 3), 2, 3);
    Show(2);
    EXPECT_EQ(Shown("Board/All/Name"), "Crimson Stride");  // no level behind a red item's name
    EXPECT_EQ(Shown("Board/All/Red/Text"), "+20% speed\n<color=red>-10% armor</color>");
    // Each of these blocks belongs to other kinds of item, and a red item offers neither upgrade
    // nor awakening.
    for (const char* hidden : {"Board/All/Normal", "Board/All/Set", "Board/All/Awaken", "Board/All/Artifact",
                               "Board/All/Buttons/BtnUpgrade", "Board/All/Buttons/BtnAwaken"})
        EXPECT_FALSE(Active(hidden)) << hidden;
    EXPECT_EQ(Shown("Board/All/Sell/Price"), "+10000");
}

TEST_F(DetailItemTest, ArtifactsRevealAffixesByLevelAndNeverRewriteThem) {
    auto entry = Entry(2, 0, 4, /*hero*/ 1);
    auto item = Bag(entry, 3, 4);
    // Ids and values run in parallel, one pair per affix slot; the sixth slot is empty with id 0.
    item->idArtifact = {1, 3, 6, 8, 17, 0};
    item->attributeArtifact = {500, 3, 1400, 200, 12, 0};
    Show(3);
    // The number in brackets is the level at which a slot opens: 1, 3, 5 and 9 for the slots
    // checked here. At level 4 the first two show their values, while the third and fifth stay a
    // question mark although their values are already stored.
    EXPECT_EQ(Shown("Board/All/Artifact/Affix1"), "+ 500 Damage <color=#38C017>[1/10]</color>");
    EXPECT_EQ(Shown("Board/All/Artifact/Affix2"), "+ 3% Attack speed <color=#38C017>[3/10]</color>");
    EXPECT_EQ(Shown("Board/All/Artifact/Affix3"), "+ ? <color=#38C017>[5/10]</color>");
    EXPECT_EQ(Shown("Board/All/Artifact/Affix5"), "+ ? <color=#38C017>[9/10]</color>");
    EXPECT_EQ(Shown("Board/All/Des"), "Strengthens the signature skill of Millia by 20.");
    EXPECT_TRUE(Active("Board/All/Buttons/BtnUpgradeArtifact"));
    EXPECT_FALSE(Active("Board/All/Buttons/BtnUpgrade"));
    EXPECT_EQ(item->attributeArtifact[0], 500);  // showing it changed nothing

    // The load's repair clamps what no roll can reach, once.
    EXPECT_EQ(ArtifactAffixes::Repair(DataController::Get().ItemBags), 2);
    // 500 is cut to 450 and 1400 to 1300, the two corrections counted above; the other values were
    // within reach and stay. A second repair finds nothing to do.
    EXPECT_EQ(item->attributeArtifact, (std::vector<int>{450, 3, 1300, 200, 12, 0}));
    EXPECT_EQ(ArtifactAffixes::Repair(*item), 0);
}

TEST_F(DetailItemTest, SetStepsLightWithThePiecesTheHeroWears) {
    auto helmet = Entry(3, 1, 1);
    auto shown = Bag(helmet, 20, 0);
    // Adds a piece worn by hero 0 with the same levelID 1 as the helmet but colour 0, so the set
    // has to count pieces across colours.
    auto alsoWorn = [&](int type, int id) { Bag(Entry(type, 1, 0), id, 0, /*hero*/ 0); };
    struct Case {
        int worn;
        std::vector<bool> lit;
    } cases[] = {{1, {false, false, false}}, {2, {true, false, false}}, {5, {true, true, false}}};
    // The id and the number of worn pieces carry over from case to case; the loop adds only what
    // is missing, 1, 1 and 3 pieces, with the types running from 4 to 8.
    int next = 30;
    int worn = 0;
    for (const Case& c : cases) {
        while (worn < c.worn) alsoWorn(4 + worn % 5, next++), ++worn;
        Show(20);
        // The helmet on show lies in the bag and is not counted: five worn pieces give 5, not 6,
        // so the six-piece step stays dim.
        EXPECT_EQ(panel->countSet, c.worn);
        for (int i = 0; i < 3; ++i) {
            auto* t = panel->transform()->Find("Board/All/Set/Step" + std::to_string(i + 1) + "/Text");
            const float alpha = t->gameObject()->GetComponent<engine::Text>()->color().a;
            // A step not reached is dimmed to an alpha of 0.4 rather than hidden.
            EXPECT_FLOAT_EQ(alpha, c.lit[static_cast<size_t>(i)] ? 1.0f : 0.4f) << c.worn << " step " << i;
        }
    }
    EXPECT_EQ(Shown("Board/All/Set/Step1/Text"), "+ 3% Armor  <color=#38C017>[2/6]</color>");
    EXPECT_EQ(Shown("Board/All/Set/Step3/Text"), "+ 3% Magic resist  <color=#38C017>[6/6]</color>");
    (void)shown;
}

TEST_F(DetailItemTest, PricesChancesAndMaterialFollowTheItem) {
    auto& gm = GameManager::Get();
    auto ring = Bag(Entry(4, 2, 2), 4, 12);  // colour 2 at level 12: base chance 5, 8 of material 5
    // Failed tries add to the chance: 5 + 4.5 = 9.5 % for coins, and the gem try has 15 more, 24.5
    // %.
    ring->numberFailed = 4.5f;
    gm.MaterialUpgrade[5] = 7;
    Show(4);
    Click("Board/All/Buttons/BtnUpgrade");
    // The price follows the level being tried for: level 13 costs 13 times 100 coins or 13 times
    // 10 gems. The dot separates the thousands.
    EXPECT_EQ(Shown("Upgrade/Window/Coin/Price"), "1.300");
    EXPECT_EQ(Shown("Upgrade/Window/Gem/Price"), "130");
    EXPECT_EQ(Shown("Upgrade/Window/Coin/Rate"), "Chance: 9.5%");
    EXPECT_EQ(Shown("Upgrade/Window/Gem/Rate"), "Chance: 24.5%");
    EXPECT_EQ(Shown("Upgrade/Window/Material/Text"), "<color=red>7</color>/8");
    gm.MaterialUpgrade[5] = 8;
    // Redraws prices, chances and material from the current profile without reopening the panel; a
    // test that changes the profile or the item by hand has to call it.
    panel->SetPriceUpgradeAndSell();
    EXPECT_EQ(Shown("Upgrade/Window/Material/Text"), "<color=white>8</color>/8");
    EXPECT_EQ(Shown("Board/All/Sell/Price"), "+402");

    // Support talent 8 at level 3 takes 20 % off both prices, and those are what the try charges.
    gm.levelTalentSupportFake[8] = 3;
    Bag(Entry(7, 0, 0), 5, 9);
    Show(5);
    EXPECT_EQ(panel->priceUpgradeCoin, 800);
    EXPECT_EQ(panel->priceUpgradeGem, 80);
    EXPECT_FALSE(Active("Upgrade/Window/Material"));  // colour 0 needs no material

    // At the cap: Max, no rates, no material, and the button only tells so.
    Bag(Entry(7, 0, 0), 6, 10);
    Show(6);
    EXPECT_EQ(Shown("Board/All/Sell/Price"), "+31");
    Click("Board/All/Buttons/BtnUpgrade");
    EXPECT_FALSE(Active("Upgrade"));
    EXPECT_EQ(screen->calls.back(), "notice 5");
    // The overlay is closed, so Shown would only say "<hidden>"; the text's key is read from the
    // component instead.
    EXPECT_EQ(panel->transform()
                  ->Find("Upgrade/Window/Coin/Price")
                  ->gameObject()
                  ->GetComponent<engine::Text>()
                  ->key(),
              "UIText/txt_AUI_Max");
}

TEST_F(DetailItemTest, ButtonsFitHowTheItemWasPicked) {
    // The item is worn throughout, yet the bag buttons show for kBagItem: the way it was picked
    // chooses the group, not the item's own state.
    Bag(Entry(3, 0, 0), 7, 0, /*worn by*/ 0);
    struct Case {
        int click;
        bool bar, bagGroup, wornGroup;
    } cases[] = {{DetailItemController::kBagItem, true, true, false},
                 {DetailItemController::kWornItem, true, false, true},
                 {DetailItemController::kQuickSell, false, false, false}};
    for (const Case& c : cases) {
        Show(7, c.click);
        EXPECT_EQ(Active("Board/All/Buttons"), c.bar) << c.click;
        EXPECT_EQ(Active("Board/All/Buttons/NotEquip"), c.bagGroup) << c.click;
        EXPECT_EQ(Active("Board/All/Buttons/Equip"), c.wornGroup) << c.click;
    }
    Show(7, DetailItemController::kWornItem);
    Click("Board/All/Buttons/Equip/BtnUnequip");
    // The probe only records the unequip and changes nothing, so the same item can be opened again
    // as a bag item.
    Show(7, DetailItemController::kBagItem);
    Click("Board/All/Buttons/NotEquip/BtnSell");
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"unequip 7", "sell 7"}));
    // An id that is not in the bag makes Open return false.
    EXPECT_FALSE(panel->Open(999, DetailItemController::kBagItem));

    // Closing folds the panel away; an item picked during the fold unfolds it again.
    panel->OnclickClose();
    world.Seconds(0.3f);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    Show(7);
    panel->OnclickClose();
    // Opened again at once, with no time for the fold to end. The wait that follows is as long as
    // the one that hid the panel above, so a fold still running would show up as an inactive
    // panel.
    ASSERT_TRUE(panel->Open(7, DetailItemController::kBagItem));
    world.Seconds(0.3f);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(Shown("Board/All/Name"), "Wanderer Set");
}

TEST_F(DetailItemTest, ATryRunsOnceAtATimeAndPaysAfterItsEffects) {
    auto& gm = GameManager::Get();
    auto item = Bag(Entry(7, 0, 0), 8, 0);  // colour 0, level 0: chance 100, 100 coins, no material
    Show(8);
    Click("Board/All/Buttons/BtnUpgrade");
    auto* overlay = panel->transform()->Find("Upgrade")->gameObject()->GetComponent<UpgradeItemController>();
    Click("Upgrade/Window/Coin/BtnCoin");
    // The try is in progress from the tap on, and busy stays true until its effects end.
    // Everything down to the wait happens inside that span.
    EXPECT_TRUE(overlay->busy());
    Click("Upgrade/Window/Coin/BtnCoin");  // a second tap during the effects is ignored
    panel->OnclickClose();                 // the panel stays for the result
    Bag(Entry(8, 0, 0), 80, 0);
    EXPECT_FALSE(panel->Open(80, DetailItemController::kBagItem));  // and shows no other item meanwhile
    EXPECT_EQ(gm.totalCoin, 100000);                                // nothing is paid before the effects end
    world.Seconds(1.5f);
    EXPECT_FALSE(overlay->busy());
    EXPECT_EQ(item->levelItem, 1);
    EXPECT_EQ(gm.totalCoin, 99900);
    // Exactly one call: the ignored second tap caused neither a second try nor a notice.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"upgraded 8"}));
    // The close request was dropped, not postponed: the panel is still open and redrawn with the
    // new level and its lower chance.
    EXPECT_EQ(Shown("Board/All/Name"), "Wanderer Set +1");
    EXPECT_EQ(Shown("Upgrade/Window/Coin/Rate"), "Chance: 80%");

    // A failed gem try: paid, notice 17, and the shown chance rises by 1.5 for the next try.
    item->levelItem = 9;  // base chance 20, gem chance 35
    // The level was changed by hand, so the overlay has to be refreshed before the next try; the
    // same goes for numberFailed below.
    panel->SetPriceUpgradeAndSell();
    // It is added to the chance: 35 - 100 is below zero, which makes the failure certain without
    // fixing the random numbers.
    item->numberFailed = -100;  // no roll can win
    panel->SetPriceUpgradeAndSell();
    Click("Upgrade/Window/Gem/BtnGem");
    world.Seconds(1.5f);
    EXPECT_EQ(screen->calls.back(), "notice 17");
    EXPECT_EQ(item->levelItem, 9);
    EXPECT_EQ(gm.totalGem, 1000 - 100);
    // The failure adds 1.5: -100 becomes -98.5. The level stays at 9, but the 100 gems are gone.
    EXPECT_FLOAT_EQ(item->numberFailed, -98.5f);
}

TEST_F(DetailItemTest, ARefusedTryShowsItsNoticeAndChangesNothing) {
    auto& gm = GameManager::Get();
    Bag(Entry(0, 0, 1), 9, 4);  // needs 6 of material 0
    // One short of the 6 needed, while coins are plentiful, so only the material can be the reason
    // for the refusal.
    gm.MaterialUpgrade[0] = 5;
    Show(9);
    Click("Board/All/Buttons/BtnUpgrade");
    Click("Upgrade/Window/Coin/BtnCoin");
    auto* overlay = panel->transform()->Find("Upgrade")->gameObject()->GetComponent<UpgradeItemController>();
    // Checked without running a frame: the refusal comes at the tap itself, before any effects
    // start, and neither material nor coins are touched.
    EXPECT_FALSE(overlay->busy());
    EXPECT_EQ(screen->calls.back(), "notice 16");
    EXPECT_EQ(gm.MaterialUpgrade[0], 5);
    EXPECT_EQ(gm.totalCoin, 100000);
}

TEST_F(DetailItemTest, BonusTextsOfSubStatsSpecialsAndAwakening) {
    // The percentage is stored without a sign and the id decides which one is shown: 11 and 13
    // read as a minus. An id without a text, 16 here, gives an empty string.
    struct Special {
        int id, percent;
        const char* text;
    } specials[] = {{10, 12, "+12% Gold"},
                    {11, 5, "-5% Skill cooldown"},
                    {13, 8, "-8% Effect resist"},
                    {15, 3, "+3% Attack speed"},
                    {16, 3, ""}};
    for (const Special& c : specials) EXPECT_EQ(ItemTexts::SpecialText(c.id, c.percent), c.text) << c.id;

    // These functions need no panel and no bag, so a bare record is enough. The number picks the
    // stat: 2 is armour and 7 crit rate, which keeps its decimal, while 8 stands for no stat and
    // gives an empty text.
    ItemController item;
    item.subArmor = 14;
    item.subCrit = 2.5f;
    EXPECT_EQ(ItemTexts::SubStatText(2, item), "+ 14 Armor");
    EXPECT_EQ(ItemTexts::SubStatText(7, item), "+ 2.5 Crit rate");
    EXPECT_EQ(ItemTexts::SubStatText(8, item), "");

    // Below the cap the bar shows experience over need: 31 of 62 is half. At the cap, 20 for
    // colour 1 and 30 for colour 2, the bar is full and the progress text empty, although the
    // experience is 0.
    struct Awaken {
        int type, colour, level, exp;
        const char* text;
        float fill;
        const char* progress;
    } awakens[] = {{3, 0, 1, 31, "+ 1.2% Evasion", 0.5f, "31/62"},
                   {4, 1, 20, 0, "+ 15.2% Crit damage", 1, ""},  // colour 1 tops out at 20
                   {6, 2, 30, 0, "+ 36.4% Armor", 1, ""}};
    for (const Awaken& c : awakens) {
        item.type = c.type;
        item.colour = c.colour;
        item.levelAwaken = c.level;
        item.expAwaken = c.exp;
        EXPECT_EQ(ItemTexts::AwakenText(item), c.text);
        EXPECT_FLOAT_EQ(ItemTexts::AwakenFill(item), c.fill);
        EXPECT_EQ(ItemTexts::AwakenProgress(item), c.progress);
    }
}

}  // namespace
