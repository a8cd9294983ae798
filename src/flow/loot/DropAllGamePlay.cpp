/*
 * Turns deaths heard on the battle bus into kill reports and drops on the lane. A kill passes
 * through OnDeathBy, which raises the reports, asks the shared LootRoller for a list and hands its
 * entries to Place; Place spawns a pooled template, fills in its components and starts the throw.
 * The white ghost's death skips the reports and goes straight to its own roll. The listeners live
 * between OnEnable and OnDisable.
 */
#include "flow/loot/DropAllGamePlay.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/minions/Minion.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/PictureBook.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/loot/Drops.h"
#include "flow/loot/PickupTags.h"
#include "flow/setup/BattleRequest.h"
#include "flow/setup/SpawnEnemiesTest.h"
#include "framework/events/EventManager.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/ResourcePath.h"
#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"

using BrackwynGames::Pooling::PoolFactory;
using Framework::Character::Actor;
using Framework::Character::BattleEvents;

std::string DropAllGamePlay::TemplatePath(const std::string& tag) {
    // Templates are named by their pick-up tag; the rare material drop's file is "MaterialRareDrop".
    if (tag == PickupTags::MATERIAL_SPECIAL_DROP) return "UIGP/drops/MaterialRareDrop";
    return "UIGP/drops/" + tag;
}

void DropAllGamePlay::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::KILLED_BY,
                         BattleEvents::ActorsSkillHandler(this, &DropAllGamePlay::OnDeathBy));
    BattleEvents::Listen(BattleEvents::Key::WHITE_GHOST_DEATH,
                         BattleEvents::DeathByContactHandler(this, &DropAllGamePlay::OnGhostDeathHappy));
}

void DropAllGamePlay::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::KILLED_BY,
                           BattleEvents::ActorsSkillHandler(this, &DropAllGamePlay::OnDeathBy));
    BattleEvents::Unlisten(BattleEvents::Key::WHITE_GHOST_DEATH,
                           BattleEvents::DeathByContactHandler(this, &DropAllGamePlay::OnGhostDeathHappy));
}

LootRoller& DropAllGamePlay::Roller() {
    // Created at the first roll, so the difficulty and monster level of that moment stay fixed for
    // this component's later rolls. The roller has to be kept between kills because it carries
    // countDropEvent, which limits event drops.
    if (!_roller) {
        const int ml = _spawner ? _spawner->Monsterlevel : 1;
        _roller =
            std::make_unique<LootRoller>(engine::Random::Source(), BattleRequest::Current().difficulty, ml);
    }
    return *_roller;
}

// Both actors must be non-null, which OnDeathBy has checked. The first reports go out for any
// attacker, while those after the leader test need the battle's leader as the killer.
void DropAllGamePlay::RaiseKillReports(Actor* def, Actor* attacker, int idSkill) {
    const int a = attacker->Id();
    EventManager::TriggerEvent("TimeEnemyKiller", a);
    EventManager::TriggerEvent("HeroEnemyKiller", a);
    EventManager::TriggerEvent("LeaderEnemyKiller", a);
    if (idSkill == 0 && a == 0) EventManager::TriggerEvent("RotateKillEnemy");
    if (idSkill >= 0) {
        EventManager::TriggerEvent("SkillEnemyKiller", a);
        // Rows hold attacker id, skill id and mission number: a kill by attacker 2 with skill 5
        // reports mission 31.
        static constexpr int kSkillKills[][3] = {{0, 0, 28}, {0, 2, 29}, {1, 2, 30}, {2, 5, 31},
                                                 {2, 0, 32}, {3, 2, 33}, {4, 0, 34}, {4, 2, 35}};
        for (const auto& row : kSkillKills)
            if (row[0] == a && row[1] == idSkill) EventManager::TriggerEvent("MissionSystem", row[2], 1);
    }
    const int id = def->Id();
    const int leader = BattleRequest::Current().Leader();
    if (id < 0 || id > 99 || a != leader) return;
    // Enemy ids map onto mission numbers in shifted runs: 0 to 25 stay as they are, 26 to 31
    // become 71 to 76, and 32 to 36 become 78 to 82. Id 30, for example, reports mission 75.
    // Higher ids have no mission of their own here.
    if (id <= 25)
        EventManager::TriggerEvent("MissionSystem", id, 1);
    else if (id <= 31)
        EventManager::TriggerEvent("MissionSystem", id + 45, 1);
    else if (id <= 36)
        EventManager::TriggerEvent("MissionSystem", id + 46, 1);
    // Counts ordinary enemies of whatever kind, so ids 37 to 79 still report here while bosses, 80
    // to 99, do not.
    if (id <= 79) EventManager::TriggerEvent("MissionSystem", 1000, 1);
    if (GameManager::Get().idMissionSpecial != -1 && (leader == 11 || leader == 3))
        EventManager::TriggerEvent("MissionSpecial", leader, 1);
}

