#pragma once
// The scene's talent manager: holds the talent definitions by set and id, spawns a learned talent's
// level template under itself, binds it to its team's live list of actors, begins it at once and runs
// it every frame. Values talents scale on shared templates are restored when the manager goes.
#include <map>
#include <memory>
#include <vector>

#include "battle/skills/TemplateScaling.h"
#include "engine/Ref.h"
#include "framework/util/SceneSingleton.h"

namespace Framework::Character {
class Actor;
}

namespace Framework::Talents {

class BaseTalent;
class TalentData;

// A team's stored talent levels, as the profile keeps them: one entry per slot of each tree, 0 for a
// slot not learned. The battle set-up hands them over as plain data.
struct TalentLevels {
    std::vector<int> attack;
    std::vector<int> defence;
    std::vector<int> support;
};

class TalentManager : public BrackwynGames::Util::SceneSingleton<TalentManager> {
public:
    static constexpr int ATTACK_SET = 0, DEFENCE_SET = 1, SUPPORT_SET = 2;

    struct TalentGroup {
        std::vector<engine::Ref<TalentData>> Talents;
        void Fields(engine::FieldVisitor& f);
    };

    void AddTalent(int teamId, int setId, int talentId, int level);
    void AddTalent(int setId, int talentId, int level) { AddTalent(0, setId, talentId, level); }
    void AddTalent(int teamId, const TalentData* data, int level);
    void AddTalent(const TalentData* data, int level) { AddTalent(0, data, level); }
    // Adds every learned slot of the three trees: stored level n adds the template n - 1.
    void AddTeamTalents(int teamId, const TalentLevels& levels);
    void AddActor(Character::Actor* actor);

    const std::vector<engine::Ref<BaseTalent>>& Talents() const { return _talents; }
    // The number of slots configured in a set, 0 for a set not configured.
    int SlotCount(int setId) const;
    Skills::TemplateScaling& Scaling() { return _scaling; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<BaseTalent>> _talents;
    std::vector<engine::Ref<Character::Actor>> _actors;
    std::vector<TalentGroup> _talentGroups;
    std::map<int, std::map<int, engine::Ref<TalentData>>> _talentDict;
    Skills::TemplateScaling _scaling;
};

}  // namespace Framework::Talents
