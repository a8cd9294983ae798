/*
 * Connects two wheels to the shared LuckyCircle screen by overriding what differs: the ticket
 * count, the draw and, for the snowman wheel, the points display. Draw spends and credits through
 * the rules class at once and returns only what the turn needs; an empty result means that no spin
 * took place and a toast has given the reason. The snowman wheel keeps the outcome in members
 * between Draw and ShowNotificeBonus.
 */
#include "meta/events/WheelScreens.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/events/SuperWheelRules.h"
#include "meta/events/WheelEventRules.h"
#include "ui/kit/ScreenParts.h"

namespace events {

// ------------------------------------------------------------------ super wheel

int SuperLuckyCircle::Tickets() const {
    return GameManager::Get().totalTicketSuper;
}

std::optional<LuckyCircle::Turn> SuperLuckyCircle::Draw() {
    SuperWheelRules rules(GameManager::Get(), rolls_, roller_);
    // SpinOnce makes the same check but returns only an empty result, so the reason for the toast
    // has to be asked for first.
    switch (rules.Check()) {
        case SuperWheelRules::Refusal::BagFull:
            Toast("UIText/txt_dialog_noti_fullBagChest");
            return std::nullopt;
        case SuperWheelRules::Refusal::NoTicket:
            Toast("Notification/notEnougn_Ticket");
            return std::nullopt;
        case SuperWheelRules::Refusal::None:
            break;
    }
    auto spin = rules.SpinOnce(speedMultiplier);
    if (!spin) return std::nullopt;
    // The ticket is already spent at this point, so the turn is still returned and the wheel still
    // runs to its segment.
    if (spin->missingItem) Toast("UIText/txt_shop_failed");
    return Turn{spin->segment, spin->stopAngle, spin->material};
}

// ------------------------------------------------------------------ snowman wheel

void SnowmanWheelEvent::Fields(engine::FieldVisitor& f) {
    LuckyCircle::Fields(f);
    f("textpointEvent", textpointEvent);
    f("clipPoint", clipPoint);
    f("_textPoint", _textPoint);
}

int SnowmanWheelEvent::Tickets() const {
    return GameManager::Get().numberSnowman;
}

void SnowmanWheelEvent::PreShow() {
    LuckyCircle::PreShow();
    ravude::ui::SetText(_textPoint.Get(), "");
    SetTextPointEvent();
}

void SnowmanWheelEvent::SetTextPointEvent() {
    const int points = GameManager::Get().pointEvent;
    ravude::ui::SetText(textpointEvent.Get(),
                        std::to_string(points) + "/" + std::to_string(WheelEventRules::kPointsPerLeaves));
    // The cast comes before the division; with whole numbers any total below 300 would give 0. 150
    // points fill half the bar.
    ravude::ui::SetBar(clipPoint.Get(), static_cast<float>(points) / WheelEventRules::kPointsPerLeaves);
}

std::optional<LuckyCircle::Turn> SnowmanWheelEvent::Draw() {
    WheelEventRules rules(GameManager::Get(), rolls_);
    auto spin = rules.SpinOnce(speedMultiplier);
    if (!spin) {
        Toast("Notification/notEnougn_Ticket");
        return std::nullopt;
    }
    // The spin is local, so what ShowNotificeBonus needs is copied out. The profile's points have
    // already changed, but the bar is not redrawn here; ShowNotificeBonus does that.
    codes_ = spin->codes;
    counts_ = spin->counts;
    points_ = spin->points;
    ravude::ui::SetText(_textPoint.Get(), "");
    return Turn{spin->segment, spin->stopAngle, -1};
}

// The prize entry as on the other wheels, then the points it added and the leaves they turned into.
void SnowmanWheelEvent::ShowNotificeBonus() {
    LuckyCircle::ShowNotificeBonus();
    if (points_ > 0) ravude::ui::SetText(_textPoint.Get(), "+" + std::to_string(points_));
    // A point prize without a conversion has no codes and opens no popup. After 290 + 80 points
    // the text reads "+80", the popup shows 3 of code 4000 and the bar then stands at 70/300.
    if (!codes_.empty()) GameManager::Get().GetYourNoReward(codes_, counts_, ToastParent());
    SetTextPointEvent();
}

}  // namespace events

ENGINE_COMPONENT(events::SuperLuckyCircle);
ENGINE_COMPONENT(events::SnowmanWheelEvent);
