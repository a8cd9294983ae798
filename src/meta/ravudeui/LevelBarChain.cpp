/*
 * Play stores the chain and starts Step, which runs one tween and is called again from that
 * tween's end until levels_ is empty. The last step then goes to rest_. With from 0.6, two levels
 * and rest 0.3 the bar runs 0.6 to 1, 0 to 1, then 0 to 0.3.
 */
#include "meta/ravudeui/LevelBarChain.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/profile/GameManager.h"
#include "meta/ravude/HeroLevel.h"

float LevelBarChain::Fill(int idHr) {
    const GameManager& gm = GameManager::Get();
    if (idHr < 0 || static_cast<size_t>(idHr) >= gm.levelHero.size() ||
        static_cast<size_t>(idHr) >= gm.expHero.size())
        return 0;
    const int level = gm.levelHero[static_cast<size_t>(idHr)];
    // This also keeps level - 1 below from going under zero; level 3 reads entry 2.
    if (level < 1 || level >= hero_level::kMaxLevel) return 0;
    return gm.expHero[static_cast<size_t>(idHr)] /
           GameManager::maxExpLevelHero[static_cast<size_t>(level - 1)];
}

void LevelBarChain::Play(engine::GameObject* owner, float from, std::vector<int> levels, float rest,
                         Steps steps) {
    // Stop must come first, because it empties levels_ and would wipe the new chain.
    Stop();
    owner_ = owner;
    shown_ = from;
    levels_ = std::move(levels);
    rest_ = rest;
    steps_ = std::move(steps);
    Step();
}

void LevelBarChain::Stop() {
    if (tween_) engine::Tweens::Current().Kill(tween_);
    tween_ = 0;
    levels_.clear();
    levelStep_ = false;
}

void LevelBarChain::Step() {
    if (steps_.stillShown && !steps_.stillShown()) return Stop();
    levelStep_ = !levels_.empty();
    const float to = levelStep_ ? 1.0f : rest_;
    engine::Tween t = engine::Tweens::Current()
                          .Between<float>(shown_, to, kStepSeconds,
                                          [this](float v) {
                                              shown_ = v;
                                              if (steps_.setBar) steps_.setBar(v);
                                          })
                          .Easing(engine::Ease::Linear)
                          .Bind(owner_);
    if (levelStep_) {
        t.WhenDone([this] {
            // The finished tween's id is dropped before the callbacks, so a Stop made from them
            // does not kill an old id.
            tween_ = 0;
            const int reached = levels_.front();
            levels_.erase(levels_.begin());
            shown_ = 0;
            if (steps_.setBar) steps_.setBar(0);
            if (steps_.levelReached) steps_.levelReached(reached);
            Step();
        });
    } else {
        t.WhenDone([this] {
            tween_ = 0;
            levelStep_ = false;
        });
        // Called as the last tween starts, not when it ends.
        if (steps_.lastStep) steps_.lastStep();
    }
    tween_ = t.id();
}
