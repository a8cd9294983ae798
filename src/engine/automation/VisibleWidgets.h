#pragma once
// What a player sees to operate: every widget (button, toggle, slider, input field, hold button) that is
// active, interactable and visible (not faded out by a canvas group, inside the screen and every rect
// mask above it) on the active canvases, in drawing order. A widget's label is the text it shows: its
// own, or its children's, leaving out what nested widgets show.
//
// A tap reaches a widget the way the pointer's does: at its centre, through the same hit test. A widget
// whose centre lies under something drawn over it that is not its own (a card stacked on another, a
// dialog, a tutorial's dim background) is covered: it is no visible widget, and a player cannot tap it.
#include <string>
#include <vector>

namespace engine {

class Component;
class Engine;
class GameObject;

struct VisibleWidget {
    GameObject* object = nullptr;
    Component* widget = nullptr;     // the first widget component of the object
    std::string path;                // object path from its scene root
    std::string type;                // the widget component's type name
    std::vector<std::string> texts;  // the texts shown, in hierarchy order (the first is the label)
    bool clickable = false;          // a tap operates it (buttons, toggles)
    // Why a tap at the centre does not reach the widget: what takes it instead, or that nothing does.
    // Empty when it reaches the widget.
    std::string tapTakenBy;
    bool covered = false;  // the centre lies under something outside the widget's own subtree

    const std::string& label() const;
    bool Shows(const std::string& text) const;
    bool tappable() const { return tapTakenBy.empty(); }
};

// The visible widgets; with keepCovered, the covered ones too (marked covered).
std::vector<VisibleWidget> FindVisibleWidgets(Engine& engine, bool keepCovered = false);
// "Root/Child/Leaf" for the object.
std::string ObjectPath(const GameObject* object);

}  // namespace engine
