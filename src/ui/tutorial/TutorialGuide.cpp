/*
 * Builds a tutorial step around a hand overlay: it moves a screen's controls into the overlay,
 * shows a tip, and later returns each control to its old place. Open comes first, since lifting
 * and placing do nothing without a live overlay, though Tip works without one. The record of what
 * was moved sits in a shared State, because the end can come from Remove or from the overlay's own
 * hook after a tap. Both return the controls before the overlay goes, as children left inside
 * would be destroyed with it.
 */
#include "ui/tutorial/TutorialGuide.h"

#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/ResourceTemplate.h"
#include "game/screenapi/ITutorialHand.h"
#include "game/screenapi/ITutorialTip.h"
#include "ui/tutorial/TutorialController.h"

namespace ravude::ui {

namespace {

engine::RectTransform* RectOf(engine::GameObject* o) {
    return o ? dynamic_cast<engine::RectTransform*>(o->transform()) : nullptr;
}

// Destroy takes effect at the end of the frame, so an object may still be reachable after its
// removal was requested; it counts as gone from that moment.
bool Alive(engine::GameObject* o) {
    return o && !o->IsDestroyRequested();
}

}  // namespace

struct TutorialGuide::State {
    // Where a lifted control stood, and the tap it was given.
    struct Lifted {
        engine::Ref<engine::GameObject> control, parent, button;
        int sibling = 0;
        engine::Vector3 localPosition{}, localScale{1, 1, 1};
        // Empty for a control whose transform is not a RectTransform.
        std::optional<engine::Vector2> anchored;
        // Stays -1 when no tap was added, as after Raise; PutBack removes only listeners numbered
        // from 0.
        int listener = -1;
    };
    engine::Ref<engine::GameObject> overlay, tipBox;
    std::vector<Lifted> lifted;

