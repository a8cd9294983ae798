#pragma once
// MissionGamePlayController: one stage mission slot (0 to 2) of a campaign battle. When enabled it takes
// its slot's mission kind for the battle's stage (BattleRequest::Current, which the battle's set-up
// captured before the controller wakes), listens on the game bus to the one key that kind needs,
// judges every report and tells its owner (the campaign controller) the slot's state (completed or not, and a
// progress number). The first-battle tutorial (a negative stage) arms nothing.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "flow/setup/IStageMissionOwner.h"
#include "framework/events/EventManager.h"

class MissionGamePlayController : public engine::Behaviour {
public:
    int idPos = 0;          // the slot, set in the scene
    int crrStg = -1;        // the stage armed for
    int count = 0;          // counted reports
    int countUseSkill = 0;  // skills the leader cast
    engine::Ref<IStageMissionOwner> _UIGamePlay;

    // The kind armed (-1: none) and the key it listens to.
    int Kind() const { return _kind; }
    const std::string& Key() const { return _key; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnReport(const EventParam& p);
    void Completed(int progress);
    void Failed(int progress);
    void Count(int c);
    EventManager::Listener Listener() { return {this, &MissionGamePlayController::OnReport}; }

    int _kind = -1;
    std::string _key;
};
