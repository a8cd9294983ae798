#pragma once
// The ranged counterpart of the melee combo: plays a combo of shooting animations and fires a volley of
// projectiles at the current target on each swing's firing event, after the melee combo's rules.
#include <string>

#include "battle/tasks/ComboSkillTask.h"
#include "battle/tasks/IBulletNumberChangable.h"
#include "battle/tasks/IComboEvent.h"
#include "engine/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Framework::Tasks {

class RangeComboTask : public ComboSkillTask, public IBulletNumberChangable, public IComboEvent {
public:
    // Projectile i of a volley starts this far below the one before it.
    static constexpr float VOLLEY_SPACING = 0.2f;

    int BulletNumber() const override { return _bulletNumber; }
    void SetBulletNumber(int number) override { _bulletNumber = number; }
    engine::UiEvent<>& EndPerComboHitEvent() override { return _endPerComboHit; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    // Fires one volley at the current target.
    void Attack() override;
    bool FacesTargetFirst() const override { return true; }

private:
    engine::Ref<engine::GameObject> _firePoint;
    engine::Ref<engine::GameObject> _bulletTemplate;
    int _bulletNumber = 1;
    std::string _soundKey;
    engine::UiEvent<> _endPerComboHit;
};

}  // namespace Framework::Tasks
