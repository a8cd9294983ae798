/*
 * Turns a stored competitor record into live opponents. Prepare reads the record into _opponent or
 * leaves a reason in _refusal, PlaceEnemies builds an actor for each filled slot it can place, and
 * OnReadyEnded moves those actors to the other team and hands over the opponent's talents. The
 * order matters, because the later steps work only from what the earlier ones stored.
 */
#include "flow/modes/UIArena.h"

#include <nlohmann/json.hpp>

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IPlayerInput.h"
#include "battle/tasks/items/ItemManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "flow/setup/SetDataRavudeGamePlay.h"
#include "flow/setup/SetTalent.h"
#include "flow/setup/TeamPet.h"
#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/data/ItemController.h"
#include "game/profile/GameManager.h"

bool UIArena::Prepare() {
    const auto& record = DataController::Get()._DataCompetitor;
    if (!record) {
        _refusal = "no opponent was picked";
    } else {
        _opponent = ArenaRecord::Read(*record, _refusal);
        if (_opponent) return true;
    }
    engine::Log::Error("UIArena: the opponent's record is refused: {}", _refusal);
    ShowRefusal(kRefusedKey);
    return false;
}

engine::Vector3 UIArena::SpawnPoint(int k) const {
    // The first hero stands one unit ahead of the others. An index of kTeamSize or more falls back
    // to the first row, so k = 0 gives (-4, -1.25) and a too large k gives (-5, -1.25).
    return {k == 0 ? -4.0f : -5.0f, posY[static_cast<size_t>(k < kTeamSize ? k : 0)], 0};
}

void UIArena::PlaceEnemies() {
    SetDataRavudeGamePlay* calc = _DataHrGP.Get();
    if (!_opponent || !calc) return;
    const InfoTeamArena& team = _opponent->team;
    std::vector<Actor*> fielded;
    for (int s = 0; s < ArenaRecord::kTeamSlots; ++s) {
        const int h = team.ravudeBattle[static_cast<size_t>(s)];
        if (h == -1) continue;
        const InfoHeroArena& stored = team.InfoHero[static_cast<size_t>(s)];
        engine::GameObject* prefab = TemplateOf(h);
        auto info = HeroInfo::Create(stored.heroInfo);
        const auto items = ItemController::CreateList(stored.listItem);
        // SetDataCompetitor loads the shared calculator with this hero's data, and the skin and
        // the red item below are taken from that same calculator. Loading and placing must
        // therefore stay together in one pass per hero. A slot that fails here is skipped and the
        // others still come.
        if (!prefab || !info ||
            !calc->SetDataCompetitor(h, stored.levelHero, _opponent->talents, *info, items)) {
            engine::Log::Warning("UIArena: opponent slot {} (hero {}) cannot be placed", s, h);
            continue;
        }
        // The formation mirrors the player's: slot 0 in front at x = 4, the others at x = 5, on
        // the same rows.
        Actor* actor = PlaceHero(prefab, {s == 0 ? 4.0f : 5.0f, posY[static_cast<size_t>(s)], 0}, false);
        if (!actor) continue;
        SetSkillVariations(*actor, info->heSk);
        LoadOut(*actor, info->lvlSk);
        HeroLoadout::ApplySkin(*actor, *calc);  // the skin its owner dressed it in
        if (auto* health = actor->Health()) health->SetInvincible(false);
        actor->PlayerInput()->SetActive(false);
        // An opponent wields its red item; its artifact has no effect.
        if (auto* manager = Framework::Items::ItemManager::DoesInstanceExist())
            manager->AddHeroItems(actor, Framework::Items::HeroItems{calc->idRedItem, -1, 0});
        GameManager::Get().AllEnemies.emplace_back(actor->gameObject());
        // Kept at the slot's own index, while fielded is packed: with heroes in slots 0 and 2
        // only, entry 1 here stays empty and fielded holds two actors.
        _enemyActors[static_cast<size_t>(s)] = actor;
        fielded.push_back(actor);
    }
    // The opponent's pet follows its first slot's hero (none when that slot is empty).
    team_pet::Spawn(fielded, EnemyActor(0), team.idPet, 1);
}

UIArena::Actor* UIArena::EnemyActor(int slot) const {
    return slot >= 0 && static_cast<size_t>(slot) < _enemyActors.size()
               ? _enemyActors[static_cast<size_t>(slot)].Get()
               : nullptr;
}

void UIArena::OnReadyEnded() {
    // The team is tested first, so an actor that already left team 0 is not swapped again.
    for (const auto& ref : _enemyActors)
        if (Actor* a = ref.Get(); a && a->TeamId() == 0) a->SwapTeam();
    _swapped = true;
    if (!_opponent) return;
    if (auto* talents = _setTalent.Get())
        talents->SetTalentRavudeArena(_opponent->talents.talentAttack, _opponent->talents.talentDefense,
                                      _opponent->talents.talentSupport);
}

void UIArena::ModeDump(nlohmann::json& out) const {
    nlohmann::json opponents = nlohmann::json::array();
    if (_opponent)
        for (int h : _opponent->team.ravudeBattle) opponents.push_back(h);
    out["opponentTeam"] = std::move(opponents);
    // Null once a record was accepted; before that the refusal text, which is empty until Prepare
    // has run.
    out["refused"] = _opponent ? nlohmann::json(nullptr) : nlohmann::json(_refusal);
    out["swapped"] = _swapped;
    int standing = 0;
    // Empty slots and fallen opponents are both left out of the count.
    for (const auto& ref : _enemyActors)
        if (const Actor* a = ref.Get(); a && !a->Die()) ++standing;
    out["opponentsStanding"] = standing;
    out["opponentPet"] = team_pet::Dump(1);
}

ENGINE_COMPONENT(UIArena);
ENGINE_METHOD(UIArena, OnclickPause);
ENGINE_METHOD(UIArena, OnclickAutoMode);
ENGINE_METHOD(UIArena, OnclickAutoModeSkill);
