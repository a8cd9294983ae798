#pragma once
// WindowStageController: the stage window of one campaign map (template "SelectMap/WindowStage"). The
// player picks a difficulty and a stage, reads its missions, challenges, enemies and drops, collects
// its cup chest, sees the team's energy with its countdown, chooses support potions, and starts the
// battle (through "Loading", mode 1) or raids a five-star stage. The rules are the campaign library's;
// this screen draws them and opens the dialogs they ask for.
//
// The first Start slides in the team picker board ("SelectMap/PickHero", made under EnergyOfHero) and the
// support-potion chooser; the shop, the cup cards and the raid result are opened by template when they
// exist.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/screenapi/IStageWindow.h"
#include "game/screenapi/ITutorialScreen.h"
#include "meta/campaign/ICampaignMapOwner.h"
#include "meta/campaign/StageController.h"
#include "meta/campaign/StageStart.h"
#include "ui/kit/Owner.h"
#include "ui/kit/Screen.h"
#include "ui/tutorial/TutorialGuide.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine
class InfoStage;
class PotionSlotView;
class PickHero;
class NotificeController;
class StageInfo;
class TextMissionGamePlay;

class WindowStageController : public ravude::ui::Screen,
                              public IStageWindow,
                              public IStageButtonOwner,
                              public ITutorialScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/WindowStage";
    static constexpr const char* kStageTemplate = "SelectMap/Stage";
    static constexpr const char* kEnergyDialogTemplate = "SelectMap/NotificeEnergy";
    static constexpr const char* kNoticeTemplate = "SelectMap/Notifice";
    static constexpr const char* kShopTemplate = "SelectMap/systemShop";
    static constexpr int kShopGemTab = 4;
    static constexpr int kComingSoonNotice = 2;  // the numbered notice of what is not built yet
    static constexpr const char* kPotionShopTemplate = "SelectMap/ShopPotion";
    static constexpr const char* kCupTemplate = "SelectMap/CollectCup";
    static constexpr const char* kRaidTemplate = "UIGP/systemWinRaid";

    int idMap = 0;
    int curKeyStageAll = 0;
    int timeCDEnergy = 180;
    int energyStg = 0;
    float count = 6;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::GameObject> pointParent;
    ravude::ui::Owner<ICampaignMapOwner> _selectMap;
    engine::Ref<engine::GameObject> board, board2, board3, board4, btnStart, EnergyOfHero, bottleEnergy;
    std::vector<engine::Ref<engine::GameObject>> arrStage;
    engine::Ref<engine::GameObject> Collect, NotCollect, CupWin, BGChe, boardMode, btnMode;
    std::vector<engine::Ref<engine::GameObject>> DesMissChallenge;
    engine::Ref<InfoStage> _infoStage;
    engine::Ref<TextMissionGamePlay> textMission;
    engine::Ref<engine::Text> textNameMap, textNumberEnergy, textTimeEnergy, textTicketRaid, textStageName,
        textBottles, textMode;
    engine::Ref<engine::ScrollRect> screoll;
    // The map picture per map; the window shows the one of its map.
    std::vector<engine::Ref<engine::GameObject>> mapPictures;
    engine::Ref<engine::Image> clipCDEnergy;
    std::vector<engine::Ref<engine::GameObject>> TitleMissChallenge;
    std::vector<engine::Ref<engine::GameObject>> Mode;
    // The team picker board, made under EnergyOfHero when the window starts; the potion toggles.
    engine::Ref<PickHero> _pickhero;
    std::vector<engine::Ref<PotionSlotView>> potionSlots;
    std::vector<engine::Ref<engine::GameObject>> starStages;
    bool isStart = false;
    std::shared_ptr<StageInfo> _stageInfo;
    engine::Ref<NotificeController> Noti;
    engine::Ref<engine::GameObject> NotiShop;
    int numberStart = 0;
    int idHeroNotEnoughEnergy = -1;

    // Buttons.
    void OnPickMode();
    void OnclickChangeMode(int modeID);
    void OnclickMissChallenge(int idMC);
    void OnclickReceiveBonusStage();
    void OnclickBack();
    void OnclickStart();
    void OnclickClosePickHero();
    void ClickStartFirstTime();
    void OnclickRaid();
    void OnclickOkGoShop();
    void OnclickNoShop();
    void OnclickModify();
    void OnclickShopPotion();
    void OnclickBattle();
    void OnclickPotion(int k);
    void OnValueScrollChange();

    // Called by the stage buttons and the screens opened over the window.
    void changeStage(int idS) override;
    void AfterCollectBonus() override;
    void SetAgainAfterRaid() override;
    void SetTextEnergyHero() override;
    void ShowNotifice(int type, int typeNoti);
    void SetChild(engine::GameObject* child);

    // The energy count: catch-up on enable, then one tick a second.
    void CheckEnergyCountDown();
    void RunTimeInvokeEnergy();
    void RunTimeSingleEnergy();
    void SetTextAndClipEnergy();

    // The tutorial's steps in the window: the start button (saved steps 1, 5 and 6), the cup chest
    // (step 4) and, once its chest is collected, the energy lesson (step 5), whose tips call the window
    // back; the step table ends each with the operations below.
    void TutorialStart();
    void TutorialCup();
    void TutorialEnergy();
    void BtnStartComback();
    void BtnCollectAndCupBack();
    void EnergyComeBack();
    void PotionEnergyComeBack();
    void OnTutorialOperation(TutorialOperation op, int arg) override;
    const ravude::ui::TutorialGuide& tutorialGuide() const { return tutorial_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void PostShow() override;
    void Enabled() override;
    void Disabled() override;
    void PreShow() override;
    // The boards slide in from the sides and out again.
    void OpenMotion(std::function<void()> shown) override;
    void CloseMotion(std::function<void()> closed) override;
    void PreClose() override;
    // Escape: the difficulty chooser, then the team boards, then the window itself.
    void Back() override;

private:
    void AfterClickMode();
    void SetTextMissionAndEnergy();
    void SetBonusStage();
    void DrawModeMarks();
    void DrawStageHeader();
    void SetTextPotion();
    void BuildStageButtons();
    void SlidePickerIn();
    void MakePicker();
    // Redraws the picker's team, marks, power and boxes.
    void RedrawPicker();
    // Shows what a refused start or raid step asks for; false for a step that may go on.
    bool Refused(const stage_start::Check& check);
    void HandleShortage();
    void ShowTextNotice(const std::string& key);
    engine::GameObject* Make(const char* path);
    void ShowModeBoard(bool on);

    // The tutorial's step, once the list is built and the window has slid in.
    void TutorialCheck();
    engine::GameObject* TutorialParent() const;

    ravude::ui::TutorialGuide tutorial_;
    bool built_ = false, shown_ = false;
    int energyInvoke_ = -1;
    int buildRoutine_ = -1;
};
