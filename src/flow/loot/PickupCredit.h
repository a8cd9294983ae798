#pragma once
// PickupCredit: the crediting of battle drops, on the object of the battle screen the heroes' collectors
// serve. It recognises a touched drop by its tag, credits it to the player profile (coins, gems, soul
// stones, materials, tokens, event items, bag items), removes it from the lane and tells the campaign
// controller on the same object what was taken.
#include <string>

#include "battle/behaviours/CollectAllItems.h"
#include "engine/Component.h"

class PickupCredit : public engine::Behaviour, public IPickupCredit {
public:
    // What one pick-up credited: the amount and which floating text shows it (0 gold, 1 gems, 2 soul
    // stones, -1 none). taken is false when the drop stays on the lane (a refused item, another tag).
    struct Credit {
        bool taken = false;
        int amount = 0;
        int text = -1;
    };
    // Credits a drop of that tag, amount and material code to the profile. campaign: the double-gold days
    // double the coins.
    static Credit CreditDrop(const std::string& tag, int number, int type, float percentGold, bool campaign);

    bool Collect(CollectAllItems& collector, engine::GameObject* drop) override;
    // The last pick-up's credit (the tests and the floating numbers read it).
    const Credit& Last() const { return _last; }

private:
    Credit _last;
};
