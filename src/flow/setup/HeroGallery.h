#pragma once
// The hero gallery: every hero of the roster fights one fixed monster group alone, on its brain, first at
// skill level 1 and then at the highest skill level, one fight after the other. The fights run in a
// battle sandbox of the same scene; a hero that wins before it has cast every skill of its kit meets the
// group again, and each fight is cut at a cap of simulated seconds over all its rounds (a longer one
// while the kit is still short of a skill). The "gallery" dump section
// lists, per hero and level, the skill ids the hero cast, the outcome and the fight's time, rounded so
// two runs of one seed dump the same text.
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace Framework::Character {
class Actor;
}
namespace Framework::Skills {
class BaseSkill;
}
namespace Framework::Sandbox {
class BattleSandbox;
}

namespace Framework::Gallery {

class HeroGallery : public engine::Behaviour {
public:
    struct Fight {
        int heroId = 0;
        std::string hero;        // the battle template's name
        int level = 1;           // the skill level of all six skills
        std::vector<int> casts;  // the distinct skill ids cast (or seen raising a minion), ascending
        std::string outcome;     // "won", "lost", "time" (the cap ran out), "missing" (no template)
        float time = 0;
    };

    const std::vector<Fight>& Fights() const { return _fights; }
    bool IsDone() const { return _done; }
    // The fight under way (or the last one once done).
    int Current() const { return _current; }
    std::string DumpJson() const;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void BeginFight();
    void EndFight(const char* outcome);
    void OnCast(Character::Actor* caster, Skills::BaseSkill* skill);
    // A skill that only answers what happens in the fight (a mine going off) is never cast; one that
    // raised a minion for the hero counts as cast while that minion stands on the field.
    void NoteSummoningSkills();
    void AddCast(int id);
    void ClearEarlierMinions();
    std::vector<std::pair<int, int>> HeroMinions() const;
    void ShowCaption(const std::string& text);
    void StartRound();
    bool CastWholeKit();

    engine::Ref<Sandbox::BattleSandbox> _sandbox;
    engine::Ref<engine::Text> _caption;  // names the hero and level of the fight under way
    std::vector<int> _levels{1, 10};
    float _fightSeconds = 20;         // the cap of a fight whose kit has been cast whole
    float _longestFightSeconds = 40;  // the cap of one still short of a skill
    float _heroX = -3.5f;
    float _heroY = -0.6f;

    std::vector<Fight> _fights;
    std::vector<engine::Ref<engine::GameObject>> _templates;  // one per fight, none when missing
    engine::Ref<Character::Actor> _hero;
    float _earlierRounds = 0;          // simulated seconds of the fight's finished rounds
    std::vector<int> _earlierMinions;  // the hero's minions already standing when the fight began
    int _current = -1;
    bool _done = false;
    int _dumpSection = 0;
};

}  // namespace Framework::Gallery
