/*
 * Fills the boss lobby from the profile's chosen boss and its current level, using the boss_event
 * rules for each figure. PreShowMode draws the health and rewards first, then the portrait.
 */
#include "meta/modes/WindowKillBoss.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"
#include "meta/modes/BossEventRules.h"
#include "ui/kit/ScreenParts.h"
#include "ui/rewards/ToastReward.h"

namespace {
constexpr float kRewardIconScale = 0.9f;
}

void WindowKillBoss::Fields(engine::FieldVisitor& f) {
    SideModeLobby::Fields(f);
    f("_posRewards", _posRewards);
    f("clipHpBoss", clipHpBoss);
    f("textPercentHPBoss", textPercentHPBoss);
    f("IconBoss", IconBoss);
}

void WindowKillBoss::ShowBonusBoss() {
    const GameManager& p = GameManager::Get();
    const int boss = p.typeBossEvent;
    const int level = boss_event::Level(p, boss);
    // A negative level stops before the health and reward lookups, leaving the texts and the bar
    // as they were.
    if (level < 0) return;
    const int health = boss_event::Health(p, boss, level);
    ravude::ui::SetText(textPercentHPBoss.Get(), boss_event::PercentText(health, level));
    ravude::ui::SetBar(clipHpBoss.Get(), boss_event::Fill(health, level));
    engine::GameObject* at = _posRewards.Get();
    // Checked only after the bar and percentage are drawn, so those do not depend on the reward
    // anchor.
    if (!at) return;
    for (const boss_event::Reward& r : boss_event::WinRewards(boss, level))
        if (engine::GameObject* icon = MakeRewardIcon(r.code, r.count, true, at))
            icon->transform()->SetLocalScale({kRewardIconScale, kRewardIconScale, 1});
}

void WindowKillBoss::SetAvatarHero() {
    const GameManager& p = GameManager::Get();
    const int portrait = boss_event::Portrait(p.typeBossEvent, boss_event::Level(p, p.typeBossEvent));
    // A negative portrait keeps the last idHr, 0 at first, and the icon is still set from it.
    if (portrait >= 0) idHr = portrait;
    if (engine::Image* icon = IconBoss.Get()) icon->SetSprite("IconHero/iconHero-" + std::to_string(idHr));
}

ENGINE_COMPONENT(WindowKillBoss);
