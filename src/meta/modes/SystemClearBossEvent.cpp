/*
 * Pays the boss fight through the boss_event rules and draws what they return, so the icons match
 * the credit. Both outcomes fill the same two lists, which ShowBonusMulti turns into icons.
 */
#include "meta/modes/SystemClearBossEvent.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/modes/BossEventRules.h"
#include "ui/kit/ScreenParts.h"
#include "ui/rewards/ToastReward.h"

void SystemClearBossEvent::Fields(engine::FieldVisitor& f) {
    SideModeResult::Fields(f);
    f("textDamage", textDamage);
    f("_posRewards", _posRewards);
}

void SystemClearBossEvent::Credit(const ModeOutcome& outcome) {
    damage = outcome.figure;
    GameManager& p = GameManager::Get();
    std::vector<int> ids, counts;
    if (outcome.win) {
        for (const boss_event::Reward& r : boss_event::CreditWin(p)) {
            ids.push_back(r.code);
            counts.push_back(r.count);
        }
    } else {
        // A defeat pays a single reward, so the lists hold one entry each.
        const boss_event::Reward r = boss_event::CreditLose(p);
        ids.push_back(r.code);
        counts.push_back(r.count);
    }
    ShowBonusMulti(ids, counts);
    ravude::ui::SetText(textDamage.Get(), ravude::ui::Count(damage));
}

void SystemClearBossEvent::ShowBonusMulti(const std::vector<int>& ids, const std::vector<int>& counts) {
    engine::GameObject* at = _posRewards.Get();
    // Only the icons depend on this anchor; the rewards are already in the profile by now.
    if (!at) return;
    for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) MakeRewardIcon(ids[i], counts[i], true, at);
}

ENGINE_COMPONENT(SystemClearBossEvent);
