/*
 * Hands the card's four widget references to the engine; SystemWinRaidController fills them in.
 */
#include "meta/raid/RaidHeroSlot.h"

#include "engine/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void RaidHeroSlot::Fields(engine::FieldVisitor& f) {
    f("icon", icon);
    f("level", level);
    f("gain", gain);
    f("bar", bar);
}

ENGINE_COMPONENT(RaidHeroSlot);
