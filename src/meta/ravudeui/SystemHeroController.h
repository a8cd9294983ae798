#pragma once
// SystemHeroController: the hero screen (template "SelectMap/systemHero"). It lists every hero, shows the
// selected one's picture, name, stars, level, experience, energy, nine stats and power, feeds soul stones
// for experience and runs the skill panel: six skills learnt and raised with skill points, and their reset
// for gems. The rules live in meta/ravude (HeroLevel, SetDataRavude, SetPowerHero); this screen calls them
// and draws what they leave. Refusals are numbered toasts under pointParent. Back (or Escape) closes the
// open dialog first, else the screen, after which onBack lets the opener refresh (a lobby that opened it
// for Modify is its ITeamOwner and shows its team again).
//
// A soul-stone use applies its whole level-up chain at the tap to the hero shown then; the bar then plays
// the chain (one 0.3 s step a level). Choosing another hero meanwhile ends the play, never the credit.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/screenapi/ITutorialScreen.h"
#include "meta/awaken/IAwakenOwner.h"
#include "meta/ravudeui/LevelBarChain.h"
#include "ui/kit/Owner.h"
#include "ui/kit/Screen.h"
#include "ui/kit/TeamModify.h"
#include "ui/menu/IMainMenu.h"
#include "ui/tutorial/TutorialGuide.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Panel;
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace engine

class BoxHeroController;
class HeroInfo;
class HeroStat;
class InfoSkillHeroController;
class NotificeController;

