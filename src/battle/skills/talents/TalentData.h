#pragma once
// The definition of one talent slot: its set (0 attack, 1 defence, 2 support), its id within the set
// and one talent template per level, from level 0.
#include <vector>

#include "engine/Asset.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace Framework::Talents {

class TalentData : public engine::Asset {
public:
    int SetId() const { return _setId; }
    int Id() const { return _id; }
    int LevelCount() const { return static_cast<int>(_talentLevels.size()); }
    // None for a negative level or one past the last.
    engine::GameObject* GetTemplate(int level) const;
    void Fields(engine::FieldVisitor& f) override;

private:
    int _setId = 0;
    int _id = 0;
    std::vector<engine::Ref<engine::GameObject>> _talentLevels;
};

}  // namespace Framework::Talents
