#pragma once
// A named camera shake kept as a data asset under content/ ({"type": "ShakePreset", "name": "Big",
// "duration": 0.5, "strength": {"x": 0.5, "y": 0.5}, "vibrato": 15, "randomness": 0.1}). A follow
// camera lists its presets; the game shakes by preset name or by index in that list.
#include <string>

#include "engine/Asset.h"
#include "engine/camera/ShakeSettings.h"

namespace engine {

class ShakePreset : public Asset {
public:
    std::string name;  // empty: the file's name
    ShakeSettings settings;

    void Fields(FieldVisitor& f) override;
    // Fills in the name and puts out-of-range values back into range, with a warning.
    void OnLoaded() override;
};

}  // namespace engine
