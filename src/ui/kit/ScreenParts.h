#pragma once
// Small helpers the screens share: texts, bars and the
// grey look set in one call, texts by key, sounds and counts.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace ravude::ui {

void SetText(engine::Text* text, std::string value);
void SetKey(engine::Text* text, std::string key);
// A bar is a track whose child "Fill" stretches from the left over the fraction given (0 to 1), or a
// filled image, whose fill amount is set.
void SetBar(engine::GameObject* bar, float fill);
void SetActive(engine::GameObject* o, bool active);
// Shows or hides the object of a component (a referenced text, a panel's screen); none does nothing.
void SetActive(const engine::Component* c, bool active);
// Puts a popup under an anchor at its centre with scale 1, and shows it.
void PlaceAt(engine::GameObject* child, engine::GameObject* anchor);
// The loading overlay ("Loading") over a screen while its request to the back end waits: made under parent
// when on and none stands, destroyed when off; slot keeps it.
void ShowWaiting(engine::Ref<engine::GameObject>& slot, engine::GameObject* parent, bool on);
// Slides a screen's board along x from `from` to `to` (its y kept), then runs done.
void SlideBoardX(engine::RectTransform* board, float from, float to, float seconds, engine::Ease ease,
                 std::function<void()> done);

// Calls receiver's method at each tap of a referenced button; a button the template lacks does nothing.
template <class T>
void OnTap(const engine::Ref<engine::Button>& button, T* receiver, void (T::*method)()) {
    if (engine::Button* b = button.Get()) b->onClick.AddListener(receiver, method);
}

// Element i of a list of referenced widgets, or none past its end.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}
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
