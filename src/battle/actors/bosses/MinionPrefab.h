#pragma once
// One minion to summon: the template (holding an Actor), an optional setter that gives the minion its
// stats from its master, and how many (which the Rorar boss ignores: it spawns one per record).
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "framework/attributes/BaseMinionAttributeSetter.h"

namespace Framework::Character {

struct MinionPrefab {
    engine::Ref<engine::GameObject> Prefab;
    engine::Ref<Attributes::BaseMinionAttributeSetter> AttributeSetter;
    int Amount = 1;

    void Fields(engine::FieldVisitor& f) {
        f("Prefab", Prefab);
        f("AttributeSetter", AttributeSetter);
        f("Amount", Amount);
    }
};

}  // namespace Framework::Character
