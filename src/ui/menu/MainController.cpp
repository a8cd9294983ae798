/*
 * Builds the main menu from the saved profile and turns its buttons into screens, notices and mode
 * lobbies. Creation first upgrades old data, then refreshes the calendar, and only then sets the
 * marks and red dots that depend on both. Nearly all buttons go through OpenScreen, which makes a
 * template under pointMid, hands it this menu, and falls back to a coming-soon notice. Online
 * modes go through PressGate, which may detour through sign-in or a configuration request before
 * the lobby opens. The wallet texts follow the profile every frame, except while a count-up holds
 * them.
 */
#include "ui/menu/MainController.h"

#include <algorithm>
#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/audio/Audio.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/automation/LaunchSettings.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventManager.h"
#include "framework/util/ResourcePath.h"
#include "game/data/DataController.h"
#include "game/data/PlayerRecords.h"
#include "game/profile/GameManager.h"
#include "game/profile/HeroBalanceTables.h"
#include "game/profile/LocalTest.h"
#include "game/profile/MailBox.h"
#include "game/screenapi/IPromoOpening.h"
#include "game/screenapi/ITabScreen.h"
#include "services/HttpClient.h"
#include "services/NumberFormat.h"
#include "services/Platform.h"
#include "services/TimeStamp.h"
#include "ui/guide/TutorialMainController.h"
#include "ui/menu/AppVersion.h"
#include "ui/menu/LimitedGiftController.h"
#include "ui/menu/MenuCalendar.h"
#include "ui/menu/MenuSchedule.h"
#include "ui/menu/MenuUpkeep.h"
#include "ui/menu/SetPointRedMain.h"
#include "ui/notices/NoticeTable.h"
#include "ui/settings/GameLinks.h"
#include "ui/startup/LoginDialogs.h"
#include "ui/widgets/MillstoneController.h"

using ravude::ui::ConfigOutcome;
using ravude::ui::GateStep;
using ravude::ui::MenuMode;

namespace {

// Gathers the profile, game data, mailbox, clock, random source and localization of the running
// game, so the calendar rules take them as arguments and do not look them up.
ravude::ui::MenuCalendar CalendarOfThisRun() {
    services::Platform& platform = services::Platform::Get();
    return ravude::ui::MenuCalendar(GameManager::Get(), DataController::Get(), MailBox::Get(),
                                    platform.clock(), engine::Random::Source(), platform.localization());
}

// The back end's address: the platform's when set, else the one the game was started with.
std::string BackendUrl() {
    const std::string& platformUrl = services::Platform::Get().backendUrl();
    return platformUrl.empty() ? engine::LaunchSettings::Get().backendUrl : platformUrl;
}

std::string Localized(const std::string& key) {
    return services::Platform::Get().localization().Get(key);
}

// The limited event's first start, as every save has it once its event data are set up.
std::string EventStartStamp() {
    const services::Clock& clock = services::Platform::Get().clock();
    auto start = services::Clock::Parse("30-01-2019 12:00:00", "dd-MM-yyyy HH:mm:ss");
    // A start that cannot be parsed falls back to the present time, so the caller gets a stamp
    // either way.
    return start ? services::TimeStamp::Encode({*start, services::DateKind::Unspecified}, clock)
                 : services::TimeStamp::NowText(clock);
}

// Resets a freshly made screen to fill its place under parent; without a parent it stays where it
// was instantiated. The child must not be null. Activation comes last, so a template stored
// inactive wakes with its parent and layout already set.
void Place(engine::GameObject* child, engine::GameObject* parent) {
    engine::Transform* t = child->transform();
    if (parent) t->SetParent(parent->transform(), false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
    if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) {
        rt->SetAnchoredPosition({0, 0});
        // With stretched anchors a zero size delta makes the rect exactly as large as its anchors
        // span.
        rt->SetSizeDelta({0, 0});
    }
    child->SetActive(true);
}

}  // namespace

// The quoted names are what the visitor receives, independent of the members: renaming a member
// alone does not change the name under which its reference is visited.
void MainController::Fields(engine::FieldVisitor& f) {
    f("textCoin", textCoin);
    f("textGem", textGem);
    f("textLevelTeam", textLevelTeam);
    f("imgAvatar", imgAvatar);
    f("teamSkeletons", teamSkeletons);
    f("pointMid", pointMid);
    f("bgMillstone", bgMillstone);
    f("uiExpGold0", uiExpGold0);
    f("uiExpGold1", uiExpGold1);
    f("btnFirstPurchase", btnFirstPurchase);
    f("spinner", spinner);
    f("KhicauXa", KhicauXa);
    f("KhiCauGan", KhiCauGan);
    f("CloudXa1", CloudXa1);
    f("CloudXa2", CloudXa2);
    f("CloudGan", CloudGan);
    f("_setPointRed", _setPointRed);
    f("BtnUpperRight", BtnUpperRight);
    f("bgUpperRight", bgUpperRight);
    f("btnArrow", btnArrow);
    f("_btnGiftSocial", _btnGiftSocial);
    f("_btnFB", _btnFB);
    f("_limitGift", _limitGift);
    f("btnAdventure", btnAdventure);
    f("btnMain", btnMain);
    f("pointCanvasTut", pointCanvasTut);
}

