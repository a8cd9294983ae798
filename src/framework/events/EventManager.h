#pragma once
// The string-keyed game event bus for mission and challenge counters and a few battle notices. It is a
// component placed on a scene object by the scene set-up; its table lives as long as that object.
// Listeners run at once, in the order added; a key nobody listens to, or a scene without an
// EventManager, makes a trigger do nothing.
#include <any>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Component.h"
#include "framework/events/Callback.h"
#include "framework/events/EventParam.h"
#include "framework/events/ParamEvent.h"

class EventManager : public engine::Behaviour {
public:
    using Listener = BrackwynGames::EventSystem::Callback<const EventParam&>;

    // The cached instance while it lives, else the first active one in the scene (cached); none when
    // the scene has none.
    static EventManager* Instance();

    // Adds the listener to the key's event (made on first use of the key). Without an EventManager the
    // listener cannot be kept: that is logged as an error and nothing is stored.
    static void RegisterListener(const std::string& key, Listener listener);
    static void RemoveListener(const std::string& key, const Listener& listener);
    static void TriggerEvent(const std::string& key, std::any param = {}, std::any param2 = {});

    // The event of a key, none when the key never had a listener.
    const ParamEvent* EventOf(std::string_view key) const;
    size_t EventCount() const { return eventDictionary_.size(); }

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    void Init() {}
    std::unordered_map<std::string, ParamEvent, KeyHash, std::equal_to<>> eventDictionary_;
};
