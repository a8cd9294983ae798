/*
 * Chooses a side's next master and carries the pet's follow target, gold percentage and buff item
 * over to it. CurrentMaster is both the result of one choice and the member excluded from the
 * next.
 */
#include "battle/actors/minions/PetTeamData.h"

#include "battle/actors/Actor.h"
#include "battle/actors/minions/IBattleItemManager.h"
#include "battle/actors/states/ActorFollowState.h"
#include "battle/actors/states/ActorIdleState.h"
#include "battle/actors/states/ActorRunAnimationState.h"
#include "battle/behaviours/CollectAllItems.h"
#include "engine/GameObject.h"

namespace Framework::Pet {

using Character::Actor;

namespace {

// Accepts a null actor and then gives null.
CollectAllItems* CollectorOf(Actor* actor) {
    return actor ? actor->gameObject()->GetComponentInChildren<CollectAllItems>(true) : nullptr;
}

}  // namespace

void PetTeamData::NextMaster(Character::IBattleItemManager* itemManager) {
    Actor* pet = CurrentPet.Get();
    if (Members.empty()) {
        if (pet) pet->ChangeState<Character::ActorIdleState>();
        return;
    }
    Actor* next = nullptr;
    // The search restarts at the front each time. With A dead, B the current master and C alive,
    // it takes C.
    for (const engine::Ref<Actor>& ref : Members) {
        Actor* member = ref.Get();
        if (member && member != CurrentMaster.Get() && !member->Die()) {
            next = member;
            break;
        }
    }
    if (!next) return;
    // The new master is recorded even without a pet; the steps after the next check need one.
    CurrentMaster = next;
    if (!pet) return;
    pet->ChangeState<Character::ActorRunAnimationState>();
    CollectAllItems* petCollector = CollectorOf(pet);
    CollectAllItems* masterCollector = CollectorOf(next);
    if (petCollector && masterCollector) petCollector->percentGold = masterCollector->percentGold;
    if (engine::Asset* buff = BuffData.Get(); buff && itemManager) itemManager->AddItem(next, buff);
    if (pet->HasState<Character::ActorFollowState>())
        pet->GetState<Character::ActorFollowState>()->Target = next->CachedTransform();
}

}  // namespace Framework::Pet
