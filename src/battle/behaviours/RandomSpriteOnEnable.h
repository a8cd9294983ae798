#pragma once
// Shows one sprite drawn uniformly from a list each time its object is enabled (varied decorations).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace Framework::Util {

class RandomSpriteOnEnable : public engine::Behaviour {
public:
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::SpriteRenderer> _renderer;
    std::vector<std::string> _sprites;
};

}  // namespace Framework::Util
