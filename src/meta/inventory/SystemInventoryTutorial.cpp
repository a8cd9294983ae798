// The equipment screen's part of the first-run tutorial. The chain runs at saved step 2 (the main menu's
// step opened the screen, sub-step 1): the hand on the first bag item, on the panel's upgrade button, on
// the upgrade overlay's coin button; the step table then moves on to step 3, sub-step 9, and the hand
// waits for the try's effects to end before it points at the equip button and then at the close button.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/ResourceTemplate.h"
#include "game/profile/GameManager.h"
#include "game/screenapi/ITutorialHand.h"
#include "game/screenapi/ITutorialTip.h"
#include "meta/inventory/DetailItemController.h"
#include "meta/inventory/IInventoryFrame.h"
#include "meta/inventory/ItemNotEquip.h"
#include "meta/inventory/SystemInventoryController.h"
#include "ui/kit/ScreenParts.h"
#include "ui/tutorial/TutorialController.h"

namespace {
constexpr int kStageInventory = 2, kStageEquip = 3;
constexpr int kSubStepOpened = 1, kSubStepEquip = 9;
// Sibling positions under the hand overlay. Lift and TipInHand both place at 1; the tip comes
// second, so it is the one put there last.
constexpr int kLiftedIndex = 1, kHideTextIndex = 3;
// Tips and their pictures (-1: none).
constexpr int kTipShoes = 7, kTipUpgrade = 22, kTipUpgradePicture = 0, kTipCoin = 8, kTipEquip = 9,
              kTipQuit = 12;
constexpr int kMirroredHand = 1;

// Gives null for a null overlay as well as for one without the interface, so one test covers both.
ITutorialHand* Hand(engine::GameObject* overlay) {
    return overlay ? overlay->GetInterface<ITutorialHand>() : nullptr;
}

void MoveInto(engine::GameObject* part, engine::GameObject* overlay, int index) {
    if (!part || !overlay) return;
    // The parent comes first because the index counts among the children of the new parent.
    part->transform()->SetParent(overlay->transform(), true);
    part->transform()->SetSiblingIndex(index);
}
}  // namespace

// The frame calls this once its opening slide has ended. Both the stage and the sub-step must
// match, so an ordinary visit to the screen starts no lesson.
void SystemInventoryController::EndAnimStart() {
    const GameManager& gm = GameManager::Get();
    if (gm.Tutorial != kStageInventory || gm.TutorialNoSave != kSubStepOpened) return;
    StartCoroutine(ShoesLater());
}

engine::Routine SystemInventoryController::ShoesLater() {
    co_await engine::WaitForSeconds{kShoesDelay};
    TutorialShoes();
}

void SystemInventoryController::TutorialShoes() {
    // tu marks a running lesson; a second overlay would lose track of the first one's lifted
    // control.
    if (tu) return;
    if (anchors_.empty() || ListAllItem_.empty() || !ListAllItem_.front()) {
        // An empty bag has nothing to upgrade or equip: the lesson is passed over, and the main menu
        // leads on to the hero screen once this screen closes.
        GameManager& gm = GameManager::Get();
        // Stage 3 with sub-step 0 matches neither the start test (2 and 1) nor the one in
        // UpgradeEffectsEnded (3 and 9), so this screen stays quiet from here on.
        gm.Tutorial = kStageEquip;
        gm.TutorialNoSave = 0;
        return;
    }
    IInventoryFrame* frame = Frame();
    auto objectOf = [](engine::Component* c) { return c ? c->gameObject() : nullptr; };
    // The later steps use the buttons stored here and do not ask the panel again. Without a panel
    // they keep their former values, and a null one makes MoveHandTo and Lift leave things where
    // they are.
    if (DetailItemController* panel = detailPanel.Get()) {
        btnUpgrade = objectOf(panel->btnUpgrade);
        btnEquip = objectOf(panel->btnEquip);
        btnUpgradeCoin = panel->upgrade ? objectOf(panel->upgrade->btnCoin) : nullptr;
    }
    btnQuit = frame ? frame->BackButton() : nullptr;
    engine::GameObject* parent = frame ? frame->Anchor() : gameObject();
    engine::GameObject* overlay = BrackwynGames::Util::InstantiateTemplate(ITutorialHand::kTemplate, parent);
    ITutorialHand* hand = Hand(overlay);
    // Tested before tu is set: after a failed load tu stays empty, and each later step stops at
    // MoveHandTo.
    if (!hand) {
        engine::Log::Error("equipment screen: the tutorial's hand overlay did not load");
        if (overlay) engine::Destroy(overlay);
        return;
    }
    overlay->transform()->SetLocalScale({1, 1, 1});
    tu = overlay;
    hand->SetGuided(gameObject());
    hand->SetImageShown(false);
    engine::GameObject* first = anchors_.front() ? anchors_.front()->gameObject() : nullptr;
    // The hand moves before the slot is lifted. A control already under the overlay would be
    // carried along with it and leave its place on the screen.
    MoveHandTo(first);
    // Here the two arguments differ: the whole slot moves into the overlay, while the tap is heard
    // on the item inside it.
    Lift(first, ListAllItem_.front()->gameObject());
    TipInHand(kTipShoes, -1, false);
}

