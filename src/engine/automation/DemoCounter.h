#pragma once
// The engine demo's click counter: every press of the demo button counts one up and shows
// "Clicks: N" on its label; the reset button sets it back to none. The buttons' onClick lists call
// OnClickPlay and OnClickReset.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace engine {

class DemoCounter : public Behaviour {
public:
    void OnClickPlay();
    void OnClickReset();
    int clicks() const { return clicks_; }

    void Fields(FieldVisitor& f) override;
    void OnEnable() override;  // the count shows as soon as the scene is there

private:
    void Show();

    Ref<Text> label_;
    int clicks_ = 0;
};

}  // namespace engine
