#pragma once
// A screen of the game's pictures, for looking them over: every hero portrait, item cells in every item
// colour (frame and stars), every material, then currencies, runes, drops, statuses, avatars and the
// first skills, each section under its title. It draws on its canvas over its rect transform's rect.
//
// ItemCell is the item cell of the screens: the item's picture on the backdrop and frame of its colour
// (0 common to 4 legendary) with its stars along the bottom.
#include <string>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Math.h"

namespace engine {

class PictureBoard : public Behaviour, public IScreenDrawable {
public:
    static constexpr int kItemColours = 5;
    // The frame colour of an item colour (clamped into 0 to 4).
    static Color ItemColour(int colour);
    // An item cell with its lower-left corner at a screen point.
    static void ItemCell(DrawList& list, Vector2 lowerLeft, float side, const std::string& picture,
                         int colour, int stars);

    void DrawScreen(DrawList& list) override;
};

}  // namespace engine
