#pragma once
// The loadout of the "SkillLab" sandbox: gives the sandbox's heroes the team's talents and each hero
// its red item and artifact, from the scene's own data, as a battle set-up would from the profile.
// Items go on right after the spawn (they begin on each hero's start); talents are added once every
// hero stands in the battlefield registry. The heroes' attributes at that moment are the "loadout"
// dump section.
#include <string>
#include <vector>

#include "battle/skills/talents/TalentManager.h"
#include "battle/tasks/items/ItemManager.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"

namespace Framework::Sandbox {

class BattleSandbox;

class SkillLabLoadout : public engine::Behaviour {
public:
    struct HeroLoadout {
        int _redItem = -1;
        int _artifact = -1;
        int _artifactLevel = 0;
        void Fields(engine::FieldVisitor& f) {
            f("_redItem", _redItem);
            f("_artifact", _artifact);
            f("_artifactLevel", _artifactLevel);
        }
    };

    bool IsApplied() const { return _talentsAdded; }
    std::string DumpJson() const;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Capture();

    engine::Ref<BattleSandbox> _sandbox;
    std::vector<int> _attackTalents;
    std::vector<int> _defenceTalents;
    std::vector<int> _supportTalents;
    std::vector<HeroLoadout> _heroes;

    bool _talentsAdded = false;
    int _dumpSection = 0;
    std::string _captured = "null";
};

}  // namespace Framework::Sandbox
