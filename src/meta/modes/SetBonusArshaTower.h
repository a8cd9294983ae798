#pragma once
// SetBonusArshaTower: the tower's reward panel, on the tower lobby (the next floor's rewards) and on the
// tower result's board (the floor fought: credited on a win, greyed on a defeat). Three slots, each
// showing its reward's icon and count, or the weapon a reward id 15 or 16 gives.
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/modes/TowerRules.h"

namespace engine {
class GameObject;
}

class SetBonusArshaTower : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> slots;  // the three places the icons go

    // The rewards of floor index i (capped at the last floor).
    void SetBonus(int i);
    // The same, greyed: what a lost floor would have paid.
    void SetBonusLose(int i);
    // Shows the rewards of floor i (1 to 26) and credits them with the floor's rise (tower::WinFloor).
    void SetBonusInGame(int floor);

    // What the slots show, in order (ids -1 for none).
    const std::array<tower::Reward, 3>& Shown() const { return shown_; }
    bool Grey() const { return grey_; }

    void Fields(engine::FieldVisitor& f) override;

private:
    void SetAll(const std::array<tower::Reward, 3>& rewards, bool grey);
    std::array<tower::Reward, 3> shown_{};
    bool grey_ = false;
};
