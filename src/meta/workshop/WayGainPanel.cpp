/*
 * Turns a material into buttons that lead to where it is gained. WayGainPanel::Show picks a stage
 * or material index and a source kind for each button, and BtnWayGainMaterial asks
 * material_sources for the text and lock state and keeps the source for its tap. A tap is decided
 * against the profile of that moment and then goes to the owner, which does the navigation.
 * WayGainDialog is one such owner: it translates a reward id into a material, passes itself to the
 * panel and receives the taps. The awakening's buttons share the widget but have their own fill
 * method, tap handler and owner.
 */
#include "meta/workshop/WayGainPanel.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/campaign/WindowStageController.h"
#include "meta/ravudeui/PopMotion.h"
#include "ui/kit/ScreenParts.h"
#include "ui/startup/LoadingFlashController.h"

namespace {
constexpr engine::Color kLockedTint{0.42f, 0.42f, 0.46f, 1};
}  // namespace

void BtnWayGainMaterial::Fields(engine::FieldVisitor& f) {
    f("_textStage", _textStage);
    f("_img", _img);
    f("button", button);
    f("awakenKind", awakenKind);
}

// The handler is chosen once, from awakenKind as it stands now; changing the field later does not
// rewire the button.
void BtnWayGainMaterial::Awake() {
    if (awakenKind >= 0)
        ravude::ui::OnTap(button, this, &BtnWayGainMaterial::OnclickMySelfAwekening);
    else
        ravude::ui::OnTap(button, this, &BtnWayGainMaterial::OnclickMySelf);
}

// An invalid source leaves text, lock and source_ as they were, so the tap keeps matching what the
// button shows.
void BtnWayGainMaterial::SetText(int idStage, int type) {
    const material_sources::Source s = material_sources::SourceFor(idStage, type, GameManager::Get());
    if (!s.valid) return;
    source_ = s;
    if (s.locked)
        LockButton();
    else
        OpenButton();
    ravude::ui::SetText(_textStage, s.text);
}

void BtnWayGainMaterial::SetTextAwekening(int type) {
    const material_sources::AwakenSource s = material_sources::AwakenSourceFor(type, GameManager::Get());
    if (!s.valid) return;
    shownAwaken_ = type;
    // With lockKept set the button keeps its present lock state and only its text changes.
    if (!s.lockKept) {
        if (s.locked)
            LockButton();
        else
            OpenButton();
    }
    ravude::ui::SetText(_textStage, s.text);
}

// shownAwaken_ is -1 until SetTextAwekening succeeds, so an unfilled button does nothing. Kinds
// other than the stages and the chaos gate fall through to summoning, so a new kind needs its own
// branch.
void BtnWayGainMaterial::OnclickMySelfAwekening() {
    if (locked_ || shownAwaken_ < 0 || !awakenOwner) return;
    if (shownAwaken_ == material_sources::kAwakenStages)
        awakenOwner->OpenCampaignMap();
    else if (shownAwaken_ == material_sources::kAwakenChaosGate)
        awakenOwner->LoadChaoGate();
    else
        awakenOwner->OnclickSummon();
}

// The awakening's tap tests locked_; OnclickMySelf does not read it and relies on the button not
// being interactable and on the answer of Tap.
void BtnWayGainMaterial::LockButton() {
    locked_ = true;
    if (_img) _img->SetTint(kLockedTint);
    if (button) button->SetInteractable(false);
}

void BtnWayGainMaterial::OpenButton() {
    locked_ = false;
    if (_img) _img->SetTint(engine::Color::White());
    if (button) button->SetInteractable(true);
}

void BtnWayGainMaterial::OnclickMySelf() {
    const int to = material_sources::Tap(source_, GameManager::Get());
    // Tap answers with a marker or a stage number in the same int, so both markers must be ruled
    // out before the value is used as a stage.
    if (to == material_sources::kNothing || !owner) return;
    if (to == material_sources::kToCampaignMap)
        owner->OpenCampaignMap();
    else
        owner->ShowDialogWindowStage(to);
}

void WayGainPanel::Fields(engine::FieldVisitor& f) {
    f("buttonWayGain", buttonWayGain);
}

void WayGainPanel::Show(int typeMaterial, int type, const ravude::ui::Owner<IWayGainOwner>& owner) {
    const std::vector<int> stages = material_sources::StagesOf(type);
    for (size_t i = 0; i < buttonWayGain.size(); ++i) {
        BtnWayGainMaterial* b = buttonWayGain[i].Get();
        if (!b) continue;
        // A kind left at -1 hides the button. With five buttons, a crafting material whose stages
        // are {12, 30} fills buttons 0 and 1 and hides 2 to 4; upgrade material 3 fills button 0
        // alone, with idStage 3 as the material index. Stages beyond the number of buttons are not
        // shown.
        int idStage = -1, kind = -1;
        if (typeMaterial == material_sources::kCraftMaterial && i < stages.size()) {
            idStage = stages[i];
            kind = material_sources::kStage;
        } else if (i == 0 && typeMaterial == material_sources::kUpgradeMaterial) {
            idStage = type;
            kind = material_sources::kUpgradeAnyStage;
        } else if (i == 0 && typeMaterial == material_sources::kSoulLamp) {
            idStage = type;
            kind = material_sources::kLampAnyStage;
        }
        b->gameObject()->SetActive(kind >= 0);
        if (kind < 0) continue;
        b->owner = owner;
        b->SetText(idStage, kind);
    }
}

WayGainDialog::WayGainDialog() : Screen(ravude::meta::kPopMotion) {}

void WayGainDialog::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("ways", ways);
    f("none", none);
    f("btnClose", btnClose);
}

void WayGainDialog::Awake() {
    ravude::ui::OnTap(btnClose, this, &WayGainDialog::OnclickClose);
}

void WayGainDialog::ShowFor(int rewardId) {
    WayGainPanel* panel = ways.Get();
    if (!panel) return;
    material_sources::Material material;
    const bool listed = material_sources::MaterialOfReward(rewardId, material);
    ravude::ui::SetActive(none.Get(), !listed);
    if (!listed) {
        // Show is not called for an unlisted reward, so the buttons are hidden here; otherwise
        // they would keep their state from the template or an earlier reward.
        for (const auto& b : panel->buttonWayGain) ravude::ui::SetActive(b.Get(), false);
        return;
    }
    panel->Show(material.family, material.index, ravude::ui::Owner<IWayGainOwner>(this));
}

void WayGainDialog::ShowDialogWindowStage(int idMap) {
    // The window opens on the dialog's parent because the dialog closes itself right after, and a
    // window under it would be tied to a closing object. Without a parent the dialog's own object
    // serves. The dialog closes even when no window was opened.
    engine::GameObject* anchor = gameObject()->transform()->parent()
                                     ? gameObject()->transform()->parent()->gameObject()
                                     : gameObject();
    if (auto* window = Screen::OpenOn<WindowStageController>(anchor)) {
        window->idMap = idMap;
        window->pointParent = anchor;
    }
    Close();
}

// Unlike the stage path, this one does not call Close(); the dialog's object is only handed to the
// loading flash.
void WayGainDialog::OpenCampaignMap() {
    LoadingFlashController::ToSelectMap(gameObject());
}

ENGINE_COMPONENT(BtnWayGainMaterial);
ENGINE_COMPONENT(WayGainPanel);
ENGINE_COMPONENT(WayGainDialog);
ENGINE_METHOD(WayGainDialog, OnclickClose);
