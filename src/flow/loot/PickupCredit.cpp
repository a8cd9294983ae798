/*
 * Books a touched drop in the player profile. Collect reads the tag and the drop's components,
 * CreditDrop picks the GameManager counter by tag and reports coins, gems and stones to the
 * mission system, and only a drop that was taken is then removed and announced to the owner on the
 * same object. Item drops bypass CreditDrop, because their own Touch decides whether they are
 * accepted.
 */
#include "flow/loot/PickupCredit.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/audio/Audio.h"
#include "flow/loot/Drops.h"
#include "flow/loot/IPickupOwner.h"
#include "flow/loot/PickupTags.h"
#include "framework/events/EventManager.h"
#include "game/profile/GameManager.h"

using namespace PickupTags;

namespace {

// An index outside the list changes nothing. The material and event-item branches still append
// their code to AllDropMaterial in that case.
void Add(std::vector<int>& v, int index, int by = 1) {
    if (index >= 0 && index < static_cast<int>(v.size())) v[static_cast<size_t>(index)] += by;
}

}  // namespace

PickupCredit::Credit PickupCredit::CreditDrop(const std::string& tag, int n, int type, float percentGold,
                                              bool campaign) {
    Credit c{true, 0, -1};
    auto material = [&](std::vector<int>& counts, int index) {
        Add(counts, index);
        GameManager::Get().AllDropMaterial.push_back(type);
    };
    auto token = [&](int& counter, int code) {
        ++counter;
        GameManager::Get().AllDropMaterial.push_back(code);
    };
    if (tag == GOLD_DROP || tag == GOLD_SMALL_DROP) {
        if (tag == GOLD_DROP) EventManager::TriggerEvent("MissionSystem", 47, 1);
        // percentGold is a bonus on top of the amount: n = 50 with 20 gives 50 * 20 / 100 + 50 =
        // 60, and a double-gold day then makes it 120. The cast drops the fraction before the
        // doubling.
        int v = static_cast<int>(static_cast<float>(n) * percentGold / 100.f + static_cast<float>(n));
        if (campaign && GameManager::Get()._saveDayDoubleGold >= 1) v *= 2;
        GameManager::Get().totalCoin += v;
        GameManager::Get().coinStage += v;
        EventManager::TriggerEvent("MissionSystem", 51, v);
        GameManager::LogEarnCurrency("CoinDrop", "Coin", v);
        c.amount = v;
        c.text = 0;
    } else if (tag == GEM_DROP) {
        GameManager::Get().totalGem += n;
        EventManager::TriggerEvent("MissionSystem", 52, n);
        GameManager::LogEarnCurrency("GemDrop", "Gem", n);
        c.amount = n;
        c.text = 1;
    } else if (tag == SOUL_DROP) {
        GameManager::Get().totalStone += n;
        EventManager::TriggerEvent("MissionSystem", 53, n);
        GameManager::LogEarnCurrency("SoulDrop", "Stone", n);
        c.amount = n;
        c.text = 2;
    } else if (tag == MATERIAL_DROP) {
        material(GameManager::Get().NumberMaterial, type);
    } else if (tag == MATERIAL_UP_DROP) {
        // Upgrade codes are offset by 100 and special ones by 1000 to get a list index: 104 lands
        // in slot 4 and also counts as an ingot below. AllDropMaterial keeps the full code.
        material(GameManager::Get().MaterialUpgrade, type - 100);
        if (type >= 103 && type <= 105) ++GameManager::Get().progressCollectIngotEvent;
    } else if (tag == MATERIAL_SPECIAL_DROP) {
        material(GameManager::Get().MaterialCondition, type - 1000);
    } else if (tag == ANCIENT_TOKEN_DROP) {
        token(GameManager::Get().totalAncientToken, 2000);
    } else if (tag == CANDY_DROP || tag == SNOWBALL_DROP || tag == HAT_DROP) {
        // The slot is also the offset of the logged code: a snowball goes to slot 1 and is logged
        // as 3001.
        const int k = tag == CANDY_DROP ? 0 : tag == SNOWBALL_DROP ? 1 : 2;
        Add(GameManager::Get().numberItemEvent, k);
        GameManager::Get().AllDropMaterial.push_back(3000 + k);
    } else if (tag == OPENINVEN_DROP) {
        token(GameManager::Get().ItemOpenInvenEvent, 3007);
    } else if (tag == CHANGEITEM_DROP) {
        token(GameManager::Get().numberSnowman, 3006);
    } else if (tag == KEYBOSSEVENT_DROP) {
        token(GameManager::Get().key_KillBossEvent, 3008);
    } else {
        c.taken = false;
    }
    return c;
}

bool PickupCredit::Collect(CollectAllItems& collector, engine::GameObject* drop) {
    // A taken drop is deactivated below, so a further touch ends here instead of crediting it
    // again.
    if (!drop || !drop->activeSelf()) return false;
    const std::string tag = drop->tag();
    Credit c;
    if (tag == ITEM_DROP) {
        auto* item = drop->GetComponent<ItemDrop>();
        // Only taken is set for an item, so the owner is told amount 0 and text -1.
        c.taken = item && item->Touch();
    } else {
        const auto* all = drop->GetComponent<AllDrop>();
        const auto* mat = drop->GetComponent<MaterialDrop>();
        c = CreditDrop(tag, all ? all->number : 0, mat ? mat->type : 0, collector.percentGold,
                       collector._UIGamePlay.Get() != nullptr);
    }
    if (!c.taken) return false;
    _last = c;
    if (engine::Engine* e = engine::Engine::CurrentOrNull()) {
        // The prefix test covers all three material tags at once.
        if (tag == ITEM_DROP || tag.rfind("Material", 0) == 0)
            e->Module<engine::Audio>().PlayGroup("GamePlaySFX", "GetItem");
    }
    drop->SetActive(false);
    engine::Destroy(drop);
    if (auto* owner = gameObject()->GetInterface<IPickupOwner>())
        owner->OnPickedUp(tag, c.amount, c.text, collector.transform());
    return true;
}

ENGINE_COMPONENT(PickupCredit);