void MainController::Awake() {
    auto& driver = engine::Engine::Current().Module<engine::AutomationDriver>();
    // Only one menu may own the section. One that finds it taken registers nothing, and OnDestroy
    // then has no id to remove.
    if (!driver.HasDumpSection(kDumpSection))
        dumpSection_ = driver.AddDumpSection(kDumpSection, [this] { return DumpJson(); });
}

void MainController::OnDestroy() {
    if (dumpSection_ == 0) return;
    // The section's callback captures this, so it has to go before the menu does. FindModule is
    // used because the driver may already be gone here, and a null answer is accepted.
    if (auto* driver = engine::Engine::Current().FindModule<engine::AutomationDriver>())
        driver->RemoveDumpSection(dumpSection_);
}

// Coins and gems are reported as the labels show them, separators and half-finished counts
// included, while the team level comes straight from the profile. lastMessage_ is usually a text
// key, but holds finished text for a toast that was already localized.
std::string MainController::DumpJson() const {
    nlohmann::json menu;
    menu["coins"] = textCoin ? textCoin->text() : "";
    menu["gems"] = textGem ? textGem->text() : "";
    menu["levelTeam"] = GameManager::Get().levelTeam;
    menu["avatar"] = imgAvatar ? imgAvatar->sprite() : "";
    menu["lastMessage"] = lastMessage_;
    menu["spinner"] = spinner && spinner->activeSelf();
    return menu.dump();
}

void MainController::Start() {
    // The menu's screens read the hero and stage records; a menu opened straight from a stored profile
    // fills them (here, once the scene's profile load has run in its Awake).
    PlayerRecords::EnsureFilled();
    CreateMenu();
}

// Runs once per menu, and its order matters. The wallet, avatar and team come first; data upgrades
// precede the calendar's day refresh; a replayed mode's gate is pressed before indexMain is
// cleared; and the red dots and the tutorial come last, when the calendar, offers and marks they
// may depend on are settled.
void MainController::CreateMenu() {
    GameManager& p = GameManager::Get();
    DataController& data = DataController::Get();
    ravude::ui::MenuCalendar calendar = CalendarOfThisRun();
    SettextCoinDiamond();
    SetAvatar();
    // The team's skeletons load now, for the menu shows them; every other hero's in the next frame, so the
    // first frame takes taps sooner and the hero screens still open without a stall.
    StartCoroutine(PreloadHeroSkeletonsLater());
    SetTeamSkeletons();

    // Upgrades of older saves that must come before the calendar.
    ravude::ui::UpgradeDailyList(data, calendar);
    ravude::ui::UpgradeEventMarker(p, EventStartStamp());
    // The empty check has to stand first, since the second test reads element 0. An empty list and
    // one that starts with -1 both mean that the event missions must be drawn up.
    if (p.idMissionEvent.empty() || p.idMissionEvent[0] == -1) calendar.RefreshNewMissionEvent();
    p.TutorialNoSave = 0;
    // countLoginStart works as a once-only flag: the event is triggered while it is 0, and setting
    // it to 1 keeps a return to the menu from triggering it again.
    if (p.countLoginStart == 0) {
        EventManager::TriggerEvent("MissionEvent", 13, 1);
        p.countLoginStart = 1;
    }
    if (engine::Camera* camera = engine::Camera::main())
        camera->orthographicSize = ravude::ui::CameraSizeFor(camera->pixelWidth(), camera->pixelHeight());
    // The menu's song; one that plays already goes on.
    gameObject()->engine().Module<engine::Audio>().TriggerPlaylistClip("Menu");
    if (calendar.RefreshNewDay()) engine::Log::Info("main menu: new day {}", p._saveDay);
    StartCoroutine(CheckRefeshDay());

    SetAboutLevelTeam();
    ravude::ui::SetTalentFake(p);
    ravude::ui::SetMission(p, data);
    ravude::ui::FixBagItems(data);
    ravude::ui::CheckVersion(p, ravude::ui::kAppVersion);

    StartSky();
    // With both one-time social rewards taken, the social-page button replaces the social-gift button.
    const bool socialDone = p._collectGroup == 1 && p._collectFanpage == 1;
    // Exactly one of the two buttons shows. With only one of the rewards taken, socialDone is
    // false and the gift button stays.
    if (_btnGiftSocial) _btnGiftSocial->SetActive(!socialDone);
    if (_btnFB) _btnFB->SetActive(socialDone);
    // A mode's Replay brings the player back to its lobby, through its gate.
    if (auto mode = ravude::ui::ModeOfIndex(p.indexMain)) PressGate(*mode);
    // Cleared whether or not a gate was pressed, so the next return to the menu does not open the
    // same lobby again.
    p.indexMain = 0;
    // The promotion is counted only when ShowDailyReward really made the screen; with its template
    // absent, countShowPromo stays and the promotion remains due.
    if (ravude::ui::IsPromotionDue(p.countShowPromo, p.key_stageEasy) && ShowDailyReward(true))
        p.countShowPromo += 1;

    // The event checks and the double experience and gold state are brought up to date before
    // SetUIExpGold and SetPointRedAll read the results.
    calendar.CheckEventSpecial();
    calendar.CheckEventWeek();
    calendar.CheckEventMonth();
    calendar.SetExpGold();
    SetUIExpGold();
    if (btnFirstPurchase) btnFirstPurchase->SetActive(p.countFirstPurchase < 2);
    // The offer's button hides itself when nothing is armed. Its own Update may not run while it
    // is hidden, so the menu has to ask for this refresh.
    if (LimitedGiftController* offer = _limitGift.Get()) offer->SetTimeLimitGift();
    SetPointRedAll();
    ProgressTutorial();
}

