// The hero screen and its skill panel on the real templates: what the player reads after each tap, the
// level-up chain as the bar plays it, refusals as toasts, and the dialogs' close by button and Escape.
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/ItemController.h"
#include "game/profile/MailBox.h"
#include "meta/HeroFixture.h"
#include "meta/inventory/ItemTexts.h"
#include "meta/ravude/SetDataRavude.h"
#include "meta/ravude/SetPowerHero.h"
#include "meta/ravudeui/InfoSkillHeroController.h"
#include "meta/ravudeui/SystemHeroController.h"
#include "services/Platform.h"
#include "ui/notices/NotificeController.h"

namespace {

// Drives the hero screen through its public handlers and reads back the texts, active objects and
// notices the player would see. A test prepares the profile and hero records, calls Open, which
// spawns the screen under an anchor and runs one frame, then taps and compares both the display
// and the stored state. The two can differ for a while: a level-up is credited at the tap, but its
// bar and level text follow as time passes. Notices are looked up under the same anchor that is
// given to the screen as its parent point.
class HeroScreenTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        GameManager::Get().expHero.assign(18, 0);
        GameManager::Get().levelMailHero.assign(18, 0);
        // Full at level 1, where the maximum is 10, so the energy label starts at 10/10.
        for (int id = 0; id < 4; ++id) Info(id).energy = 10;
        auto& texts = services::Platform::Get().localization();
        ASSERT_TRUE(texts.LoadText("English", *world.resources().ReadText("localization/English.json")).Ok());
        texts.SetLanguage("English");
    }

    SystemHeroController& Open(int hero = 0) {
        anchor = world.Create("PointMid");
        engine::GameObject* o = world.Spawn("selectmap/systemHero");
        o->transform()->SetParent(anchor->transform(), false);
        screen = o->GetComponent<SystemHeroController>();
        // The hero and the parent point are set before the first frame runs, so the screen is
        // never updated without them.
        screen->idHr = hero;
        screen->pointParent = anchor;
        world.Frame();
        return *screen;
    }
    std::string Shown(const std::string& path) { return ShownAt(screen, path); }
    // A bag item worn by hero 0, with no stats yet.
    static ItemController& EquipOnHero0(int itemId) {
        // The bag shares ownership of the item, so the returned reference stays valid after this
        // function ends and when the bag grows. isUse holds the wearing hero's id, here 0; an item
        // nobody wears has -1.
        auto item = std::make_shared<ItemController>();
        item->ItemID = itemId;
        item->isUse = 0;
        item->levelID = -1;
        DataController::Get().ItemBags.push_back(item);
        return *item;
    }
    bool Active(const std::string& path) {
        // A path that does not exist counts as inactive, and so does an object whose parent is
        // hidden.
        engine::Transform* t = screen->transform()->Find(path);
        return t && t->gameObject()->activeInHierarchy();
    }
    // The number of the toast notice shown under the anchor, 0 when none.
    int Notice() {
        NotificeController* n = NoticeUnder(anchor);
        return n && n->IsBanner() ? n->typeNotifice : 0;
    }
    void Escape() {
        engine::Input::Get().TapKey("escape");
        world.Frames(2);  // down, then up again
    }

    engine::GameObject* anchor = nullptr;
    SystemHeroController* screen = nullptr;
};

