/*
 * Holds one save and one upload callback in function-local statics, built on first use, so
 * installing does not depend on the order of static initialisation across files.
 */
#include "game/profile/ProfileSaveHook.h"

#include <utility>

#include "engine/Log.h"

namespace ProfileSaveHook {
namespace {

Saver& Installed() {
    static Saver saver;
    return saver;
}

}  // namespace

Saver Install(Saver saver) {
    return std::exchange(Installed(), std::move(saver));
}

Uploader& InstalledUpload() {
    static Uploader uploader;
    return uploader;
}

Uploader InstallUpload(Uploader uploader) {
    return std::exchange(InstalledUpload(), std::move(uploader));
}

void UploadInBackground() {
    // Calling an empty std::function throws std::bad_function_call, hence the test first.
    if (InstalledUpload()) InstalledUpload()();
}

bool SaveNow() {
    if (!Installed()) {
        engine::Log::Warning("ProfileSaveHook: no persistence service to save the profile");
        return false;
    }
    return Installed()();
}

}  // namespace ProfileSaveHook
