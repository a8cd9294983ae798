#pragma once
// The named audio events that battle parts fire (hurt, death, victory, skill sounds).
#include <string>

#include "engine/Math.h"

namespace Framework::Character {

class BattleAudio {
public:
    // Fires the custom audio event at a world position; nothing without an engine or for an empty name.
    static void PlayEvent(const std::string& name, engine::Vector3 origin);
};

}  // namespace Framework::Character
