#pragma once
// What a player sees to operate: every widget (button, toggle, slider, input field, hold button) that is
// active, interactable and visible (not faded out by a canvas group, inside the screen and every rect
// mask above it) on the active canvases, in drawing order. A widget's label is the text it shows: its
// own, or its children's, leaving out what nested widgets show.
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

    const std::string& label() const;
    bool Shows(const std::string& text) const;
};

std::vector<VisibleWidget> FindVisibleWidgets(Engine& engine);
// "Root/Child/Leaf" for the object.
std::string ObjectPath(const GameObject* object);

}  // namespace engine
