#pragma once
// PickHeroWorldBoss: the world-boss lobby's picker of the one hero that fights. One box per owned hero
// (unowned heroes are not shown), a lock on every hero whose medal is not the selected boss's (a locked box
// takes no tap), a mark on the chosen hero, the chosen hero's figure (its menu skeleton in the look it
// shows everywhere, idling; hidden while no hero is chosen) and the chosen hero's power. The choice is the
// profile's idHrOtherMode; selecting a boss clears a choice that may not fight it.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
class Text;
}  // namespace engine

class PickHeroWorldBoss : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> boxParent, boxTemplate;
    engine::Ref<engine::Text> textPowerTeam, textChosen;
    engine::Ref<engine::SkeletonGraphic> skeletonHr;  // the chosen hero's figure

    void SetLockHero(int idBoss);
    void OnclickHero(int idHero);
    // Draws the marks and the power again (after the hero screen changed a hero).
    void SetPowerTeam();
    // Draws the chosen hero's figure again (after the hero screen changed its look).
    void CheckSkeleton();

    // Whether hero id's box is shown, locked.
    bool Shown(int id) const;
    bool Locked(int id) const;
    int Power() const { return power_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;

private:
    void MakeBoxes();

    struct Box {
        int hero = -1;
        engine::Ref<engine::GameObject> box, lock, picked;
    };
    std::vector<Box> boxes_;
    int boss_ = 0, power_ = 0;
};
