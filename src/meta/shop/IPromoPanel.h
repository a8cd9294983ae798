#pragma once
// The daily rewards' two promotion panels ("SelectMap/CoolEvent", "SelectMap/LimitEvent") and the screen
// that hosts them. The host makes a panel the first time its left-hand button is chosen, hands itself over
// (SetParent) and selects a tab.
#include "ui/kit/Owner.h"

class IMainMenu;

class IPromoHost {
public:
    virtual ~IPromoHost() = default;
    // Whether the host was opened by the main menu's start-up promotion.
    virtual bool PromoShownAfter() const { return false; }
    // The main menu, when it opened the host.
    virtual IMainMenu* Menu() const { return nullptr; }
};

class IPromoPanel {
public:
    virtual ~IPromoPanel() = default;
    virtual void SetParent(const ravude::ui::Owner<IPromoHost>& host) = 0;
    // Shows tab page idTab only, marks it seen and lays the tabs' red dots out again.
    virtual void OnclickTabAll(int idTab) = 0;
    // Removes the tabs of the one-time packs bought (the host runs it each time it shows the panel).
    virtual void CheckPromoPack() {}
};
