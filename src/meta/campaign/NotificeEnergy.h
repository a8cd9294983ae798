#pragma once
// NotificeEnergy: the energy refill dialog (template "SelectMap/NotificeEnergy"). It offers to refill
// one team hero with energy bottles, 3 energy each, using at most the bottles the player holds; OK
// spends them and refills the hero, No (the close button, Escape) leaves everything as it was.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/kit/Screen.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class IStageWindow;

class NotificeEnergy : public ravude::ui::Screen {
public:
    NotificeEnergy()
        : Screen({.openSeconds = 0.5f,
                  .openEase = engine::Ease::OutBounce,
                  .closeSeconds = 0.5f,
                  .closeEase = engine::Ease::InBack,
                  .unscaled = true}) {}

    engine::Ref<engine::GameObject> Board;
    int idHr = 0;
    int numberBottle = 0;
    engine::Ref<engine::Text> textNumberUse, textEnergy, textTotalEnergy;
    IStageWindow* windowStageCon = nullptr;
    int numberBottleTrust = 0;

    void OnclickOK();
    void OnclickNo();
    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return Board.Get(); }
    void PreShow() override;
    void Back() override { OnclickNo(); }
};
