/*
 * Turns one hero level into its side effects on the shared GameManager and MailBox state.
 * bonusLevelHeroMail looks the level up in a fixed milestone table, compares it with the highest
 * level already mailed for that hero, and builds and records the mail. The gift offer and the
 * analytics log follow on their own conditions, whether or not a mail went out. checkFirstSellItem
 * stores which offer is armed and when.
 */
#include "meta/ravude/BonusLevelUp.h"

#include <algorithm>
#include <map>

#include "game/profile/GameManager.h"
#include "game/profile/MailBox.h"
#include "meta/shop/LimitGift.h"
#include "services/Clock.h"
#include "services/Localization.h"
#include "services/TimeStamp.h"

namespace {

using Rewards = std::vector<std::pair<int, int>>;

// Keyed by hero level, each pair being a reward code and its count: level 3 gives 50 of code 0, 5
// of code 2 and 1 of code 5. The table is static, so the pointers MilestoneRewards hands out stay
// valid.
const std::map<int, Rewards>& Milestones() {
    static const std::map<int, Rewards> table = {
        {3, {{0, 50}, {2, 5}, {5, 1}}},
        {5, {{0, 100}, {2, 5}, {5, 1}, {100, 1}}},
        {7, {{0, 200}, {2, 5}, {5, 2}, {101, 1}}},
        {10, {{1, 10}, {2, 7}, {0, 200}, {102, 1}}},
        {13, {{0, 250}, {2, 7}, {5, 2}, {100, 2}}},
        {16, {{0, 300}, {2, 7}, {5, 2}, {101, 2}}},
        {19, {{1, 20}, {2, 7}, {5, 2}, {102, 2}}},
        {22, {{0, 300}, {2, 10}, {1, 10}, {103, 1}}},
        {25, {{0, 450}, {2, 10}, {5, 2}, {104, 1}}},
        {28, {{0, 450}, {2, 10}, {5, 2}, {105, 1}}},
        {31, {{1, 30}, {2, 10}, {5, 2}, {103, 2}}},
        {34, {{0, 500}, {2, 15}, {1, 20}, {104, 2}}},
        {37, {{0, 750}, {2, 20}, {5, 4}, {105, 2}}},
        {40, {{1, 50}, {2, 50}, {5, 4}, {0, 1000}}},
        {43, {{0, 2000}, {2, 100}, {103, 4}}},
        {45, {{0, 2000}, {1, 50}, {2, 200}}},
    };
    return table;
}

}  // namespace

const Rewards* BonusLevelUp::MilestoneRewards(int level) {
    auto it = Milestones().find(level);
    return it == Milestones().end() ? nullptr : &it->second;
}

int BonusLevelUp::LimitGiftIndex(int level) {
    return shop::LimitGiftOfferAt(level);
}

int BonusLevelUp::NextMailId() {
    return MailBox::Get().NextId();
}

bool BonusLevelUp::bonusLevelHeroMail(int idHero, int _levelHero,
                                      const std::function<void()>& refreshMailDot) {
    // An id outside levelHero gets no mail and no log entry, yet its level can still arm a gift
    // offer.
    const bool known = idHero >= 0 && static_cast<size_t>(idHero) < GameManager::Get().levelHero.size();
    bool posted = false;
    const Rewards* rewards = MilestoneRewards(_levelHero);
    if (rewards && known) {
        // Heroes without an entry start at 0, meaning nothing mailed yet. The resize must come
        // before the reference below is taken, since growing the vector can move its elements.
        if (GameManager::Get().levelMailHero.size() < GameManager::Get().levelHero.size())
            GameManager::Get().levelMailHero.resize(GameManager::Get().levelHero.size(), 0);
        int& mailed = GameManager::Get().levelMailHero[static_cast<size_t>(idHero)];
        // Once level 7 is mailed, 3, 5 and 7 post nothing more for this hero, while 10 still does.
        if (_levelHero > mailed) {
            std::vector<int> codes, counts;
            // The two lists run in parallel: codes[i] belongs to counts[i].
            for (const auto& [code, count] : *rewards) {
                codes.push_back(code);
                counts.push_back(count);
            }
            const auto date = services::Clock::Format(clock_.LocalNow(), "MM-dd-yyyy");
            MailBox::Get().listMail.push_back(std::make_shared<MailSystem>(
                NextMailId(), 0, texts_.Get("UIText/txt_Hero_UpgradeLevel"), date,
                texts_.Format("UIText/txt_Mail_DesHeroUp", _levelHero), codes, counts, 0));
            mailed = _levelHero;
            posted = true;
            // Runs last, so the callback already finds the new mail in the list; an empty callback
            // is skipped.
            if (refreshMailDot) refreshMailDot();
        }
    }
    if (int gift = LimitGiftIndex(_levelHero); gift >= 0) checkFirstSellItem(gift);
    if (known) GameManager::LogLevelUp(_levelHero, GameManager::nameAllheroes[static_cast<size_t>(idHero)]);
    return posted;
}

void BonusLevelUp::checkFirstSellItem(int index) {
    if (index < 0 || static_cast<size_t>(index) >= GameManager::Get().FirstLimitGift.size()) return;
    // A nonzero entry marks an offer that must not be armed again.
    if (GameManager::Get().FirstLimitGift[static_cast<size_t>(index)] != 0) return;
    GameManager::Get().idLimitGift = index;
    GameManager::Get()._saveTimeLimitGift = services::TimeStamp::NowText(clock_);
}
