/*
 * Runs the wheel screen: it settles a spin through the rules first, then animates a result that is
 * already in the profile. A tap on the spin button calls Draw and records the start and span of
 * the turn; Update eases the angle along that span and calls GivePrize at the end, which shows the
 * popup after a delay. The buttons go off when the turn starts and come back with the popup, so
 * they stay off through the delay too. Draw, Tickets, LosingSegment and ShowNotificeBonus are
 * virtual, which lets other wheels reuse the same motion.
 */
#include "meta/events/LuckyCircle.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/util/ResourcePath.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "meta/events/EventScreen.h"
#include "meta/events/LuckyWheelRules.h"
#include "ui/kit/ScreenParts.h"

namespace events {

namespace {
// The prize popup shows this long after the wheel stops.
constexpr float kPopupDelay = 1;
}  // namespace

LuckyCircle::LuckyCircle() = default;

void LuckyCircle::Fields(engine::FieldVisitor& f) {
    f("board", board);
    f("btnClose", btnClose);
    f("segments", segments);
    f("radius", radius);
    f("spinButton", spinButton);
    f("btnCloseNoti", btnCloseNoti);
    f("btnSuperWheel", btnSuperWheel);
    f("textTicket", textTicket);
    f("textCoin", textCoin);
    f("textDiamond", textDiamond);
    f("textSoulStone", textSoulStone);
    f("NotificeBonus", NotificeBonus);
    f("bonusLuckyWheel", bonusLuckyWheel);
    f("prizeIcons", prizeIcons);
    f("speedMultiplier", speedMultiplier);
    f("spinSeconds", spinSeconds);
}

void LuckyCircle::SetAngle(float degrees) {
    angle_ = degrees;
    constexpr float kRadians = 3.14159265358979f / 180.f;
    for (size_t i = 0; i < segments.size(); ++i) {
        auto* rt = segments[i] ? dynamic_cast<engine::RectTransform*>(segments[i]->transform()) : nullptr;
        if (!rt) continue;
        // The segments are moved, not rotated, which keeps their pictures upright. With twelve
        // segments and the wheel at 90 degrees, segment 3 gets 30 * 3 - 90 = 0 and stands at the
        // top, at (0, radius), while segment 0 gets -90 and stands at the left.
        const float clockwise = (AnglePerSegment() * static_cast<float>(i) - degrees) * kRadians;
        rt->SetAnchoredPosition({radius * std::sin(clockwise), radius * std::cos(clockwise)});
    }
}

void LuckyCircle::PreShow() {
    ravude::ui::OnTap(btnClose, this, &LuckyCircle::OnclickClose);
    spinning_ = false;
    // Taken once per showing and then passed to each spin by reference. The rules set it when they
    // force a red item, which keeps that guarantee off until the screen is shown again.
    hadRedItem_ = LuckyWheelRules::BagHasRedItem(DataController::Get());
    ravude::ui::SetActive(NotificeBonus.Get(), false);
    ravude::ui::OnTap(spinButton, this, &LuckyCircle::onClickSpinNow);
    ravude::ui::OnTap(btnCloseNoti, this, &LuckyCircle::OnclickCloseNoti);
    ravude::ui::OnTap(btnSuperWheel, this, &LuckyCircle::OnclickSuperWheel);
    SetTexts();
}

void LuckyCircle::SetTexts() {
    const GameManager& gm = GameManager::Get();
    ravude::ui::SetText(textTicket.Get(), "x" + std::to_string(Tickets()));
    ravude::ui::SetText(textCoin.Get(), ravude::ui::Count(gm.totalCoin));
    ravude::ui::SetText(textDiamond.Get(), ravude::ui::Count(gm.totalGem));
    ravude::ui::SetText(textSoulStone.Get(), ravude::ui::Count(gm.totalStone));
}

void LuckyCircle::SetButtons(bool on) {
    // The super wheel button is not switched here; its handler tests spinning_ itself.
    for (const auto* b : {&spinButton, &btnClose})
        if (engine::Button* button = b->Get()) button->SetInteractable(on);
}

void LuckyCircle::Toast(const char* key) {
    NotificeController::OpenText(toast_, ToastParent(), ravude::ui::Localized(key), 0, 0);
}

int LuckyCircle::Tickets() const {
    return GameManager::Get().totalTicket;
}

bool LuckyCircle::LosingSegment(int segment) const {
    // A losing segment still pays: segment 1, for example, credits 35 of code 1 in
    // LuckyWheelRules. The result only decides whether GivePrize plays the losing sound.
    switch (segment) {
        case 0:
        case 1:
        case 2:
        case 4:
        case 6:
        case 7:
            return true;
        default:
            return false;
    }
}

std::optional<LuckyCircle::Turn> LuckyCircle::Draw() {
    LuckyWheelRules rules(GameManager::Get(), DataController::Get(), engine::Random::Source());
    // SpinOnce makes the same check but returns only an empty result, so the reason for the toast
    // has to be asked for first. A full bag is reported ahead of a missing ticket.
    switch (rules.Check()) {
        case LuckyWheelRules::Refusal::BagFull:
            Toast("UIText/txt_dialog_noti_fullBagChest");
            return std::nullopt;
        case LuckyWheelRules::Refusal::NoTicket:
            Toast("Notification/notEnougn_Ticket");
            return std::nullopt;
        case LuckyWheelRules::Refusal::None:
            break;
    }
    auto spin = rules.SpinOnce(hadRedItem_, speedMultiplier);
    if (!spin) return std::nullopt;
    return Turn{spin->segment, spin->stopAngle, spin->material};
}

void LuckyCircle::onClickSpinNow() {
    if (spinning_ || closing()) return;
    // The prize is credited now; the turn only shows it.
    const std::optional<Turn> turn = Draw();
    if (!turn) return;
    idLucky_ = turn->segment;
    // The popup's picture number is 100 + material_, the same sum that gives the reward code:
    // material 4 is paid as code 104 and shown as Material104.
    material_ = turn->material;
    SetButtons(false);
    SetTexts();
    spinning_ = true;
    spinElapsed_ = 0;
    // Brings the angle into 0 up to 360 without a visible jump, so turns from earlier spins do not
    // pile up. 1890 becomes 90; the inner fmod keeps the sign, so -30 needs the added 360 to
    // become 330.
    spinStart_ = std::fmod(std::fmod(angle_, 360.f) + 360.f, 360.f);
    spinSpan_ = turn->stopAngle - spinStart_;
    // Starts from the segment the wheel already stands in, so the first frame makes no tick of its
    // own. At 90 degrees with twelve segments this is 3.
    lastTick_ = static_cast<int>(std::floor(spinStart_ / AnglePerSegment()));
    SetAngle(spinStart_);
}

void LuckyCircle::Update() {
    if (!spinning_) return;
    spinElapsed_ += engine::Time::deltaTime();
    // A spinSeconds of zero or less ends the turn on the first frame and avoids the division. The
    // cap at 1 keeps a long last frame from carrying the wheel past its stop angle.
    const float t = spinSeconds > 0 ? std::min(1.f, spinElapsed_ / spinSeconds) : 1.f;
    const float angle = spinStart_ + spinSpan_ * engine::ease::Evaluate(engine::Ease::OutQuart, t);
    SetAngle(angle);
    // A peg passes the pointer at every segment boundary.
    const int tick = static_cast<int>(std::floor(angle / AnglePerSegment()));
    // Compares whole segments, so a fast frame that crosses several boundaries still makes one
    // sound.
    if (tick != lastTick_) {
        lastTick_ = tick;
        ravude::ui::PlayGroup("UISFX", "WendyLuckyHit");
    }
    if (t >= 1) GivePrize();
}

void LuckyCircle::GivePrize() {
    // Cleared first, so Update does not come here again for the same spin.
    spinning_ = false;
    if (LosingSegment(idLucky_)) ravude::ui::PlayGroup("UISFX", "WendySound");
    // The screen may be gone before the delay ends, so the callback holds a Ref and tests it
    // instead of using a bare this.
    engine::Ref<LuckyCircle> self(this);
    engine::Tweens::Current()
        .After(kPopupDelay,
               [self] {
                   if (self) self->ShowNotificeBonus();
               })
        .Bind(this);
}

// An override has to switch the buttons back on itself or call this one, because nothing else here
// does so after a spin.
void LuckyCircle::ShowNotificeBonus() {
    ravude::ui::SetActive(NotificeBonus.Get(), true);
    ravude::ui::PlayGroup("UISFX", "openPaperScroll");
    for (size_t i = 0; i < bonusLuckyWheel.size(); ++i)
        ravude::ui::SetActive(bonusLuckyWheel[i].Get(), static_cast<int>(i) == idLucky_);
    // The upgrade-material prizes show the material drawn.
    if (material_ >= 0 && idLucky_ >= 0)
        if (engine::Image* icon = ravude::ui::At(prizeIcons, static_cast<size_t>(idLucky_)))
            icon->SetSprite("ImageMaterial/Material" + std::to_string(100 + material_));
    SetButtons(true);
    SetTexts();
}

void LuckyCircle::OnclickCloseNoti() {
    ravude::ui::SetActive(NotificeBonus.Get(), false);
    ravude::ui::PlayGroup("UISFX", "closePaperScroll");
}

void LuckyCircle::OnclickSuperWheel() {
    if (spinning_ || closing()) return;
    // The new wheel is placed by this screen's parent, since this screen itself closes below.
    engine::GameObject* anchor =
        gameObject()->transform()->parent() ? gameObject()->transform()->parent()->gameObject() : nullptr;
    // Made by its template path and handed the menu as the menu hands it to the screens it opens.
    engine::Engine& e = engine::Engine::Current();
    if (engine::GameObject* original =
            e.resources().LoadTemplate(BrackwynGames::Util::ResourcePath::ToContent(kSuperTemplate))) {
        engine::GameObject* wheel = e.Instantiate(original);
        for (IMenuScreen* screen : wheel->GetInterfaces<IMenuScreen>())
            screen->SetMenu(_main, pointParent.Get());
        ravude::ui::PlaceAt(wheel, anchor);
    }
    Close();
}

void LuckyCircle::PreClose() {
    RefreshMenuDots();
}

}  // namespace events

ENGINE_COMPONENT(events::LuckyCircle);
ENGINE_METHOD(events::LuckyCircle, onClickSpinNow);
ENGINE_METHOD(events::LuckyCircle, OnclickCloseNoti);
ENGINE_METHOD(events::LuckyCircle, OnclickClose);
