/*
 * Runs the talent tree screen: its tabs, the info board of one talent, upgrading, the paid reset
 * and the guided first upgrade. ShowInfoTalent stores the chosen talent's type and id, and the
 * board, the upgrade and the node lookup all work from that pair. Upgrades and resets are decided
 * by talent_tree, after which the handlers bring the nodes and the team texts up to date. The
 * tutorial moves one overlay from a node to the upgrade button and then to the close button; it
 * can hold one borrowed control at a time, so each later step puts the last one back before
 * lifting the next.
 */
#include "meta/talent/SystemSkillTreeController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/util/ResourceTemplate.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "game/screenapi/ITutorialHand.h"
#include "game/screenapi/ITutorialTip.h"
#include "meta/talent/TalentRules.h"
#include "ui/kit/ScreenParts.h"
#include "ui/notices/NotificeController.h"
#include "ui/tutorial/TutorialController.h"

namespace {

constexpr float kSlideAway = 400;  // how far the halves start off the screen
// How far to the side of its node the info board is shifted.
constexpr float kBoardOffset = 500;
constexpr int kTipNode = 17, kTipNodePicture = 2, kTipUpgrade = 18, kTipQuit = 12;
constexpr int kMirroredHand = 1;
// In the overlay: a later tip lies behind the lifted control, which stays within reach.
constexpr int kTipBehindIndex = 0, kLiftedIndex = 1, kHideTextIndex = 3;

// Lets a field that may be unset be passed on without a test at the call.
engine::GameObject* ObjectOf(const engine::Component* c) {
    return c ? c->gameObject() : nullptr;
}

// The parent is changed first because the sibling index counts among the new parent's children.
void MoveInto(engine::GameObject* part, engine::GameObject* overlay, int index) {
    if (!part || !overlay) return;
    part->transform()->SetParent(overlay->transform(), true);
    part->transform()->SetSiblingIndex(index);
}

ITutorialHand* Hand(engine::GameObject* overlay) {
    return overlay ? overlay->GetInterface<ITutorialHand>() : nullptr;
}

// Moves only the height; x is read again at every step, so a change of x during the slide is kept.
// Without a rect, `done` runs at once, so a missing half cannot hold up whatever waits for the
// end.
void Slide(engine::RectTransform* rect, float toY, float seconds, engine::Ease ease,
           std::function<void()> done) {
    if (!rect) {
        if (done) done();
        return;
    }
    engine::Tween tween = engine::Tweens::Current()
                              .To<float>([rect] { return rect->anchoredPosition().y; },
                                         [rect](float y) {
                                             rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
                                         },
                                         toY, seconds)
                              .Easing(ease)
                              .Bind(rect);
    if (done) tween.WhenDone(std::move(done));
}

}  // namespace

SystemSkillTreeController::SystemSkillTreeController() = default;

// A member added to the screen reaches the visitor only once it is listed here.
void SystemSkillTreeController::Fields(engine::FieldVisitor& f) {
    f("top", top);
    f("bot", bot);
    f("tabs", tabs);
    f("tabsOn", tabsOn);
    f("systemAll", systemAll);
    f("textPointTeam", textPointTeam);
    f("textLevelTeam", textLevelTeam);
    f("textName", textName);
    f("expBar", expBar);
    f("imgAvatar", imgAvatar);
    f("Info", Info);
    f("bgBlack", bgBlack);
    f("btnCloseInfo", btnCloseInfo);
    f("btnUpgrade", btnUpgrade);
    f("btnReset", btnReset);
    f("btnOKReset", btnOKReset);
    f("btnNoReset", btnNoReset);
    f("btnClose", btnClose);
    f("nameTalent", nameTalent);
    f("textDesTalent", textDesTalent);
    f("requiedLevel", requiedLevel);
    f("textUpgrade", textUpgrade);
    f("imageTalent", imageTalent);
    f("imageTypeTalent", imageTypeTalent);
    f("NotificeReset", NotificeReset);
    f("allTalent", allTalent);
}

