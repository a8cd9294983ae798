#pragma once
// IShopScreen: what the shop's popups (the purchase dialog, the chest opening) ask of the shop screen that
// opened them: its notices, and a redraw once something was bought.
#include <string>

class IShopScreen {
public:
    virtual ~IShopScreen() = default;
    // A numbered notice as a toast over the shop.
    virtual void ShowShopNotice(int number) = 0;
    // The item shop's cells and the currencies drawn again after a purchase.
    virtual void OfferBought() = 0;
};
