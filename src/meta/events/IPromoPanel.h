#pragma once
// The daily calendar's two promotion panels, shown in its left column: "SelectMap/CoolEvent" (the promo
// packs and monthly cards) and "SelectMap/LimitEvent" (the limited hero packs). IPromoHost is what a
// panel may ask of the calendar that made it; IPromoPanel is what the calendar asks of a panel: it hands
// itself over as it makes the panel, then selects a tab page. A panel marks the tabs it shows as seen in
// GameManager::CheckClickPromo by their promo ids (PromoRules), which the menu's daily-reward dot reads.
#include "ui/kit/Owner.h"
#include "ui/menu/IMainMenu.h"

class IPromoHost {
public:
    virtual ~IPromoHost() = default;
    // The reward info popup of a reward id, over the calendar.
    virtual void ShowInfoItem(int id) = 0;
    // The calendar was opened by the menu's start-up promotion rotation (the panels' purchase events
    // say so).
    virtual bool PromoShowAfter() const = 0;
    // The main menu when it opened the calendar (its double badges follow a double pack), else empty.
    virtual const ravude::ui::Owner<IMainMenu>& Menu() const = 0;
};

class IPromoPanel {
public:
    virtual ~IPromoPanel() = default;
    virtual void SetParent(const ravude::ui::Owner<IPromoHost>& host) = 0;
    // Shows tab page idTab alone and marks its promotion seen.
    virtual void OnclickTabAll(int idTab) = 0;
    // Hides the tabs of the packs bought since the panel was made; the calendar calls it each time it
    // shows the panel.
    virtual void checkPromoPack() {}
};
