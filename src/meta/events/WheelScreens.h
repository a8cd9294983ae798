#pragma once
// The two wheels built on the lucky wheel's screen: the super lucky wheel (template
// "SelectMap/SuperLuckyCircle"), eight segments paid with super tickets (SuperWheelRules), and the snowman
// wheel of the events hub (template "SelectMap/SnowmanWheelEvent"), twelve segments paid with snowmen,
// whose points bar fills toward the special leaves (WheelEventRules). Each credits when the spin is asked
// for and shows its prize once the wheel stops.
#include <vector>

#include "game/items/RollSource.h"
#include "game/items/SetDataItemsInGame.h"
#include "meta/events/LuckyCircle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace events {

class SuperLuckyCircle : public LuckyCircle {
public:
    static constexpr const char* kTemplate = "SelectMap/SuperLuckyCircle";

protected:
    std::optional<Turn> Draw() override;
    int Tickets() const override;
    bool LosingSegment(int segment) const override { return segment <= 4; }

private:
    EngineRollSource rolls_;
    SetDataItemsInGame roller_{rolls_};
};

class SnowmanWheelEvent : public LuckyCircle {
public:
    static constexpr const char* kTemplate = "SelectMap/SnowmanWheelEvent";

    engine::Ref<engine::Text> textpointEvent;   // "points/300"
    engine::Ref<engine::GameObject> clipPoint;  // the points bar
    engine::Ref<engine::Text> _textPoint;       // the points a prize added, shown as the wheel stops

    void Fields(engine::FieldVisitor& f) override;

protected:
    void PreShow() override;
    std::optional<Turn> Draw() override;
    int Tickets() const override;
    bool LosingSegment(int) const override { return false; }
    void ShowNotificeBonus() override;

private:
    void SetTextPointEvent();

    EngineRollSource rolls_;
    std::vector<int> codes_, counts_;
    int points_ = 0;
};

}  // namespace events
