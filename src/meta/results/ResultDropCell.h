#pragma once
// ResultDropCell: a drop of the campaign results (template "UIGP/DropCell"): its picture and, for a
// material, how many of it the battle dropped.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ResultDropCell : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> count;

    // The picture, and the count when it is above 0 (an item shows none).
    void Show(const std::string& picture, int number);

    void Fields(engine::FieldVisitor& f) override;
};
