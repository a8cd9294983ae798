#pragma once
// ResultDropCell: a drop of the campaign results (template "UIGP/DropCell"): its picture and, for a
// material, how many of it the battle dropped. A tap opens the reward information dialog: for a material
// the reward its battle code stands for, for an item the piece its picture names.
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
    // What a tap explains: a battle's material code, or (code -1) an item by its catalogue picture name.
    void SetInfo(int materialCode, const std::string& itemPicture);
    void ShowInfo();

    int materialCode = -1;
    std::string itemPicture;

    void Fields(engine::FieldVisitor& f) override;
};
