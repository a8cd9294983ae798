/*
 * Fills the stage information block for one stage. SetDataStage reads the spawn data, hands each
 * enemy id to the InfoEnemiesStage on its portrait slot, and has InstanceMaterialDrop clone a cell
 * per material. The difficulty comes from the profile, so it must be set there before the call.
 */
#include "meta/campaign/InfoStage.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/ResourcePath.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "meta/campaign/CampaignRules.h"
#include "meta/campaign/ScreenPlacement.h"
#include "services/Platform.h"

using BrackwynGames::Util::ResourcePath;

void InfoEnemiesStage::Fields(engine::FieldVisitor& f) {
    f("skeletonGraphic", skeletonGraphic);
    f("textLevel", textLevel);
}

void InfoEnemiesStage::SetInfoEnemies(int idSke, int level) {
    if (auto* t = textLevel.Get())
        t->SetText(services::Platform::Get().localization().Get("UIText/txt_AUI_Level") +
                   std::to_string(level));
    if (auto* img = skeletonGraphic.Get()) {
        img->SetSprite(ResourcePath::Join(kPortraitFolder, std::to_string(idSke)));
        // Ordinary enemies come out at 1, enemy 83 at about 0.68 and the other listed ones at
        // about 0.8.
        const float s = campaign::PortraitScale(idSke) / 2.2f;  // the portrait frame is sized for 2.2
        img->transform()->SetLocalScale({s, s, 1});
    }
}

void InfoStage::Fields(engine::FieldVisitor& f) {
    f("Monsterlevel", Monsterlevel);
    f("MaterialDropStage", MaterialDropStage);
    f("pointMaterial", pointMaterial);
    f("textDropItem", textDropItem);
    f("Enemies", Enemies);
}

// Can be called again for another stage: the id list and the old cells are cleared first, or they
// would pile up. Without spawn data the portraits are hidden and Monsterlevel keeps its value, but
// hard and hell still list their own materials.
void InfoStage::SetDataStage(int crrStage) {
    ListIDMonster.clear();
    campaign::DestroyChildren(pointMaterial.Get());
    _SpawnData = DataController::Get().GetStageInfoSpawnByIDStage(crrStage);
    if (_SpawnData) ListIDMonster = campaign::EnemyIds(_SpawnData->MonsterSpawn);
    const int difficulty = GameManager::Get().key_EasyHardHelll;
    if (_SpawnData) {
        if (difficulty == 0)
            Monsterlevel = _SpawnData->MonsterlevelAP;
        else if (difficulty == 1)
            Monsterlevel = _SpawnData->MonsterlevelAPHard;
        else if (difficulty == 2)
            Monsterlevel = _SpawnData->MonsterlevelAPHell;
    }
    // Slots beyond the enemy count are switched off, since they may still show the previous stage.
    // Enemies beyond the slot count get no portrait but still count for the materials below.
    for (size_t j = 0; j < Enemies.size(); ++j) {
        engine::GameObject* slot = Enemies[j].Get();
        if (!slot) continue;
        const bool shown = j < ListIDMonster.size();
        slot->SetActive(shown);
        if (shown)
            if (auto* portrait = slot->GetComponent<InfoEnemiesStage>())
                portrait->SetInfoEnemies(ListIDMonster[j], Monsterlevel);
    }
    for (int code : campaign::MaterialCells(ListIDMonster, difficulty)) InstanceMaterialDrop(code);
    if (auto* t = textDropItem.Get()) {
        const auto& loc = services::Platform::Get().localization();
        // Needed for the color tag in the text to work as markup.
        t->SetRichText(true);
        // The item text is chosen per map: stage 30 uses the key ending in 2.
        t->SetText(loc.Get("UIText/txt_AUI_ItemDrop") + ": <color=#5CA4F6>" +
                   loc.Get("UIText/txt_InfoStage_ItemDrop_" + std::to_string(crrStage / 12)) + "</color>");
    }
}

// Does nothing if the cell to copy or its parent is unset.
void InfoStage::InstanceMaterialDrop(int code) {
    engine::GameObject* original = MaterialDropStage.Get();
    engine::Transform* parent = pointMaterial.Get();
    if (!original || !parent) return;
    engine::GameObject* cell = engine::Instantiate(original, parent);
    cell->transform()->SetLocalScale({1, 1, 1});
    // The copy takes over the active state of its original, so an inactive original still gives
    // visible cells.
    cell->SetActive(true);
    if (auto* img = cell->GetComponentInChildren<engine::Image>())
        img->SetSprite(campaign::MaterialPicture(code));
}

ENGINE_COMPONENT(InfoEnemiesStage);
ENGINE_COMPONENT(InfoStage);