    // keepTap: the overlay is going, and a tap under way (the one that closes the screen) still reaches
    // its hand; the tap drops out with the overlay at the end of the frame.
    void PutBack(Lifted& l, bool keepTap = false) {
        // Done before the checks below, so the button loses its tap even when the control cannot
        // go back.
        if (engine::GameObject* b = l.button.Get(); b && l.listener >= 0 && !keepTap)
            if (auto* button = b->GetComponent<engine::Button>()) button->onClick.RemoveListener(l.listener);
        engine::GameObject* control = l.control.Get();
        engine::GameObject* parent = l.parent.Get();
        if (!Alive(control) || !parent) return;
        control->transform()->SetParent(parent->transform(), false);
        // The index counts among the parent's children, so it is set only after the control is
        // back under that parent.
        control->transform()->SetSiblingIndex(l.sibling);
        control->transform()->SetLocalPosition(l.localPosition);
        control->transform()->SetLocalScale(l.localScale);
        // Written after the local position, so the saved anchored position has the last word.
        if (auto* rect = RectOf(control); rect && l.anchored) rect->SetAnchoredPosition(*l.anchored);
    }
    // With siblings A, B, C, lifting A and then B saves index 0 for both. Returning B first and
    // then A gives A, B, C again; the other order would give B, A, C.
    void PutBackAll(bool keepTaps = false) {
        // The last lifted goes back first, so controls lifted from one parent find their places again.
        for (auto it = lifted.rbegin(); it != lifted.rend(); ++it) PutBack(*it, keepTaps);
        lifted.clear();
    }
    void RemoveTip() {
        if (engine::GameObject* box = tipBox.Get(); Alive(box)) {
            // Parts moved by TipPartsInto are no longer children of the box, so destroying the box
            // alone would not reach them. The tip's own DestroyAll is therefore tried first.
            if (auto* tip = box->GetInterface<ITutorialTip>())
                tip->DestroyAll();
            else
                engine::Destroy(box);
        }
        tipBox = nullptr;
    }
};

TutorialGuide::TutorialGuide() : state_(std::make_shared<State>()) {}

// Does not call Remove, so an open overlay stays; its hook holds State weakly and does nothing
// once State is gone.
TutorialGuide::~TutorialGuide() = default;

engine::GameObject* TutorialGuide::overlay() const {
    engine::GameObject* o = state_->overlay.Get();
    return Alive(o) ? o : nullptr;
}

ITutorialHand* TutorialGuide::hand() const {
    engine::GameObject* o = overlay();
    return o ? o->GetInterface<ITutorialHand>() : nullptr;
}

engine::GameObject* TutorialGuide::Open(engine::GameObject* parent, engine::GameObject* screen,
                                        const char* who) {
    // Ends the previous step first, so State describes one overlay at a time. If loading fails
    // below, it stays empty and later lifts do nothing.
    Remove();
    engine::GameObject* made = BrackwynGames::Util::InstantiateTemplate(ITutorialHand::kTemplate, parent);
    ITutorialHand* h = made ? made->GetInterface<ITutorialHand>() : nullptr;
    if (!h) {
        engine::Log::Error("{}: the tutorial's hand overlay did not load", who);
        if (made) engine::Destroy(made);
        return nullptr;
    }
    made->transform()->SetLocalScale({1, 1, 1});
    h->SetGuided(screen);
    h->SetImageShown(false);
    // The step table removes the overlay with its row: the lifted controls and the tip leave it first.
    std::weak_ptr<State> weak = state_;
    // The hook only clears what the guide added; destroying the overlay is left to the code that
    // calls it.
    h->SetBeforeRemove([weak] {
        if (std::shared_ptr<State> s = weak.lock()) {
            s->PutBackAll();
            s->RemoveTip();
            s->overlay = nullptr;
        }
    });
    state_->overlay = made;
    return made;
}

// Needs a live overlay, so call it after Open. The new type shows at the overlay's Start or at the
// next ShowHand.
void TutorialGuide::SetHandType(int type) {
    if (engine::GameObject* o = overlay())
        if (auto* c = o->GetComponent<TutorialController>()) c->type = type;
}

void TutorialGuide::PlaceAt(engine::GameObject* target) {
    engine::GameObject* o = overlay();
    if (o && target) o->transform()->SetPosition(target->transform()->position());
}

bool TutorialGuide::lifted(const engine::GameObject* control) const {
    return std::any_of(state_->lifted.begin(), state_->lifted.end(),
                       [control](const State::Lifted& l) { return l.control.Get() == control; });
}

void TutorialGuide::Lift(engine::GameObject* control, int index, engine::GameObject* button) {
    // Without a separate button the control itself takes the tap.
    Move(control, index, button ? button : control);
}

void TutorialGuide::Raise(engine::GameObject* control, int index) {
    // Moves the control in with no tap of its own, so pressing it does not advance the tutorial
    // through this guide.
    Move(control, index, nullptr);
}

void TutorialGuide::Move(engine::GameObject* control, int index, engine::GameObject* button) {
    engine::GameObject* o = overlay();
    // A second lift would save the place inside the overlay as the control's home, so a control
    // already lifted is left alone.
    if (!o || !Alive(control) || lifted(control)) return;
    State::Lifted l;
    l.control = control;
    // The old place is read in full before MoveInto changes the parent, the index and the local
    // values.
    engine::Transform* t = control->transform();
    l.parent = t->parent() ? t->parent()->gameObject() : nullptr;
    l.sibling = t->GetSiblingIndex();
    l.localPosition = t->localPosition();
    l.localScale = t->localScale();
    if (auto* rect = RectOf(control)) l.anchored = rect->anchoredPosition();
    if (auto* b = button ? button->GetComponent<engine::Button>() : nullptr) {
        // The tap looks the overlay up through a Ref when it fires, because the listener can stay
        // on the button after Remove.
        engine::Ref<engine::GameObject> ref = o;
        l.button = button;
        l.listener = b->onClick.AddListener(o, [ref] {
            if (engine::GameObject* overlay = ref.Get())
                if (auto* h = overlay->GetInterface<ITutorialHand>()) h->OnclickHandTutorial();
        });
    }
    state_->lifted.push_back(l);
    MoveInto(control, index);
}

void TutorialGuide::PutBack(engine::GameObject* control) {
    auto& all = state_->lifted;
    auto it = std::find_if(all.begin(), all.end(),
                           [control](const State::Lifted& l) { return l.control.Get() == control; });
    if (it == all.end()) return;
    // Runs before the erase, which would end the record it reads. The saved index dates from the
    // lift, so controls from one parent should return last lifted first.
    state_->PutBack(*it);
    all.erase(it);
}

void TutorialGuide::PutBackAll() {
    state_->PutBackAll();
}

ITutorialTip* TutorialGuide::Tip(engine::GameObject* parent, int idText, int idImage, engine::Vector2 at) {
    // Keeps to one tip at a time; the old one goes even if the new one fails to load.
    RemoveTip();
    engine::GameObject* box = BrackwynGames::Util::InstantiateTemplate(ITutorialTip::kTemplate, parent);
    auto* t = box ? box->GetInterface<ITutorialTip>() : nullptr;
    if (!t) {
        engine::Log::Error("the tutorial's tip box did not load");
        if (box) engine::Destroy(box);
        return nullptr;
    }
    box->transform()->SetLocalScale({1, 1, 1});
    if (auto* rect = RectOf(box)) rect->SetAnchoredPosition(at);
    t->SettextAndImage(idText, idImage);
    state_->tipBox = box;
    return t;
}

engine::GameObject* TutorialGuide::tipBox() const {
    engine::GameObject* box = state_->tipBox.Get();
    return Alive(box) ? box : nullptr;
}

ITutorialTip* TutorialGuide::tip() const {
    engine::GameObject* box = tipBox();
    return box ? box->GetInterface<ITutorialTip>() : nullptr;
}

void TutorialGuide::TipInto(int index) {
    // With no live tip box this passes null, which MoveInto ignores.
    MoveInto(tipBox(), index);
}

void TutorialGuide::TipPartsInto(int hideTextIndex, int conditionIndex) {
    ITutorialTip* t = tip();
    engine::GameObject* o = overlay();
    if (!t || !o) return;
    t->SetHand(o);
    // The second move can shift the first: with indices 2 and 1, the condition part enters at 1
    // and pushes the text part to 3.
    MoveInto(t->HideTextPart(), hideTextIndex);
    MoveInto(t->ConditionPart(), conditionIndex);
}

void TutorialGuide::MoveInto(engine::GameObject* part, int index) {
    engine::GameObject* o = overlay();
    if (!o || !Alive(part)) return;
    // Passing true keeps the part where it stands on screen while its parent changes; PutBack
    // passes false and writes the saved local values instead.
    part->transform()->SetParent(o->transform(), true);
    part->transform()->SetSiblingIndex(index);
}

void TutorialGuide::RemoveTip() {
    state_->RemoveTip();
}

void TutorialGuide::Remove() {
    // The controls leave the overlay before it is destroyed. Their taps stay on, so a click that
    // is closing the screen can still reach the hand.
    state_->PutBackAll(true);
    state_->RemoveTip();
    if (engine::GameObject* o = overlay()) engine::Destroy(o);
    // Cleared at once, although the object itself lasts until the end of the frame.
    state_->overlay = nullptr;
}

}  // namespace ravude::ui
