// The side-mode lobbies and results on their real templates: what each lobby shows, its difficulty gates
// and notices, the start's order (key, empty team, spend), the boss tab of the events hub, and what each
// result screen credits once and shows, with Replay's way back to its lobby.
#include <gtest/gtest.h>

#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/ItemController.h"
#include "meta/HeroFixture.h"
#include "meta/modes/ArshaTower.h"
#include "meta/modes/DeadCityController.h"
#include "meta/modes/GoldDungeon.h"
#include "meta/modes/KillBossEvent.h"
#include "meta/modes/SetBonusArshaTower.h"
#include "meta/modes/SystemClearArshaTower.h"
#include "meta/modes/SystemClearBossEvent.h"
#include "meta/modes/SystemClearDeadCity.h"
#include "meta/modes/SystemClearGoldDungeon.h"
#include "meta/modes/WindowKillBoss.h"
#include "meta/ravudeui/SystemHeroController.h"
#include "services/Platform.h"
#include "ui/widgets/DialogInfoMode.h"

namespace {

// Screens open under one anchor object, while the state they read and change sits in the
// GameManager, DataController and Platform accessors. A test therefore sets that state first,
// opens the screen, then checks both the drawn nodes and the state.
class ModeScreensTest : public HeroFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first: the lines below use its world for reading resources
        // and creating objects.
        HeroFixture::SetUp();
        GameManager& p = GameManager::Get();
        // -1 marks an empty place in the team. A test that wants to start a battle on the first
        // press must put a hero in, because a start with four empty places fills the team instead.
        p.ravudeBattle = {-1, -1, -1, -1};
        p.maxHeroBattle = 2;
        // The material lists are sized here so that tests can index them and compare whole lists:
        // six upgrade entries, all from zero.
        p.MaterialUpgrade.assign(6, 0);
        p.MaterialFragment.assign(3, 0);
        p.MaterialCondition.assign(4, 0);
        // The full-bag test relies on this number: it adds exactly 40 items.
        p.totalSlotBag = 40;
        auto& texts = services::Platform::Get().localization();
        // Expectations compare displayed English sentences, so the real texts are needed. A failed
        // load is fatal here, and gtest then skips the test body.
        ASSERT_TRUE(texts.LoadText("English", *world.resources().ReadText("localization/English.json")).Ok());
        texts.SetLanguage("English");
        anchor = world.Create("PointMid");
    }
    // The clock belongs to the shared Platform, so a date fixed by a dead city test would
    // otherwise carry over into the tests that follow.
    void TearDown() override { services::Platform::Get().clock().ClearFixedNow(); }

    template <class T>
    T* Open() {
        // Opens a screen and lets 0.6 seconds pass so that its opening can finish. pointParent is
        // set before those frames run. A screen that failed to open comes back as null, which the
        // callers assert on.
        T* screen = ravude::ui::Screen::OpenOn<T>(anchor);
        if (screen) screen->pointParent = anchor;
        world.Seconds(0.6f);
        return screen;
    }
    template <class T>
    T* Result(bool win, int left, long long figure = 0) {
        // Opens a result and hands it the outcome: win or defeat, the seconds left of the try, and
        // a mode figure such as the boss damage. It runs just two frames, so a test that needs the
        // revealed board or its buttons waits longer itself.
        T* screen = ravude::ui::Screen::OpenOn<T>(anchor);
        if (screen) screen->SetUp({0, win, left, figure});
        world.Frames(2);
        return screen;
    }
    // True when the node exists and it and its parents are active. A path that is not found counts
    // as not shown too.
    static bool Shown(const engine::Component* screen, const std::string& path) {
        engine::Transform* t = screen->transform()->Find(path);
        return t && t->gameObject()->activeInHierarchy();
    }
    // The press itself must be accepted, so a button that refuses it fails the test. The fatal
    // assert leaves only this helper; the calling test carries on.
    static void Tap(const engine::Ref<engine::Button>& button) { ASSERT_TRUE(button.Get()->Press()); }
    std::string NoticeText() {
        NotificeController* n = NoticeUnder(anchor);
        return n && n->textNotifice ? n->textNotifice.Get()->DisplayedText() : std::string("<none>");
    }
    engine::GameObject* anchor = nullptr;
};

