#pragma once
// ProfileSaveHook: how a part below the persistence service asks for the whole profile to be written now
// (the chaos gate's coins are saved the moment a round pays them) or to be uploaded to its cloud copy in
// the background (after a summon). The persistence service installs both while it lives; with none
// installed a save request saves nothing and says so, and an upload request is skipped.
#include <functional>

namespace ProfileSaveHook {

using Saver = std::function<bool()>;

// Installs the save (an empty one removes it); returns the one it replaces.
Saver Install(Saver saver);
// Writes the profile through the installed save: false when none is installed or the save failed.
bool SaveNow();

using Uploader = std::function<void()>;
Uploader InstallUpload(Uploader uploader);
// Starts the background upload of the profile (nothing when none is installed: the upload is skipped).
void UploadInBackground();

}  // namespace ProfileSaveHook
