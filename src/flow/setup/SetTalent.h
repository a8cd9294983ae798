#pragma once
// SetTalent: hands the hero team's running talents to the scene's talent manager at the start of a
// battle. Most talents act through the heroes' computed attributes; a fixed selection runs as a talent
// behaviour for one team instead, at the level stored for it (stored level n is the talent's template
// n - 1; 0 is not learnt). The player's levels are the battle copies of the talent tree; an arena
// opponent's come from its stored record.
#include <array>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class SetTalent : public engine::Behaviour {
public:
    using Talent = std::pair<int, int>;  // set (0 attack, 1 defence, 2 support), talent id
    // The running talents of every mode but the arena, in the order they are added.
    static constexpr std::array<Talent, 13> kRavudeTalents = {{{0, 2},
                                                               {0, 3},
                                                               {0, 4},
                                                               {0, 5},
                                                               {0, 10},
                                                               {0, 11},
                                                               {0, 13},
                                                               {1, 9},
                                                               {1, 10},
                                                               {2, 4},
                                                               {2, 5},
                                                               {2, 6},
                                                               {2, 10}}};
    // The running talents of the arena, for each team.
    static constexpr std::array<Talent, 9> kArenaTalents = {
        {{0, 3}, {0, 4}, {0, 5}, {0, 10}, {0, 11}, {0, 13}, {1, 9}, {2, 5}, {2, 10}}};

    // The battle copies of the talent tree take the profile's levels: every battle does this as it starts,
    // before its heroes are computed (a challenge that forbids talents zeroes the copies afterwards).
    static void FillBattleCopies();
    // The 13 talents of team 0 from the battle copies. The heroes are found through the battlefield
    // registry; the argument is not read.
    void SetTalentRavude(const std::vector<engine::Ref<engine::GameObject>>& allheroes);
    // The arena: the player's 9 talents for team 0, then the opponent's 9 for team 1 from its arrays.
    void SetTalentRavudeArena(const std::vector<int>& talentatk, const std::vector<int>& talentdef,
                              const std::vector<int>& talentsupport);
    void AddTalentMyTeam();
    void AddTalentYourTeam(const std::vector<int>& atk, const std::vector<int>& def,
                           const std::vector<int>& support);
    // One talent for team 0 from the battle copies.
    void AddTalent(int setId, int talentId);
    // One talent for that team from the given arrays: a set outside 0..2 or a level below 1 adds nothing.
    void AddTalentArena(int teamId, const std::vector<int>& atk, const std::vector<int>& def,
                        const std::vector<int>& support, int setId, int talentId);
};