// The steps share this order: drop the old tip, put the old control back, move the hand, lift the
// new control. The first two run even when the overlay is gone, so no control stays out of its
// place.
void SystemInventoryController::TutorialUpgrade() {
    RemoveTip();
    PutBack();
    if (!MoveHandTo(btnUpgrade)) return;
    // MoveHandTo returned true, which means the overlay and its hand interface exist, so the
    // result is used without a test.
    Hand(tu)->HideHand();
    Lift(btnUpgrade, btnUpgrade);
    TipInHand(kTipUpgrade, kTipUpgradePicture, true);
}

void SystemInventoryController::TutorialUpgradeCoin() {
    RemoveTip();
    PutBack();
    if (!MoveHandTo(btnUpgradeCoin)) return;
    Lift(btnUpgradeCoin, btnUpgradeCoin);
    TipInHand(kTipCoin, -1, true);
}

// Hides the hand and lifts nothing, so lifted_ stays empty while the try's effects play.
// TutorialEquipLater relies on that to know that the equip button is still to be shown.
void SystemInventoryController::TutorialEquip() {
    RemoveTip();
    PutBack();
    if (!MoveHandTo(btnEquip)) return;
    Hand(tu)->HideHand();
}

// The upgrade overlay reports the end of its effects for each try that gets that far, in the
// lesson or not; the saved step picks out the one the hand waits for.
void SystemInventoryController::UpgradeEffectsEnded() {
    const GameManager& gm = GameManager::Get();
    if (gm.Tutorial == kStageEquip && gm.TutorialNoSave == kSubStepEquip) TutorialEquipLater();
}

void SystemInventoryController::TutorialEquipLater() {
    // Only once: a second try while the hand already points at the equip button changes nothing.
    if (!tu || lifted_.control || !MoveHandTo(btnEquip)) return;  // the panel may have laid it out anew
    Hand(tu)->ShowHand();
    Lift(btnEquip, btnEquip);
    TipInHand(kTipEquip, -1, false);
}

void SystemInventoryController::TutorialQuit() {
    RemoveTip();
    PutBack();
    if (!MoveHandTo(btnQuit)) return;
    // Set before the hand is shown again, so it does not appear the wrong way round first.
    if (auto* c = tu->GetComponent<TutorialController>()) c->type = kMirroredHand;
    Hand(tu)->ShowHand();
    Lift(btnQuit, btnQuit);
    TipInHand(kTipQuit, -1, false);
}

// Entry for the steps the tutorial asks for by name. The first step is absent because EndAnimStart
// starts it, and the wait for the effects ends through UpgradeEffectsEnded.
void SystemInventoryController::OnTutorialOperation(TutorialOperation op, int) {
    switch (op) {
        case TutorialOperation::TutorialUpgrade:
            return TutorialUpgrade();
        case TutorialOperation::TutorialUpgradeCoin:
            return TutorialUpgradeCoin();
        case TutorialOperation::TutorialEquip:
            return TutorialEquip();
        case TutorialOperation::TutorialQuit:
            return TutorialQuit();
        default:
            engine::Log::Error("equipment screen: no tutorial step {}", TutorialOperationName(op));
    }
}