TEST_F(ModeScreensTest, TheGoldDungeonOpensOnNormalAndGatesHardAndHellByTeamLevel) {
    GameManager& p = GameManager::Get();
    // Hell is left over on purpose, so that the 0 expected after opening proves a reset and not
    // just a default.
    p.key_EasyHardHelllOtherMode = 2;
    p.levelTeam = 24;
    p.key_goldDungeon = 1;
    auto* lobby = Open<GoldDungeon>();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(p.key_EasyHardHelllOtherMode, 0) << "every opening starts on Normal";
    EXPECT_EQ(ShownAt(lobby, "Top/Keys/Count"), "1");
    EXPECT_TRUE(Shown(lobby, "Right/Difficulty/BtnNormal/On"));

    // Buttons 0, 1 and 2 are Normal, Hard and Hell. Level 24 is below the 41 that Hell asks for,
    // so the press gives a notice and the choice stays 0; the same level is enough for Hard.
    Tap(lobby->btnNormalHardHell[2]);
    world.Frames(2);
    EXPECT_EQ(lobby->LastNotice(), GoldDungeon::kHellText);
    EXPECT_EQ(NoticeText(), "Reach team level 41 to play the Gold Dungeon on Hell.");
    EXPECT_EQ(p.key_EasyHardHelllOtherMode, 0);
    Tap(lobby->btnNormalHardHell[1]);
    EXPECT_EQ(p.key_EasyHardHelllOtherMode, 1);
    EXPECT_TRUE(Shown(lobby, "Right/Difficulty/BtnHard/On"));
    EXPECT_FALSE(Shown(lobby, "Right/Difficulty/BtnNormal/On"));
    EXPECT_FALSE(lobby->btnNormalHardHell[1].Get()->interactable())
        << "the chosen one cannot be pressed again";
}

TEST_F(ModeScreensTest, TheGoldDungeonsInfoButtonShowsItsOwnTexts) {
    auto* lobby = Open<GoldDungeon>();
    ASSERT_NE(lobby, nullptr);
    Tap(lobby->btnInfo);
    world.Frames(2);
    auto* info = world.engine().FindObjectOfType<DialogInfoMode>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->_titleTxt.Get()->DisplayedText(), "Gold Dungeon");
    EXPECT_NE(info->_contentTxt.Get()->DisplayedText().find("90 seconds"), std::string::npos);
}

// Three presses walk through the order. With no key the press only gives a notice; with a key and
// an empty team it adds hero 0 and spends nothing; with a key and a team it spends the key and
// asks for loading index 5.
TEST_F(ModeScreensTest, AStartChecksTheKeyFirstThenFillsAnEmptyTeamThenSpends) {
    GameManager& p = GameManager::Get();
    // Both obstacles exist at once, no key and no team, so the untouched team shows which check
    // ran first.
    p.key_goldDungeon = 0;
    auto* lobby = Open<GoldDungeon>();
    ASSERT_NE(lobby, nullptr);
    Tap(lobby->btnStart);
    world.Frames(2);
    EXPECT_EQ(lobby->LastNotice(), SideModeLobby::kNoKeyText);
    EXPECT_EQ(p.ravudeBattle, (std::vector<int>{-1, -1, -1, -1})) << "the key check comes first";

    p.key_goldDungeon = 1;
    Tap(lobby->btnStart);
    EXPECT_EQ(p.ravudeBattle[0], 0) << "hero 0 joins the empty team";
    EXPECT_EQ(p.key_goldDungeon, 1);
    EXPECT_EQ(p.indexLoading, 0);

    Tap(lobby->btnStart);
    EXPECT_EQ(p.key_goldDungeon, 0);
    EXPECT_EQ(p.indexLoading, 5);
    // The scene is checked after one more frame, in which the requested change takes place.
    world.Frame();
    EXPECT_EQ(world.engine().scenes().activeScene(), "Loading");
}

