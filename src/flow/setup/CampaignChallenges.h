#pragma once
// CampaignChallenges: the Hard and Hell penalties armed for one campaign battle, which the hero stat
// calculator applies while it serves the campaign controller. Sizes are whole percents, or points for
// crit and dodge.
#include <vector>

struct CampaignChallenges {
    bool isChallengeHp = false, isChallengeAtkSpd = false, isChallengeAtk = false, isChallengeSpd = false,
         isChallengeCDSkill = false, isChallengeItem = false, isChallengeSkillPassive = false,
         isChallengeCrit = false, isChallengeArmor = false, isChallengeDodge = false;
    int percentDesHp = 0, percentDesAtkSpd = 0, percentDesAtk = 0, percentDesSpd = 0, percentDesItem = 0,
        percentDesCrit = 0, percentDesArmor = 0, percentDesDodge = 0;
    bool isNotGhost = false;        // a black ghost leaves no rune
    bool NotRecoverHpWave = false;  // no health refill between waves
    bool noTalents = false;         // the battle copies of the talent levels are zeros
    float silenceSeconds = 0;       // > 0: the placed heroes are silenced that long (kind 8)
    bool isDesHpPerWave = false;    // each move to a new wave costs every hero part of its health (kind 7)
    int percentDesHpPerWave = 0;    // that part, in percent of the maximum health
    std::vector<int> armed;         // the kinds armed, in order

    // Arms one challenge of that kind and size. Kind 7 costs size % of the maximum health on every move
    // to a new wave, kind 8 silences the placed team for size seconds. Kind 10 (a hurt chance of 100 for
    // the heroes, which would help them) is left out of the stage's pick and arms nothing, as does a kind
    // outside 0..15.
    void Arm(int kind, int size) {
        if (kind >= 0 && kind <= 15 && kind != 10) armed.push_back(kind);
        switch (kind) {
            case 0:
                isChallengeHp = true, percentDesHp = size;
                break;
            case 1:
                isNotGhost = true;
                break;
            case 2:
                isChallengeAtkSpd = true, percentDesAtkSpd = size;
                break;
            case 3:
                isChallengeAtk = true, percentDesAtk = size;
                break;
            case 4:
                isChallengeSpd = true, percentDesSpd = size;
                break;
            case 5:
                isChallengeCDSkill = true;
                break;
            case 6:
                NotRecoverHpWave = true;
                break;
            case 7:
                isDesHpPerWave = size > 0, percentDesHpPerWave = size;
                break;
            case 8:
                silenceSeconds = static_cast<float>(size);
                break;
            case 9:
                noTalents = true;
                break;
            case 11:
                isChallengeItem = true, percentDesItem = size;
                break;
            case 12:
                isChallengeSkillPassive = true;
                break;
            case 13:
                isChallengeCrit = true, percentDesCrit = size;
                break;
            case 14:
                isChallengeArmor = true, percentDesArmor = size;
                break;
            case 15:
                isChallengeDodge = true, percentDesDodge = size;
                break;
            default:
                break;
        }
    }
    // The stage's challenges for a difficulty (0 normal, 1 hard, 2 hell): hard arms slot 0, hell slot 1
    // then slot 0.
    template <class Table>
    void ArmStage(const Table& kinds, const Table& sizes, int stage, int difficulty) {
        if (stage < 0 || stage >= static_cast<int>(kinds.size())) return;
        const auto& k = kinds[static_cast<size_t>(stage)];
        const auto& c = sizes[static_cast<size_t>(stage)];
        if (difficulty == 2) Arm(k[1], c[1]);
        if (difficulty >= 1) Arm(k[0], c[0]);
    }
};