void DropAllGamePlay::OnDeathBy(Actor* def, Actor* attacker, int idSkill) {
    // Only team 1's dead leave loot. _actorTam holds the last one handled, so a second report of
    // the same actor directly after the first neither counts nor drops again. It is set before the
    // events go out, which also covers a repeat raised by one of their handlers.
    if (!def || !attacker || def->TeamId() != 1 || def == _actorTam) return;
    _actorTam = def;
    RaiseKillReports(def, attacker, idSkill);
    const engine::Vector3 at =
        def->CachedTransform() ? def->CachedTransform()->position() : engine::Vector3{};
    // The kill reports are already out at this point. Ghost and totem return early, without a loot
    // roll or the closing MissionEvent 0; a boss breaks out of the switch and so raises both
    // MissionEvent 1 and 0.
    switch (LootRoller::ClassOf(def->Id())) {
        case LootRoller::Class::BlackGhost:
            if (!isNotGhost) DropRune(at);
            return;
        case LootRoller::Class::Totem:
            if (def->gameObject()->CompareTag("PeachTotem")) EventManager::TriggerEvent("KillColumnBoss");
            return;
        case LootRoller::Class::Boss:
            EventManager::TriggerEvent("MissionEvent", 1, 1);
            break;
        default:
            break;
    }
    const bool minion = def->gameObject()->GetComponent<Framework::Character::Minion>() != nullptr;
    for (const LootDrop& d : Roller().Roll(def->Id(), minion)) Place(d, at);
    EventManager::TriggerEvent("MissionEvent", 0, 1);
}

void DropAllGamePlay::OnGhostDeathHappy(int, engine::Transform* position) {
    const engine::Vector3 at = position ? position->position() : engine::Vector3{};
    for (const LootDrop& d : Roller().WhiteGhost()) Place(d, at);
}

void DropAllGamePlay::DropRune(engine::Vector3 position) {
    const int k = Roller().RuneIndex();
    engine::Engine* e = engine::Engine::CurrentOrNull();
    engine::GameObject* prefab = e ? e->resources().LoadTemplate(BrackwynGames::Util::ResourcePath::ToContent(
                                         "Rune/Rune" + std::to_string(k)))
                                   : nullptr;
    if (!prefab) return;
    // A rune stays where the ghost died: it is not thrown like the drops that go through Place.
    PoolFactory::Spawn(prefab, position, engine::Quaternion::Identity());
    ++_placed["Rune"];
}

namespace {

// The drop's picture becomes that one where the game has it; otherwise its template's own stays.
void ShowPicture(engine::GameObject* drop, const std::string& picture) {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    engine::Transform* image = drop->transform()->Find("Image");
    auto* renderer = image ? image->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (e && renderer && e->Module<engine::PictureBook>().Find(picture)) renderer->SetSprite(picture);
}

}  // namespace

engine::GameObject* DropAllGamePlay::Place(const LootDrop& drop, engine::Vector3 source) {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    engine::GameObject* prefab =
        e ? e->resources().LoadTemplate(BrackwynGames::Util::ResourcePath::ToContent(TemplatePath(drop.tag)))
          : nullptr;
    if (!prefab) return nullptr;
    engine::GameObject* o = PoolFactory::Spawn(prefab);
    if (!o) return nullptr;
    // Tag, amount and type are written on each spawn, since a pooled object can come back with the
    // values of its former use.
    o->SetTag(drop.tag);
    if (auto* all = o->GetComponent<AllDrop>()) all->number = drop.number;
    if (auto* mat = o->GetComponent<MaterialDrop>()) mat->type = drop.type;
    // Laid at the source, then thrown onto the current wave's stretch of the lane.
    const int wave = _spawner ? _spawner->countWave : 0;
    auto& rng = engine::Random::Source();
    // Has to come before RunDoJump, because Throw takes the transform's present position as the
    // start of the arc.
    o->transform()->SetPosition({source.x, source.y, source.y});
    if (auto* all = o->GetComponent<AllDrop>()) all->RunDoJump(source, wave, rng);
    if (auto* item = o->GetComponent<ItemDrop>()) {
        // The colour must be set before Prepare, whose catalogue lookup uses it. That lookup can
        // leave itemGet null, and then the template's picture stays.
        item->idColor = drop.type;
        item->Prepare(rng);
        if (item->itemGet) ShowPicture(o, "ImageItem/" + item->itemGet->nameImage);
    }
    if (o->GetComponent<MaterialDrop>()) ShowPicture(o, "ImageMaterial/Material" + std::to_string(drop.type));
    ++_placed[drop.tag];
    return o;
}

void DropAllGamePlay::Fields(engine::FieldVisitor& f) {
    f("_spawner", _spawner);
    f("isNotGhost", isNotGhost);
}

ENGINE_COMPONENT(DropAllGamePlay);
