#pragma once
// StatusGamePlay: watches the statuses actors gain and lose on the battle bus. While the controlled hero
// is silenced it covers the skill buttons with the silence overlays; in the campaign it turns taunts,
// stuns and shackles on enemies, a shackle on the leader and a few heroes' own statuses into stage
// mission reports and mission progress on the game bus.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "flow/setup/IControlledHero.h"

namespace Framework::Status {
class BaseStatus;
}

class StatusGamePlay : public engine::Behaviour {
public:
    engine::Ref<IControlledHero> _UIGamePlay;                   // the campaign controller, or none
    std::vector<engine::Ref<engine::GameObject>> silentSkills;  // overlays over the skill buttons

    void OnGetStatus(engine::GameObject* obj, Framework::Status::BaseStatus* status);
    void OnRemoveStatus(engine::GameObject* obj, Framework::Status::BaseStatus* status);
    void OnShimonSouControl();
    void SilentSkill();
    void EndSilentSkill();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The hero the scene's controller lets the player steer, or none.
    engine::GameObject* PlayerMain() const;
    bool _listening = false;
};
