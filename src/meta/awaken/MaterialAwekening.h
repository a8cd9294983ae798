#pragma once
// MaterialAwekening: the awakening screen's list of the awakening materials held (awaken::HeldMaterials):
// one reward icon per material with its count, in the order ancient tokens, fragments by kind, souls by
// hero; a tap opens the material's information dialog. The icons go into a grid, so any number fits.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

class MaterialAwekening : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> grid;
    int count = 0;  // the icons shown

    void Refresh();

    void Fields(engine::FieldVisitor& f) override;

private:
    std::vector<engine::Ref<engine::GameObject>> icons_;
};
