/*
 * Draws a board of pictures as titled sections from top to bottom. A Cursor carries the left and
 * right limits and a y that falls as sections are drawn; Title and Grid draw at it and leave it
 * below what they drew, so the order of calls in DrawScreen is the order on screen. The row of
 * coloured items places its own cells and lowers the cursor itself. ItemCell and ItemColour are
 * static and keep no state, so other screens can draw the same cell.
 */
#include "engine/render/PictureBoard.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/render/PictureBook.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct Cursor {
    float left, right, y;
};

void Title(DrawList& list, Cursor& at, const std::string& text) {
    list.Text({at.left, at.y - 12}, text, 18, Color{0.95f, 0.86f, 0.55f, 1}, -1, 0, true);
    at.y -= 28;
}

// Pictures in rows of cells, wrapping at the right edge.
void Grid(DrawList& list, Cursor& at, const std::vector<const PictureInfo*>& rows, float side, float gap) {
    float x = at.left;
    for (const PictureInfo* p : rows) {
        if (x + side > at.right) {
            x = at.left;
            at.y -= side + gap;
        }
        list.Picture({x + side / 2, at.y - side / 2}, {side, side}, p->name, Color::White(), 0, true)
            .pictureFlags = DrawItem::Backdrop;
        x += side + gap;
    }
    // The last row has not been stepped past yet, so its height is taken here; an empty list
    // leaves the same gap.
    at.y -= side + gap + 6;
}

}  // namespace

Color PictureBoard::ItemColour(int colour) {
    static const Color kColours[kItemColours] = {{0.72f, 0.74f, 0.78f, 1},
                                                 {0.3f, 0.82f, 0.35f, 1},
                                                 {0.25f, 0.55f, 1, 1},
                                                 {0.72f, 0.35f, 0.95f, 1},
                                                 {1, 0.62f, 0.12f, 1}};
    return kColours[std::clamp(colour, 0, kItemColours - 1)];
}

void PictureBoard::ItemCell(DrawList& list, Vector2 lowerLeft, float side, const std::string& picture,
                            int colour, int stars) {
    Color frame = ItemColour(colour);
    Color back{frame.r * 0.28f, frame.g * 0.28f, frame.b * 0.28f, 1};
    list.FilledRect(lowerLeft, {side, side}, back, 0, true);
    // A glow of the colour rising from the bottom of the cell.
    list.FilledRect(lowerLeft, {side, side * 0.35f}, Color{frame.r, frame.g, frame.b, 0.22f}, 0, true);
    list.Picture(lowerLeft + Vector2{side, side} * 0.5f, Vector2{side, side} * 0.78f, picture, Color::White(),
                 0, true);
    // Drawn after the picture, so the frame lies over its edges. At side 54 it is 2.7 thick; below
    // side 40 the minimum of 2 takes over.
    list.Rect(lowerLeft, {side, side}, frame, std::max(2.0f, side * 0.05f), 0, true);
    float star = side * 0.2f;
    // Centres the stars: at side 54 a star is 10.8 wide and the step 9.72, so three stars start
    // 9.72 left of the middle.
    float x = lowerLeft.x + side / 2 - star * 0.9f * static_cast<float>(stars - 1) / 2;
    for (int s = 0; s < stars; ++s) {
        list.Picture({x, lowerLeft.y + star * 0.55f}, {star, star}, "Ui/Star", Color::White(), 0, true);
        x += star * 0.9f;
    }
}

void PictureBoard::DrawScreen(DrawList& list) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    Rect r = rt->WorldRect();
    PictureBook& book = gameObject()->engine().Module<PictureBook>();
    Cursor at{r.x + 24, r.x + r.width - 24, r.y + r.height - 16};

    Title(list, at, "Heroes");
    Grid(list, at, book.OfKind("hero"), 58, 8);

    Title(list, at, "Items in every colour");
    std::vector<const PictureInfo*> items = book.OfKind("item");
    const int perColour = 4;
    float side = 54, x = at.left;
    for (int colour = 0; colour < kItemColours; ++colour) {
        // The test for an empty list also keeps the modulo below from dividing by zero. With 50
        // items, colour 1 and k = 2 pick (4 + 2) * 37 % 50 = 22.
        for (int k = 0; k < perColour && !items.empty(); ++k) {
            // Spread over the list, so every kind of item shows.
            size_t pick = (static_cast<size_t>(colour * perColour + k) * 37) % items.size();
            ItemCell(list, {x, at.y - side}, side, items[pick]->name, colour, colour + 1);
            x += side + 4;
        }
        x += 14;
    }
    at.y -= side + 14;

    Title(list, at, "Materials");
    Grid(list, at, book.OfKind("material"), 34, 4);

    Title(list, at, "Currencies, runes, drops, statuses, avatars and skills");
    std::vector<const PictureInfo*> misc;
    for (const char* kind : {"currency", "rune", "drop", "status", "avatar"})
        for (const PictureInfo* p : book.OfKind(kind)) misc.push_back(p);
    std::vector<const PictureInfo*> skills = book.OfKind("skill");
    // Steps through the skills by six, 18 picks at most, wrapping at the end: of 100 skills, k =
    // 17 takes 102 % 100 = 2.
    for (size_t k = 0; k < skills.size() && k < 18; ++k) misc.push_back(skills[k * 6 % skills.size()]);
    Grid(list, at, misc, 34, 4);
}

}  // namespace engine

ENGINE_COMPONENT(engine::PictureBoard);