TEST_F(ModeScreensTest, TheDeadCityPreviewsTheWeekdayAndItsDifficultysMaterials) {
    GameManager& p = GameManager::Get();
    // 38 is the lowest level that opens Hell here: the refusal test below shows 37 turned away.
    p.levelTeam = 38;
    // Thursday 31 December 2026.
    services::Platform::Get().clock().SetFixedLocalNow(*services::Clock::FromCivil(2026, 12, 31, 12));
    auto* lobby = Open<DeadCityController>();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->dayofWeek, 4);
    EXPECT_TRUE(Shown(lobby, "Left/Days/DayThu/On"));
    EXPECT_TRUE(Shown(lobby, "Left/Slot0"));
    EXPECT_FALSE(Shown(lobby, "Left/Slot1"));
    EXPECT_EQ(ShownAt(lobby, "Left/Slot0/Count"), "x4");
    EXPECT_EQ(lobby->imageMaterial[0].Get()->sprite(), "ImageMaterial/Material100");

    // Hell changes both the amount and the material of the same weekday: x4 of Material100 becomes
    // x5 of Material103.
    Tap(lobby->btnNormalHardHell[2]);
    EXPECT_EQ(ShownAt(lobby, "Left/Slot0/Count"), "x5");
    EXPECT_EQ(lobby->imageMaterial[0].Get()->sprite(), "ImageMaterial/Material103");

    Tap(lobby->btnNormalHardHell[1]);
    // The two day numberings differ: Sunday is the button at index 6 but dayofWeek 0. Sunday
    // offers three materials at once, so all three slots are filled, x7 each on Hard.
    Tap(lobby->imageBgDay[6]);  // Sunday
    EXPECT_EQ(lobby->dayofWeek, 0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(ShownAt(lobby, "Left/Slot" + std::to_string(k) + "/Count"), "x7");
    EXPECT_TRUE(Shown(lobby, "Left/Days/DaySun/On"));
    EXPECT_FALSE(Shown(lobby, "Left/Days/DayThu/On"));
}

TEST_F(ModeScreensTest, TheDeadCityRefusesByItsNumberedNoticesAndKeepsTheChoice) {
    struct Case {
        // Level 24 is refused Hard with notice "30", and level 37 is refused Hell with "31".
        // LastNotice holds the notice's number as text, not the sentence.
        int level, difficulty;
        const char* notice;
    } cases[] = {{24, 1, "30"}, {37, 2, "31"}};
    GameManager& p = GameManager::Get();
    for (const Case& c : cases) {
        p.levelTeam = c.level;
        auto* lobby = Open<DeadCityController>();
        ASSERT_NE(lobby, nullptr);
        Tap(lobby->btnNormalHardHell[static_cast<size_t>(c.difficulty)]);
        EXPECT_EQ(lobby->LastNotice(), c.notice);
        EXPECT_EQ(p.key_EasyHardHelllOtherMode, 0);
        p.key_dailyDungeon = 0;
        Tap(lobby->btnStart);
        EXPECT_EQ(lobby->LastNotice(), "24") << "the key notice is the dead city's numbered one";
        // The lobby is closed and given half a second to go before the next case opens a new one.
        lobby->OnclickBack();
        world.Seconds(0.5f);
    }
}

