/*
 * Chooses which talents run in a battle and passes them to the talent manager. Both the
 * campaign-style list and the two arena lists end in AddTalentArena, which looks up the stored
 * level and drops talents that are not learnt. FillBattleCopies has to run first, because team 0
 * reads the copies.
 */
#include "flow/setup/SetTalent.h"

#include "battle/skills/talents/TalentManager.h"
#include "engine/Reflection.h"
#include "game/profile/GameManager.h"

using Framework::Talents::TalentManager;

void SetTalent::FillBattleCopies() {
    GameManager& gm = GameManager::Get();
    // These are copies by value, so zeroing them for one battle leaves the profile's own levels
    // untouched.
    gm.levelTalentAtkFake = gm.levelTalentAtk;
    gm.levelTalentDefFake = gm.levelTalentDef;
    gm.levelTalentSupportFake = gm.levelTalentSupport;
}

void SetTalent::SetTalentRavude(const std::vector<engine::Ref<engine::GameObject>>&) {
    for (const auto& [set, id] : kRavudeTalents) AddTalent(set, id);
}

void SetTalent::SetTalentRavudeArena(const std::vector<int>& talentatk, const std::vector<int>& talentdef,
                                     const std::vector<int>& talentsupport) {
    AddTalentMyTeam();
    AddTalentYourTeam(talentatk, talentdef, talentsupport);
}

void SetTalent::AddTalentMyTeam() {
    const GameManager& gm = GameManager::Get();
    for (const auto& [set, id] : kArenaTalents)
        AddTalentArena(0, gm.levelTalentAtkFake, gm.levelTalentDefFake, gm.levelTalentSupportFake, set, id);
}

void SetTalent::AddTalentYourTeam(const std::vector<int>& atk, const std::vector<int>& def,
                                  const std::vector<int>& support) {
    for (const auto& [set, id] : kArenaTalents) AddTalentArena(1, atk, def, support, set, id);
}

void SetTalent::AddTalent(int setId, int talentId) {
    const GameManager& gm = GameManager::Get();
    AddTalentArena(0, gm.levelTalentAtkFake, gm.levelTalentDefFake, gm.levelTalentSupportFake, setId,
                   talentId);
}

void SetTalent::AddTalentArena(int teamId, const std::vector<int>& atk, const std::vector<int>& def,
                               const std::vector<int>& support, int setId, int talentId) {
    const std::vector<int>* levels = setId == 0 ? &atk : setId == 1 ? &def : setId == 2 ? &support : nullptr;
    // A level list shorter than the fixed selection expects is accepted: a talent id past its end
    // is treated as not learnt.
    if (!levels || talentId < 0 || static_cast<size_t>(talentId) >= levels->size()) return;
    const int level = (*levels)[static_cast<size_t>(talentId)];
    if (level < 1) return;
    // Without a talent manager in the scene nothing is added. Stored level 3 is passed on as
    // template 2.
    if (TalentManager* manager = TalentManager::DoesInstanceExist())
        manager->AddTalent(teamId, setId, talentId, level - 1);
}

ENGINE_COMPONENT(SetTalent);
