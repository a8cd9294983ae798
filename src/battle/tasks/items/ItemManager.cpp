/*
 * Turns item ids into spawned items and drives them through begin, execute and end. AddItem looks
 * up a template and Spawn puts the new item in _items, which Update and RemoveItem then work from.
 * Beginning depends on _started: items of a holder not yet in it wait for OnAttributesReady, later
 * ones begin inside AddItem.
 */
#include "battle/tasks/items/ItemManager.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/tasks/items/BaseItem.h"
#include "battle/tasks/items/ItemData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Items {

using Character::BattleEvents;

void ItemManager::ItemGroup::Fields(engine::FieldVisitor& f) {
    f("ItemData", Definitions);
}

void ItemManager::Fields(engine::FieldVisitor& f) {
    f("_itemGroupData", _itemGroupData);
}

void ItemManager::Awake() {
    SceneSingleton::Awake();
    _items.clear();
    BattleEvents::Listen(BattleEvents::Key::DONE_ATTRIBUTE_INITIALIZATION,
                         BattleEvents::ActorHandler(this, &ItemManager::OnAttributesReady));
}

void ItemManager::OnDestroy() {
    BattleEvents::Unlisten(BattleEvents::Key::DONE_ATTRIBUTE_INITIALIZATION,
                           BattleEvents::ActorHandler(this, &ItemManager::OnAttributesReady));
    SceneSingleton::OnDestroy();
}

bool ItemManager::HasStarted(const Character::Actor* actor) const {
    for (const auto& a : _started)
        if (a.Get() == actor) return true;
    return false;
}

// Needs a non-null actor and template, which both AddItem overloads check first. Returns null,
// with nothing added to _items, when the spawned object has no BaseItem.
BaseItem* ItemManager::Spawn(Character::Actor* actor, engine::GameObject* tmpl) {
    engine::GameObject* go = BrackwynGames::Pooling::PoolFactory::Spawn(tmpl, actor->CachedTransform());
    auto* item = go ? go->GetInterface<BaseItem>() : nullptr;
    if (!item) {
        engine::Log::Error("Item template '{}' has no item behaviour", tmpl->name());
        return nullptr;
    }
    item->SetActor(actor);
    // An actor without a graphic keeps the item under its own transform, where the pool spawned
    // it.
    if (engine::Transform* graphic = actor->GraphicTransform()) {
        item->transform()->SetParent(graphic, false);
        item->transform()->SetLocalPosition(engine::Vector3{});
    }
    _items.push_back(item);
    return item;
}

void ItemManager::AddItem(Character::Actor* actor, int id, int groupId, int level) {
    if (id < 0 || !actor) return;
    if (groupId < 0 || groupId >= static_cast<int>(_itemGroupData.size())) {
        engine::Log::Error("Item group {} out of range", groupId);
        return;
    }
    const auto& group = _itemGroupData[static_cast<size_t>(groupId)].Definitions;
    // An id past the end of the group is ignored quietly, while a bad group or a missing level is
    // logged.
    if (id >= static_cast<int>(group.size())) return;
    ItemData* data = group[static_cast<size_t>(id)].Get();
    engine::GameObject* tmpl = data ? data->GetTemplate(level) : nullptr;
    if (!tmpl) {
        engine::Log::Error("Item {} of group {} has no level {}", id, groupId, level);
        return;
    }
    BaseItem* item = Spawn(actor, tmpl);
    if (!item) return;
    item->SetId(id);
    // Comes after SetId so that the item knows its id when it begins.
    if (HasStarted(actor)) item->BeginOnce();
}

void ItemManager::AddItem(Character::Actor* actor, const ItemData* itemData) {
    if (!actor || !itemData || !itemData->Template()) return;
    BaseItem* item = Spawn(actor, itemData->Template());
    if (item && HasStarted(actor)) item->BeginOnce();
}

void ItemManager::AddHeroItems(Character::Actor* hero, const HeroItems& items) {
    AddItem(hero, items.redItemEffect, RED_ITEMS, 0);
    // The red item needs no such test, because AddItem returns at once for an id of -1.
    if (items.artifactEffect >= 0) AddItem(hero, items.artifactEffect, ARTIFACTS, items.artifactLevel);
}

void ItemManager::RemoveItem(Character::Actor* actor, int id, int groupId) {
    if (groupId < 0 || groupId >= static_cast<int>(_itemGroupData.size())) return;
    if (id < 0 || id >= static_cast<int>(_itemGroupData[static_cast<size_t>(groupId)].Definitions.size()))
        return;
    // Searches from the back, so of several matches the one added last goes, and one call removes
    // one item. A null actor matches items of whichever holder.
    for (size_t i = _items.size(); i-- > 0;) {
        BaseItem* item = _items[i].Get();
        if (!item || item->Id() != id || (actor && item->Actor() != actor)) continue;
        item->End();
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void ItemManager::OnAttributesReady(Character::Actor* actor) {
    if (!actor) return;
    // Recorded before the loop, so an item added by another item's beginning finds its holder
    // started and begins at once. The loop would miss it, since it runs over a copy.
    if (!HasStarted(actor)) _started.push_back(actor);
    // The copy keeps the loop valid if beginning an item adds to or removes from _items.
    const auto items = _items;
    for (const auto& ref : items)
        if (BaseItem* item = ref.Get(); item && item->Actor() == actor) item->BeginOnce();
}

void ItemManager::Update() {
    // Copied for the same reason as above; an item added during this pass is first executed in the
    // next one. Refs that no longer resolve are skipped.
    const auto items = _items;
    for (const auto& ref : items)
        if (BaseItem* item = ref.Get()) item->Execute();
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::ItemManager);