TEST_F(ModeScreensTest, TheTowerShowsTheFloorItsRuleEnemiesAndRewards) {
    GameManager& p = GameManager::Get();
    p.key_floorsTower = 0;
    auto* lobby = Open<ArshaTower>();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(p.key_floorsTower, 1) << "a floor below 1 is raised to 1";
    EXPECT_EQ(ShownAt(lobby, "Right/FloorNow"), "Floor 1");
    EXPECT_EQ(lobby->_textRuleFloor.Get()->key(), "Notification/RuleArshaTower_1");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ShownAt(lobby, "Left/Floor" + std::to_string(i) + "/Number"), std::to_string(i + 1));
        EXPECT_EQ(lobby->skeletonElite[static_cast<size_t>(i)].Get()->sprite(),
                  "EnemySkeleton/" + std::to_string(i));
    }
    const auto& shown = lobby->_setBonus.Get()->Shown();
    EXPECT_EQ(shown[0].id, 0);
    EXPECT_EQ(shown[0].count, 5000);
    EXPECT_FALSE(Shown(lobby, "Left/Gate"));
    lobby->OnclickBack();
    world.Seconds(0.5f);

    // 27 is one past floor 26 and stands for a complete tower. The rewards stay those of floor 26,
    // while the lowest row announces what is coming and the rows above are clouded.
    p.key_floorsTower = 27;
    lobby = Open<ArshaTower>();
    EXPECT_TRUE(Shown(lobby, "Left/Gate"));
    EXPECT_EQ(lobby->_textRuleFloor.Get()->key(), "Notification/RuleArshaTower_6");
    EXPECT_EQ(lobby->_setBonus.Get()->Shown()[0].count, 30000) << "the rewards of floor 26";
    EXPECT_EQ(ShownAt(lobby, "Left/Floor0/Number"), "Coming\nsoon");
    EXPECT_TRUE(Shown(lobby, "Left/Floor0/Elite"));
    EXPECT_FALSE(Shown(lobby, "Left/Floor1/Elite"));
    EXPECT_TRUE(Shown(lobby, "Left/Floor1/Cloud"));
    Tap(lobby->btnStart);
    EXPECT_EQ(lobby->numberStart, 0) << "a complete tower does nothing";
    EXPECT_EQ(lobby->LastNotice(), "");
}

TEST_F(ModeScreensTest, TheTowersFirstStartBringsThePickerAndAFullBagRefuses) {
    GameManager& p = GameManager::Get();
    p.key_floorsTower = 3;
    auto& bag = DataController::Get().ItemBags;
    // Forty items with isUse -1 take up all 40 slots. Each needs its own object, since one of them
    // is changed alone below.
    for (int i = 0; i < 40; ++i) bag.push_back(std::make_shared<ItemController>());
    for (auto& item : bag) item->isUse = -1;
    auto* lobby = Open<ArshaTower>();
    ASSERT_NE(lobby, nullptr);
    Tap(lobby->btnStart);
    EXPECT_EQ(lobby->LastNotice(), ArshaTower::kFullBagText);
    EXPECT_EQ(lobby->numberStart, 0);

    // The item stays in the list, but with isUse 1 it no longer takes a slot, so 39 of 40 are used
    // and the start goes on.
    bag.back()->isUse = 1;
    Tap(lobby->btnStart);
    EXPECT_EQ(lobby->numberStart, 1);
    // The first accepted start only slides the picker in, which needs time to arrive near x =
    // -290. The next press fills the empty team and the one after it loads index 6.
    world.Seconds(0.6f);
    EXPECT_NEAR(lobby->pickerPanel.Get()->anchoredPosition().x, -290, 1);
    EXPECT_EQ(p.indexLoading, 0);
    Tap(lobby->btnStart);
    EXPECT_EQ(p.ravudeBattle[0], 0);
    Tap(lobby->btnStart);
    EXPECT_EQ(p.indexLoading, 6);
    EXPECT_EQ(p.key_floorsTower, 3) << "the floor rises only on the result";
}

