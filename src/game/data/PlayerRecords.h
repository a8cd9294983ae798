#pragma once
// PlayerRecords: the record lists the title scene makes from the tables, and the player's records it
// completes on the tap. The loading gate and the tests that skip the title call the same functions.
namespace PlayerRecords {

// Reads the tables and the per-stage texts when the record lists are still empty and appends their
// records, then pads the event and special missions. False with a log line when the tables cannot be read.
bool FillFromTables();

// The quality a newly created hero record of this id starts with.
int HeroQualityAtCreation(int heroId);

// Appends the hero, skin and mission records the saved profile does not hold yet: one hero record per hero
// stat row beyond the list, one skin record per skin of the catalogue beyond the list (empty skin entries
// are replaced), and, while the system missions hold 82 records or fewer, the system and daily missions of
// the mission table. Records already there are never rewritten.
void Complete();

// For a scene entered straight from a stored profile (the title skipped): fills the record lists from the
// tables when they are still empty, then completes the player's records (a no-op when they are all there).
void EnsureFilled();

}  // namespace PlayerRecords