void SystemSkillTreeController::Awake() {
    using S = SystemSkillTreeController;
    ravude::ui::OnTap(btnCloseInfo, this, &S::OnclickCloseInfo);
    ravude::ui::OnTap(btnUpgrade, this, &S::OnclickUpgrade);
    ravude::ui::OnTap(btnReset, this, &S::OnclickResetTalent);
    ravude::ui::OnTap(btnOKReset, this, &S::OnclickOKReset);
    ravude::ui::OnTap(btnNoReset, this, &S::OnclickNoReset);
    ravude::ui::OnTap(btnClose, this, &S::OnclickClose);
    // The index is captured by value, as the loop variable is gone when a tab is tapped.
    for (size_t i = 0; i < tabs.size(); ++i)
        if (engine::Button* b = tabs[i].Get())
            b->onClick.AddListener(this, [this, i] { OnclickBtnAll(static_cast<int>(i)); });
    for (auto& node : allTalent)
        if (node) node->owner = this;
    // The rest heights are read once, before OpenMotion moves the halves. Read at each opening
    // instead, they could pick up a height left by an earlier slide, and the halves would settle
    // in the wrong place.
    if (engine::RectTransform* t = top.Get()) topRestY_ = t->anchoredPosition().y;
    if (engine::RectTransform* b = bot.Get()) botRestY_ = b->anchoredPosition().y;
}

// Clears what an earlier showing may have left: the reset question is hidden, and choosing the
// first tab also closes the info board.
void SystemSkillTreeController::PreShow() {
    ravude::ui::SetActive(NotificeReset.Get(), false);
    OnclickBtnAll(0);
    SetTextTeam();
    const GameManager& gm = GameManager::Get();
    ravude::ui::SetText(textName.Get(), gm.userName);
    if (engine::Image* avatar = imgAvatar.Get())
        avatar->SetSprite("ImageAvatar/ava" + std::to_string(gm.idAvatar));
    RefreshNodes();
}

void SystemSkillTreeController::PostShow() {
    // StartTutorial copies the node's position once, so if the node were still moving, the overlay
    // would be left behind.
    if (GameManager::Get().Tutorial == kTutorialStep) StartTutorial();
}

// The top half starts 400 above its rest height and the bottom half 400 below. Only the top half's
// slide reports the end; with no top half, `shown` is called directly and untested, so it must not
// be empty.
void SystemSkillTreeController::OpenMotion(std::function<void()> shown) {
    engine::RectTransform* t = top.Get();
    engine::RectTransform* b = bot.Get();
    if (b) {
        b->SetAnchoredPosition({b->anchoredPosition().x, botRestY_ - kSlideAway});
        Slide(b, botRestY_, 0.5f, engine::Ease::OutSine, nullptr);
    }
    if (!t) return shown();
    t->SetAnchoredPosition({t->anchoredPosition().x, topRestY_ + kSlideAway});
    Slide(t, topRestY_, 0.5f, engine::Ease::OutSine, std::move(shown));
}

// The targets are counted from the rest heights and not from where the halves are now, so closing
// ends at the same place whatever the current height. As in OpenMotion, the top half carries the
// callback.
void SystemSkillTreeController::CloseMotion(std::function<void()> closed) {
    Slide(bot.Get(), botRestY_ - kSlideAway, 0.25f, engine::Ease::Linear, nullptr);
    if (!top) return closed();
    Slide(top.Get(), topRestY_ + kSlideAway, 0.25f, engine::Ease::Linear, std::move(closed));
}

void SystemSkillTreeController::PreClose() {
    if (menu_) menu_->RefreshDots();
    if (menu_) menu_->ContinueTutorial();
}

// Closes one layer per press, the innermost first: the reset question, then the info board, then
// the screen.
void SystemSkillTreeController::Back() {
    if (engine::GameObject* confirm = NotificeReset.Get(); confirm && confirm->activeSelf())
        OnclickNoReset();
    else if (engine::GameObject* board = Info.Get(); board && board->activeSelf())
        OnclickCloseInfo();
    else
        OnclickClose();
}

void SystemSkillTreeController::RefreshNodes() {
    for (auto& node : allTalent)
        if (node) node->SetSprite();
}