// Polling the profile means that a screen which spends or grants coins need not tell the menu: the
// labels follow on the next frame.
void MainController::Update() {
    SettextCoinDiamond();
}

engine::Routine MainController::CheckRefeshDay() {
    // The new day itself was reset in the menu's creation; the daily rewards open one frame later.
    co_await engine::NextFrame{};
    // The counts are read after the wait, so a promotional opening during creation has already
    // raised countDailyReward when the rule is asked.
    const GameManager& p = GameManager::Get();
    if (ravude::ui::ShouldOpenDailyRewards(p.countDailyReward, p.Tutorial)) ShowDailyReward(false);
}

// Makes the daily rewards screen and tells it whether it opened as a promotion. Returns false,
// with nothing counted or logged, when the template does not exist. It shows no notice itself: the
// button's handler adds one, while the automatic openings stay silent.
bool MainController::ShowDailyReward(bool isPromo) {
    engine::Engine& e = engine::Engine::Current();
    const std::string path = BrackwynGames::Util::ResourcePath::ToContent(kDailyRewardsTemplate);
    engine::GameObject* original =
        e.resources().Exists(path + ".json") ? e.resources().LoadTemplate(path) : nullptr;
    if (!original) return false;
    engine::GameObject* screen = e.Instantiate(original);
    Place(screen, pointMid.Get());
    HandOver(screen);
    // Must follow the making of the screen but come before the caller goes on, as the screen
    // learns only here that it is the promotional opening.
    if (auto* promo = screen->GetInterface<IPromoOpening>()) promo->SetPromoShowAfter(isPromo);
    GameManager::Get().countDailyReward += 1;
    GameManager::LogAnalyticsEvent("ShowDailyReward", "Promo", isPromo ? 1 : 0);
    return true;
}

namespace {

// Moves a sky object's anchored x to `to` at `speed` units a second, linearly; forever from where it
// stands, or once and then forever from `restartAt`.
void Drift(engine::GameObject* object, float to, float speed, std::optional<float> restartAt = std::nullopt) {
    auto* rt = object ? dynamic_cast<engine::RectTransform*>(object->transform()) : nullptr;
    // A sky object that is unassigned or has no RectTransform simply stays still.
    if (!rt) return;
    // The completion callback can run long after this call, so it holds a checked reference next
    // to the raw rt and touches rt only while the object lives.
    engine::Ref<engine::GameObject> ref(object);
    auto get = [rt] { return rt->anchoredPosition().x; };
    auto set = [rt](float x) { rt->SetAnchoredPosition({x, rt->anchoredPosition().y}); };
    engine::Tweens& tweens = engine::Tweens::Current();
    // Speed, not duration, is given, so the time of a pass follows from the distance to cover.
    if (!restartAt) {
        tweens.To<float>(get, set, to, speed).BySpeed().Easing(engine::Ease::Linear).Forever().Bind(object);
        return;
    }
    tweens.To<float>(get, set, to, speed)
        .BySpeed()
        .Easing(engine::Ease::Linear)
        .Bind(object)
        .WhenDone([ref, rt, set, to, speed, restartAt] {
            // The jump to restartAt must come before the second Drift, because that one loops from
            // where the object stands. Passing no restart value selects the endless branch and
            // ends the recursion after one step.
            if (!ref) return;
            set(*restartAt);
            Drift(ref.Get(), to, speed);
        });
}

}  // namespace

// Objects with a restart value finish the stretch from their scene position first and then loop
// over the full width. CloudXa1 later covers 2700 to -1600, which is 4300 units at 35 a second or
// about 123 seconds a pass; CloudGan covers 3900 units at 50 in 78 seconds. The others repeat the
// stretch from their scene position.
void MainController::StartSky() {
    Drift(KhicauXa.Get(), -1000, 25);
    Drift(KhiCauGan.Get(), -1000, 45);
    Drift(CloudXa1.Get(), -1600, 35, 2700);
    Drift(CloudXa2.Get(), -1600, 35);
    Drift(CloudGan.Get(), -1500, 50, 2400);
}

// ------------------------------------------------------------------ texts

void MainController::SettextCoinDiamond() {
    // A counter whose countingUp_ flag is set is left alone; otherwise this per-frame write would
    // overwrite the number a count-up is showing. Index 0 is coins and 1 is gems.
    const GameManager& p = GameManager::Get();
    if (textCoin && !countingUp_[0])
        textCoin->SetText(services::NumberFormat::Thousands(static_cast<int64_t>(p.totalCoin)));
    if (textGem && !countingUp_[1])
        textGem->SetText(services::NumberFormat::Thousands(static_cast<int64_t>(p.totalGem)));
}

