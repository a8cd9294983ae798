#pragma once
// A sprite that blinks between two pictures: with type 0 it shows silent[0] for 0.3 s, then silent[1]
// for 0.1 s, and starts over, for as long as its object is enabled. Other types change nothing.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace Framework::Util {

class FlickerSilent : public engine::Behaviour {
public:
    static constexpr float FirstDuration = 0.3f;
    static constexpr float SecondDuration = 0.1f;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Loop();
    void ShowSecond();

    std::vector<std::string> silent;
    int type = 0;
    engine::Ref<engine::SpriteRenderer> spr;
    bool _started = false;
};

}  // namespace Framework::Util
