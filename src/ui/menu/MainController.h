#pragma once
// MainController: the hub of the main menu ("Main"). It shows the coins, gems, team level and avatar, runs
// the profile's calendar and upkeep when the menu is created, and opens the screen of each button under
// its middle anchor; a button whose screen is not there yet shows the numbered "coming soon" notice. The
// six side-mode buttons are gates (team level, sign-in, the back end's configuration for the arena and
// the world boss). Escape closes the modes board once the notices over it are closed.
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/screenapi/ITutorialScreen.h"
#include "ui/guide/TutorialMainController.h"
#include "ui/menu/IMainMenu.h"
#include "ui/menu/MenuGates.h"
#include "ui/menu/ProfileOwner.h"
#include "ui/notices/NotificeController.h"
#include "ui/rewards/ResourcesFly.h"
#include "ui/settings/SystemSettingController.h"
#include "ui/startup/LoginDialogs.h"
#include "ui/tutorial/TutorialGuide.h"

class LimitedGiftController;
class SetPointRedMain;
namespace engine {
class RectTransform;
}

class MainController : public engine::Behaviour,
                       public IResourceCounters,
                       public ISettingsOpener,
                       public IGuideOwner,
                       public ISignInOwner,
                       public IProfileOwner,  // an IMainMenu, and the profile screen's owner
                       public ITutorialScreen {
public:
    // The number of the "coming soon" notice, shown by every button whose screen is not built yet.
    static constexpr int kComingSoonNotice = 2;
    // How long the configuration requests wait for the back end before they give up.
    static constexpr float kConfigTimeoutSeconds = 8;
    static constexpr const char* kDailyRewardsTemplate = "SelectMap/DailyRewards";

    engine::Ref<engine::Text> textCoin, textGem, textLevelTeam;
    engine::Ref<engine::Image> imgAvatar;
    // The team's skeletons in the middle of the menu, one per team slot (slot 0 the leader).
    std::vector<engine::Ref<engine::SkeletonGraphic>> teamSkeletons;
    engine::Ref<engine::GameObject> pointMid;
    engine::Ref<engine::GameObject> bgMillstone;
    engine::Ref<engine::GameObject> uiExpGold0, uiExpGold1, btnFirstPurchase;
    engine::Ref<engine::GameObject> spinner;  // shown while a configuration request waits
    // The sky: two balloons and three clouds drifting to the left.
    engine::Ref<engine::GameObject> KhicauXa, KhiCauGan, CloudXa1, CloudXa2, CloudGan;
    engine::Ref<SetPointRedMain> _setPointRed;
    // The collapsible upper-right panel: its buttons, its background (whose height moves) and its arrow.
    engine::Ref<engine::GameObject> BtnUpperRight;
    engine::Ref<engine::RectTransform> bgUpperRight;
    engine::Ref<engine::GameObject> btnArrow;
    engine::Ref<engine::GameObject> _btnGiftSocial, _btnFB;
    engine::Ref<LimitedGiftController> _limitGift;
    // The buttons the tutorial leads to: the campaign button and the hub's buttons by number (0 hero,
    // 1 talent tree, 3 inventory, 6 summon; the others none), and where its hand overlays go.
    engine::Ref<engine::GameObject> btnAdventure;
    std::vector<engine::Ref<engine::GameObject>> btnMain;
    engine::Ref<engine::GameObject> pointCanvasTut;
    bool isLockArrow = false;
    int countArrow = 1;  // odd: the panel is open

    // The panel's background size folded, and how long it takes to change; unfolded it has the size it
    // had before the first fold.
    static constexpr float kArrowSeconds = 0.25f;
    static constexpr float kUpperRightWidth = 290, kUpperRightClosed = 60;

    // The automation dump's section of the menu: the texts and avatar it shows and its last message.
    static constexpr const char* kDumpSection = "menu";

    void Fields(engine::FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- buttons
    void OnclickStart();
    void OnclickHero();
    void OnclickTalent();
    void OnclickMission();
    void OnclickSummoner();
    void OnclickInventory();
    void OnclickShop();
    void OnclickAddGem();
    void OnclickCraft();
    void OnclickEvent();
    void OnclickDailyReward();
    void OnclickInfoPlayer();
    void OnclickSetting();
    void OnlickLanguage();
    void OnclickWareHouse();
    void OnclickPet();
    void OnclickLuckyWheel();
    void OnClickInfoAssassin();
    void OnclickInbox();
    void OnclickFirstPurchase();
    void OnclickLimitedGift();
    // Opens an armed limited offer by itself once, then refreshes the offer button.
    void SetLimitGift();
    void OnclickArrow();
    void UnlockArrow();
    // The social-gift button opens the social dialog; the social-page button the maker's page.
    void OpenSocial();
    void OpenFacebookPage();
    // The store page for a rating; the player counts as having rated.
    void RateGame();
    void OnclickMillstone();
    void OnclickCloseMillstone();
    // The guide's go-to targets that have no button of their own on the menu.
    void ShowShop(int tab);
    void ShowCraft(int tab);
    void OnclickAwaken();
    void OpenDialogCollect();
    void OnclickChaoGate() { PressGate(ravude::ui::MenuMode::ChaoGate); }
    void OnclickDeadCity() { PressGate(ravude::ui::MenuMode::DeadCity); }
    void OnclickArena() { PressGate(ravude::ui::MenuMode::Arena); }
    void OnclickGoldDungeon() { PressGate(ravude::ui::MenuMode::GoldDungeon); }
    void OnclickArshaTower() { PressGate(ravude::ui::MenuMode::ArshaTower); }
    void OnclickWorldBoss() { PressGate(ravude::ui::MenuMode::WorldBoss); }

    // The sign-in dialog calls this after a successful sign-in: it presses the gate of the mode that asked.
    void OnSignedIn() override;
    // A guide entry's screen, as the guide's go-to buttons open it.
    void GoToFromGuide(int idGo) override;
    std::optional<ravude::ui::MenuMode> PendingSignIn() const { return pendingSignIn_; }

    // ---- the tutorial's steps on the menu
    // The step of the saved tutorial step: the campaign (1, 4, 5, 6), the inventory (2), the hero screen
    // (3), the talent tree (7) or the summon (20) button lifted above a dim overlay with the hand and a
    // tip, or the closing tips (23, which completes the tutorial at 24). Any step shown before goes.
    void ProgressTutorial();
    void SetTutorial() { ProgressTutorial(); }
    void ContinueTutorial() override;
    // A tip box under the middle anchor (idImage -1: no picture).
    void Tuttext(int idtext, int idImage);
    // Puts hub button number id back where it stood.
    void BtnBack(int id);
    void OnTutorialOperation(TutorialOperation op, int arg) override;
    const ravude::ui::TutorialGuide& tutorialGuide() const { return tutorial_; }

    // ---- refresh operations for the screens the menu opens
    void SettextCoinDiamond();
    void SetAboutLevelTeam() override;
    void SetAvatar() override;
    void ResetTalent() override;
    // Shows each team slot's hero skeleton ("SkeletonHero/<id>", playing "idle"); an empty slot or a
    // hero without a skeleton is hidden.
    void SetTeamSkeletons();
    // Loads every hero's skeleton data once, so the screens that show heroes open without a stall;
    // returns how many loaded (a missing one is logged).
    int PreloadHeroSkeletons();
    // The same, one frame after the menu's creation (its first frame shows only the team's).
    engine::Routine PreloadHeroSkeletonsLater();
    static std::string HeroSkeletonPath(int id) { return "SkeletonHero/" + std::to_string(id); }
    void SetUIExpGold();
    void SetPointRedAll();
    // IMainMenu
    engine::GameObject* PopupPoint() const override { return pointMid.Get(); }
    void RefreshDots() override { SetPointRedAll(); }
    void GoTo(MenuDestination place) override;
    void OfferLimitedGift() override { SetLimitGift(); }
    void RefreshWallet() override {
        SettextCoinDiamond();
        SetUIExpGold();
    }
    // IResourceCounters: the coin (0) or gem (1) counter counts up from what it shows to the profile's
    // value over kCountUpSeconds; the menu shows no soul-stone counter, so 2 changes nothing.
    static constexpr float kCountUpSeconds = 0.5f;
    void RunText(int type) override;
    void HoldText(int type) override;

    // Opens a screen template under the middle anchor and hands the menu to its IMenuScreen parts; the
    // "coming soon" notice when it is not there.
    engine::GameObject* OpenScreen(const std::string& templatePath);
    // A numbered notice under the middle anchor.
    void ShowNotifice(int type);
    // A banner with the text of a localisation key (already localised when `localized`).
    void ShowToast(const std::string& text, bool localized = false);

    // What the last toast or notice said (for the automation dump and tests).
    const std::string& LastMessage() const { return lastMessage_; }

private:
    void CreateMenu();
    void StartSky();
    // The daily-rewards screen when it is there; a promotion that cannot open shows nothing.
    bool ShowDailyReward(bool isPromo);
    // Gives a screen that answers to IMenuScreen the menu and its middle anchor.
    void HandOver(engine::GameObject* screen);
    engine::Routine CheckRefeshDay();
    void PressGate(ravude::ui::MenuMode mode);
    engine::Routine CheckServerConfig(ravude::ui::MenuMode mode);

    std::string DumpJson() const;
    void TutorialAdventure();
    void TutorialIventory();
    void TutorialHero();
    void TutorialTalent();
    void TutorialSummon();
    // The common start of the steps with an overlay: the overlay, the button lifted, the tip.
    bool TutorialOverlay(engine::GameObject* button, int tip, int picture, bool handShown);
    engine::GameObject* MainButton(int id) const;
    engine::Routine ContinueLater();

    ravude::ui::TutorialGuide tutorial_;
    engine::Ref<engine::GameObject> flash_;  // the door transition to the campaign map, once opened

    std::optional<ravude::ui::MenuMode> pendingSignIn_;
    std::optional<engine::Vector2> upperRightOpen_;  // the panel's size before its first fold
    int dumpSection_ = 0;
    engine::Ref<NotificeController> notice_, toast_;
    std::string lastMessage_;
    int pendingRequests_ = 0;
    bool countingUp_[2] = {false, false};  // a coin or gem counter counting up is not rewritten each frame
};
