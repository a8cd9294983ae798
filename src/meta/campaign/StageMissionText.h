#pragma once
// The texts of a campaign stage's three missions and of its hard and hell challenges, filled from the
// stage mission tables and the localized templates, and the challenge lines' colours by difficulty.
#include <string>

#include "engine/Math.h"

namespace services {
class Localization;
}

namespace stage_mission_text {

// Mission line slot (0 to 2) of a stage: the template of its kind with "." appended and its numbers or
// hero name put in; empty for a stage, slot or kind out of range.
std::string MissionLine(const services::Localization& loc, int stage, int slot);
// True when mission slot (0 to 2) of a stage asks for the stage won ("Win without losing a hero", "Clear
// the stage within 60 seconds"): a defeat never meets it, whatever the battle counted for it.
bool AsksForAWin(int stage, int slot);
// The challenge line of a stage for column 0 (hard) or 1 (hell); empty for a challenge id outside 0 to 15.
std::string ChallengeLine(const services::Localization& loc, int stage, int column);

// The colour of the hard (column 0) or hell (column 1) challenge line on a difficulty: red once that
// difficulty reaches the column's, else grey; none for a difficulty other than 0 to 2.
bool ChallengeColor(int difficulty, int column, engine::Color& out);
// The difficulty icon's colour on the battle HUD: white, faded below the column's difficulty.
bool ChallengeIconColor(int difficulty, int column, engine::Color& out);

}  // namespace stage_mission_text
