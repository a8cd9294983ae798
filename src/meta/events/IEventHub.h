#pragma once
// IEventHub: what a panel the events hub opens may ask of it: to lead to where an event mission is played
// (the hub closes on the way). IEventHubPanel: a panel that keeps the hub that opened it; the hub hands
// itself over as it makes the panel.
#include "ui/kit/Owner.h"

class IEventHub {
public:
    virtual ~IEventHub() = default;
    virtual void GotoMission(int idMission) = 0;
};

class IEventHubPanel {
public:
    virtual ~IEventHubPanel() = default;
    virtual void SetHub(const ravude::ui::Owner<IEventHub>& hub) = 0;
};
