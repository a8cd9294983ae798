#pragma once
// LocalTest: the developer's local test flag. The test hooks (ravude-tools test-hooks, debug builds) set
// it in a player's store when they run, on with --local-test and off without; a debug game reads it from
// the store, and while it is on the main menu opens the arena and world-boss lobbies even when the back
// end's configuration reports them closed. A release build has no flag: it reads as off and is never
// written.
namespace services {
class PreferencesStore;
}

namespace LocalTest {

// The flag's own key in the player's store, apart from the profile's keys.
inline constexpr const char* kStoreKey = "TestGame/isLocalTest";

#if !defined(NDEBUG)
bool IsOn(const services::PreferencesStore& store);
void Set(services::PreferencesStore& store, bool on);
#else
inline bool IsOn(const services::PreferencesStore&) {
    return false;
}
#endif

}  // namespace LocalTest
