#pragma once
// The scene's battle item manager: holds the item definitions in groups (0 red items, 1 artifacts),
// spawns an item onto its holder's graphic, begins the holder's items when the holder's attributes are
// ready ("dai") and runs every item every frame. An item given after its holder started (a pet's buff
// passed on to the next master) begins at once.
#include <vector>

#include "engine/Ref.h"
#include "framework/util/SceneSingleton.h"

namespace Framework::Character {
class Actor;
}

namespace Framework::Items {

class BaseItem;
class ItemData;

// What a hero carries into battle, as the battle stat computation gives it: the effect id of its red
// item (-1 without one) and, when it wears an artifact, the artifact's effect id and level from 0.
struct HeroItems {
    int redItemEffect = -1;
    int artifactEffect = -1;
    int artifactLevel = 0;
};

// Where the experience bonus of an item goes: the profile's stored experience of a hero.
class IExperienceStore {
public:
    virtual ~IExperienceStore() = default;
    virtual void AddExperience(int heroId, int amount) = 0;
};

class ItemManager : public BrackwynGames::Util::SceneSingleton<ItemManager> {
public:
    static constexpr int RED_ITEMS = 0, ARTIFACTS = 1;

    struct ItemGroup {
        std::vector<engine::Ref<Framework::Items::ItemData>> Definitions;
        void Fields(engine::FieldVisitor& f);
    };

    void AddItem(Character::Actor* actor, int id, int groupId, int level);
    void AddItem(Character::Actor* actor, const ItemData* itemData);
    // The red item and, when worn, the artifact.
    void AddHeroItems(Character::Actor* hero, const HeroItems& items);
    void RemoveItem(Character::Actor* actor, int id, int groupId);
    const std::vector<engine::Ref<BaseItem>>& Items() const { return _items; }

    IExperienceStore* ExperienceStore() const { return _experienceStore; }
    void SetExperienceStore(IExperienceStore* store) { _experienceStore = store; }

    void OnAttributesReady(Character::Actor* actor);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    BaseItem* Spawn(Character::Actor* actor, engine::GameObject* tmpl);
    bool HasStarted(const Character::Actor* actor) const;

    std::vector<ItemGroup> _itemGroupData;
    std::vector<engine::Ref<BaseItem>> _items;
    std::vector<engine::Ref<Character::Actor>> _started;
    IExperienceStore* _experienceStore = nullptr;
};

}  // namespace Framework::Items
