#pragma once
// LuckyCircle: the lucky wheel (template "SelectMap/LuckyCircle"), opened by the main menu's wheel button
// and by the hub map's wheel building. A spin spends a ticket and credits its prize at once (the rules are
// LuckyWheelRules); the wheel then turns for `spinSeconds`, easing out, and stops on the drawn segment,
// ticking as each segment passes the pointer, and a second later the prize popup shows. The buttons take
// no taps while the wheel turns; closing during the turn loses nothing. The super wheel and the snowman
// wheel are this screen with their own draw (Draw), tickets and prize shown.
#include <optional>
#include <vector>

#include "engine/Ref.h"
#include "meta/events/EventScreen.h"
#include "ui/notices/NotificeController.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace events {

class LuckyCircle : public EventScreen {
public:
    static constexpr const char* kTemplate = "SelectMap/LuckyCircle";
    static constexpr const char* kSuperTemplate = "SelectMap/SuperLuckyCircle";

    LuckyCircle();

    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::Button> btnClose;
    // The twelve segments, in segment order; they turn about the wheel's centre at `radius` and stay
    // upright, segment i standing 30 × i degrees clockwise from the pointer on the unturned wheel.
    std::vector<engine::Ref<engine::GameObject>> segments;
    float radius = 160;
    engine::Ref<engine::Button> spinButton, btnCloseNoti;
    engine::Ref<engine::Button> btnSuperWheel;  // the lucky wheel's way to the super wheel
    engine::Ref<engine::Text> textTicket, textCoin, textDiamond, textSoulStone;
    engine::Ref<engine::GameObject> NotificeBonus;                 // the prize popup
    std::vector<engine::Ref<engine::GameObject>> bonusLuckyWheel;  // the popup's entry per segment
    std::vector<engine::Ref<engine::Image>> prizeIcons;            // each entry's picture
    // The wheel's configuration: whole turns added to every spin and the length of a spin.
    int speedMultiplier = 5;
    float spinSeconds = 4;

    void onClickSpinNow();
    void OnclickCloseNoti();
    void OnclickClose() { Close(); }
    // Opens the super wheel in this screen's place, handing it the menu and the anchor.
    void OnclickSuperWheel();

    bool spinning() const { return spinning_; }
    // The segment of the last spin, -1 before any.
    int idLucky() const { return idLucky_; }
    // The wheel's rotation about its axis, in degrees (counter-clockwise).
    float WheelAngle() const { return angle_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    // What a spin drew and credited: the segment, the wheel's rotation at its end, the material shown.
    struct Turn {
        int segment = 0;
        float stopAngle = 0;
        int material = -1;
    };
    // Spends, draws and credits one spin; none (after the refusal's toast) when refused.
    virtual std::optional<Turn> Draw();
    // The tickets the spin button spends.
    virtual int Tickets() const;
    // The character's losing look for the segment, with its sound.
    virtual bool LosingSegment(int segment) const;
    // Shows the prize of the last spin (the popup's entry by default).
    virtual void ShowNotificeBonus();

    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void PreShow() override;
    void PreClose() override;
    void Update() override;
    void SetTexts();
    void SetButtons(bool on);
    void Toast(const char* key);
    int material() const { return material_; }
    int Segments() const { return segments.empty() ? 1 : static_cast<int>(segments.size()); }
    float AnglePerSegment() const { return 360.f / static_cast<float>(Segments()); }

private:
    void SetAngle(float degrees);
    void GivePrize();

    bool spinning_ = false;
    float angle_ = 0;
    bool hadRedItem_ = false;
    int idLucky_ = -1;
    int material_ = -1;
    float spinStart_ = 0, spinSpan_ = 0, spinElapsed_ = 0;
    int lastTick_ = 0;
    engine::Ref<NotificeController> toast_;
};

}  // namespace events
