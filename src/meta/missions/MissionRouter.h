#pragma once
// MissionRouter: the one way mission progress reaches its records. Battles and screens raise
// "MissionSystem", "MissionEvent" or "MissionSpecial" on the game event bus with a mission id and an
// amount; the router finds the record of that id in the key's list and adds the amount to its progress.
// It pays nothing and looks at no target: the mission screens compare and pay.
//
// A feature that keeps missions of its own (the event missions of the events screens, say) reads the same
// records; a new kind of mission list gets a key here, never a listener of its own.
#include <optional>
#include <string_view>

class DataController;
class GameManager;

namespace missions {

enum class MissionKey { System, Event, Special };

inline constexpr std::string_view kSystemKey = "MissionSystem";    // system (below 1000) and daily ids
inline constexpr std::string_view kEventKey = "MissionEvent";      // event missions 0 to 13
inline constexpr std::string_view kSpecialKey = "MissionSpecial";  // special missions, by hero id

// The key of a bus name; none for any other name.
std::optional<MissionKey> KeyOf(std::string_view name);
std::string_view NameOf(MissionKey key);

// What a raise did.
enum class Routed {
    Added,     // the record's progress grew by the amount (an amount of 0 changes nothing)
    NoRecord,  // no record holds the id
    NoEvent,   // an event mission raised while the limited event does not run
};

// Adds amount to the progress of the record of id in the key's list: system and daily ids in their two
// lists (below 1000 system, else daily), event ids only while the profile's limited event runs (isEvent
// 1, read at the raise), special ids by hero id. Claimed and reached missions keep counting.
Routed AddProgress(DataController& data, const GameManager& profile, MissionKey key, int id, int amount);

// Raises progress on the game event bus, as any feature does (a shorthand for EventManager::TriggerEvent).
void Raise(MissionKey key, int id, int amount);

// Raises a measured value on a system mission: the progress becomes value when value is higher, and
// stays otherwise (team level, owned heroes, stars). No record: nothing.
void RaiseTo(DataController& data, int id, int value);

}  // namespace missions
