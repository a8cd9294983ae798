#pragma once
// IShopScreen: what the shop's popups (the purchase dialog, the chest opening) ask of the shop screen that
// opened them, and what its tab panels ask: its notices, a redraw once something was bought, and the
// toasts of what a purchase gave.
#include <string>
#include <vector>

namespace packs {
struct Grant;
}

class IShopScreen {
public:
    virtual ~IShopScreen() = default;
    // A numbered notice as a toast over the shop.
    virtual void ShowShopNotice(int number) = 0;
    // The item shop's cells and the currencies drawn again after a purchase.
    virtual void OfferBought() = 0;
    // What a store purchase gave as the reward toasts, or its refusal's notice.
    virtual void ShowGrant(const packs::Grant& grant) = 0;
    // Reward popups shown over the shop.
    virtual void ShowRewards(const std::vector<int>& codes, const std::vector<int>& counts) = 0;
};
