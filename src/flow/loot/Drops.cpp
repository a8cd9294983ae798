/*
 * Moves a drop from its source to the lane and turns equipment drops into item records. The
 * RunDoJump forms pick a landing spot and call Throw, whose tween ends in RunAnim, where the drop
 * becomes touchable. For equipment, Prepare has to run before Touch, as it chooses the piece and
 * looks up the catalogue entry that AddItemToList builds from.
 */
#include "flow/loot/Drops.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "flow/setup/BattleRequest.h"
#include "framework/events/EventManager.h"
#include "game/data/DataController.h"
#include "game/data/ItemController.h"
#include "game/items/SetDataItemsInGame.h"
#include "game/profile/GameManager.h"

void AllDrop::Fields(engine::FieldVisitor& f) {
    f("number", number);
}

void AllDrop::RunDoJump(engine::Vector3 posJump, int countWave, engine::RandomSource& rng) {
    // Waves sit 9.2 units apart and a stretch is 11 wide, so neighbours overlap by 1.8. Wave 2
    // runs from 12.9 to 23.9, and a drop whose source lies at x 30 is pulled back to 23.9.
    const float lo = static_cast<float>(countWave) * 9.2f - 5.5f,
                hi = static_cast<float>(countWave) * 9.2f + 5.5f;
    const float x = std::clamp(posJump.x + rng.Range(-2.f, 2.f), lo, hi);
    const float y = std::clamp(posJump.y + rng.Range(-2.f, 2.f), -4.f, 1.4f);
    Throw({x, y, 0});
}

void AllDrop::RunDoJumpGoldDungeon(engine::Vector3 posJump, engine::RandomSource& rng) {
    const float x = std::clamp(posJump.x + rng.Range(-2.f, 2.f), -6.5f, 6.5f);
    const float y = std::clamp(posJump.y + rng.Range(-2.f, 2.f), -2.5f, 2.f);
    Throw({x, y, 0});
}

void AllDrop::Throw(engine::Vector3 target) {
    _landed = false;
    // The collider stays off during the flight so that a hero cannot take the drop before RunAnim
    // turns it on again.
    if (auto* c = gameObject()->GetInterface<engine::Collider2D>()) c->SetEnabled(false);
    if (engine::Transform* shadow = transform()->Find("Shadow")) shadow->gameObject()->SetActive(false);
    const engine::Vector3 from = transform()->position();
    // The tween's callbacks hold this Ref and test it, since the drop may be gone before the
    // second is over.
    engine::Ref<AllDrop> self(this);
    engine::Tweens::Current()
        .Between<float>(0, 1, kJumpSeconds,
                        [self, from, target](float t) {
                            if (!self) return;
                            engine::Vector3 p = from + (target - from) * t;
                            // The factor 4t(1 - t) is 0 at both ends and 1 halfway, so with a jump
                            // power of 2 the drop peaks 2 units above the straight line and still
                            // lands exactly on the target.
                            p.y += kJumpPower * 4 * t * (1 - t);
                            self->transform()->SetPosition(p);
                        })
        .Easing(engine::Ease::Linear)
        .Bind(this)
        .WhenDone([self] {
            if (self) self->RunAnim();
        });
}

void AllDrop::RunAnim() {
    _landed = true;
    if (auto* c = gameObject()->GetInterface<engine::Collider2D>()) c->SetEnabled(true);
    auto& tweens = engine::Tweens::Current();
    if (engine::Transform* image = transform()->Find("Image"))
        tweens.LocalMoveYTo(image, 0.15f, 1).Easing(engine::Ease::Linear).Forever(engine::LoopMode::PingPong);
    if (engine::Transform* shadow = transform()->Find("Shadow")) {
        shadow->gameObject()->SetActive(true);
        tweens.ScaleTo(shadow, shadow->localScale().x + 0.1f, 1)
            .Easing(engine::Ease::Linear)
            .Forever(engine::LoopMode::PingPong);
    }
}
// The material code is set by the dropper, never by a template: a field named "type" would stand for
// the component's own kind in a template.
void MaterialDrop::Fields(engine::FieldVisitor&) {}

void ItemDrop::Fields(engine::FieldVisitor& f) {
    f("typesItemDrop", typesItemDrop);
    f("levelID", levelID);
    f("idColor", idColor);
    f("heroID", heroID);
}

// Stages below 12 give level 0; after that a step lasts 12 stages and stops rising at stage 72. At
// stage 30 the step m is 2: type 0 gets level 2, other types 3 or 4.
int ItemDrop::LevelIdFor(int stage, int type, engine::RandomSource& rng) {
    if (stage < 12) return 0;
    const int m = std::min(6, stage / 12);
    if (type == 0) return m;
    return rng.Range(2 * m - 1, 2 * m + 1);
}

void ItemDrop::Prepare(engine::RandomSource& rng) {
    heroID = -1;
    if (GameManager::Get().Tutorial == 1) {
        typesItemDrop = 8;
    } else if (GameManager::Get().Tutorial == 5) {
        typesItemDrop = 0;
        heroID = rng.Range(0, 4);
    } else {
        // Draws 2 to 8 and turns 2 into 0, so the seven kinds 0 and 3 to 8 are equally likely.
        // Type 0 also gets a hero from 0 to 3; the rest keep -1.
        const int a = rng.Range(2, 9);
        typesItemDrop = a == 2 ? 0 : a;
        if (a == 2) heroID = rng.Range(0, 4);
    }
    levelID = LevelIdFor(BattleRequest::Current().stage, typesItemDrop, rng);
    itemGet = DataController::Get().GetInfoItemBytype(typesItemDrop, levelID, idColor, heroID);
    if (GameManager::Get().Tutorial == 1) inBag = AddItemToList();
}

bool ItemDrop::AddItemToList() {
    int free = 0;
    // Despite its name, free counts the pieces whose isUse is -1, which are the ones that take up
    // slots; other entries do not count against totalSlotBag.
    for (const auto& it : DataController::Get().ItemBags)
        if (it && it->isUse == -1) ++free;
    if (free >= GameManager::Get().totalSlotBag) {
        EventManager::TriggerEvent("NotificeItemsFull");
        return false;
    }
    // A piece without a catalogue entry is refused with no notice.
    if (!itemGet) return false;
    // The piece's numbers come from the item stat roller, the record from the one builder every item
    // creator uses; kind, level, colour and owner are the drop's.
    SetDataItemsInGame roller;
    roller.RandomStatItem(itemGet);
    auto item = roller.CreateBagItem();
    if (!item) return false;
    item->type = typesItemDrop;
    item->levelID = levelID;
    item->colour = idColor;
    item->heroID = heroID;
    DataController::Get().ItemDropShow.push_back(item);
    return true;
}

bool ItemDrop::Touch() {
    // The forced tutorial piece is in the bag already; one a full bag refused is offered again here.
    if (inBag) return true;
    inBag = AddItemToList();
    return inBag;
}

ENGINE_COMPONENT(AllDrop);
ENGINE_COMPONENT(MaterialDrop);
ENGINE_COMPONENT(ItemDrop);
