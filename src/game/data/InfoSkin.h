#pragma once
// InfoSkin: one skin of the skin catalogue (a row of the skin table).
#include <memory>

#include "engine/Reflection.h"

class InfoSkin {
public:
    int skinID = 0;
    int type = 0;  // copied into the player's skin record, never interpreted here
    int heroID = 0;
    int pricesell = 0;

    static std::shared_ptr<InfoSkin> Create(int skinID, int type, int heroID, int pricesell) {
        auto r = std::make_shared<InfoSkin>();
        r->skinID = skinID;
        r->type = type;
        r->heroID = heroID;
        r->pricesell = pricesell;
        return r;
    }

    void Fields(engine::FieldVisitor& f) {
        f("skinID", skinID);
        f("type", type);
        f("heroID", heroID);
        f("pricesell", pricesell);
    }
};
