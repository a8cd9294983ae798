#pragma once
// ProfileStore: how the player profile lives in the device store. Every stored profile field of GameManager
// is one key named after the field: numbers and texts in the profile key space, integer and text arrays in
// the plain key space (StoredArrays), and the eleven record lists as {"Items":[...]} JSON of their stored
// record forms in the profile key space. Save sets every key and then saves the store once, in one
// transaction that writes the keys whose values changed, so a crash in the middle of a save leaves the
// previous profile whole. A record list's text is made again only when its stored form changed since the
// last save (compared field by field, not by a digest), so an unchanged bag costs a walk, not a writing.
//
// Load replaces the live profile with the stored one:
//   - a number or text whose key is absent (a field added by a later version, or a key of another kind)
//     takes the field's built-in value;
//   - an array whose key is absent keeps its current value; a stored array shorter than the field's current
//     one is completed from it (FixIntArrayAfterUpdate), a longer one is taken whole;
//   - a record list whose key is absent or empty loads as an empty list; one that cannot be read also
//     loads empty, with an error line.
#include <string>
#include <string_view>
#include <vector>

namespace services {
class Clock;
class PreferencesStore;
}  // namespace services

class ProfileStore {
public:
    static constexpr const char* kFirstGameKey = "FirstGame";
    // The record-list keys, in the order the save writes them.
    static const std::vector<std::string>& RecordListKeys();

    // Writes every profile key from the live profile, then saves the store. False (with an error line) when
    // the store could not save; the live profile is unchanged either way.
    static bool Save(services::PreferencesStore& store);
    // The live profile from the store (see above), then the time fill-ins. Volumes are not applied here.
    static void Load(const services::PreferencesStore& store, const services::Clock& clock);
    // Fills the empty time stamps that the first launch sets: now (local), and the start of the limited
    // event, 30 January 2019 12:00:00 as a date without zone.
    static void FixTime(const services::Clock& clock);

    static std::vector<int> FixIntArrayAfterUpdate(const services::PreferencesStore& store,
                                                   const std::vector<int>& array, std::string_view key);
    static std::vector<std::string> FixStringArrayAfterUpdate(const services::PreferencesStore& store,
                                                              const std::vector<std::string>& array,
                                                              std::string_view key);

    // The live profile as one JSON object: every stored field by its key, the record lists as arrays of
    // their stored records.
    static std::string ProfileJson();

    // Writes the keys of a JSON object into the store as a save would store them (numbers, texts,
    // arrays, and record lists as arrays of their stored records), without saving it; load the profile
    // afterwards to take them in. Every key and value is checked first: an unknown key or a value of the
    // wrong kind writes nothing and returns the reason. Empty when written.
    // The per-run hand-over a screen writes before it loads "Loading" (indexLoading, stage,
    // key_EasyHardHelll) is not stored: those keys are set on the live profile, so a script can enter
    // any scene of play through the loading gate.
    static std::string StoreKeys(services::PreferencesStore& store, std::string_view json);
};
