#pragma once
// SystemAwekening: the hero awakening screen (template "SelectMap/systemAwaken", content
// ui/awaken/SystemAwaken). It shows one hero: the price of its next step against what the player holds,
// with an info button on each material that opens the reward information dialog; the awaken button; the
// stat preview before and after the step (InfoStatAwakening); and the list of awakening materials held
// (MaterialAwekening); and the ways to gain the materials (any hard or hell stage, the chaos gate, the
// summon), which lead there through the main menu. The hero screen opens it on its selected hero and is
// told after every paid step; opened from the main menu it starts on the team leader, and the arrows step
// through the heroes. The rules are awaken's; refusals are numbered toasts.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/awaken/IAwakenOwner.h"
#include "meta/workshop/IWorkshopOwners.h"
#include "ui/kit/Owner.h"
#include "ui/kit/Screen.h"
#include "ui/menu/IMainMenu.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class BtnWayGainMaterial;
class InfoStatAwakening;
class MaterialAwekening;
class NotificeController;

class SystemAwekening : public ravude::ui::Screen, public IAwakenWayOwner, public IMenuScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/systemAwaken";
    static constexpr int kCostRows = 4;  // soul stones, ancient tokens, fragments, hero souls

    int idHr = -1;  // the hero shown; the opener may set it (-1: the team leader)
    ravude::ui::Owner<IAwakenOwner> owner;

    // Widgets, bound in the template.
    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::Button> btnBack, btnAwaken, btnPrev, btnNext;
    std::vector<engine::Ref<engine::Button>> btnInfo;  // one per cost row
    engine::Ref<engine::Text> textGold, textBtnAwaken, textHero;
    std::vector<engine::Ref<engine::Text>> textNumberMaterial;  // one per cost row
    std::vector<engine::Ref<engine::GameObject>> costRows;      // one per cost row
    engine::Ref<engine::Image> imageSoulHero, imageFragmentHero, portrait;
    engine::Ref<InfoStatAwakening> _infoStat;
    engine::Ref<MaterialAwekening> materials;
    // The ways to gain, each of its kind (set in the template).
    std::vector<engine::Ref<BtnWayGainMaterial>> buttonWayGain;

    void SetMaterial();
    void OnclickTransform();
    void ShowInfoItem(int id);
    void OnclickChangeHero(int step);
    void OnclickBack();

    // The menu the ways lead through (the hero screen hands over its own). Without one only the way to
    // the campaign map is open.
    void SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject*) override { menu_ = menu; }
    // IAwakenWayOwner
    void OpenCampaignMap() override;
    void LoadChaoGate() override;
    void OnclickSummon() override;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void PreShow() override;

private:
    void ShowNotifice(int number);
    void Effect(bool star);
    void SetWays();

    engine::Ref<NotificeController> noti_;
    ravude::ui::Owner<IMainMenu> menu_;
};