TEST_F(HeroScreenTest, ShowsTheSelectedHero) {
    GameManager::Get().levelHero[2] = 0;  // not owned
    GameManager::Get().expHero[0] = 30;
    // The two quality fields show in different places: quality 2 lights three stars, and
    // levelQuality 1 adds the +1 to the name.
    Info(0).quality = 2;
    Info(0).levelQuality = 1;
    Open(0);
    EXPECT_EQ(Shown("Content/Hero/Level"), "Lv. 1");
    EXPECT_EQ(Shown("Content/Hero/ExpBar/Label"), "30/70");
    EXPECT_EQ(Shown("Content/Hero/Energy/Value"), "10/10");
    EXPECT_EQ(Shown("Content/Hero/Name"), "Voruziri +1");
    EXPECT_TRUE(Active("Content/Hero/Stars/Star3"));
    EXPECT_FALSE(Active("Content/Hero/Stars/Star4"));

    // The expected figures are computed by the same summing code, so the test checks that the
    // screen shows them and stays valid when balance values change.
    SetDataRavude sums;
    ASSERT_TRUE(sums.SetDataInfo(0));
    EXPECT_EQ(Shown("Content/Right/Stats/Row1/Value"), std::to_string(sums.Sums().sumAtk));
    EXPECT_EQ(Shown("Content/Right/Power/Value"), std::to_string(SetPowerHero::PowerOf(sums.Sums())));

    // Owned heroes first, each list in id order; the selected hero's box cannot be tapped again.
    engine::Transform* grid = screen->transform()->Find("Content/HeroList/Grid");
    // With hero 2 not owned the order is 0, 1, 3, 2, which puts BoxHero3 at index 2 and BoxHero2
    // at index 3.
    ASSERT_EQ(grid->childCount(), 4);
    EXPECT_EQ(grid->GetChild(2)->gameObject()->name(), "BoxHero3");
    EXPECT_EQ(grid->GetChild(3)->gameObject()->name(), "BoxHero2");
    EXPECT_FALSE(grid->GetChild(0)->gameObject()->GetComponent<engine::Button>()->interactable());
    EXPECT_TRUE(grid->GetChild(1)->gameObject()->GetComponent<engine::Button>()->interactable());

    // A hero the player does not own reads "Locked", shows the energy it starts with and offers no
    // level-up; the next owned hero's button answers again.
    screen->OnclickHero(2);
    EXPECT_EQ(Shown("Content/Hero/Level"), "Locked");
    EXPECT_EQ(Shown("Content/Hero/ExpBar/Label"), "0/70");
    EXPECT_EQ(Shown("Content/Hero/Energy/Value"), "10/10");
    EXPECT_FALSE(screen->btnUpLevel->interactable());
    screen->OnclickHero(1);
    EXPECT_EQ(Shown("Content/Hero/Level"), "Lv. 1");
    EXPECT_TRUE(screen->btnUpLevel->interactable());
}

// The screen shows the figures outside battle: with support talent 12 at level 1 an item crit of 20 is
// 23 here (21 in battle), so the crit row reads 60 + 23.
TEST_F(HeroScreenTest, ShowsTheStatsOutsideBattle) {
    // Both the item and the talent must be in place before Open. The in-battle figure would make
    // the row 60 + 21 = 81, so 83 tells the two rules apart.
    EquipOnHero0(500).Crit = 20;
    GameManager::Get().levelTalentSupportFake[12] = 1;
    Open(0);
    EXPECT_EQ(Shown("Content/Right/Stats/Row4/Value"), "83");
}

// Unlike the stat detail's texts, the second value keeps its fraction (201.5). The seventh is
// shown times 1000, so 0.8 reads 800, and the last gets a percent sign.
TEST_F(HeroScreenTest, StatTextsKeepTheirFormats) {
    const auto texts =
        SystemHeroController::StatTexts(101, 201.5f, 1.456f, 15.5f, 30, 0.125f, 0.8f, 1, 12.125f);
    const std::vector<std::string> expected = {"101",  "201.5", "1.46", "15.5",   "30",
                                               "0.12", "800",   "1",    "12.12 %"};
    EXPECT_EQ(texts, expected);
}

// An item's attack speed reads on the hero in the item's own points: "+ 10 Attack speed" makes the hero's
// figure 10 (the battle's rate 1 % faster), not the 0.01 the rate grows by.
TEST_F(HeroScreenTest, AttackSpeedReadsInTheItemsPoints) {
    ItemController& item = EquipOnHero0(501);
    item.type = 0;
    item.heroID = 1;  // a bow: attack and attack speed
    item.AtkSpeed = 10;
    Open(0);
    // Index 1 picks the second main stat, attack speed; attack comes first. The item's own text
    // and the hero's row must give the same 10.
    EXPECT_EQ(ItemTexts::MainStatText(ItemTexts::MainStatIcons(0, 1)[1], item, nullptr), "+ 10 Attack speed");
    EXPECT_EQ(Shown("Content/Right/Stats/Row7/Value"), "10");
}

