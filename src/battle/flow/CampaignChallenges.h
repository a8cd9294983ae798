#pragma once
// CampaignChallenges: the Hard and Hell penalties armed for one campaign battle, which the hero stat
// calculator applies while it serves the campaign controller. Sizes are whole percents, or points for
// crit and dodge.
struct CampaignChallenges {
    bool isChallengeHp = false, isChallengeAtkSpd = false, isChallengeAtk = false, isChallengeSpd = false,
         isChallengeCDSkill = false, isChallengeItem = false, isChallengeSkillPassive = false,
         isChallengeCrit = false, isChallengeArmor = false, isChallengeDodge = false;
    int percentDesHp = 0, percentDesAtkSpd = 0, percentDesAtk = 0, percentDesSpd = 0, percentDesItem = 0,
        percentDesCrit = 0, percentDesArmor = 0, percentDesDodge = 0;
};
