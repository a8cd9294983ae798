#pragma once
// PotionSlotView: a support potion's row of the stage window (template "ui/campaign/PotionSlot"): how many
// the player holds, and the tick while it is chosen for the next battle.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class PotionSlotView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> count;
    engine::Ref<engine::GameObject> chosen;

    void Show(int held, bool isChosen);

    void Fields(engine::FieldVisitor& f) override;
};
