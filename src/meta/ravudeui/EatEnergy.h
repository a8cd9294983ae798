#pragma once
// EatEnergy: the energy feeding panel (template "SelectMap/EatEnergy", content ui/hero/EatEnergy), opened by
// the warehouse's energy cell. One box per hero, owned heroes first, each with its energy text and bar as
// the team picker draws them; the chosen hero (hero 0 until another box is tapped) gets one energy potion
// a tap of the feed button (energy_feeding). Refusals are silent.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/kit/Screen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class BoxHeroController;

class EatEnergy : public ravude::ui::Screen {
public:
    static constexpr const char* kTemplate = "SelectMap/EatEnergy";

    EatEnergy();

    int idHr = 0;  // the chosen hero
    engine::Ref<engine::GameObject> board, heroList;
    engine::Ref<engine::Text> textEnergy;
    engine::Ref<engine::Button> btnUse, btnClose;

    void OnclickHero(int idHero);
    void OnclickUse();
    void OnclickClose() { Close(); }
    void SetTextEnergyHero();
    void SetTextTotalEnergy();
    void SetSelected();

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void Awake() override;
    void PreShow() override;

private:
    std::vector<BoxHeroController*> boxes_;
};
