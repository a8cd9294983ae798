#include "game/profile/LocalTest.h"

#include "services/PreferencesStore.h"

#if !defined(NDEBUG)

namespace LocalTest {

bool IsOn(const services::PreferencesStore& store) {
    return store.GetInt(kStoreKey, 0) == 1;
}

void Set(services::PreferencesStore& store, bool on) {
    store.SetInt(kStoreKey, on ? 1 : 0);
}

}  // namespace LocalTest

#endif  // a release build keeps no local test flag
