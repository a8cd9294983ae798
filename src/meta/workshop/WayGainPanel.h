#pragma once
// WayGainPanel (template "ui/workshop/WayGain"): the ways to gain one material, one button per source
// (at most five): campaign stages for a crafting material, any hard or hell stage for an upgrade material or
// a soul lamp. A button is grey and ignores taps until the campaign reaches its source; a tap on a stage
// opens its stage window through the owner, the others lead to the campaign map. MaterialSources holds the
// rules; the panel draws them.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/screenapi/IWaysToGain.h"
#include "meta/workshop/IWorkshopOwners.h"
#include "meta/workshop/MaterialSources.h"
#include "ui/kit/Owner.h"
#include "ui/kit/Screen.h"

namespace engine {
class Button;
class Graphic;
class Text;
}  // namespace engine

class BtnWayGainMaterial : public engine::Behaviour {
public:
    ravude::ui::Owner<IWayGainOwner> owner;
    engine::Ref<engine::Text> _textStage;
    engine::Ref<engine::Graphic> _img;  // greyed while locked
    engine::Ref<engine::Button> button;
    // The awakening's button: its kind (material_sources::kAwaken*), set with the template; -1 on the
    // buttons of a material's list.
    int awakenKind = -1;
    ravude::ui::Owner<IAwakenWayOwner> awakenOwner;

    // Fills the button for stage number or material index idStage of a source kind (0 a stage, 1 an
    // upgrade material, 2 a soul lamp).
    void SetText(int idStage, int type);
    void OnclickMySelf();
    // The awakening's button of a kind, and its tap.
    void SetTextAwekening(int type);
    void OnclickMySelfAwekening();
    bool locked() const { return locked_; }
    void LockButton();
    void OpenButton();
    const material_sources::Source& source() const { return source_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    material_sources::Source source_;
    int shownAwaken_ = -1;  // the kind SetTextAwekening filled
    bool locked_ = false;
};

class WayGainPanel : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "ui/workshop/WayGain";

    std::vector<engine::Ref<BtnWayGainMaterial>> buttonWayGain;  // five

    // Shows the ways of material index type of a family (0 crafting material, 1 upgrade, 2 soul lamp); the
    // buttons past its sources hide.
    void Show(int typeMaterial, int type, const ravude::ui::Owner<IWayGainOwner>& owner);

    void Fields(engine::FieldVisitor& f) override;
};

// WayGainDialog (template "SelectMap/WayGainMaterial", content ui/workshop/WayGainDialog): the ways to gain a
// reward as the reward information dialog opens them from any screen: the reward id names the workshop
// material (material_sources::MaterialOfReward) whose list it shows; a reward that is no such material
// lists no way. A stage button opens that stage's window over the dialog's screen, the others lead to the
// campaign map.
class WayGainDialog : public ravude::ui::Screen, public IWaysToGain, public IWayGainOwner {
public:
    WayGainDialog();

    engine::Ref<engine::GameObject> board;
    engine::Ref<WayGainPanel> ways;
    engine::Ref<engine::GameObject> none;  // shown for a reward with no way to list
    engine::Ref<engine::Button> btnClose;

    void ShowFor(int rewardId) override;
    void ShowDialogWindowStage(int idMap) override;
    void OpenCampaignMap() override;
    void OnclickClose() { Close(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void Awake() override;
};
