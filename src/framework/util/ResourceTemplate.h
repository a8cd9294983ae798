#pragma once
// Screens and popups are made from templates named by resource path ("SelectMap/Notifice"): one way to
// make them, under an anchor, at local position zero and scale one.
#include <string>

namespace engine {
class GameObject;
}

namespace BrackwynGames::Util {

// A copy of the template at the resource path under parent (none: a root); none, with a warning naming the
// path and the loader's reason, when the template is missing or broken.
engine::GameObject* InstantiateTemplate(const std::string& resourcePath, engine::GameObject* parent);

}  // namespace BrackwynGames::Util
