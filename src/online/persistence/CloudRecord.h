#pragma once
// CloudRecord: the parts of the player profile that travel with its cloud copy.
//   - the profile record: 95 numbers, texts and integer arrays of the profile as one JSON object (the
//     save server's `standardData`), with the rule by which each comes back on a restore;
//   - the event snapshot: the 24 fields of the events' progress (the save server's `eventSpecial`).
// A restore reads the whole text and checks every value it holds before it writes any into the profile,
// so a record that cannot be read changes nothing. A key the record lacks keeps the device's value.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/Status.h"

namespace CloudRecord {

// The record of the live profile; keys in the record's order. Reads the profile and changes nothing.
nlohmann::ordered_json CreateUserInfo();
// Writes a record's text into the profile by each field's rule: always; only when not 0 (the fan page and
// group rewards, the month count, the avatar); only above 40 (the bag size); only when not empty (the
// time stamps and card dates); arrays merged by FixArrayIntServer. A failure naming the first value that
// is not of its field's kind (or a text that is not a JSON object); the profile is unchanged then. With
// apply false it only checks the text.
services::Status ParseUserData(std::string_view json, bool apply = true);
// The server's array, completed from the profile's where the server's is shorter.
std::vector<int> FixArrayIntServer(const std::vector<int>& arrayServer, const std::vector<int>& arraySource);

// The snapshot of the events' progress.
nlohmann::ordered_json CreateDataEvent();
// Writes a snapshot's text into the profile: the numbers always, the item and login arrays when present,
// the event bonus and boss health arrays only when they hold an element. An empty text (a record that never
// carried one) changes nothing. A failure, changing nothing, when a value is not of its field's kind. With
// apply false it only checks the text.
services::Status ParseEventData(std::string_view json, bool apply = true);

}  // namespace CloudRecord
