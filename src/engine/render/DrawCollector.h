#pragma once
// Gathers what a frame shows, in drawing order, in screen pixels (origin lower left, y up):
// the world drawables through the main camera (sorted by their items' order, then depth, then creation
// order),
// then screen drawables outside any canvas whose hierarchy root is a rect transform (creation order;
// widgets under a world object draw nothing), then the canvases (ascending sort order)
// with their widgets in hierarchy order. Items under a rect mask carry its clip rectangle.
// World items: positions, sizes, radii and font sizes are in world units; line thickness in pixels.
#include <vector>

#include "engine/DrawList.h"
#include "engine/Math.h"

namespace engine {

class Engine;

struct PreparedItem {
    DrawItem item;  // screen pixels, y up
    bool clipped = false;
    Rect clip{};  // screen pixels, y up

    bool operator==(const PreparedItem&) const = default;
};

struct DrawFrame {
    int width = 0, height = 0;
    Color background = Color::Black();
    std::vector<PreparedItem> items;
};

class GameObject;

class DrawCollector {
public:
    static DrawFrame Collect(Engine& engine);
    // The same frame into `frame`, whatever it held: its items' memory and this collector's own arrays
    // are used again from frame to frame rather than made anew.
    void CollectInto(Engine& engine, DrawFrame& frame);
    // Appends the canvases' items alone (the last part of Collect).
    static void CollectCanvases(Engine& engine, DrawFrame& frame);

private:
    // A world item's place in the drawing order, sorted in place of the items themselves.
    struct Key {
        int order;
        float depth;
        unsigned index;
    };
    DrawList world_;
    std::vector<Key> keys_;
    std::vector<GameObject*> loose_;
};

}  // namespace engine