// The rules credit the whole chain at the tap; the bar then plays it one level a step.
TEST_F(HeroScreenTest, LevelUpPlaysTheChainStepByStep) {
    // A tap takes 10 stones and gives 100 experience: 60 + 100 = 160, less the 70 of level 1,
    // leaves 90, which is short of the 94 level 2 needs. The 10 stones left would pay for a second
    // tap, so the refusal below is not for lack of stones.
    GameManager::Get().totalStone = 20;
    GameManager::Get().expHero[0] = 60;  // + 100: level 1 (70) done, 90 into level 2 (94)
    Open(0);
    screen->OnclickUpgradeLevelHero();
    EXPECT_EQ(GameManager::Get().levelHero[0], 2);
    EXPECT_EQ(GameManager::Get().totalStone, 10);
    EXPECT_EQ(Shown("TopBar/Wallet/Stones/Amount"), "10");
    EXPECT_TRUE(screen->isLevelUp());
    EXPECT_EQ(Shown("Content/Hero/Level"), "Lv. 1") << "the level shows when its bar step ends";

    screen->OnclickUpgradeLevelHero();
    EXPECT_EQ(GameManager::Get().totalStone, 10) << "taps during a level-completing step are ignored";

    // Long enough for one bar step. The level text changes now and isLevelUp drops, because the
    // step still to play fills level 2 only to 90 and completes nothing.
    world.Seconds(0.35f);
    EXPECT_EQ(Shown("Content/Hero/Level"), "Lv. 2");
    EXPECT_FALSE(screen->isLevelUp());
    world.Seconds(0.35f);
    EXPECT_EQ(Shown("Content/Hero/ExpBar/Label"), "90/94");
    EXPECT_EQ(Shown("Content/Right/Skills/Points/Value"), "1");
    EXPECT_EQ(Shown("Content/Hero/Energy/Value"), "10/10") << "refilled to the level-2 maximum of 10.5";
}

// The hero whose stones were spent gets the level, the point and the mail, whatever is selected after.
TEST_F(HeroScreenTest, SwitchingHeroDuringALevelUpKeepsTheCredit) {
    // The stones pay for exactly one tap, and 100 experience passes the 94 needed with 6 left
    // over.
    GameManager::Get().totalStone = 10;
    GameManager::Get().levelHero[0] = 2;
    GameManager::Get().expHero[0] = 0;  // + 100 completes level 2 (94): level 3 is a milestone
    Open(0);
    // Emptied before the tap, so the one mail counted at the end can only come from this level-up.
    MailBox::Get().listMail.clear();
    screen->OnclickUpgradeLevelHero();
    // Switched with no frame in between, so the whole chain of hero 0 plays out while hero 1 is
    // selected.
    screen->OnclickHero(1);
    world.Seconds(1);

    EXPECT_EQ(GameManager::Get().levelHero[0], 3);
    EXPECT_EQ(Info(0).pointLevel, 1);
    EXPECT_EQ(GameManager::Get().levelHero[1], 1);
    // Hero 1 must gain nothing, neither level nor point, from a chain that ends while it is on
    // screen.
    EXPECT_EQ(Info(1).pointLevel, 0);
    EXPECT_EQ(MailBox::Get().listMail.size(), 1u);
    EXPECT_EQ(Shown("Content/Hero/Level"), "Lv. 1") << "hero 1's own level, not the chain of hero 0";
    EXPECT_EQ(Shown("Content/Right/Skills/Points/Value"), "0");
    EXPECT_FALSE(screen->isLevelUp());
    EXPECT_TRUE(Active("Content/HeroList/Grid/BoxHero0/RedDot")) << "hero 0 has a point to spend";
}

TEST_F(HeroScreenTest, LevelUpRefusalsAreToasts) {
    struct Case {
        int level, stones, notice;
    };
    // The first two rows hold plenty of stones, so level 0 (not owned) and level 45 are refused
    // for the level itself. The last is one stone short of the price of 10.
    const Case cases[] = {{0, 100, 20}, {45, 100, 35}, {3, 9, 9}};
    Open(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        // Changed after Open: the handler goes by the profile at the time of the tap, not by
        // values kept from when the screen opened.
        GameManager::Get().levelHero[0] = c.level;
        GameManager::Get().totalStone = c.stones;
        screen->OnclickUpgradeLevelHero();
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_EQ(GameManager::Get().totalStone, c.stones);
        EXPECT_EQ(GameManager::Get().levelHero[0], c.level);
        world.Frame();
    }
}

