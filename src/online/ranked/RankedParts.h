#pragma once
// The parts of the ranked screens' repeated templates, wired by reference in the template: a board's row
// (RankRow; each board fills the parts it has) and a box of the world boss's hero picker (HeroPickBox).
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace ranked {

class RankRow : public engine::Behaviour {
public:
    engine::Ref<engine::Image> avatar, flag;  // flag: the player's country
    engine::Ref<engine::Text> name, level, damage, round, time;
    // The team's heroes: each slot's frame and its picture, in slot order.
    std::vector<engine::Ref<engine::GameObject>> heroes;
    std::vector<engine::Ref<engine::Image>> heroIcons;

    void Fields(engine::FieldVisitor& f) override;
};

class HeroPickBox : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> name;  // the hero's name under the box
    engine::Ref<engine::GameObject> lock, picked;

    void Fields(engine::FieldVisitor& f) override;
};

}  // namespace ranked
