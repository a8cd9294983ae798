/*
 * Maps mission keys to their bus names and writes progress into mission records. Raise only puts a
 * message on the bus; AllMissionManager hears it and calls AddProgress, which picks the lookup by
 * key. RaiseTo skips the bus and writes to the system record directly.
 */
#include "meta/missions/MissionRouter.h"

#include <string>

#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/MissionMain.h"
#include "game/profile/GameManager.h"

namespace missions {

std::optional<MissionKey> KeyOf(std::string_view name) {
    if (name == kSystemKey) return MissionKey::System;
    if (name == kEventKey) return MissionKey::Event;
    if (name == kSpecialKey) return MissionKey::Special;
    return std::nullopt;
}

std::string_view NameOf(MissionKey key) {
    switch (key) {
        case MissionKey::System:
            return kSystemKey;
        case MissionKey::Event:
            return kEventKey;
        case MissionKey::Special:
            return kSpecialKey;
    }
    // Reached only by a value outside the enum, and gives the function a result on that path too.
    return kSystemKey;
}

Routed AddProgress(DataController& data, const GameManager& profile, MissionKey key, int id, int amount) {
    std::shared_ptr<MissionMain> record;
    switch (key) {
        case MissionKey::System:
            record = data.GetMissionMainByID(id);
            break;
        case MissionKey::Event:
            // The event test comes before the lookup, so outside the event even an unknown id
            // answers NoEvent.
            if (profile.isEvent != 1) return Routed::NoEvent;
            record = data.GetMissionEventByID(id);
            break;
        case MissionKey::Special:
            record = data.GetMissionSpecialByID(id);
            break;
    }
    if (!record) return Routed::NoRecord;
    record->progress += static_cast<float>(amount);
    return Routed::Added;
}

// The id and the amount travel as the event's two payload values, in the order in which the
// manager's Route reads them.
void Raise(MissionKey key, int id, int amount) {
    EventManager::TriggerEvent(std::string(NameOf(key)), id, amount);
}

void RaiseTo(DataController& data, int id, int value) {
    std::shared_ptr<MissionMain> record = data.GetMissionMainByID(id);
    // Progress of 12 stays at 12 for a value of 10 and becomes 15 for a value of 15.
    if (record && record->progress < static_cast<float>(value)) record->progress = static_cast<float>(value);
}

}  // namespace missions