TEST_F(HeroScreenTest, SkillsFollowTheRequirementTable) {
    Info(0).pointLevel = 1;
    Open(0);
    // Skill ids count from 0 and the template's objects from 1, so id 3 lights Skill4.
    screen->OnclickSkillHero(3);  // needs hero level 3
    EXPECT_TRUE(Active("InfoSkill"));
    EXPECT_TRUE(Active("Content/Right/Skills/Skill4/Select"));
    EXPECT_EQ(Shown("InfoSkill/Window/Body/Required"), "Required: Lv. 3");
    // A point is available, so the refusal comes from the hero's level alone.
    screen->OnclickUpgradeSkillHero();
    EXPECT_EQ(Notice(), 4);
    EXPECT_EQ(Info(0).lvlSk[3], 0);

    screen->OnclickSkillHero(0);
    EXPECT_EQ(Shown("InfoSkill/Window/Body/BtnUpgrade/Label"), "Learn");
    EXPECT_EQ(Shown("Content/Right/Skills/Skill1/Level"), "Lv. 0") << "a skill not learnt is at level 0";
    EXPECT_EQ(Shown("InfoSkill/Window/Body/Name"), "Sword Spin Lv. 0");
    // Learning spends the single point, and the panel, the skill row and the point counter all
    // have to show it without being reopened.
    screen->OnclickUpgradeSkillHero();
    EXPECT_EQ(Info(0).lvlSk[0], 1);
    EXPECT_EQ(Info(0).pointLevel, 0);
    EXPECT_EQ(Shown("Content/Right/Skills/Skill1/Level"), "Lv. 1");
    EXPECT_EQ(Shown("InfoSkill/Window/Body/Name"), "Sword Spin Lv. 1");
    EXPECT_EQ(Shown("Content/Right/Skills/Skill2/Level"), "Lv. 0");
    EXPECT_EQ(Shown("Content/Right/Skills/Points/Value"), "0");
    EXPECT_EQ(Shown("InfoSkill/Window/Body/BtnUpgrade/Label"), "Upgrade");
    world.Frame();
    // Now both the level and the point are missing. Notice 4 shows that the level requirement is
    // checked before the points.
    screen->OnclickUpgradeSkillHero();
    EXPECT_EQ(Notice(), 4) << "level 2 of skill 0 needs hero level 4";
    screen->OnclickSkillHero(1);
    // Hero level 1 is enough for this skill, so the check goes on to the points, finds none and
    // gives notice 15.
    screen->OnclickUpgradeSkillHero();
    EXPECT_EQ(Notice(), 15);
}

// Each handler checks its own preconditions instead of trusting which buttons are shown.
TEST_F(HeroScreenTest, HandlersIgnoreTapsTheirPanelWouldNotOffer) {
    // Points and hero level are both ample, so neither can be what stops the upgrades below.
    Info(0).pointLevel = 5;
    GameManager::Get().levelHero[0] = 45;
    Info(0).lvlSk[0] = 10;
    Open(0);
    screen->OnclickSkillHero(0);
    EXPECT_FALSE(Active("InfoSkill/Window/Body/BtnUpgrade")) << "no upgrade past the last level";
    EXPECT_EQ(Shown("InfoSkill/Window/Body/Required"), "Max");
    // Called directly although the button is hidden; level 10 is the last, so neither the skill
    // nor the points may change.
    screen->OnclickUpgradeSkillHero();
    EXPECT_EQ(Info(0).lvlSk[0], 10);
    EXPECT_EQ(Info(0).pointLevel, 5);

    screen->CloseInfoSkill();
    // Set by hand, because with the panel closed no tap would choose a skill. Skill 1 could be
    // learnt here, so only the closed panel prevents it.
    screen->idSkill = 1;
    screen->OnclickUpgradeSkillHero();  // the panel is closed
    EXPECT_EQ(Info(0).lvlSk[1], 0);
    // A hero has six skills, ids 0 to 5, so 6 is one past the end and opens nothing.
    screen->OnclickSkillHero(6);
    EXPECT_FALSE(Active("InfoSkill"));
    screen->OnclickOKReset();  // no confirmation showing
    EXPECT_EQ(Info(0).lvlSk[0], 10);
    // These taps are ignored silently: none of them leaves a toast.
    EXPECT_EQ(Notice(), 0);
}

