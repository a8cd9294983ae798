#pragma once
// InfoStage: the stage window's information block: the selected stage's enemies as portraits with their
// level, a row of material cells for what the stage can drop at the current difficulty and the map's
// item-drop line. InfoEnemiesStage is one portrait.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class SpawnEnemiesStg;

class InfoEnemiesStage : public engine::Behaviour {
public:
    static constexpr const char* kPortraitFolder = "EnemySkeleton/";
    engine::Ref<engine::Image> skeletonGraphic;
    engine::Ref<engine::Text> textLevel;

    void SetInfoEnemies(int idSke, int level);
    void Fields(engine::FieldVisitor& f) override;
};

class InfoStage : public engine::Behaviour {
public:
    int Monsterlevel = 0;
    engine::Ref<engine::GameObject> MaterialDropStage;  // the material cell template
    engine::Ref<engine::Transform> pointMaterial;
    engine::Ref<engine::Text> textDropItem;
    std::shared_ptr<SpawnEnemiesStg> _SpawnData;
    std::vector<int> ListIDMonster;
    std::vector<engine::Ref<engine::GameObject>> Enemies;

    void SetDataStage(int crrStage);
    void Fields(engine::FieldVisitor& f) override;

private:
    void InstanceMaterialDrop(int code);
};
