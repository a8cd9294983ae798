#pragma once
// RaidHeroSlot: a hero's card on the raid result: the hero's picture, level, the experience the raid gave
// and the bar of the level's experience.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class RaidHeroSlot : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon, bar;
    engine::Ref<engine::Text> level, gain;

    void Fields(engine::FieldVisitor& f) override;
};
