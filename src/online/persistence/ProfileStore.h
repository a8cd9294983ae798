#pragma once
// ProfileStore: how the player profile lives in the device store. Every stored profile field of GameManager
// is one key named after the field: numbers and texts in the profile key space, integer and text arrays in
// the plain key space (StoredArrays), and the eleven record lists as {"Items":[...]} JSON of their stored
// record forms in the profile key space. Save hands the store the keys whose values changed since the
// last save and then saves the store once, in one transaction, so a crash in the middle of a save leaves
// the previous profile whole. What changed is found by comparing each field, and each record of a list,
// with a copy of what the last save handed over (field by field, not by a digest; numbers bit for bit),
// so a save that changed nothing makes no key, text or stored form at all (the bag is not even read while
// no item record was written to since and it holds the same records: its fields count their writes, see
// game/data/TrackedField.h); while the store was changed
// by someone else since (its revision moved), every key is handed over again. A record list's text is
// made again only when its stored form changed since it was last made.
//
// Load replaces the live profile with the stored one:
//   - a number or text whose key is absent (a field added by a later version) takes the field's built-in
//     value;
//   - an array whose key is absent keeps its current value; a stored array shorter than the field's current
//     one is completed from it (FixIntArrayAfterUpdate), a longer one is taken whole;
//   - a record list whose key is absent or empty loads as an empty list.
// A stored value that cannot be read (a key holding another kind of value, an array the codec rejects)
// does not cost the others: the field starts from its built-in value (an array keeps its current one),
// the load logs it once and lists it in LastLoad(), and the saves of the run leave its stored row as it
// is until the field changes in play. A record list that cannot be read whole keeps the records that
// can be read (each record is read on its own; stray bytes that are not UTF-8 become U+FFFD, as the
// writer stores them); its stored text is first copied into a new file beside the store,
// "prefs-unreadable-KEY.txt" (then "-2", "-3", ...), and a save writes the list over the stored text
// only once that copy is on the disk.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/Status.h"

namespace services {
class Clock;
class PreferencesStore;
}  // namespace services

class ProfileStore {
public:
    static constexpr const char* kFirstGameKey = "FirstGame";
    // The record-list keys, in the order the save writes them.
    static const std::vector<std::string>& RecordListKeys();
    // A record list of the live profile as its stored text, {"Items":[...]} of its stored records (the
    // form the cloud copy carries too); empty for a key that names no record list.
    static std::string RecordListText(std::string_view key);
    // Reads a record list's text in that form whole into the live list; a failure with the reason (or for
    // a key that names no record list), the list unchanged, when any of it cannot be read. With apply
    // false it only checks the text.
    static services::Status ReadRecordListText(std::string_view key, std::string_view text,
                                               bool apply = true);

    // A record list whose stored text could not be read whole.
    struct ListDamage {
        std::string key;
        std::string reason;  // why the text could not be read whole
        size_t recordsKept = 0;
        size_t recordsLost = 0;      // elements of the stored list that could not be read
        std::filesystem::path copy;  // the stored text kept aside; empty while no copy could be written
    };
    // What the last load of the running game could not read.
    struct LoadReport {
        std::vector<std::string> unreadable;  // number, text and array keys, in table order
        std::vector<ListDamage> lists;
        bool Clean() const { return unreadable.empty() && lists.empty(); }
    };
    static const LoadReport& LastLoad();

    // Writes every profile key from the live profile, then saves the store. A failure (with an error line)
    // when the store could not save; the live profile is unchanged either way.
    static services::Status Save(services::PreferencesStore& store);
    // Whether the store holds any key of the profile (the launch marker aside).
    static bool HoldsProfile(const services::PreferencesStore& store);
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
    // their stored records. A text holding bytes that are not UTF-8 shows each such byte as the four
    // characters \xHH (its hexadecimal value), so the dump stays valid JSON.
    static std::string ProfileJson();

    // Writes the keys of a JSON object into the store as a save would store them (numbers, texts,
    // arrays, and record lists as arrays of their stored records), without saving it; load the profile
    // afterwards to take them in. Every key and value is checked first: an unknown key or a value of the
    // wrong kind writes nothing and returns the reason. Empty when written. beforeWriting runs once every
    // key has passed its checks and before the first write; what it returns, when not empty, refuses the
    // keys as well.
    // The per-run hand-over a screen writes before it loads "Loading" (indexLoading, stage,
    // key_EasyHardHelll) is not stored: those keys are set on the live profile, so a script can enter
    // any scene of play through the loading gate.
    static std::string StoreKeys(services::PreferencesStore& store, std::string_view json,
                                 const std::function<std::string()>& beforeWriting = {});
};
