// The equipment screen's hero level-up: ten soul stones a use for experience, with the bar playing the
// levels the use completed one 0.3 s step each (the rule itself is HeroLevel's, applied at the tap to the
// hero shown then).
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/data/HeroStat.h"
#include "game/profile/GameManager.h"
#include "meta/inventory/IInventoryFrame.h"
#include "meta/inventory/SystemInventoryController.h"
#include "meta/ravude/BonusLevelUp.h"
#include "meta/ravude/HeroLevel.h"
#include "meta/ravudeui/LevelBarChain.h"
#include "services/NumberFormat.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"

namespace {
constexpr const char* kEffUse = "ui/hero/EffExpUp";
constexpr const char* kEffLevelUp = "ui/hero/EffLevelUp";

// A missing template or parent skips the effect without a word, so callers pass PortraitObject()
// unchecked. The spawned object needs no owner: its end is set here, seconds after it starts.
void Effect(const char* templ, engine::GameObject* parent, float scale, float seconds) {
    engine::GameObject* t = engine::Engine::Current().resources().LoadTemplate(templ);
    if (!t || !parent) return;
    engine::GameObject* o = engine::Instantiate(t, parent->transform());
    o->transform()->SetLocalScale({scale, scale, 1});
    engine::Destroy(o, seconds);
}
}  // namespace

engine::GameObject* SystemInventoryController::PortraitObject() const {
    return portrait ? portrait->gameObject() : nullptr;
}

// Every change of the bar made here goes through this method, because shownFill_ is where the next
// chain starts. Setting expBar directly would make the following use jump from an old fill.
void SystemInventoryController::SetBar(float fill) {
    shownFill_ = fill;
    ravude::ui::SetBar(expBar, fill);
}

void SystemInventoryController::SetClipExp() {
    SetBar(LevelBarChain::Fill(idHr));
    SetExp();
}

void SystemInventoryController::SetExp() {
    // A level below 1 counts as 1, which keeps the table index below at zero or more: level 1
    // reads entry 0.
    const int level = std::max(Level(), 1);
    engine::Text* text = textExp.Get();
    // The cap is tested before the table is read, so a hero at the highest level shows the fixed
    // text and needs no entry for a next level.
    if (level >= hero_level::kMaxLevel) return ravude::ui::SetKey(text, "UIText/txt_AUI_Max");
    const auto& exp = GameManager::Get().expHero;
    // A hero past the end of expHero shows 0 rather than reading outside the array.
    const float have = static_cast<size_t>(idHr) < exp.size() ? exp[static_cast<size_t>(idHr)] : 0;
    ravude::ui::SetText(text, services::NumberFormat::Shortest(std::floor(have)) + "/" +
                                  services::NumberFormat::Shortest(
                                      GameManager::maxExpLevelHero[static_cast<size_t>(level - 1)]));
}

void SystemInventoryController::SetEnergy() {
    if (!_InfoHero || !_HrStat) return;
    const int level = std::max(Level(), 1);
    // Level 1 has curEnergy alone, and each further level adds iEnergy. With curEnergy 100 and
    // iEnergy 5, level 3 gives 100 + 5 * 2 = 110; a fraction is cut off.
    const int most = static_cast<int>(_HrStat->curEnergy + _HrStat->iEnergy * static_cast<float>(level - 1));
    ravude::ui::SetText(textEnergy,
                        std::to_string(static_cast<int>(_InfoHero->energy)) + "/" + std::to_string(most));
}

void SystemInventoryController::OnclickUpgradeLevelHero() {
    if (Level() >= hero_level::kMaxLevel) return ShowNoti(hero_level::kNoticeMaxLevel);
    if (isLevelUp()) return;
    auto& platform = services::Platform::Get();
    BonusLevelUp bonus(platform.clock(), platform.localization());
    IInventoryFrame* frame = Frame();
    const hero_level::UseResult result = hero_level::UseSoulStones(idHr, bonus);
    if (result.notice != 0) return ShowNoti(result.notice);
    ravude::ui::PlayGroup("UISFX", "LevelUpExp");
    if (frame && !result.levels.empty()) frame->HeroesChanged();

    // The bar plays the chain from where it stands (a running partial step ends first).
    const int hero = idHr;
    // Taken by value for the last step, which runs after this method has returned.
    const bool gained = !result.levels.empty();
    LevelBarChain::Steps steps;
    // The hero of the tap is compared with idHr as it is at the time of the call, so the chain can
    // tell that the screen has moved to another hero.
    steps.stillShown = [this, hero] { return idHr == hero; };
    steps.setBar = [this](float v) { SetBar(v); };
    steps.levelReached = [this](int reached) {
        // The label takes the step's own number rather than Level(), so the levels show one after
        // another.
        ravude::ui::SetText(textLevel,
                            ravude::ui::Localized("UIText/txt_AUI_Level") + std::to_string(reached));
        SetEnergy();
        Effect(kEffLevelUp, PortraitObject(), 0.6f, 0.8f);
    };
    steps.lastStep = [this, gained] {
        if (gained) SetTextInfo(1);
        SetExp();
        SetEnergy();
        Effect(kEffUse, PortraitObject(), 1.0f, 0.6f);
    };
    // The end fill is read after the use was applied. With shownFill_ 0.4, levels 5 and 6 gained
    // and a new fill of 0.2, the bar starts at 0.4, passes both levels and rests at 0.2.
    chain_.Play(gameObject(), shownFill_, result.levels, LevelBarChain::Fill(hero), std::move(steps));
}