TEST_F(ModeScreensTest, ModifyOpensTheHeroScreenOverTheLobbyAndItsCloseRedrawsThePicker) {
    GameManager& p = GameManager::Get();
    p.ravudeBattle = {1, -1, -1, -1};
    auto* lobby = Open<GoldDungeon>();
    ASSERT_NE(lobby, nullptr);
    Tap(lobby->btnModify);
    world.Seconds(0.6f);
    auto* hero = world.engine().FindObjectOfType<SystemHeroController>();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->pointParent.Get(), anchor);
    // -1 is a value no real count gives, so a positive power afterwards proves a fresh count after
    // the hero screen closed.
    p.powerTeam = -1;
    hero->OnclickBack();
    world.Seconds(0.6f);
    EXPECT_EQ(world.engine().FindObjectOfType<SystemHeroController>(), nullptr);
    EXPECT_GT(p.powerTeam, 0) << "the picker counted the team's power again";
    EXPECT_NE(world.engine().FindObjectOfType<GoldDungeon>(), nullptr);
}

TEST_F(ModeScreensTest, TheBossWindowShowsTheHealthLeftPortraitAndRewards) {
    GameManager& p = GameManager::Get();
    // Types count from 0 and the stored fields from 1, so type 1 reads levelBossEvent2 and
    // HPBossEvent2. Level 2 picks the third entry, 4500000, shown as 50%; the 1s around it would
    // expose a wrong index.
    p.typeBossEvent = 1;
    p.levelBossEvent2 = 2;
    p.HPBossEvent2 = {1, 1, 4500000, 1, 1};
    auto* window = Open<WindowKillBoss>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ShownAt(window, "Left/Health/Label"), "50%");
    EXPECT_EQ(window->IconBoss.Get()->sprite(), "IconHero/iconHero-3");
    EXPECT_EQ(window->_posRewards.Get()->transform()->childCount(), 3);
    window->OnclickBack();
    world.Seconds(0.5f);

    p.typeBossEvent = 2;
    p.levelBossEvent3 = 0;
    p.HPBossEvent3 = {10000, 1, 1, 1, 1};
    window = Open<WindowKillBoss>();
    EXPECT_EQ(ShownAt(window, "Left/Health/Label"), "1%");
    EXPECT_EQ(window->IconBoss.Get()->sprite(), "IconHero/iconHero-7");

    p.key_KillBossEvent = 1;
    // With a hero already in the team, a single press spends the key and loads.
    p.ravudeBattle = {2, -1, -1, -1};
    Tap(window->btnStart);
    EXPECT_EQ(p.key_KillBossEvent, 0);
    EXPECT_EQ(p.indexLoading, 8);
}

TEST_F(ModeScreensTest, TheBossTabHidesBeatenBossesAndOpensTheChosenOnesWindow) {
    GameManager& p = GameManager::Get();
    // Levels 0 to 4 index the five health entries, so 5 means that the second boss is beaten and
    // its entry is hidden.
    p.levelBossEvent2 = 5;
    p.key_KillBossEvent = 3;
    engine::GameObject* made =
        world.engine().Instantiate(world.Template("ui/modes/BossTab"), anchor->transform());
    auto* tab = made->GetComponent<KillBossEvent>();
    world.Frames(2);
    EXPECT_EQ(ShownAt(tab, "Keys/Count"), "3");
    EXPECT_TRUE(Shown(tab, "Bosses/Boss0"));
    EXPECT_FALSE(Shown(tab, "Bosses/Boss1"));
    // The count is changed behind the tab's back, without any call to it; one frame is enough for
    // the label to follow.
    p.key_KillBossEvent = 8;  // bought in the key dialog
    world.Frames(1);
    EXPECT_EQ(ShownAt(tab, "Keys/Count"), "8");

    Tap(tab->btnBattle[2]);
    world.Frames(2);
    EXPECT_EQ(p.typeBossEvent, 2);
    EXPECT_NE(world.engine().FindObjectOfType<WindowKillBoss>(), nullptr);
}

