#pragma once
// The hero rules of the hero screen, as plain functions over the profile: soul stones fed for experience
// and the level-up chain they start, skills learnt with skill points under the level requirements, and
// the skill reset for gems. Each returns the notice number of a refusal (nothing changed) or 0.
#include <vector>

class BonusLevelUp;

namespace hero_level {

constexpr int kMaxLevel = 45;
constexpr int kStonesPerUse = 10;
constexpr int kResetGems = 50;

// Refusal notices.
constexpr int kNoticeNotOwned = 20;
constexpr int kNoticeMaxLevel = 35;
constexpr int kNoticeFewStones = 9;
constexpr int kNoticeLevelTooLow = 4;
constexpr int kNoticeNoPoint = 15;
constexpr int kNoticeFewGems = 13;
// A skill already at its last level: the panel offers no upgrade, so the tap is silently ignored.
constexpr int kNoticeNone = -1;

// The experience one use gives at a level 1 to 44.
int ExpGain(int level);

// Experience for an owned hero: added, then each completed level gained in turn (skill point, energy
// refilled to the new maximum, its reward via bonus); at the cap the experience is dropped. Gives the levels
// reached, in order; nothing for a hero not owned.
std::vector<int> GainExp(int idHr, int amount, BonusLevelUp& bonus);

// One use of soul stones on hero idHr, the whole chain applied at once: stones paid, experience added,
// each completed level gained (skill point, energy refilled, its reward via bonus), experience past the
// cap dropped, the missions raised once per use.
struct UseResult {
    int notice = 0;
    int gain = 0;
    std::vector<int> levels;  // the levels reached, in order
};
UseResult UseSoulStones(int idHr, BonusLevelUp& bonus);

// The hero level a skill needs to rise from its current level; 0 when it cannot rise further.
int RequiredLevel(int skill, int skillLevel);
int LearnSkill(int idHr, int skill);
// The points a reset gives back: one per hero level plus those the support talent 11 gave this hero.
int ResetPoints(int idHr);
// The checks before the reset confirmation shows; ResetSkills makes them again and pays.
int CanResetSkills(int idHr);
int ResetSkills(int idHr);

}  // namespace hero_level
