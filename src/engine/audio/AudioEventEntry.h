#pragma once
// One named audio event: the sounds it plays (each a sound name, or a sound group whose next
// variation plays), at what volume and after what delay.
#include <string>
#include <vector>

#include "engine/Reflection.h"

namespace engine {

struct AudioEventEntry {
    std::string name;
    std::vector<std::string> sounds;
    float volume = 1;
    float delay = 0;  // seconds of real time

    void Fields(FieldVisitor& f) {
        f("name", name);
        f("sounds", sounds);
        f("volume", volume);
        f("delay", delay);
    }
};

}  // namespace engine