void SystemSkillTreeController::SetTextTeam() {
    const GameManager& gm = GameManager::Get();
    ravude::ui::SetText(textPointTeam.Get(), std::to_string(gm.totalPointTeam));
    ravude::ui::SetText(textLevelTeam.Get(),
                        ravude::ui::Localized("UIText/txt_AUI_Level") + std::to_string(gm.levelTeam));
    float fill = 1;
    // At the top level the bar stays full and the experience table is not read. Below it, level 1
    // uses entry 0 and level 5 entry 4; a level under 1 is clamped to entry 0 too.
    if (gm.levelTeam < GameManager::kMaxTeamLevel) {
        const size_t at =
            static_cast<size_t>(std::clamp(gm.levelTeam - 1, 0, GameManager::kMaxTeamLevel - 1));
        fill = static_cast<float>(gm.expTeam) / GameManager::maxExpLevelTeam[at];
    }
    ravude::ui::SetBar(expBar.Get(), std::clamp(fill, 0.0f, 1.0f));
}

void SystemSkillTreeController::OnclickBtnAll(int idbtn) {
    // Runs to the longer of the two lists, so a panel without a tab button is still switched off.
    for (size_t i = 0; i < systemAll.size() || i < tabs.size(); ++i) {
        const bool on = static_cast<int>(i) == idbtn;
        ravude::ui::SetActive(ravude::ui::At(systemAll, i), on);
        ravude::ui::SetActive(ravude::ui::At(tabsOn, i), on);
        // The open tab's button is disabled, so it cannot be tapped again while its panel shows.
        if (engine::Button* b = ravude::ui::At(tabs, i)) b->SetInteractable(!on);
    }
    // The board may describe a node on the panel just hidden, so it closes with every change of
    // tab.
    OnclickCloseInfo();
}

// Both numbers are compared, because an id identifies a talent only together with its type. Gives
// null when no node on the screen matches.
TalentController* SystemSkillTreeController::Selected() const {
    for (const auto& node : allTalent)
        if (node && node->typetalent == typeTalent && node->idtalent == idTalent) return node.Get();
    return nullptr;
}

void SystemSkillTreeController::ShowInfoTalent(TalentController& node) {
    // Stored before SetBoardInfo, which takes the talent from these two fields and not from the
    // node.
    typeTalent = node.typetalent;
    idTalent = node.idtalent;
    SetBoardInfo();
    ravude::ui::SetActive(Info.Get(), true);
    ravude::ui::SetActive(bgBlack.Get(), true);
    // The board sits beside the node, on the side with room.
    auto* board = Info ? Info->GetComponent<engine::RectTransform>() : nullptr;
    if (board) {
        const engine::Vector3 at = node.transform()->position();
        const engine::Vector3 centre = transform()->position();
        // A node right of the screen's centre gets its board on the left, any other on the right.
        const float side = at.x > centre.x ? -1.0f : 1.0f;
        // The board is first put at the node's x and the screen's centre height, then shifted in
        // its own anchored units. If that first move gives an anchored x of 300 for a node on the
        // right, the shift leaves it at -200.
        board->transform()->SetPosition({at.x, centre.y, at.z});
        board->SetAnchoredPosition(
            {board->anchoredPosition().x + side * kBoardOffset, board->anchoredPosition().y});
    }
}

// Reads everything afresh from the profile and the stored talent, so it has to be called again
// after a change of level. If the talent is not in the tree's table, the required level shows as 0
// and the upgrade button stays hidden.
void SystemSkillTreeController::SetBoardInfo() {
    const GameManager& gm = GameManager::Get();
    const int level = talent_tree::Level(gm, typeTalent, idTalent);
    ravude::ui::SetKey(nameTalent.Get(), talent_tree::NameKey(typeTalent, idTalent));
    ravude::ui::SetText(
        textDesTalent.Get(),
        talent_tree::Description(ravude::ui::Localized(talent_tree::DescriptionKey(typeTalent, idTalent)),
                                 typeTalent, idTalent, level));
    const talent_tree::Node* node = talent_tree::Find(typeTalent, idTalent);
    ravude::ui::SetText(requiedLevel.Get(), ravude::ui::Localized("UIText/txt_AUI_Level") +
                                                std::to_string(node ? node->levelRequired : 0));
    if (engine::Image* image = imageTalent.Get()) {
        image->SetSprite(talent_tree::PictureOf(typeTalent, idTalent));
        // A talent not yet learnt shows its picture in grey.
        ravude::ui::SetGrey(image, level < 1);
    }
    if (engine::Image* kind = imageTypeTalent.Get()) kind->SetSprite(talent_tree::KindPicture(typeTalent));
    ravude::ui::SetText(textUpgrade.Get(), "1 " + ravude::ui::Localized("UIText/txt_AUI_Points"));
    ravude::ui::SetActive(btnUpgrade.Get(), node && talent_tree::Opens(gm, *node));
}

