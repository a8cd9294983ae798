#pragma once
// SummonChance: the summon's chance table (template "SelectMap/SummonChance"). One row per hero with the
// chance of a one, two and three-star card in the week in force, out of every weight the player can
// draw; the rows of heroes only an owner can draw are hidden from a player who lacks them. The pity
// gates of a draw do not show here.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/kit/Screen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class SummonChance : public ravude::ui::Screen {
public:
    static constexpr const char* kTemplate = "SelectMap/SummonChance";
    SummonChance();

    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::Button> btnClose;
    // One row object per hero id, each with its name and three percentage texts.
    std::vector<engine::Ref<engine::GameObject>> rows;
    std::vector<engine::Ref<engine::Text>> _textNameHero, _textpercentNormal, _textpercentRare,
        _textpercentMythical;

    void OnclickBack() { Close(); }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void PreShow() override;
};
