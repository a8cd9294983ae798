#pragma once
// MailItemReward: one reward cell of the mail shown in the mail box: the reward's shared icon, its count
// in plain digits, and a grey look once the mail's reward was taken.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class MailItemReward : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _icon;  // where the reward's icon goes
    engine::Ref<engine::Text> _countTxt;
    int _idReward = -1;
    int _countReward = 0;
    engine::Ref<engine::Image> _button;
    bool _isRewarded = false;

    // Sets the cell for a reward and shows it.
    void SetReward(int id, int count, bool rewarded);
    // Shows the count and the grey or normal look of the icon and the cell.
    void SetDataReward();

    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::GameObject> made_;  // the icon made for the reward
};