// Only hides the board; the stored type and id stay, which OnclickUpgrade relies on when it fills
// the board after closing it.
void SystemSkillTreeController::OnclickCloseInfo() {
    ravude::ui::SetActive(Info.Get(), false);
    ravude::ui::SetActive(bgBlack.Get(), false);
}

// An empty key means there is nothing to tell, so no notice opens.
void SystemSkillTreeController::ShowNotice(const std::string& key) {
    if (!key.empty()) NotificeController::OpenText(noti_, gameObject(), ravude::ui::Localized(key), 0, 0);
}

void SystemSkillTreeController::OnclickUpgrade() {
    // The button shows only for an open talent below its cap; the rule checks all of it again.
    GameManager& gm = GameManager::Get();
    // The upgrade itself happens in this call; anything but None ends the handler before the
    // sound, the mission and the effect.
    const talent_tree::Refusal refusal =
        talent_tree::Upgrade(gm, DataController::Get(), typeTalent, idTalent);
    if (refusal != talent_tree::Refusal::None) return ShowNotice(talent_tree::NoticeKey(refusal));
    ravude::ui::PlayGroup("UISFX", "LevelUpExp");
    // The mission key is looked up by talent type, so the list in talent_tree needs an entry for
    // each type.
    EventManager::TriggerEvent("MissionSystem", talent_tree::kMission[static_cast<size_t>(typeTalent)], 1);
    // Only the upgraded node is redrawn. The effect becomes a child of that node and is destroyed
    // after two seconds; if its template does not load, the upgrade goes on without it.
    if (TalentController* node = Selected()) {
        node->SetSprite();
        if (engine::GameObject* t =
                engine::Engine::Current().resources().LoadTemplate("ui/talent/EffUpgrade")) {
            engine::GameObject* effect = engine::Instantiate(t, node->transform());
            effect->transform()->SetLocalScale({1, 1, 1});
            engine::Destroy(effect, 2.0f);
        }
    }
    SetTextTeam();
    OnclickCloseInfo();
    // Filled while hidden, so the board's texts and button already match the new level.
    SetBoardInfo();
}

void SystemSkillTreeController::OnclickResetTalent() {
    // Zero means a reset is allowed; any other value is the number of the notice that says why
    // not. This first check keeps the question from opening when the answer could only be refused.
    if (const int notice = talent_tree::CanReset(GameManager::Get()); notice != 0) {
        NotificeController::Open(noti_, gameObject(), notice, NotificeController::Kind::Banner);
        return;
    }
    ravude::ui::SetActive(NotificeReset.Get(), true);
}

void SystemSkillTreeController::OnclickNoReset() {
    ravude::ui::SetActive(NotificeReset.Get(), false);
}

void SystemSkillTreeController::OnclickOKReset() {
    engine::GameObject* confirm = NotificeReset.Get();
    // The question is hidden before the reset runs, so a second tap on OK finds it inactive and
    // stops here; one question leads to at most one reset.
    if (!confirm || !confirm->activeSelf()) return;
    ravude::ui::SetActive(confirm, false);
    // Reset gives its own notice number, so a refusal at this point still reaches the player and
    // nothing is logged as spent.
    if (const int notice = talent_tree::Reset(GameManager::Get(), DataController::Get()); notice != 0) {
        NotificeController::Open(noti_, gameObject(), notice, NotificeController::Kind::Banner);
        return;
    }
    GameManager::LogSpendCurrency("ResetTalent", "Gem", talent_tree::kResetGems);
    // All nodes are redrawn here, where an upgrade redraws just one.
    RefreshNodes();
    SetTextTeam();
    OnclickCloseInfo();
}

