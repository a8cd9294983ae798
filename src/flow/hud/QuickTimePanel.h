#pragma once
// The look of a quick-time prompt: a frame with the tap picture and its call to the player, shown by
// the prompt graph of the panel's QuickTimeEventUI while its challenge runs and hidden when it ends.
// While shown, the picture beats so that the player sees the screen wants taps.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class QuickTimePanel : public engine::Behaviour {
public:
    void Show();
    void Hide();
    bool Shown() const;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::GameObject> _frame;
    engine::Ref<engine::Transform> _picture;
    float _beat = 0.12f;    // the picture's growth at the top of a beat, as a share of its size
    float _period = 0.45f;  // seconds per beat
    float _clock = 0;
};
