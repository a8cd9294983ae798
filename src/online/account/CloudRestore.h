#pragma once
// CloudRestore: the cloud copy of the profile brought onto this device from the title screen. A fetched
// user record (SaveServer::UserRecord) is read whole first: its profile record (standardData), its event
// snapshot (eventSpecial) and every list field that is not empty; only when every part can be read is
// any of it written: the profile record by each field's rule (the sign-in kind and account ids are not
// part of it), the event snapshot, the name, then the lists (an empty field leaves its list as it is).
// Then the device mail list is emptied and the device is linked to the copy's revision, so its later
// uploads continue the cloud copy. The profile screen's restore leaves the event missions and the event
// progress as they are on the device.
#include <string>
#include <string_view>

#include "online/persistence/SaveServer.h"
#include "services/Status.h"

namespace services {
class PreferencesStore;
}

namespace CloudRestore {

// The figures the player compares before a restore: team level, coins, gems and name.
struct Figures {
    int levelTeam = 0;
    long long totalCoin = 0;
    long long totalGem = 0;
    std::string userName;
};
Figures LocalFigures();
// The record's figures; a failure when its profile record cannot be read (such a record cannot be
// restored either).
services::Status RecordFigures(const SaveServer::UserRecord& record, Figures& out);

// What a restore writes: the whole copy (the title's), or all but the event missions and the event
// progress, which stay the device's (the profile screen's).
enum class Parts { Whole, KeepDeviceEvents };

// Checks every part the restore writes, then writes them into the profile; the profile is unchanged on a
// failure, which names the first part that could not be read.
services::Status Apply(const SaveServer::UserRecord& record, Parts parts = Parts::Whole);
// After an applied record: the device mails go, the device is linked to the copy's account and revision,
// and the store is saved.
void Settle(services::PreferencesStore& store, const SaveServer::UserRecord& record);

}  // namespace CloudRestore
