/*
 * Shows either one reward or a row of reward icons, and switches _rewardSingle on or off to suit.
 * SetBonus chooses between three panels for a single reward: Item, Genling and bgMaterial.
 * SetBonusMulti and SetMultiBonus both build their row through ShowIcons, and differ in that the
 * first then passes the same lists to the profile.
 */
#include "ui/rewards/NotificeRewardGeneral.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/ResourceTemplate.h"
#include "game/profile/GameManager.h"
#include "services/Platform.h"
#include "ui/rewards/NotificeReward.h"
#include "ui/rewards/ToastReward.h"

NotificeRewardGeneral* NotificeRewardGeneral::Open(engine::GameObject* parent) {
    return OpenOn<NotificeRewardGeneral>(parent);
}

void NotificeRewardGeneral::Fields(engine::FieldVisitor& f) {
    f("Board", Board);
    f("Item", Item);
    f("Genling", Genling);
    f("bgMaterial", bgMaterial);
    f("ImageBonus", ImageBonus);
    f("ImageItem", ImageItem);
    f("ImageSoul", ImageSoul);
    f("textBonus", textBonus);
    f("spriteBonus", spriteBonus);
    f("_posRewards", _posRewards);
    f("_rewardSingle", _rewardSingle);
}

namespace {
void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

// Exactly one of the three panels stays on for kinds 0 to 21. nameItem is read for kinds 18 and 21
// alone, and number is written only for the kinds shown on bgMaterial.
void NotificeRewardGeneral::SetBonus(int type, int number, const std::string& nameItem) {
    Show(_rewardSingle.Get(), true);
    if (type == 18) {
        if (ImageItem) {
            ImageItem->SetSprite("ImageItem/" + nameItem);
            ImageItem->SetNativeSize();
        }
        Show(Item.Get(), true), Show(bgMaterial.Get(), false), Show(Genling.Get(), false);
        return;
    }
    if (type == 19) {
        Show(Genling.Get(), true), Show(bgMaterial.Get(), false), Show(Item.Get(), false);
        return;
    }
    // A kind out of range leaves the three panels as they were, though _rewardSingle is already
    // on.
    if (type < 0 || type > 21) return;
    Show(bgMaterial.Get(), true), Show(Item.Get(), false), Show(Genling.Get(), false);
    // Kinds 18 and 19 have returned above and need no icon, so the table has no gap for them: kind
    // 17 uses entry 17, kind 20 uses entry 18 and kind 21 uses entry 19.
    const int icon = type == 20 ? 18 : type == 21 ? 19 : type;
    if (ImageBonus) {
        // The scale is written for every kind, so a fill with kind 5 after one with kind 2 goes
        // back from 0.35 to 1.
        const float scale = type <= 3 ? 0.35f : 1.0f;
        ImageBonus->transform()->SetLocalScale({scale, scale, 1});
        // An icon the template's table lacks shows no picture and changes nothing else.
        ImageBonus->SetSprite(icon < static_cast<int>(spriteBonus.size())
                                  ? spriteBonus[static_cast<size_t>(icon)]
                                  : std::string());
        ImageBonus->SetNativeSize();
    }
    // Switched for every kind that gets here, so the soul picture of an earlier kind 21 does not
    // stay over another icon.
    if (ImageSoul) ImageSoul->gameObject()->SetActive(type == 21);
    if (type == 21 && ImageSoul) {
        ImageSoul->SetSprite("ImageSoulRavude/" + nameItem);
        ImageSoul->SetNativeSize();
    }
    if (textBonus) textBonus->SetText("x" + std::to_string(number));
}

void NotificeRewardGeneral::ShowIcons(const std::vector<int>& id, const std::vector<int>& count) {
    Show(_rewardSingle.Get(), false);
    engine::GameObject* row = _posRewards.Get();
    if (!row) return;
    // Lists of unequal length are cut to the shorter one: three ids with two counts make two
    // icons.
    const size_t pairs = std::min(id.size(), count.size());
    for (size_t i = 0; i < pairs; ++i) {
        // The icons are made clickable, so a tap on one opens the information dialog for its id.
        if (MakeRewardIcon(id[i], count[i], true, row)) continue;
        // No icon for this reward in the build: a plain cell still says what was given.
        engine::GameObject* cell =
            row->engine().CreateGameObject("Reward" + std::to_string(id[i]), row->transform());
        cell->AddComponent<engine::RectTransform>()->SetSizeDelta({140, 72});
        auto* label = cell->AddComponent<engine::Text>();
        label->SetText(
            services::Platform::Get().localization().Get("InfoMaterial/info_mat_" + std::to_string(id[i])) +
            " x" + std::to_string(count[i]));
    }
}

// Each call grants the rewards again, so call it once per popup; use SetMultiBonus when the opener
// has credited them already.
void NotificeRewardGeneral::SetBonusMulti(const std::vector<int>& id, const std::vector<int>& count) {
    ShowIcons(id, count);
    GameManager::Get().GetYourReward(id, count, gameObject());
}

void NotificeRewardGeneral::SetMultiBonus(const std::vector<int>& id, const std::vector<int>& number) {
    ShowIcons(id, number);
}

ENGINE_COMPONENT(NotificeRewardGeneral);
ENGINE_METHOD(NotificeRewardGeneral, OnclickOk);
