#pragma once
// AllMissionManager: the listener of the three mission keys for the whole run. It stands on the start-up
// scene's object that lives across scene loads, beside the game event bus it registers on, so progress
// raised in any scene (the menu's summon, a battle's kills, a lobby's start) reaches the records through
// MissionRouter. A second manager made later destroys its object at once and never counts.
#include "engine/Component.h"

class EventParam;

class AllMissionManager : public engine::Behaviour {
public:
    // The live manager; none before the start-up scene made it.
    static AllMissionManager* Instance();

    void AllMission(const EventParam& param);
    void EventMission(const EventParam& param);
    void SpecialMission(const EventParam& param);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
