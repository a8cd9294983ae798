#pragma once
// The bean monster's skill: spawns clones of a bean around the caster, kept inside its movement bound,
// on the caster's team and layer, walking on from the caster's place on its patrol route. The skill
// object counts every clone it made and makes none once the count has reached its limit.
#include "battle/skills/BaseSkill.h"
#include "engine/Ref.h"
#include "framework/util/Bound2D.h"

namespace engine {
class GameObject;
}

namespace Framework::Skills {

class CloneBeanSkill : public BaseSkill {
public:
    int Count() const { return _count; }
    int MaxNumber() const { return _maxNumber; }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;

private:
    engine::Ref<engine::GameObject> _beanTemplates;
    float _spawnPerCall = 1;
    int _maxNumber = 1;
    BrackwynGames::Util::Bound2D _localBound;
    int _count = 0;
};

// The bean's template, path and starting place as the stage sets them; nothing reads them in battle.
class InitializeBean : public engine::Behaviour {
public:
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::GameObject> _beanTemplate;
    engine::Ref<engine::GameObject> _beanPath;
    engine::Ref<engine::Transform> _beanStartingPlace;
};

}  // namespace Framework::Skills