class SystemHeroController : public ravude::ui::Screen,
                             public IAwakenOwner,
                             public IMenuScreen,
                             public ITeamScreen,
                             public ITutorialScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/systemHero";
    static constexpr int kSkills = 6;
    static constexpr const char* kCommentBoard = "SelectMap/CommentBoard";

    int idHr = 0;                         // the selected hero; an opener may set it before the start
    std::shared_ptr<HeroInfo> _InfoHero;  // its record
    std::shared_ptr<HeroStat> _HrStat;    // its stat row
    int idSkill = -1;                     // the skill the info panel shows
    engine::Ref<engine::GameObject>
        pointParent;                       // where toasts and effects go (the screen itself by default)
    std::function<void()> onBack;          // the opener's refresh, run when the screen closes
    std::function<void()> refreshMailDot;  // the main menu's mail dot, run after a milestone mail

    // Widgets, bound in the template (content/ui/hero/SystemHero.json).
    engine::Ref<engine::RectTransform> topBar, right;
    engine::Ref<engine::Button> btnBack, btnUpLevel, btnReset, btnUpgradeSkill, btnCloseSkill, btnYesReset,
        btnNoReset, btnCloseReset;
    engine::Ref<engine::GameObject> heroGrid, expBar, noticeReset;
    engine::Ref<InfoSkillHeroController> infoSkill;
    engine::Ref<engine::Image> portrait;
    engine::Ref<engine::Text> textLevel, textName, textExp, textEnergy, textDes, textPower, textSkillPoints,
        textCoins, textGems, textStones;
    std::vector<engine::Ref<engine::GameObject>> stars;  // the quality stars, 5
    std::vector<engine::Ref<engine::Text>> statValues;   // the nine stat rows' values
    // Per skill, in order: its button, icon, level, name, frame and selection mark.
    std::vector<engine::Ref<engine::Button>> skillButtons;
    std::vector<engine::Ref<engine::Image>> skillIcons;
    std::vector<engine::Ref<engine::Text>> skillLevels, skillNames;
    std::vector<engine::Ref<engine::Panel>> skillFrames;
    std::vector<engine::Ref<engine::GameObject>> skillSelects;
    // Info and skill pages with their lit and unlit tab marks (none in today's layout: one page).
    std::vector<engine::Ref<engine::GameObject>> pages, tabsOn, tabsOff;
    // Awakening, skill awakening and the skin tab: the hero's figure in the look it shows, the tab's
    // button (only for the heroes with a special skin), the tab with its owned and not-owned panels.
    engine::Ref<engine::Button> btnAwaken, btnAwakenSkill, btnSkin, btnEquip, btnUnEquip, btnViewSkin,
        btnCloseSkinTab;
    // The stat detail panel of the shown hero's totals.
    engine::Ref<engine::Button> btnDetailStat;
    engine::Ref<engine::SkeletonGraphic> skeletonHr;
    engine::Ref<engine::GameObject> tabSkin, HaveSkin, DontHaveSkin;
    engine::Ref<engine::Image> ImageSkin;
    // A skin was worn or taken off while the screen showed (the opener re-skins its own figures).
    bool isHaveChangeSkin = false;

    // Hero list and tabs.
    void OnclickHero(int idHero);
    void OnclickTabInfoAndSkill(int id);
    void OnclickBack();

    // Level and stats.
    void OnclickUpgradeLevelHero();
    void SettextLevelHero(int type);
    void SettextInfoHero();
    void SettextStone();
    void SetEnergy();
    void SetQuality();
    // The level-up button answers only for a hero the player owns, and looks so.
    void SetLevelUpButton();
    void SetPointRedHero();
    void ShowNotifice(int type);
    // A level-completing bar step runs: level-up taps are ignored.
    bool isLevelUp() const { return chain_.inLevelStep(); }

    // Skills.
    void OnclickSkillHero(int _idSkill);
    void OnclickUpgradeSkillHero();
    void OnclickResetSkill();
    void OnclickOKReset();
    void OnclickNoReset();
    void SetImageSkill();
    void SetFrameSkillAwaken();
    void SetTextPointSkill();
    void HideSelectSkill();
    void CloseInfoSkill();

    // Attack speed is shown in the points an item adds (10 points make the battle's attack rate 1 % faster);
    // the stat sums hold it as the fraction added to the rate.
    static constexpr float kAttackSpeedPointsPerFactor = 1000;
    static float AttackSpeedPoints(float sumAtkSpeed);
    // The texts of the nine stats, in screen order, for the sums of SetDataRavude.
    static std::vector<std::string> StatTexts(int sumAtk, float sumHp, float sumSpeed, float sumCrit,
                                              float sumArmor, float sumAntiMagic, float sumAtkSpeed,
                                              float sumDodge, float sumTimeCd);

    // Awakening and skill awakening of the selected hero (notice 20 for a hero not owned).
    void OnclickAwaken();
    void OnclickAwakenSkill();
    // IAwakenOwner: the screens' paid step; the hero is redrawn when it is the one shown.
    void HeroAwakened(int idHero) override;

    // The comment board of the hero shown, over the screen (template "SelectMap/CommentBoard"); it follows
    // the hero picked while it shows.
    void OnclickComments();
    engine::Ref<engine::Button> btnComments;

    // Skins.
    void SetSkin();
    void CheckbtnHaveSkin();
    void OnclickSkinTab();
    void CloseSkinTab();
    void SetInfoSkinHero();
    void SetBtnEquip();
    void OnclickEquipSkin();
    void OnclickUnequipSkin();
    void OnclickViewSkin();
    void OnclickDetailStat();

    // The main menu that opened the screen; it goes on with its tutorial when the screen closes.
    void SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject*) override { menu_ = menu; }
    // The lobby whose team the screen was opened to modify; it shows its team again as the screen closes.
    void SetTeamOwner(const ravude::ui::Owner<ITeamOwner>& owner, engine::GameObject* anchor) override {
        teamOwner_ = owner;
        pointParent = anchor;
    }

    // The tutorial's hero-screen steps (saved step 3): level up with soul stones, the first skill, its
    // upgrade, then the back button; the step table calls the three after the first.
    void TutorialUpLevel();
    void TutorialViewSkill();
    void TutorialUpSkill();
    void TutorialQuit();
    void OnTutorialOperation(TutorialOperation op, int arg) override;
    const ravude::ui::TutorialGuide& tutorialGuide() const { return tutorial_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void PreShow() override;
    void PostShow() override;
    void Update() override;
    // The top bar drops in; it rises away and the right-hand panel slides out as the screen closes.
    void OpenMotion(std::function<void()> shown) override;
    void CloseMotion(std::function<void()> closed) override;
    void PreClose() override;
    // Escape closes the reset confirmation, else the skin tab, else the skill panel, else the screen.
    void Back() override;

private:
    void MakeBoxes();
    int Level() const;
    bool Owned() const;
    void SetClipExp(float fill);
    void StopLevelRun();
    void Effect(const std::string& templ, engine::GameObject* parent, float seconds,
                const std::string& argument = {});
    engine::GameObject* Anchor();

    // Moves the tutorial's hand onto a control, lifts it and shows the tip in the overlay.
    void TutorialPoint(engine::GameObject* control, int tip);

    ravude::ui::Owner<IMainMenu> menu_;
    ravude::ui::Owner<ITeamOwner> teamOwner_;
    ravude::ui::TutorialGuide tutorial_;
    std::vector<engine::Ref<BoxHeroController>> boxHero_;
    engine::Ref<NotificeController> noti_;
    engine::Ref<engine::GameObject> commentBoard_;
    LevelBarChain chain_;
    float shownExp_ = 0;  // the bar's value (runClipExp)
    float rightRestX_ = 0;
};
