#pragma once
// Where the small marks above a unit go (its statuses' icons): rows of square slots, centred over the
// unit and stacking upwards, at most `perRow` a row and `rows` rows. When there are more marks than
// slots, the last slot shows "+n" for the n marks that did not fit. Plain data, so it is tested without
// a scene.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct MarkRow {
    std::vector<Vector2> slots;  // centres of the marks shown, in the order given
    int hidden = 0;              // marks left out
    Vector2 moreAt{};            // centre of the "+n" slot when hidden > 0
    std::string MoreText() const { return hidden > 0 ? "+" + std::to_string(hidden) : std::string(); }
};

// `bottom` is the centre of the lowest row's middle; `side` a slot's size; `gap` the space between
// slots and rows.
MarkRow LayOutMarks(int count, Vector2 bottom, float side, float gap, int perRow, int rows);

}  // namespace engine
