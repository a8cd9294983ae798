#pragma once
// A second, name-keyed pool service configured on a scene object: one recycle bin per template, found
// by the template, its name or its instance id. Pooled copies carry their template's name and wait,
// inactive, under the TrashMan's object.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Reflection.h"
#include "engine/Routine.h"
#include "framework/pooling/TrashManRecycleBin.h"

namespace BrackwynGames::Pooling {

class TrashMan : public engine::Behaviour {
public:
    std::vector<TrashManRecycleBin> recycleBinCollection;  // configured on the scene object
    float cullExcessObjectsInterval = 10;
    bool persistBetweenScenes = false;

    static TrashMan* instance();

    static engine::GameObject* spawn(engine::GameObject* go, engine::Vector3 position,
                                     engine::Quaternion rotation);
    static engine::GameObject* spawn(const std::string& objectName, engine::Vector3 position,
                                     engine::Quaternion rotation);
    static engine::GameObject* spawn(int objectInstanceId, engine::Vector3 position,
                                     engine::Quaternion rotation);
    static void despawn(engine::GameObject* go);
    static void despawnById(engine::GameObject* go);
    // Gives the object back after the delay, unless it was given back (or spawned again) meanwhile.
    static void despawnAfterDelay(engine::GameObject* go, float delayInSeconds);
    static void manageRecycleBin(std::shared_ptr<TrashManRecycleBin> recycleBin);
    static void removeRecycleBin(const std::shared_ptr<TrashManRecycleBin>& recycleBin,
                                 bool shouldDestroyAllManagedObjects = true);
    static TrashManRecycleBin* recycleBinForGameObject(const engine::GameObject* go);
    static TrashManRecycleBin* recycleBinForName(const std::string& name);

    void Fields(engine::FieldVisitor& f) override {
        f("recycleBinCollection", recycleBinCollection);
        f("cullExcessObjectsInterval", cullExcessObjectsInterval);
        f("persistBetweenScenes", persistBetweenScenes);
    }

    // Bookkeeping for bins and delayed give-backs.
    void Bump(int instanceId) { ++generations_[instanceId]; }
    uint64_t Generation(int instanceId) const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void Register(std::shared_ptr<TrashManRecycleBin> bin);
    TrashManRecycleBin* BinById(int templateId) const;
    engine::Routine CullExcessObjects();

    std::vector<std::shared_ptr<TrashManRecycleBin>> bins_;
    std::unordered_map<int, TrashManRecycleBin*> _instanceIdToRecycleBin;  // template id -> bin
    std::unordered_map<std::string, int> _poolNameToInstanceId;            // template name -> template id
    std::unordered_map<int, uint64_t> generations_;
};

}  // namespace BrackwynGames::Pooling