// Freezes a counter at its present number before the wallet changes, so that RunText can later
// count from the old amount. The hold lasts until a RunText of the same type has landed. Other
// types are ignored, which also keeps the index inside the array.
void MainController::HoldText(int type) {
    if (type == 0 || type == 1) countingUp_[type] = true;
}

// Counts a wallet label from the number it shows to the profile's total. If the label was held at
// "1.200" and the total is now 1500, the digits are read as 1200 and the label runs through 1350
// at half time.
void MainController::RunText(int type) {
    if (type != 0 && type != 1) return;
    engine::Text* counter = type == 0 ? textCoin.Get() : textGem.Get();
    if (!counter) return;
    const GameManager& p = GameManager::Get();
    // The target is fixed when the count starts. A change of the wallet during the count appears
    // when the callback writes the current total.
    const int64_t target = type == 0 ? static_cast<int64_t>(p.totalCoin) : static_cast<int64_t>(p.totalGem);
    // The counter shows its number with dots between thousands; its digits are where the count starts.
    int64_t shown = 0;
    for (char c : counter->text())
        if (c >= '0' && c <= '9') shown = shown * 10 + (c - '0');
    countingUp_[type] = true;
    engine::Ref<MainController> self(this);
    engine::Tweens::Current()
        .Between<float>(static_cast<float>(shown), static_cast<float>(target), kCountUpSeconds,
                        [counter, target](float v) {
                            // Adding a half rounds to the nearest whole number, and the minimum
                            // keeps a rounded-up float from showing more than the target on the
                            // way up.
                            const auto now = static_cast<int64_t>(v + 0.5f);
                            counter->SetText(services::NumberFormat::Thousands(std::min(now, target)));
                        })
        .Easing(engine::Ease::Linear)
        .Bind(counter)
        .WhenDone([self, type] {
            // The tween is bound to the label, not to the menu, so the menu is reached through a
            // checked reference. The flag has to drop first, or SettextCoinDiamond would skip this
            // counter; that call then writes the exact total, free of float rounding.
            if (MainController* hub = self.Get()) {
                hub->countingUp_[type] = false;
                hub->SettextCoinDiamond();
            }
        });
}

void MainController::SetAboutLevelTeam() {
    if (textLevelTeam)
        textLevelTeam->SetKey("UIText/txt_menu_level", {std::to_string(GameManager::Get().levelTeam)});
}

void MainController::SetAvatar() {
    if (imgAvatar) imgAvatar->SetSprite("ImageAvatar/ava" + std::to_string(GameManager::Get().idAvatar));
}

void MainController::ResetTalent() {
    ravude::ui::ResetTalent(GameManager::Get(), DataController::Get());
}

// Loads the skeleton of each hero in the name table and returns how many were found. A hero
// without one costs a warning and does not stop the rest.
int MainController::PreloadHeroSkeletons() {
    engine::Resources& res = gameObject()->engine().resources();
    int loaded = 0;
    for (int id = 0; id < static_cast<int>(HeroBalanceTables::nameLoadResourceRavude.size()); ++id) {
        if (res.Load<engine::SkeletonData>(
                BrackwynGames::Util::ResourcePath::ToContent(HeroSkeletonPath(id))))
            ++loaded;
        else
            engine::Log::Warning("main menu: no hero skeleton '{}'", HeroSkeletonPath(id));
    }
    return loaded;
}

engine::Routine MainController::PreloadHeroSkeletonsLater() {
    // Everything after this wait runs in a later frame, so the long loading loop does not delay
    // the menu's first one.
    co_await engine::NextFrame{};
    PreloadHeroSkeletons();
}

// Shows the heroes of the battle team in the menu's slots. A slot beyond the team's size, an id
// outside the hero table, or a skeleton that cannot be loaded hides its figure. With three slots
// and a team of {4, -1}, the first shows hero 4 and the other two are hidden.
void MainController::SetTeamSkeletons() {
    const std::vector<int>& team = GameManager::Get().ravudeBattle;
    const int heroes = static_cast<int>(HeroBalanceTables::nameLoadResourceRavude.size());
    engine::Resources& res = gameObject()->engine().resources();
    for (size_t slot = 0; slot < teamSkeletons.size(); ++slot) {
        engine::SkeletonGraphic* g = teamSkeletons[slot].Get();
        if (!g) continue;
        const int id = slot < team.size() ? team[slot] : -1;
        engine::SkeletonData* data =
            id >= 0 && id < heroes ? res.Load<engine::SkeletonData>(
                                         BrackwynGames::Util::ResourcePath::ToContent(HeroSkeletonPath(id)))
                                   : nullptr;
        engine::SkeletonAnimation* anim = g->animation();
        // Set in both directions, so a slot hidden for an earlier team shows again once it has a
        // hero.
        g->gameObject()->SetActive(data && anim);
        if (!data || !anim) continue;
        // Data are replaced only when the hero differs, so refreshing an unchanged team does not
        // set the same skeleton again; the idle animation is requested either way.
        if (anim->skeletonData() != data) anim->SetSkeletonData(data);
        g->SetAnimation("idle", true, false);
    }
}

// The stored values are treated as remaining amounts: a mark shows while its value is above 0.
void MainController::SetUIExpGold() {
    const GameManager& p = GameManager::Get();
    if (uiExpGold0) uiExpGold0->SetActive(p._saveDayDoubleExp > 0);
    if (uiExpGold1) uiExpGold1->SetActive(p._saveDayDoubleGold > 0);
}

