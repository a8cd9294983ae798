#pragma once
// DetailStatHero: the hero stat detail panel (template "SelectMap/DetailStat", content ui/hero/DetailStat):
// ten stat titles and the nine totals its opener last computed (stat_detail's texts); the tenth title, crit
// damage, keeps the template's text.
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/ravude/StatDetail.h"
#include "ui/kit/Screen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class DetailStatHero : public ravude::ui::Screen {
public:
    static constexpr const char* kTemplate = "SelectMap/DetailStat";

    DetailStatHero();

    engine::Ref<engine::GameObject> board;
    std::vector<engine::Ref<engine::Text>> _textTitleStat, _textStat;
    engine::Ref<engine::Button> btnClose;

    // Attack, health, speed, crit, armour, magic resistance, attack speed, dodge, skill cooldown reduction.
    void SetText(const std::array<float, stat_detail::kValues>& values);
    void OnclickClose() { Close(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::GameObject* MotionBoard() const override { return board.Get(); }
    void Awake() override;
};