TEST_F(ModeScreensTest, ATowerWinCreditsTheFloorOnceAndReplayReturnsToTheTower) {
    GameManager& p = GameManager::Get();
    p.key_floorsTower = 10;
    // The reward is looked up in the catalogue, so the matching weapon must be in Items before the
    // result opens.
    auto weapon = std::make_shared<ItemController>();  // the catalogue's weapon of floor 10
    weapon->type = 0;
    weapon->levelID = 1;
    weapon->colour = 2;
    weapon->heroID = 0;
    weapon->nameImage = "Sword";
    DataController::Get().Items.push_back(weapon);
    const int gems = p.totalGem;
    const size_t items = DataController::Get().ItemBags.size();
    auto* result = Result<SystemClearArshaTower>(true, 30);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(p.totalGem - gems, 200);
    EXPECT_EQ(p.MaterialUpgrade[2], 20);
    EXPECT_EQ(p.key_floorsTower, 11);
    // The result keeps the floor that was won, 10, although the stored floor has already moved to
    // 11.
    EXPECT_EQ(result->crrFloor, 10);
    ASSERT_EQ(DataController::Get().ItemBags.size(), items + 1) << "a new weapon in the bag";
    const auto& item = *DataController::Get().ItemBags.back();
    EXPECT_EQ(item.type, 0);
    EXPECT_EQ(item.levelID, 1);
    EXPECT_EQ(item.colour, 2);
    // The time is the time used: 30 seconds left of 90 gives 01:00.
    EXPECT_EQ(ShownAt(result, "Board/Time"), "01:00");

    // A second SetUp replays the reveal, hiding the board until some time has passed, but must not
    // pay again: the floor stays 11, not 12.
    result->SetUp({6, true, 30, 0});
    EXPECT_EQ(p.key_floorsTower, 11) << "the outcome is credited once";
    EXPECT_FALSE(Shown(result, "Board"));
    world.Seconds(2.0f);
    EXPECT_TRUE(Shown(result, "Board"));
    EXPECT_TRUE(Shown(result, "Board/TitleBar/Victory"));
    Tap(result->btnReplay);
    // Replay goes back to the main scene with the tower's lobby index and starts no battle, so
    // indexLoading stays 0.
    EXPECT_EQ(p.indexMain, 5);
    EXPECT_EQ(p.indexLoading, 0);
    EXPECT_EQ(p.key_floorsTower, 11);
}

TEST_F(ModeScreensTest, ATowerDefeatCreditsNothingAndGreysTheFloorsRewards) {
    GameManager& p = GameManager::Get();
    p.key_floorsTower = 4;
    const int tokens = p.totalAncientToken;
    auto* result = Result<SystemClearArshaTower>(false, 0);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(p.totalAncientToken, tokens);
    EXPECT_EQ(p.key_floorsTower, 4);
    EXPECT_TRUE(result->_setBonus.Get()->Grey());
    // A defeat still lists what floor 4 would have given, 100 in the first place, but greyed and
    // not added to the tokens.
    EXPECT_EQ(result->_setBonus.Get()->Shown()[0].count, 100);
    EXPECT_EQ(ShownAt(result, "Board/Time"), "01:30");
    world.Seconds(1.5f);
    EXPECT_TRUE(Shown(result, "Board/TitleBar/Defeat"));
    Tap(result->btnHome);
    EXPECT_EQ(p.indexMain, 0);
}

TEST_F(ModeScreensTest, TheBossResultPaysTheLevelOrTheConsolationAndHasNoReplay) {
    GameManager& p = GameManager::Get();
    p.typeBossEvent = 0;
    // 4 is the last level, so this win raises it to 5, the value at which the boss tab hides a
    // boss.
    p.levelBossEvent1 = 4;
    const int coins = p.totalCoin, stones = p.totalStone;
    auto* result = Result<SystemClearBossEvent>(true, 75, 1234567);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(p.totalCoin - coins, 104100);
    EXPECT_EQ(p.totalStone - stones, 2911);
    EXPECT_EQ(p.levelBossEvent1, 5);
    // This mode counts from 120 seconds: 75 left means 45 used.
    EXPECT_EQ(ShownAt(result, "Board/Time"), "00:45");
    EXPECT_EQ(ShownAt(result, "Board/Details/Damage"), "1.234.567");
    EXPECT_EQ(result->_posRewards.Get()->transform()->childCount(), 2);
    EXPECT_FALSE(Shown(result, "Board/BtnReplay"));

    // The second result belongs to another boss. The defeat pays 300 coins and leaves that boss's
    // level where it was.
    p.typeBossEvent = 2;
    const int before = p.totalCoin;
    auto* lost = Result<SystemClearBossEvent>(false, 0, 5);
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(p.totalCoin - before, 300);
    EXPECT_EQ(p.levelBossEvent3, 0);
}

