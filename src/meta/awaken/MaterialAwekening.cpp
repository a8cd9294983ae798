/*
 * Rebuilds the icon list from the profile on each Refresh, holding refs to the icons it made so
 * that the next call can remove them.
 */
#include "meta/awaken/MaterialAwekening.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "meta/awaken/AwakenRules.h"
#include "ui/rewards/ToastReward.h"

void MaterialAwekening::Fields(engine::FieldVisitor& f) {
    f("grid", grid);
}

void MaterialAwekening::Refresh() {
    for (auto& icon : icons_)
        if (engine::GameObject* o = icon.Get()) engine::Destroy(o);
    // Without this the next Refresh would go over the destroyed icons again.
    icons_.clear();
    count = 0;
    engine::GameObject* parent = grid ? grid.Get() : gameObject();
    for (const awaken::Held& held : awaken::HeldMaterials(GameManager::Get(), DataController::Get())) {
        if (engine::GameObject* icon = MakeRewardIcon(held.code, held.count, true, parent))
            icons_.emplace_back(icon);
        ++count;
    }
}

ENGINE_COMPONENT(MaterialAwekening);
