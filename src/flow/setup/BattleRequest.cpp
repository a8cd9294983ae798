/*
 * Keeps one snapshot of the profile's battle settings per engine, tied to the object of the battle
 * that took it. Begin fills the slot, Join edits the stored team, and Current reads a copy while
 * that object lives, otherwise a fresh capture.
 */
#include "flow/setup/BattleRequest.h"

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "game/profile/GameManager.h"

namespace {

// The engine's battle request and the object of the battle that took it.
class BattleRequestSlot : public engine::EngineModule {
public:
    explicit BattleRequestSlot(engine::Engine&) {}
    engine::Ref<engine::Object> battle;
    BattleRequest request;
};

}  // namespace

BattleRequest BattleRequest::Capture(const GameManager& profile) {
    BattleRequest r;
    r.mode = profile.indexLoading;
    r.stage = profile.stage;
    r.difficulty = profile.key_EasyHardHelll;
    r.team = profile.ravudeBattle;
    return r;
}

const BattleRequest& BattleRequest::Begin(engine::Object& battle, const GameManager& profile) {
    auto& slot = engine::Engine::Current().Module<BattleRequestSlot>();
    // Identity decides: a second call from the same object skips the capture, so heroes added by
    // Join survive it.
    if (slot.battle.Get() != &battle) {
        slot.request = Capture(profile);
        slot.battle = &battle;
    }
    return slot.request;
}

BattleRequest BattleRequest::Current() {
    if (const engine::Engine* e = engine::Engine::CurrentOrNull())
        if (const auto* slot = e->FindModule<BattleRequestSlot>(); slot && slot->battle) return slot->request;
    return Capture(GameManager::Get());
}

void BattleRequest::Join(int slot, int heroId) {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    auto* running = e ? e->FindModule<BattleRequestSlot>() : nullptr;
    if (!running || !running->battle || slot < 0) return;
    auto& team = running->request.team;
    // Slots opened on the way are filled with -1: joining slot 4 of a three-slot team gives five
    // entries, with slot 3 empty.
    if (team.size() <= static_cast<size_t>(slot)) team.resize(static_cast<size_t>(slot) + 1, -1);
    team[static_cast<size_t>(slot)] = heroId;
}