void SystemInventoryController::Tuttext(int idtext, int idImage) {
    IInventoryFrame* frame = Frame();
    engine::GameObject* parent = frame ? frame->Anchor() : gameObject();
    engine::GameObject* box = BrackwynGames::Util::InstantiateTemplate(ITutorialTip::kTemplate, parent);
    auto* tip = box ? box->GetInterface<ITutorialTip>() : nullptr;
    if (!tip) {
        engine::Log::Error("equipment screen: the tutorial's tip box did not load");
        if (box) engine::Destroy(box);
        return;
    }
    box->transform()->SetLocalScale({1, 1, 1});
    if (auto* rect = box->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    tip->SettextAndImage(idtext, idImage);
    // Stored only once the box has proved usable. After a failed load _tut keeps the null that
    // RemoveTip left, and TipInHand stops there.
    _tut = box;
}

// Without parts the whole box moves into the overlay. With parts only its text and condition
// pieces do, and the box itself stays under the frame's anchor; the tip is given the overlay
// before they move.
void SystemInventoryController::TipInHand(int idtext, int idImage, bool parts) {
    Tuttext(idtext, idImage);
    engine::GameObject* box = _tut.Get();
    auto* tip = box ? box->GetInterface<ITutorialTip>() : nullptr;
    if (!tip || !tu) return;
    if (!parts) return MoveInto(box, tu, kLiftedIndex);
    tip->SetHand(tu);
    MoveInto(tip->HideTextPart(), tu, kHideTextIndex);
    MoveInto(tip->ConditionPart(), tu, kLiftedIndex);
}

// The tip ends through its own DestroyAll, since TipInHand may have moved pieces of it out of the
// box.
void SystemInventoryController::RemoveTip() {
    if (engine::GameObject* box = _tut.Get())
        if (auto* tip = box->GetInterface<ITutorialTip>()) tip->DestroyAll();
    _tut = nullptr;
}

// The result tells whether the overlay can be used, not whether it moved: a null control leaves
// the hand where it is and still gives true.
bool SystemInventoryController::MoveHandTo(engine::GameObject* control) {
    engine::GameObject* overlay = tu.Get();
    if (!overlay || !Hand(overlay)) return false;
    if (control) overlay->transform()->SetPosition(control->transform()->position());
    return true;
}

// Records what PutBack needs to undo the move. The record holds one control, so PutBack must have
// run before the next lift, or the earlier control could no longer be returned.
void SystemInventoryController::Lift(engine::GameObject* control, engine::GameObject* button) {
    engine::GameObject* overlay = tu.Get();
    if (!control || !overlay) return;
    lifted_ = {};
    lifted_.control = control;
    lifted_.parent = control->transform()->parent() ? control->transform()->parent()->gameObject() : nullptr;
    // Read before MoveInto, which gives the control a new parent and index.
    lifted_.sibling = control->transform()->GetSiblingIndex();
    if (auto* b = button ? button->GetComponent<engine::Button>() : nullptr) {
        // The listener keeps a reference and looks the hand up at each tap, so a tap without an
        // overlay does nothing.
        engine::Ref<engine::GameObject> hand = overlay;
        lifted_.button = button;
        lifted_.listener = b->onClick.AddListener(gameObject(), [hand] {
            if (ITutorialHand* h = Hand(hand.Get())) h->OnclickHandTutorial();
        });
    }
    MoveInto(control, overlay, kLiftedIndex);
}

// Undoes Lift: the listener goes first, then the control returns to its parent at its old index.
// If either of the two no longer exists, the move is skipped.
void SystemInventoryController::PutBack() {
    if (engine::GameObject* button = lifted_.button.Get())
        if (auto* b = button->GetComponent<engine::Button>()) b->onClick.RemoveListener(lifted_.listener);
    engine::GameObject* control = lifted_.control.Get();
    engine::GameObject* parent = lifted_.parent.Get();
    if (control && parent) {
        control->transform()->SetParent(parent->transform(), true);
        control->transform()->SetSiblingIndex(lifted_.sibling);
    }
    // Clearing the record makes a second call do nothing and lets TutorialEquipLater run.
    lifted_ = {};
}
