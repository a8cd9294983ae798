#pragma once
// Small helpers the screens share: texts, bars and the
// grey look set in one call, texts by key, sounds and counts.
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ravude::ui {

// The object at path under root, or none (with a log line naming the path).
engine::GameObject* Child(const engine::GameObject* root, const std::string& path);

// The component of type T on the object at path under root, or none.
template <class T>
T* Part(const engine::GameObject* root, const std::string& path) {
    engine::GameObject* o = Child(root, path);
    return o ? o->GetComponent<T>() : nullptr;
}

void SetText(engine::Text* text, std::string value);
void SetKey(engine::Text* text, std::string key);
// A bar is a track whose child "Fill" stretches from the left over the fraction given (0 to 1).
void SetBar(engine::GameObject* bar, float fill);
void SetActive(engine::GameObject* o, bool active);
// Grey look for what the player does not own (or has not learnt), normal look otherwise.
void SetGrey(engine::Image* image, bool grey);

// The localized text of a key, with the language the profile chose.
std::string Localized(const std::string& key);

// Sounds: a named audio event ("ExpUp", a hero's voice; none for an empty name) and a sound group's
// variation ("UISFX", "openPaperScroll").
void PlayEvent(const std::string& name);
void PlayGroup(const std::string& group, const std::string& variation);

// Counts the player sees: thousands with dots.
std::string Count(long long value);

}  // namespace ravude::ui
