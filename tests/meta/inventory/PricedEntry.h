#pragma once
// A catalogue entry with one upgrade price for every level: 100 x (level + 1) coins and 10 x (level + 1)
// gems, so a test reads the price of a try from its level.
#include <memory>
#include <string>

#include "game/data/ItemController.h"

inline std::shared_ptr<ItemController> PricedEntry(int type, int levelID, int colour, int heroID = 0) {
    auto e = std::make_shared<ItemController>();
    e->type = type;
    e->levelID = levelID;
    e->colour = colour;
    e->heroID = heroID;
    for (int level = 0; level < 15; ++level) {
        e->priceUp += (level ? "_" : "") + std::to_string(100 * (level + 1));
        e->priceUpGem += (level ? "_" : "") + std::to_string(10 * (level + 1));
    }
    return e;
}