void SystemSkillTreeController::OnclickClose() {
    // Also ends a tutorial in progress: its overlay and tip box are taken down before the screen
    // starts to close.
    if (engine::GameObject* overlay = tu_.Get()) engine::Destroy(overlay);
    tu_ = nullptr;
    RemoveTip();
    Close();
}

// --- The tutorial's first talent upgrade ------------------------------------------------------------------

void SystemSkillTreeController::StartTutorial() {
    // The guided upgrade begins at the attack talent with id 0; without that node the tutorial
    // does not start.
    TalentController* first = nullptr;
    for (auto& node : allTalent)
        if (node && node->typetalent == talent_tree::kAttack && node->idtalent == 0) first = node.Get();
    // An overlay already in place means the tutorial is running, so showing the screen again does
    // not stack a second one.
    if (!first || tu_) return;
    GameManager::Get().TutorialNoSave = 1;
    engine::GameObject* overlay =
        BrackwynGames::Util::InstantiateTemplate(ITutorialHand::kTemplate, gameObject());
    ITutorialHand* hand = Hand(overlay);
    // An overlay without the hand interface is destroyed and tu_ stays empty, so a later showing
    // can try again.
    if (!hand) {
        engine::Log::Error("talent tree: the tutorial's hand overlay did not load");
        if (overlay) engine::Destroy(overlay);
        return;
    }
    overlay->transform()->SetLocalScale({1, 1, 1});
    overlay->transform()->SetPosition(first->transform()->position());
    // Set before Lift, which finds the overlay through tu_ and would otherwise do nothing.
    tu_ = overlay;
    hand->SetGuided(gameObject());
    hand->SetImageShown(false);
    // No hand is shown for the node; it first appears when TutorialUpgrade moves on to the button.
    hand->HideHand();
    Lift(first->gameObject());
    // The tip's text and condition panels go into the overlay, under the lifted node.
    if (ITutorialTip* tip = Tip(kTipNode, kTipNodePicture)) {
        tip->SetHand(overlay);
        MoveInto(tip->HideTextPart(), overlay, kHideTextIndex);
        // Takes the index the node was lifted to, which pushes the node one place up and so in
        // front of this panel.
        MoveInto(tip->ConditionPart(), overlay, kLiftedIndex);
    }
}

void SystemSkillTreeController::TutorialUpgrade() {
    // The old tip goes and the node returns to its panel before anything else, because Lift
    // overwrites the record of what was borrowed. This happens even if the overlay or the button
    // is missing and the step ends early.
    RemoveTip();
    PutBack();
    engine::GameObject* overlay = tu_.Get();
    engine::GameObject* button = ObjectOf(btnUpgrade.Get());
    if (!overlay || !button) return;
    overlay->transform()->SetPosition(button->transform()->position());
    if (ITutorialHand* hand = Hand(overlay)) hand->ShowHand();
    Lift(button);
    // Tip returns the interface, while the box itself is kept in tip_, and it is the box that
    // moves into the overlay.
    if (Tip(kTipUpgrade, -1)) MoveInto(tip_.Get(), overlay, kTipBehindIndex);
}

void SystemSkillTreeController::TutorialQuit() {
    RemoveTip();
    PutBack();
    engine::GameObject* overlay = tu_.Get();
    engine::GameObject* close = ObjectOf(btnClose.Get());
    if (!overlay || !close) return;
    overlay->transform()->SetPosition(close->transform()->position());
    // The type is set before ShowHand, so the mirrored setting is in place when the hand appears
    // over the close button.
    if (auto* controller = overlay->GetComponent<TutorialController>()) controller->type = kMirroredHand;
    if (ITutorialHand* hand = Hand(overlay)) hand->ShowHand();
    Lift(close);
    if (Tip(kTipQuit, -1)) MoveInto(tip_.Get(), overlay, kTipBehindIndex);
}

