#pragma once
// CardSummon: one revealed hero card: its stars (one per quality step), the hero's picture, element and name,
// and beneath it either the "new hero" mark or the souls a repeated hero brought.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class CardSummon : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::Ref<engine::Image> ImageHero;
    engine::Ref<engine::Image> Medal;      // the hero's element
    std::vector<std::string> spriteMedal;  // one picture per element id
    engine::Ref<engine::Text> textNameHero;
    engine::Ref<engine::Text> textBonus;  // "New!" or the souls, "x 10"

    // Stars for quality q (0 one star to 2 three), the picture and name of hero h.
    void SetCard(int q, int h);
    // What the card brought: a new hero, or souls of one the player had.
    void SetBonus(bool newHero, int souls);

    void Fields(engine::FieldVisitor& f) override;
};