void MainController::SetPointRedAll() {
    if (_setPointRed) _setPointRed->SetPointRedAll();
}

// ------------------------------------------------------------------ screens and notices

void MainController::GoTo(MenuDestination place) {
    // Each place goes through the handler of its own button, so the online modes still meet their
    // gates when another screen sends the player there.
    switch (place) {
        case MenuDestination::Campaign:
            OnclickStart();
            break;
        case MenuDestination::WorkshopTab0:
            ShowCraft(0);
            break;
        case MenuDestination::WorkshopTab1:
            ShowCraft(1);
            break;
        case MenuDestination::Inventory:
            OnclickInventory();
            break;
        case MenuDestination::Arena:
            OnclickArena();
            break;
        case MenuDestination::DeadCity:
            OnclickDeadCity();
            break;
        case MenuDestination::ChaosGate:
            OnclickChaoGate();
            break;
        case MenuDestination::GoldDungeon:
            OnclickGoldDungeon();
            break;
        case MenuDestination::Summon:
            OnclickSummoner();
            break;
    }
}

void MainController::HandOver(engine::GameObject* screen) {
    if (!screen) return;
    // An object may carry several components that want the menu, and each of them gets it together
    // with the popup anchor. Screens without the interface are left as they are.
    for (IMenuScreen* opened : screen->GetInterfaces<IMenuScreen>()) opened->SetMenu(this, pointMid.Get());
}

// The common way into a screen: find the template, instantiate it, place it under pointMid, then
// hand over the menu. Callers that set more on the result must check for null, since a template
// that is not there yields only the notice.
engine::GameObject* MainController::OpenScreen(const std::string& templatePath) {
    engine::Engine& e = engine::Engine::Current();
    // A screen not built yet is no error: it is the coming-soon notice.
    const std::string path = BrackwynGames::Util::ResourcePath::ToContent(templatePath);
    // Existence is asked first, so an absent template is never passed to LoadTemplate.
    engine::GameObject* original =
        e.resources().Exists(path + ".json") ? e.resources().LoadTemplate(path) : nullptr;
    if (!original) {
        ShowNotifice(kComingSoonNotice);
        return nullptr;
    }
    engine::GameObject* screen = e.Instantiate(original);
    Place(screen, pointMid.Get());
    HandOver(screen);
    return screen;
}

void MainController::ShowNotifice(int type) {
    // The text key is recorded for the state dump; a type the table does not know records an empty
    // message. The notice is opened in either case.
    auto entry = ravude::ui::noticeEntry(type);
    lastMessage_ = entry ? std::string(entry->textKey) : std::string();
    NotificeController::Open(notice_, pointMid.Get(), type, NotificeController::Kind::Dialog);
}

// With localized false, text is a key and is looked up; with true it is finished text and is shown
// as given. lastMessage_ keeps whichever form the caller passed.
void MainController::ShowToast(const std::string& text, bool localized) {
    lastMessage_ = text;
    NotificeController::OpenText(toast_, pointMid.Get(), localized ? text : Localized(text), 0, 0);
}

// ------------------------------------------------------------------ buttons

