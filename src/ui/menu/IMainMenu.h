#pragma once
// IMainMenu: what a screen opened from the main menu may ask of it. IMenuScreen: a screen that keeps the
// menu that opened it and the anchor for its own popups; the menu hands both over as it makes the screen,
// before the screen first shows (the hub map hands over its anchor alone).
#include <string>

#include "ui/kit/Owner.h"

namespace engine {
class GameObject;
}

// The places of the menu a screen may send the player to (the events hub's missions lead there).
enum class MenuDestination {
    Campaign,
    WorkshopTab0,
    WorkshopTab1,
    Inventory,
    Arena,
    DeadCity,
    ChaosGate,
    GoldDungeon,
    Summon
};

class IMainMenu {
public:
    virtual ~IMainMenu() = default;
    // Where the menu opens its popups and notices.
    virtual engine::GameObject* PopupPoint() const = 0;
    // Counts the menu's red dots again, after a screen changed what they count.
    virtual void RefreshDots() = 0;
    // Shows the wallet (coins, gems) and the double experience and gold marks again, after a screen spent
    // or granted them.
    virtual void RefreshWallet() {}
    // A screen that teaches or leads to a tutorial step has closed: the menu shows the step of the saved
    // tutorial step again, once the tap that closed the screen has been handled in full.
    virtual void ContinueTutorial() {}
    // Opens one of the menu's places, as its button does.
    virtual void GoTo(MenuDestination) {}
    // A screen where a hero may have levelled (or the limited offer's own) has closed: the menu opens an
    // armed limited gift offer once by itself, and shows its button with the time left.
    virtual void OfferLimitedGift() {}
};

class IMenuScreen {
public:
    virtual ~IMenuScreen() = default;
    virtual void SetMenu(const ravude::ui::Owner<IMainMenu>& menu, engine::GameObject* popupPoint) = 0;
};

// A lobby the menu opens once its mode's configuration request was answered: the reply's text, handed
// over before the lobby first shows.
class IConfiguredScreen {
public:
    virtual ~IConfiguredScreen() = default;
    virtual void SetServerConfig(const std::string& reply) = 0;
};
