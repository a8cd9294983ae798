#pragma once
// InfoStatAwakening: the awakening screen's stat preview: the hero's growth and awakening bonus sums now
// and after the next paid step (awaken::Make), the green gains, the stars and names of both columns; at
// the top quality the after column and the arrows are hidden.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/awaken/AwakenPreview.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class InfoStatAwakening : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> allArrow, after;
    std::vector<engine::Ref<engine::GameObject>> starsBefore, starsAfter;
    engine::Ref<engine::Text> NameHeroBefore, NameHeroAfter;
    std::vector<engine::Ref<engine::Text>> allText;  // the ten values

    awaken::Preview shown;  // the last preview drawn

    void SetBeforeAfter(int idHr);

    void Fields(engine::FieldVisitor& f) override;
};
