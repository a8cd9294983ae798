#pragma once
// The link of a summoned actor to its master. While enabled it hears "hzero" and runs its template
// event when the master's health reaches zero (for example to kill the minion with it). Summon skills
// and tasks set Master and SummonSkillId when they spawn the minion.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/EventList.h"

namespace Framework::Character {

class Actor;

class Minion : public engine::Behaviour {
public:
    static constexpr int NoSkill = -999;

    Actor* Master() const { return _master.Get(); }
    void SetMaster(Actor* master) { _master = master; }
    engine::EventList& OnMasterDie() { return _onMasterDie; }
    int SummonSkillId = NoSkill;

    // Drops the minion's own health to 0, so it dies through the ordinary health path. Templates bind
    // it to the master-death event.
    void KillMinion();

    void Fields(engine::FieldVisitor& f) override;
    void OnHealthZero(int objectId);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Actor> _master;
    engine::EventList _onMasterDie;
};

}  // namespace Framework::Character