// The argument is not used here; an operation other than these two is logged and changes nothing.
void SystemSkillTreeController::OnTutorialOperation(TutorialOperation op, int) {
    switch (op) {
        case TutorialOperation::TutorialUpgrade:
            return TutorialUpgrade();
        case TutorialOperation::TutorialQuit:
            return TutorialQuit();
        default:
            engine::Log::Error("talent tree: no tutorial step {}", TutorialOperationName(op));
    }
}

// Replaces tip_ without removing an earlier box, so a step that follows another calls RemoveTip
// first. On failure it returns null, destroys what was created and leaves tip_ as it was.
ITutorialTip* SystemSkillTreeController::Tip(int idText, int idImage) {
    engine::GameObject* box = BrackwynGames::Util::InstantiateTemplate(ITutorialTip::kTemplate, gameObject());
    auto* tip = box ? box->GetInterface<ITutorialTip>() : nullptr;
    if (!tip) {
        if (box) engine::Destroy(box);
        return nullptr;
    }
    box->transform()->SetLocalScale({1, 1, 1});
    if (auto* rect = box->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    tip->SettextAndImage(idText, idImage);
    tip_ = box;
    return tip;
}

void SystemSkillTreeController::RemoveTip() {
    if (engine::GameObject* box = tip_.Get())
        if (auto* tip = box->GetInterface<ITutorialTip>()) tip->DestroyAll();
    tip_ = nullptr;
}

// Borrows a control for the overlay. Parent and sibling index are noted before MoveInto changes
// both, and PutBack needs them to restore the place.
void SystemSkillTreeController::Lift(engine::GameObject* control) {
    engine::GameObject* overlay = tu_.Get();
    if (!control || !overlay) return;
    lifted_ = {};
    lifted_.control = control;
    lifted_.parent = control->transform()->parent() ? control->transform()->parent()->gameObject() : nullptr;
    lifted_.sibling = control->transform()->GetSiblingIndex();
    if (auto* b = control->GetComponent<engine::Button>()) {
        // The listener keeps a Ref and asks it at the moment of the tap, so it does not hold a raw
        // pointer to an overlay that may be gone by then.
        engine::Ref<engine::GameObject> hand = overlay;
        // Added beside the control's own listeners: one tap does the button's normal work and also
        // tells the hand. The returned number is kept so that PutBack can remove just this
        // listener.
        lifted_.listener = b->onClick.AddListener(gameObject(), [hand] {
            if (ITutorialHand* h = Hand(hand.Get())) h->OnclickHandTutorial();
        });
    }
    MoveInto(control, overlay, kLiftedIndex);
}

// Does nothing when no control is lifted. The listener goes first, so later taps on the control no
// longer drive the hand; if the old parent is gone, the control stays where it is.
void SystemSkillTreeController::PutBack() {
    engine::GameObject* control = lifted_.control.Get();
    if (control)
        if (auto* b = control->GetComponent<engine::Button>()) b->onClick.RemoveListener(lifted_.listener);
    engine::GameObject* parent = lifted_.parent.Get();
    if (control && parent) {
        control->transform()->SetParent(parent->transform(), true);
        control->transform()->SetSiblingIndex(lifted_.sibling);
    }
    // Emptied so that a second call cannot move the control again.
    lifted_ = {};
}

ENGINE_COMPONENT(SystemSkillTreeController);
// These are the tap handlers wired in Awake; the macro takes each by name, so a renamed handler
// has to be renamed here too.
ENGINE_METHOD(SystemSkillTreeController, OnclickBtnAll);
ENGINE_METHOD(SystemSkillTreeController, OnclickCloseInfo);
ENGINE_METHOD(SystemSkillTreeController, OnclickUpgrade);
ENGINE_METHOD(SystemSkillTreeController, OnclickResetTalent);
ENGINE_METHOD(SystemSkillTreeController, OnclickOKReset);
ENGINE_METHOD(SystemSkillTreeController, OnclickNoReset);
ENGINE_METHOD(SystemSkillTreeController, OnclickClose);
