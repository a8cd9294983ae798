#pragma once
// The rules of the hero-team picker: the third-slot unlock, a tap on a hero box, compaction, energy texts
// and the stored team power. The team is the profile's ravudeBattle (slots 0 to 2, -1 empty, slot 0 the
// leader, filled slots packed to the front); the picker boards only draw what these leave.
#include <string>
#include <vector>

class SetDataRavude;

namespace pick_hero {

// Raises maxHeroBattle from 2 to 3 once normal-campaign progress passes stage 23; true when the third slot
// is open.
bool UnlockThirdSlot();

// Packs slots 0 to 2 to the front in slot order; the rest become -1. Entries past slot 2 are left alone.
void CheckLeader(std::vector<int>& team);

enum class Tap { Removed, Added, Replaced, Refused };
// A tap on hero idHero's box: a picked hero leaves; otherwise it takes the first free unlocked slot, or
// overwrites the last unlocked slot when the team is full. Refused for an id that is not a hero or a team
// with fewer than three slots. The team is compacted after every change.
Tap OnclickHero(std::vector<int>& team, int idHero, int maxSlots);

// The members of a team: entries that are not -1, over the whole list.
int CountMembers(const std::vector<int>& team);

// An owned hero's energy maximum at its level; an unowned hero's is its level-1 value.
int MaxEnergy(int idHr);
// Clamps the hero's stored energy to its maximum and gives the text "energy/max" and the bar fill.
struct EnergyView {
    std::string text;
    float fill = 0;
};
EnergyView TextEnergyHero(int idHr);

// The attack team's power, stored in the profile's powerTeam.
int SetPowerTeam(SetDataRavude& calc);

// The named voice of heroes 0 to 2; empty for the others.
const char* VoiceEvent(int idHero);
// The menu skeleton's skin: "set 4" with a skin worn, else by quality.
const char* SkinName(int quality, int skin);

}  // namespace pick_hero
