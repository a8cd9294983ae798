#pragma once
// The definition of one battle item effect: its group (0 red items, 1 artifacts), its id and one item
// template per level, from level 0.
#include <vector>

#include "engine/Asset.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace Framework::Items {

class ItemData : public engine::Asset {
public:
    int GroupId() const { return _groupId; }
    int Id() const { return _id; }
    int LevelCount() const { return static_cast<int>(_templates.size()); }
    // None for a level outside the templates.
    engine::GameObject* GetTemplate(int level) const;
    engine::GameObject* Template() const { return GetTemplate(0); }
    void Fields(engine::FieldVisitor& f) override;

private:
    int _groupId = 0;
    int _id = 0;
    std::vector<engine::Ref<engine::GameObject>> _templates;
};

}  // namespace Framework::Items
