/*
 * Turns the configured talent groups into a lookup by set and id, then spawns talents from it and
 * keeps them running. Awake has to build the lookup before an add can succeed, since the AddTalent
 * overloads and AddTeamTalents all end in the one overload that searches it. That overload puts
 * the new talent in the list that Update walks.
 */
#include "battle/skills/talents/TalentManager.h"
#include "battle/actors/Actor.h"

#include "battle/actors/GlobalTargetFinder.h"
#include "battle/skills/talents/BaseTalent.h"
#include "battle/skills/talents/TalentData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Talents {

void TalentManager::TalentGroup::Fields(engine::FieldVisitor& f) {
    f("Talents", Talents);
}

void TalentManager::Fields(engine::FieldVisitor& f) {
    f("_talentGroups", _talentGroups);
}

void TalentManager::Awake() {
    SceneSingleton::Awake();
    _talentDict.clear();
    for (size_t k = 0; k < _talentGroups.size(); ++k) {
        // The key is the group's position in the list, not the SetId stored in its talents, so
        // group order must match the set numbers.
        auto& set = _talentDict[static_cast<int>(k)];
        for (const auto& ref : _talentGroups[k].Talents) {
            TalentData* data = ref.Get();
            if (!data) continue;
            // The first entry with an id wins; later duplicates are logged and dropped.
            if (set.count(data->Id())) {
                engine::Log::Error("Talent id {} listed twice in set {}", data->Id(), k);
                continue;
            }
            set[data->Id()] = data;
        }
    }
}

int TalentManager::SlotCount(int setId) const {
    auto it = _talentDict.find(setId);
    return it == _talentDict.end() ? 0 : static_cast<int>(it->second.size());
}

void TalentManager::AddTalent(int teamId, int setId, int talentId, int level) {
    auto set = _talentDict.find(setId);
    if (set == _talentDict.end() || !set->second.count(talentId)) {
        engine::Log::Error("Talent id out of range");
        return;
    }
    TalentData* data = set->second[talentId].Get();
    engine::GameObject* tmpl = data ? data->GetTemplate(level) : nullptr;
    if (!tmpl) return;
    auto* talent = BrackwynGames::Pooling::PoolFactory::Spawn<BaseTalent>(
        tmpl, transform(), engine::Vector3{}, engine::Quaternion::Identity());
    if (!talent) {
        engine::Log::Error("Talent template without a talent behaviour");
        return;
    }
    // Stays null when there is no target finder; the talent is still bound and begun.
    const Character::ActorList* players = nullptr;
    if (auto* registry = Character::GlobalTargetFinder::Instance()) players = registry->GetTeamActors(teamId);
    talent->SetPlayers(players);
    talent->SetScaling(&_scaling);
    // Begin comes after the players and scaling are set, so it can rely on both.
    talent->Begin();
    _talents.push_back(talent);
}

// Passes on only the ids, so the template comes from the entry registered under them, not from the
// data given here.
void TalentManager::AddTalent(int teamId, const TalentData* data, int level) {
    if (!data) return;
    AddTalent(teamId, data->SetId(), data->Id(), level);
}

// Attack levels {0, 3} skip slot 0 and add set 0, id 1 with template level 2. The slot index
// serves as the talent id.
void TalentManager::AddTeamTalents(int teamId, const TalentLevels& levels) {
    const std::vector<int>* trees[] = {&levels.attack, &levels.defence, &levels.support};
    for (int setId = 0; setId < 3; ++setId) {
        const std::vector<int>& tree = *trees[setId];
        for (size_t slot = 0; slot < tree.size(); ++slot)
            if (tree[slot] >= 1) AddTalent(teamId, setId, static_cast<int>(slot), tree[slot] - 1);
    }
}

void TalentManager::AddActor(Character::Actor* actor) {
    for (const auto& a : _actors)
        if (a.Get() == actor) return;
    _actors.push_back(actor);
}

void TalentManager::Update() {
    // Iterates a copy because a running talent may add another, and push_back could invalidate the
    // iteration. One added this way first runs on the next update.
    const auto talents = _talents;
    for (const auto& ref : talents)
        if (BaseTalent* t = ref.Get()) t->Run();
}

void TalentManager::OnDestroy() {
    _scaling.RestoreAll();
    SceneSingleton::OnDestroy();
}

}  // namespace Framework::Talents

ENGINE_COMPONENT(Framework::Talents::TalentManager);
