#pragma once
// SystemSkillTreeController: the team talent tree (template "SelectMap/systemSkillTree", content
// ui/talent/SystemSkillTree): three group tabs of talent nodes, the header with the player, the team level
// and the unspent talent points, the info board of the tapped node with its upgrade button, and the reset
// with its confirmation. The rules are talent_tree's; the screen calls them and draws what they leave, and
// each handler repeats the checks its button's visibility stood for. At the saved tutorial step 7 it runs
// the tutorial's first talent upgrade.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/screenapi/ITutorialScreen.h"
#include "meta/talent/TalentController.h"
#include "ui/kit/Screen.h"
#include "ui/menu/IMainMenu.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class ITutorialTip;
class NotificeController;

class SystemSkillTreeController : public ravude::ui::Screen,
                                  public ITalentNodeOwner,
                                  public ITutorialScreen,
                                  public IMenuScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/systemSkillTree";
    static constexpr int kTutorialStep = 7;

    SystemSkillTreeController();

    // Widgets, bound in the template.
    engine::Ref<engine::RectTransform> top, bot;
    std::vector<engine::Ref<engine::Button>> tabs;  // attack, defence, support
    std::vector<engine::Ref<engine::GameObject>> tabsOn, systemAll;
    engine::Ref<engine::Text> textPointTeam, textLevelTeam, textName;
    engine::Ref<engine::GameObject> expBar;
    engine::Ref<engine::Image> imgAvatar;
    engine::Ref<engine::GameObject> Info, bgBlack;
    engine::Ref<engine::Button> btnCloseInfo, btnUpgrade, btnReset, btnOKReset, btnNoReset, btnClose;
    engine::Ref<engine::Text> nameTalent, textDesTalent, requiedLevel, textUpgrade;
    engine::Ref<engine::Image> imageTalent, imageTypeTalent;
    engine::Ref<engine::GameObject> NotificeReset;
    std::vector<engine::Ref<TalentController>> allTalent;

    // The selection: the last tapped node.
    int typeTalent = 0, idTalent = -1;

    void OnclickBtnAll(int idbtn);
    void ShowInfoTalent(TalentController& node) override;
    void OnclickCloseInfo();
    void OnclickUpgrade();
    void OnclickResetTalent();
    void OnclickOKReset();
    void OnclickNoReset();
    void OnclickClose();

    // The header texts: points, team level and its experience.
    void SetTextTeam();
    // The board of the selection at its current level.
    void SetBoardInfo();

    // Tutorial steps 2 and 3 (the hand after the node tap and after the upgrade).
    void TutorialUpgrade();
    void TutorialQuit();
    void OnTutorialOperation(TutorialOperation op, int arg) override;

    // IMenuScreen: the menu whose talent dot the tree's changes move.
    void SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject*) override { menu_ = menu; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void PreShow() override;
    void PostShow() override;
    void OpenMotion(std::function<void()> shown) override;
    void CloseMotion(std::function<void()> closed) override;
    // Escape closes the confirmation, else the board, else the screen.
    void Back() override;
    // The menu counts its red dots again (a talent learnt or the tree reset).
    void PreClose() override;

private:
    ravude::ui::Owner<IMainMenu> menu_;
    TalentController* Selected() const;
    void ShowNotice(const std::string& key);
    void RefreshNodes();
    void StartTutorial();
    ITutorialTip* Tip(int idText, int idImage);
    void RemoveTip();
    void Lift(engine::GameObject* control);
    void PutBack();

    engine::Ref<NotificeController> noti_;
    float topRestY_ = 0, botRestY_ = 0;
    engine::Ref<engine::GameObject> tu_, tip_;
    struct Lifted {
        engine::Ref<engine::GameObject> control, parent;
        int sibling = 0;
        int listener = 0;
    } lifted_;
};