TEST_F(ModeScreensTest, TheDeadCityResultPaysByTheWeekdayWhenItShows) {
    GameManager& p = GameManager::Get();
    p.key_EasyHardHelllOtherMode = 2;
    // The try began on Saturday before midnight and ends on Sunday: the Sunday reward.
    services::Platform::Get().clock().SetFixedLocalNow(*services::Clock::FromCivil(2027, 1, 3, 0, 1));
    auto* result = Result<SystemClearDeadCity>(true, 0);
    ASSERT_NE(result, nullptr);
    // On Hell the Sunday reward goes to the upper three entries, 5 each, and the ingot progress
    // rises by their sum, 15.
    EXPECT_EQ(p.MaterialUpgrade, (std::vector<int>{0, 0, 0, 5, 5, 5}));
    EXPECT_EQ(p.progressCollectIngotEvent, 15);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(ShownAt(result, "Board/Details/Slot" + std::to_string(k) + "/Count"), "x5");
    EXPECT_EQ(result->ImageMaterial[0].Get()->sprite(), "ImageMaterial/Material103");
    EXPECT_EQ(ShownAt(result, "Board/Time"), "02:00");

    // A Hard defeat on a Friday: one of Friday's material.
    p.key_EasyHardHelllOtherMode = 1;
    services::Platform::Get().clock().SetFixedLocalNow(*services::Clock::FromCivil(2027, 1, 1, 15));
    auto* lost = Result<SystemClearDeadCity>(false, 0);
    ASSERT_NE(lost, nullptr);
    // Entry 1 was still 0 after the Hell win, so the 1 comes from this defeat alone. Friday's
    // material keeps its own place, Slot1, and Slot0 stays hidden.
    EXPECT_EQ(p.MaterialUpgrade[1], 1);
    EXPECT_FALSE(Shown(lost, "Board/Details/Slot0"));
    EXPECT_EQ(ShownAt(lost, "Board/Details/Slot1/Count"), "x1");
    world.Seconds(2.0f);
    Tap(lost->btnReplay);
    EXPECT_EQ(p.indexMain, 2);
}

TEST_F(ModeScreensTest, TheGoldResultShowsThePickedUpGoldAndPaysThePetBonusItShows) {
    struct Case {
        int pet;
        const char* shown;
        int paid;
    } cases[] = {{5, "1357", 123}, {2, "1234", 0}};
    GameManager& p = GameManager::Get();
    SystemClearGoldDungeon* last = nullptr;
    for (const Case& c : cases) {
        p.coinStage = 1234;
        p.idPet = c.pet;
        // Coins are compared as a difference, because the total carries over from one case to the
        // next.
        const int coins = p.totalCoin;
        auto* result = Result<SystemClearGoldDungeon>(true, 0);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(ShownAt(result, "Board/Details/GoldCollect"), c.shown);
        EXPECT_EQ(p.totalCoin - coins, c.paid) << "what the screen shows beyond the pick-ups it pays";
        EXPECT_EQ(ShownAt(result, "Board/Time"), "01:30");
        last = result;
    }
    world.Seconds(2.0f);
    Tap(last->btnReplay);
    EXPECT_EQ(p.indexMain, 4);
}

}  // namespace
