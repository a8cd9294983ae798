/*
 * Gives the player an account id by trying the sources in a fixed order: the kind check, the
 * player's refusal, the named test account, then the id kept in the preferences store.
 */
#include "services/SignIn.h"

#include <cstdio>

#include "engine/automation/LaunchSettings.h"
#include "services/Platform.h"

namespace services {

Result<std::string> SignIn::SignInWith(int kind) {
    if (kind != SocialNetwork && kind != GamesService)
        return Status::Failure("unknown sign-in kind " + std::to_string(kind));
    if (declining_) return Status::Failure("the sign-in was cancelled");
    // A test account returns before the store is touched, so it neither needs a store nor replaces
    // the device's kept id.
    if (const std::string& name = engine_.Module<engine::LaunchSettings>().testAccount; !name.empty())
        return kTestAccountPrefix + name;
    PreferencesStore* store = engine_.Module<Platform>().preferences();
    if (!store) return Status::Failure("no preferences store to keep the account in");
    std::string account = store->GetString(kAccountKey);
    if (account.empty()) {
        // "acc", sixteen hex digits and the terminator take 20 of the 32 bytes.
        char id[32];
        std::snprintf(id, sizeof id, "acc%08x%08x", engine_.random().NextU32(), engine_.random().NextU32());
        account = id;
        store->SetString(kAccountKey, account);
        if (Status saved = store->Save(); !saved) return saved;
    }
    return account;
}

}  // namespace services
