#pragma once
// ITabScreen: a screen with tabs that its opener can open on one of them (the main menu opens the shop on
// its gem tab from the add-gems button), named right after the screen is made.
class ITabScreen {
public:
    virtual ~ITabScreen() = default;
    virtual void OpenOnTab(int tab) = 0;
};
