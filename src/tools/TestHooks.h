#pragma once
// TestHooks: the developer's test switches over a player's store, for debug builds only (a release build
// of the tools has no such command). The local test switch sets the store's local test flag (on or off,
// game/profile/LocalTest.h: a debug game then opens the arena and world-boss lobbies while the back end
// reports them closed) and, when on, signs the stored profile in under the test account of the tools'
// configuration (userId and userFBId, sign-in kind 2); AddItemToList rolls a new
// item from a catalogue entry with the game's item roller and puts it in the bag (item level 15, an
// artifact 1; awaken level 30; worn by nobody), its id the profile's item counter, which then rises.
#include <memory>
#include <string>

class GameManager;
class ItemController;

namespace services {
class PreferencesStore;
}

namespace ravude::tools {

struct TestHooks {
#if !defined(NDEBUG)
    static constexpr bool kBuilt = true;
#else
    static constexpr bool kBuilt = false;
#endif

#if !defined(NDEBUG)
    // The hook's item settings: type, owning hero, set and colour of the items it makes.
    int type = 0, heroId = 0, levelID = 0, colorItem = 0;

    // Sets the store's local test flag to the switch and signs the profile in under the test account when
    // the switch is on; false (nothing changed) for a switch on with an account that is not 21 characters.
    static bool LocalTest(GameManager& profile, services::PreferencesStore& store, bool isTest,
                          const std::string& testAccount, std::string& why);
    // The item made and put in the bag; none when the roller has no such entry.
    std::shared_ptr<ItemController> AddItemToList(const ItemController& itemGet);
#endif
};

}  // namespace ravude::tools