void MainController::OnclickStart() {
    // The campaign button and the tutorial's hand may both ask in one tap: one door is enough.
    if (flash_ && !flash_->IsDestroyRequested()) return;
    flash_ = OpenScreen("SelectMap/LoadingFlash");
}
void MainController::OnclickHero() {
    OpenScreen("SelectMap/systemHero");
}
void MainController::OnclickTalent() {
    OpenScreen("SelectMap/systemSkillTree");
}
void MainController::OnclickMission() {
    OpenScreen("SelectMap/systemMission");
}
void MainController::OnclickSummoner() {
    OpenScreen("SelectMap/systemSummon");
}
void MainController::OnclickInventory() {
    OpenScreen("SelectMap/systemInventory");
}
void MainController::OnclickShop() {
    ShowShop(0);
}
// The shop's gem tab.
void MainController::OnclickAddGem() {
    ShowShop(4);
}
void MainController::OnclickCraft() {
    ShowCraft(0);
}
void MainController::OnclickEvent() {
    // Two templates cover the weekly events: type 0 opens systemEvent0, any other type
    // systemEvent1.
    OpenScreen(GameManager::Get().typeEventWeek != 0 ? "SelectMap/systemEvent1" : "SelectMap/systemEvent0");
}
void MainController::OnclickDailyReward() {
    if (!ShowDailyReward(false)) ShowNotifice(kComingSoonNotice);
}
void MainController::OnclickInfoPlayer() {
    // The profile screen needs its owner in addition to the menu that HandOver already passed, so
    // that it can report back to this object.
    if (engine::GameObject* profile = OpenScreen("SelectMap/InfoCharacter"))
        if (auto* screen = profile->GetInterface<IProfileScreen>()) screen->SetProfileOwner(this);
}
void MainController::OnclickSetting() {
    // The menu's layout (Back and Exit, not a battle's Resume and Retreat); closing shows the level again.
    if (SystemSettingController* settings = SystemSettingController::Open(pointMid.Get(), 1))
        settings->_Main = gameObject();
    else
        ShowNotifice(kComingSoonNotice);
}
void MainController::OnlickLanguage() {
    OpenScreen("UIGP/systemLanguage");
}
void MainController::OnclickWareHouse() {
    OpenScreen("SelectMap/WareHouse");
}
void MainController::OnclickPet() {
    OpenScreen("SelectMap/systemPet");
}
void MainController::OnclickLuckyWheel() {
    OpenScreen("SelectMap/LuckyCircle");
}
void MainController::OnClickInfoAssassin() {
    // The guide keeps its own pointer to this menu, set only after the screen has been made; the
    // pointer lets it lead the player on to other places.
    if (engine::GameObject* guide = OpenScreen("SelectMap/systemTutorialMain"))
        if (auto* screen = guide->GetComponent<TutorialMainController>()) screen->_main = this;
}
void MainController::ShowShop(int tab) {
    // The tab is chosen after the screen exists. When OpenScreen returns none, the coming-soon
    // notice is already up and there is no tab to choose.
    if (engine::GameObject* shop = OpenScreen("SelectMap/systemShop"))
        if (auto* tabs = shop->GetInterface<ITabScreen>()) tabs->OpenOnTab(tab);
}
void MainController::ShowCraft(int tab) {
    if (engine::GameObject* hub = OpenScreen("SelectMap/systemCraftAndUpgrade"))
        if (auto* tabs = hub->GetInterface<ITabScreen>()) tabs->OpenOnTab(tab);
}
void MainController::OnclickAwaken() {
    OpenScreen("SelectMap/systemAwaken");
}
void MainController::OpenDialogCollect() {
    OpenScreen("SelectMap/DialogCollect");
}
void MainController::OnclickInbox() {
    OpenScreen("SelectMap/systemMail");
}
void MainController::OnclickFirstPurchase() {
    OpenScreen("SelectMap/FirstPurchase");
}
// Opens an armed offer by itself the first time only. OnclickLimitedGift sets the offer's entry in
// FirstLimitGift to 1, so the next call skips the opening and just refreshes the button. An id of
// -1, meaning no offer, fails the first test before it is used as an index.
void MainController::SetLimitGift() {
    GameManager& p = GameManager::Get();
    const int offer = p.idLimitGift;
    if (offer >= 0 && static_cast<size_t>(offer) < p.FirstLimitGift.size() &&
        p.FirstLimitGift[static_cast<size_t>(offer)] == 0)
        OnclickLimitedGift();
    if (LimitedGiftController* button = _limitGift.Get()) button->SetTimeLimitGift();
}

// Folds or unfolds the upper right panel, with the parity of countArrow as its state. At an odd
// count the press folds: the buttons vanish first, the arrow flips, and the panel shrinks to its
// closed size. At an even count it unfolds, and the buttons return only after the tween, in
// UnlockArrow.
void MainController::OnclickArrow() {
    // Presses during the tween are dropped. Otherwise a second one would start from a half-folded
    // size and the count would no longer match what is shown.
    if (isLockArrow) return;
    isLockArrow = true;
    const bool open = countArrow % 2 == 1;
    if (open && BtnUpperRight) BtnUpperRight->SetActive(false);
    if (btnArrow) btnArrow->transform()->SetLocalScale({1, open ? -1.0f : 1.0f, 1});
    engine::Ref<MainController> self(this);
    auto unlock = [self] {
        if (MainController* hub = self.Get()) hub->UnlockArrow();
    };
    engine::RectTransform* bg = bgUpperRight.Get();
    if (!bg) {
        // Without a panel there is nothing to animate, but the lock must still be released and the
        // count advanced, or the arrow would stay dead after one press.
        unlock();
        return;
    }
    // Unfolding gives the panel back the size it was laid out with, so it ends where it began: above
    // the offers below it, with its arrow in sight.
    if (open && !upperRightOpen_) upperRightOpen_ = bg->sizeDelta();
    const engine::Vector2 to =
        open || !upperRightOpen_ ? engine::Vector2{kUpperRightWidth, kUpperRightClosed} : *upperRightOpen_;
    engine::Tweens::Current()
        .To<engine::Vector2>([bg] { return bg->sizeDelta(); },
                             [bg](engine::Vector2 v) { bg->SetSizeDelta(v); }, to, kArrowSeconds)
        .Easing(engine::Ease::Linear)
        .Bind(bg)
        .WhenDone(unlock);
}

void MainController::UnlockArrow() {
    // Parity is tested before the increment, so it still describes the move that has just
    // finished: even means the panel was unfolding and its buttons may show again.
    if (countArrow % 2 == 0 && BtnUpperRight) BtnUpperRight->SetActive(true);
    isLockArrow = false;
    ++countArrow;
}

void MainController::OpenSocial() {
    OpenScreen("SelectMap/DialogSocial");
}

void MainController::OpenFacebookPage() {
    ravude::ui::OpenLink(ravude::ui::GameLinks::Load(gameObject()->engine()).socialPage, toast_,
                         pointMid.Get());
}

void MainController::RateGame() {
    // The link is recorded only when RateGame reports success, whereas the analytics event below
    // is logged for each press.
    if (ravude::ui::RateGame(gameObject()->engine(), toast_, pointMid.Get()))
        lastMessage_ = ravude::ui::GameLinks::Load(gameObject()->engine()).storePage;
    services::Platform::Get().analytics().LogEvent("Rate Game Menu");
}