TEST_F(HeroScreenTest, ResetAsksFirstAndGivesThePointsBack) {
    GameManager::Get().levelHero[0] = 30;
    // One gem below the price of 50, so the refusal comes before any confirmation is shown.
    GameManager::Get().totalGem = 49;
    Info(0).lvlSk = {3, 2, 0, 0, 0, 0};
    Open(0);
    screen->OnclickResetSkill();
    EXPECT_EQ(Notice(), 13);
    EXPECT_FALSE(Active("NotificeReset"));

    GameManager::Get().totalGem = 60;
    screen->OnclickResetSkill();
    ASSERT_TRUE(Active("NotificeReset"));
    // Leaving the question unanswered must cost nothing: the gems stay at 60.
    Escape();
    EXPECT_FALSE(Active("NotificeReset")) << "Escape closes the confirmation";
    EXPECT_EQ(GameManager::Get().totalGem, 60);

    screen->OnclickResetSkill();
    // 60 - 50 leaves 10 gems. The points are set to the hero's level, 30, and not to the 3 + 2 = 5
    // that the skills held.
    screen->OnclickOKReset();
    EXPECT_FALSE(Active("NotificeReset"));
    EXPECT_EQ(GameManager::Get().totalGem, 10);
    EXPECT_EQ(Info(0).pointLevel, 30);
    EXPECT_EQ(Info(0).lvlSk, (std::vector<int>(6, 0)));
    EXPECT_EQ(Shown("Content/Right/Skills/Points/Value"), "30");
}

TEST_F(HeroScreenTest, EscapeClosesTheSkillPanelThenTheScreen) {
    int refreshed = 0;
    Open(0);
    screen->onBack = [&] { ++refreshed; };
    screen->OnclickSkillHero(1);
    // One press closes one layer: the panel goes, the screen stays and the opener is not called
    // yet.
    Escape();
    EXPECT_FALSE(Active("InfoSkill"));
    EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
    EXPECT_EQ(refreshed, 0);

    screen->OnclickSkillHero(1);
    screen->transform()
        ->Find("InfoSkill/Window/BtnClose")
        ->gameObject()
        ->GetComponent<engine::Button>()
        ->Press();
    EXPECT_FALSE(Active("InfoSkill")) << "the close button closes it too";

    // A reference that turns false when the object is destroyed. The plain screen pointer cannot
    // tell, so it must not be used for the check after the slide.
    engine::Ref<engine::GameObject> self = screen->gameObject();
    Escape();
    // The callback runs at the key press, before the closing slide has finished and the object is
    // gone.
    EXPECT_EQ(refreshed, 1) << "the opener refreshes once";
    world.Seconds(0.4f);
    EXPECT_FALSE(self) << "gone after its closing slide";
}

// Levels count from 1, so level 2 of 10/20/30 darkens 20, and level 0 leaves every value dim. A
// single value holds for all levels and is dark from level 1 on, as Range:5 shows at level 3.
// Empty lines and lines without a colon are dropped.
TEST(SkillValuesText, PicksOutTheCurrentLevel) {
    const std::string dim = "<color=#A78470>", dark = "<color=#653C24>", end = "</color>";
    struct Case {
        const char* text;
        int level;
        std::string shown;
    };
    const Case cases[] = {
        {"Damage:10/20/30", 2,
         "DAMAGE: " + dim + "10" + end + "/ " + dark + "20" + end + "/ " + dim + "30" + end + "\n\n"},
        {"Damage:10/20/30", 0,
         "DAMAGE: " + dim + "10" + end + "/ " + dim + "20" + end + "/ " + dim + "30" + end + "\n\n"},
        {"Cooldown:12", 1, "COOLDOWN: " + dark + "12" + end + "\n\n"},
        {"Cooldown:12", 0, "COOLDOWN: " + dim + "12" + end + "\n\n"},
        {"Range:5\n\nno colon here\n", 3, "RANGE: " + dark + "5" + end + "\n\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InfoSkillHeroController::FormatValues(c.text, c.level), c.shown) << c.text;
}

}  // namespace
