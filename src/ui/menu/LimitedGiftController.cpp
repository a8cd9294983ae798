/*
 * Runs the countdown of the limited offer from the profile's stamp, so the time left is computed
 * afresh at each tick and not counted down in memory. Ending an offer writes -1 to the profile and
 * deactivates the object.
 */
#include "ui/menu/LimitedGiftController.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "game/profile/GameManager.h"
#include "services/NumberFormat.h"
#include "services/Platform.h"
#include "services/TimeStamp.h"

// 3725 seconds give "01:02:05"; a negative number counts as 0.
std::string LimitedGiftController::Clock(int64_t seconds) {
    using services::NumberFormat;
    if (seconds < 0) seconds = 0;
    return NumberFormat::ZeroPad(seconds / 3600, 2) + ":" + NumberFormat::ZeroPad(seconds / 60 % 60, 2) +
           ":" + NumberFormat::ZeroPad(seconds % 60, 2);
}

int64_t LimitedGiftController::SecondsLeft(const GameManager& p, const services::Clock& clock) {
    if (p.idLimitGift == -1) return 0;
    const auto start = services::TimeStamp::ReadLocal(p._saveTimeLimitGift, clock);
    if (!start) return 0;
    // An hour after the stamp this leaves 86400 - 3600 = 82800.
    const int64_t left = kOfferSeconds - services::Clock::WholeSeconds(clock.LocalNow() - *start);
    return left < 0 ? 0 : left > kOfferSeconds ? kOfferSeconds : left;
}

void LimitedGiftController::SetTimeLimitGift() {
    GameManager& p = GameManager::Get();
    const int64_t left = SecondsLeft(p, services::Platform::Get().clock());
    if (left <= 0) p.idLimitGift = -1;
    const bool armed = p.idLimitGift != -1;
    if (armed && textTime) textTime->SetText(Clock(left));
    // Each refresh restarts the one-second wait, including a refresh asked for by the menu.
    untilTick_ = 1;
    gameObject()->SetActive(armed);
}

void LimitedGiftController::Update() {
    untilTick_ -= engine::Time::deltaTime();
    if (untilTick_ <= 0) SetTimeLimitGift();
}

void LimitedGiftController::Fields(engine::FieldVisitor& f) {
    f("textTime", textTime);
}

ENGINE_COMPONENT(LimitedGiftController);