void MainController::OnclickLimitedGift() {
    GameManager& p = GameManager::Get();
    // Opened by its button, the offer counts as shown: it does not open by itself again.
    if (p.idLimitGift >= 0 && static_cast<size_t>(p.idLimitGift) < p.FirstLimitGift.size())
        p.FirstLimitGift[static_cast<size_t>(p.idLimitGift)] = 1;
    // Offer 0 has a template of its own; any other value opens the second one.
    OpenScreen(p.idLimitGift != 0 ? "SelectMap/SystemLimitGift2" : "SelectMap/SystemLimitGift");
}

// The millstone board already stands in the scene, so it is switched on and not instantiated, and
// opening it also clears its trial dot.
void MainController::OnclickMillstone() {
    if (bgMillstone) bgMillstone->SetActive(true);
    if (_setPointRed && _setPointRed->pointRedMillstoneTrial)
        _setPointRed->pointRedMillstoneTrial->SetActive(false);
}

void MainController::OnclickCloseMillstone() {
    if (!bgMillstone) return;
    // A board with its own controller closes through it, so that the controller can do its closing
    // work; a plain object is just hidden.
    if (auto* board = bgMillstone->GetComponent<MillstoneController>())
        board->Close();
    else
        bgMillstone->SetActive(false);
}

// Translates the guide's entry numbers into menu actions; numbers not listed do nothing. The
// workshop entries run against the tab order, 10 being tab 1 and 11 tab 0.
void MainController::GoToFromGuide(int idGo) {
    switch (idGo) {
        case 0:
            OnclickStart();
            break;
        case 1:
            OnclickMission();
            break;
        case 2:
            OnclickLuckyWheel();
            break;
        case 3:
        case 16:
            OnclickDailyReward();
            break;
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
            // Entries 4 to 9 map to shop tabs 0 to 5, so entry 8 opens tab 4, the same tab as the
            // add-gem button.
            ShowShop(idGo - 4);
            break;
        case 10:
            ShowCraft(1);
            break;
        case 11:
            ShowCraft(0);
            break;
        case 12:
            OnclickTalent();
            break;
        case 13:
            OnclickHero();
            break;
        case 14:
            OnclickAwaken();
            break;
        case 15:
            OnclickSummoner();
            break;
        case 17:
            OnclickArena();
            break;
        case 18:
            OnclickChaoGate();
            break;
        case 19:
            OpenDialogCollect();
            break;
        default:
            break;
    }
}

// ------------------------------------------------------------------ mode gates

void MainController::PressGate(MenuMode mode) {
    GameManager& p = GameManager::Get();
    const ravude::ui::ModeGate& gate = ravude::ui::GateOf(mode);
    // The decision is taken once, before the "new" flags below change, and the same step later
    // tells whether the level requirement was met.
    const GateStep step = ravude::ui::DecideGate(gate, p);
    switch (step) {
        case GateStep::LevelToast:
            ShowToast(gate.levelToast);
            break;
        case GateStep::SignIn:
            // The sign-in dialog reports back through OnSignedIn, which opens this mode's gate again.
            pendingSignIn_ = mode;
            if (engine::GameObject* made = OpenScreen(LoginDialog::kTemplate)) {
                if (auto* dialog = made->GetComponent<LoginDialog>()) {
                    dialog->typeLogin = 1;
                    dialog->_main = this;
                    dialog->_parent = pointMid.Get();
                }
            }
            ShowToast("Notification/required_Signin");
            break;
        case GateStep::RequestConfig:
            StartCoroutine(CheckServerConfig(mode));
            break;
        case GateStep::OpenLobby:
            OpenScreen(gate.lobbyTemplate);
            break;
    }
    // ChaoGate and DeadCity lose their "new" mark at any press, even one that only brings the
    // level toast. Arena keeps its mark until the level is reached. The dots are refreshed last,
    // so they see the cleared flags.
    const bool levelPassed = step != GateStep::LevelToast;
    if (mode == MenuMode::ChaoGate) p.isNewChaosGate = false;
    if (mode == MenuMode::DeadCity) p.isNewDeadCake = false;
    if (mode == MenuMode::Arena && levelPassed) p.isNewArena = false;
    if (_setPointRed) _setPointRed->SetPointRedArenaDeadcake();
}

void MainController::OnSignedIn() {
    // A sign-in that no gate asked for opens nothing.
    if (!pendingSignIn_) return;
    const MenuMode mode = *pendingSignIn_;
    // Cleared before the gate is pressed again, because PressGate may ask for another sign-in and
    // store the mode anew; clearing afterwards would lose that request.
    pendingSignIn_.reset();
    PressGate(mode);
}

