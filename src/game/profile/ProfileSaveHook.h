#pragma once
// ProfileSaveHook: how a battle part below the persistence service asks for the whole profile to be
// written now (the chaos gate's coins are saved the moment a round pays them). The persistence service
// installs its save while it lives; with none installed a request saves nothing and says so.
#include <functional>

namespace ProfileSaveHook {

using Saver = std::function<bool()>;

// Installs the save (an empty one removes it); returns the one it replaces.
Saver Install(Saver saver);
// Writes the profile through the installed save: false when none is installed or the save failed.
bool SaveNow();

}  // namespace ProfileSaveHook
