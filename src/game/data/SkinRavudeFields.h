#pragma once
// SkinRavudeFields: the four fields shared, in order, by a player skin record and its stored twin.
#include "engine/Reflection.h"

struct SkinRavudeFields {
    int skinID = 0;  // the skin's index in the skin catalogue
    int unlock = 0;  // 0 not owned, 1 owned
    int heroID = 0;
    int type = 0;  // copied from the catalogue, never interpreted here
    bool operator==(const SkinRavudeFields&) const = default;

    void Fields(engine::FieldVisitor& f) {
        f("skinID", skinID);
        f("unlock", unlock);
        f("heroID", heroID);
        f("type", type);
    }
};