// Fetches a mode's configuration, then opens its lobby or explains by toast why it stays shut. The
// mode is taken by value because the coroutine goes on after PressGate has returned.
engine::Routine MainController::CheckServerConfig(MenuMode mode) {
    const ravude::ui::ModeGate& gate = ravude::ui::GateOf(mode);
    services::Platform& platform = services::Platform::Get();
    // Several gates can wait at once. The count keeps the spinner up until the last of them is
    // answered: with two requests running, the first reply lowers it to 1 and the spinner stays.
    ++pendingRequests_;
    if (spinner) spinner->SetActive(true);
    std::shared_ptr<services::HttpRequest> request;
    if (const std::string url = BackendUrl(); !url.empty()) {
        // A reply that never comes ends as a failed request after the wait, never as a spinner left up.
        // The wait is the network's, in real time: frames run far faster than that without a window.
        services::HttpClient& http = platform.http();
        const std::chrono::milliseconds usual = http.Timeout();
        // The client's timeout is shortened only around this Get and then restored, so other
        // requests keep the usual one. The minimum means that a shorter usual timeout is
        // respected.
        http.SetTimeout(
            std::min(usual, std::chrono::milliseconds(static_cast<int>(kConfigTimeoutSeconds * 1000))));
        request = http.Get(url + "/" + gate.configPath,
                           {{"Cache-Control", "max-age=0, no-cache, no-store"}, {"Pragma", "no-cache"}});
        http.SetTimeout(usual);
    }
    while (request && !request->Done()) co_await engine::NextFrame{};
    // With no back end address there is no request: the wait above ends at once and the mode is
    // judged as unanswered.
    const bool answered = request && request->Done() && request->Ok();
    if (--pendingRequests_ == 0 && spinner) spinner->SetActive(false);

    const std::string reply = answered ? request->Body() : std::string();
    if (mode == MenuMode::WorldBoss) engine::Log::Info("world boss configuration: {}", reply);
    const services::PreferencesStore* store = platform.preferences();
    // The local test setting is passed as on only when a preferences store exists and says so. The
    // decision itself is made in DecideConfigReply, which sees both the reply and whether there
    // was one.
    const ConfigOutcome outcome = ravude::ui::DecideConfigReply(answered, reply, ravude::ui::kAppVersion,
                                                                store && LocalTest::IsOn(*store));
    switch (outcome.kind) {
        case ConfigOutcome::CannotReach:
            ShowToast("Notification/CannotToSever");
            break;
        case ConfigOutcome::NewVersion:
            // The message is already formatted, with the required version coloured red, so the
            // flag true keeps ShowToast from looking it up as a key.
            ShowToast(services::Platform::Get().localization().Format(
                          "Notification/NewVersionAndroid",
                          "<color=#FF0000>" + outcome.requiredVersion + "</color>"),
                      true);
            break;
        case ConfigOutcome::Closed:
            ShowToast(ravude::ui::ClosedToast(mode));
            break;
        case ConfigOutcome::Open:
            // The reply goes to each component of the new lobby that asks for it, right after the
            // lobby is made and within the same step of the coroutine.
            if (engine::GameObject* lobby = OpenScreen(gate.lobbyTemplate))
                for (IConfiguredScreen* configured : lobby->GetInterfaces<IConfiguredScreen>())
                    configured->SetServerConfig(reply);
            break;
    }
}

// Registers the component and its button handlers with the engine's reflection. The macros take
// the members' exact spelling, odd ones such as OnlickLanguage included, so a renamed handler must
// be changed here too.
ENGINE_COMPONENT(MainController);
ENGINE_METHOD(MainController, OnclickStart);
ENGINE_METHOD(MainController, OnclickHero);
ENGINE_METHOD(MainController, OnclickTalent);
ENGINE_METHOD(MainController, OnclickMission);
ENGINE_METHOD(MainController, OnclickSummoner);
ENGINE_METHOD(MainController, OnclickInventory);
ENGINE_METHOD(MainController, OnclickShop);
ENGINE_METHOD(MainController, OnclickAddGem);
ENGINE_METHOD(MainController, OnclickCraft);
ENGINE_METHOD(MainController, OnclickEvent);
ENGINE_METHOD(MainController, OnclickDailyReward);
ENGINE_METHOD(MainController, OnclickInfoPlayer);
ENGINE_METHOD(MainController, OnclickSetting);
ENGINE_METHOD(MainController, OnlickLanguage);
ENGINE_METHOD(MainController, OnclickWareHouse);
ENGINE_METHOD(MainController, OnclickPet);
ENGINE_METHOD(MainController, OnclickLuckyWheel);
ENGINE_METHOD(MainController, OnClickInfoAssassin);
ENGINE_METHOD(MainController, OnclickInbox);
ENGINE_METHOD(MainController, OnclickFirstPurchase);
ENGINE_METHOD(MainController, OnclickLimitedGift);
ENGINE_METHOD(MainController, OnclickArrow);
ENGINE_METHOD(MainController, OpenSocial);
ENGINE_METHOD(MainController, OpenFacebookPage);
ENGINE_METHOD(MainController, RateGame);
ENGINE_METHOD(MainController, OnclickMillstone);
ENGINE_METHOD(MainController, OnclickCloseMillstone);
ENGINE_METHOD(MainController, OnclickChaoGate);
ENGINE_METHOD(MainController, OnclickDeadCity);
ENGINE_METHOD(MainController, OnclickArena);
ENGINE_METHOD(MainController, OnclickGoldDungeon);
ENGINE_METHOD(MainController, OnclickArshaTower);
ENGINE_METHOD(MainController, OnclickWorldBoss);
ENGINE_METHOD(MainController, OpenDialogCollect);
