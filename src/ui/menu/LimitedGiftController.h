#pragma once
// LimitedGiftController: the main menu's limited-offer button. While an offer is armed
// (GameManager.idLimitGift is not -1) it shows the time left of the offer's 24 hours from
// _saveTimeLimitGift as hours:minutes:seconds, once a second; when the time is up the offer ends
// (idLimitGift -1) and the button hides. An unreadable start stamp ends the offer too.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

class GameManager;
namespace services {
class Clock;
}

class LimitedGiftController : public engine::Behaviour {
public:
    static constexpr int64_t kOfferSeconds = 86400;

    engine::Ref<engine::Text> textTime;

    // Shows or hides the button for the armed offer and writes its time left.
    void SetTimeLimitGift();

    void Fields(engine::FieldVisitor& f) override;
    void Update() override;

    // "hh:mm:ss" of a number of seconds (hours may pass 99).
    static std::string Clock(int64_t seconds);
    // The seconds the armed offer has left: 86400 minus the whole seconds since its stamp, at most 86400
    // (a stamp ahead of the clock); 0 when none is armed or its stamp cannot be read.
    static int64_t SecondsLeft(const GameManager& profile, const services::Clock& clock);

private:
    float untilTick_ = 0;
};
