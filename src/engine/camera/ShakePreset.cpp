/*
 * Binds a shake preset's name and settings to the fields of its asset data, then repairs them
 * after loading, so the settings kept have been through ShakeSettings::Sanitized.
 */
#include "engine/camera/ShakePreset.h"

#include "engine/Log.h"
#include "engine/Reflection.h"

namespace engine {

void ShakePreset::Fields(FieldVisitor& f) {
    f("name", name);
    f("duration", settings.duration);
    f("strength", settings.strength);
    f("vibrato", settings.vibrato);
    f("randomness", settings.randomness);
    f("initialAngle", settings.initialAngle);
    f("smoothness", settings.smoothness);
    f("unscaled", settings.unscaled);
}

void ShakePreset::OnLoaded() {
    if (name.empty()) {
        // The part after the last slash: "shakes/Big" gives "Big", and a path without a slash is
        // used whole.
        size_t slash = path().find_last_of('/');
        name = slash == std::string::npos ? path() : path().substr(slash + 1);
    }
    ShakeSettings fixed = settings.Sanitized();
    // NaN compares unequal to everything, so a NaN duration also counts as changed.
    if (fixed.duration != settings.duration || fixed.vibrato != settings.vibrato ||
        fixed.randomness != settings.randomness || fixed.smoothness != settings.smoothness ||
        !(fixed.strength == settings.strength))
        Log::Warning("shake preset '{}': values out of range were clamped", path());
    settings = fixed;
}

}  // namespace engine

ENGINE_ASSET(engine::ShakePreset);
