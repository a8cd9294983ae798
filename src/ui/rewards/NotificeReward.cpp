/*
 * Fills a reward popup by switching on one panel of AllObject and then writing that panel's texts
 * or pictures. SetReward does both steps: the kind picks the panel, and the switch decides how the
 * id, the two numbers and the item name are read. Missing widgets are skipped by the small
 * helpers, and a table that is too short gives an empty picture name, so a partly bound template
 * still shows the rest.
 */
#include "ui/rewards/NotificeReward.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/util/ResourceTemplate.h"

namespace {

void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// Shows entry `index` of a picture group and hides the others; an index outside it shows none.
void ShowOnly(const std::vector<engine::Ref<engine::GameObject>>& group, int index) {
    // Every entry is set on or off, so a second fill leaves no panel of the first one showing.
    // Index 1 in a group of three gives off, on, off.
    for (size_t i = 0; i < group.size(); ++i) Show(group[i].Get(), static_cast<int>(i) == index);
}

// The picture at `index`, or none when the table is shorter.
std::string PictureAt(const std::vector<std::string>& table, int index) {
    return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<size_t>(index)]
                                                                : std::string();
}

// The native size is taken after the sprite is set, because it depends on the picture in place.
void SetPicture(engine::Image* image, const std::string& sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetNativeSize();
}

void SetAmount(engine::Text* text, int number) {
    if (text) text->SetText("x " + std::to_string(number));
}

}  // namespace

NotificeReward* NotificeReward::Open(engine::GameObject* parent) {
    return OpenOn<NotificeReward>(parent);
}

void NotificeReward::Fields(engine::FieldVisitor& f) {
    f("Board", Board);
    f("AllObject", AllObject);
    f("_textCoinChao", _textCoinChao);
    f("_textGem", _textGem);
    f("_textEnergy", _textEnergy);
    f("bundleNormal", bundleNormal);
    f("bundleSpecial", bundleSpecial);
    f("bundleShop", bundleShop);
    f("receiveFacility", receiveFacility);
    f("buyFacility", buyFacility);
    f("ImageBundle", ImageBundle);
    f("ImageItem", ImageItem);
    f("ImageBg", ImageBg);
    f("ImageFrame", ImageFrame);
    f("spriteBundle", spriteBundle);
    f("spriteFrameItem", spriteFrameItem);
    f("spriteBGItem", spriteBGItem);
}

// The arguments change meaning with the kind: number1 is coins for kind 0 and energy for kind 1,
// and idReward is an index for kinds 2 to 6. An unknown kind hides every panel and writes nothing.
void NotificeReward::SetReward(int typeReward, int idReward, int number1, int number2,
                               const std::string& nameItem) {
    ShowOnly(AllObject, typeReward);
    switch (typeReward) {
        case 0:
            SetAmount(_textCoinChao.Get(), number1);
            SetAmount(_textGem.Get(), number2);
            break;
        case 1:
            SetAmount(_textEnergy.Get(), number1);
            break;
        case 2: {
            // Ids up to 2 share the normal panel and take their picture from spriteBundle; from 3
            // on the special panel shows as the template made it.
            const bool special = idReward > 2;
            Show(bundleSpecial.Get(), special);
            Show(bundleNormal.Get(), !special);
            if (!special) SetPicture(ImageBundle.Get(), PictureAt(spriteBundle, idReward));
            break;
        }
        case 3:
            ShowOnly(bundleShop, idReward);
            break;
        case 4:
            // The item's picture comes from its name, while idReward picks the matching background
            // and frame, so both tables must keep the same order.
            SetPicture(ImageItem.Get(), "ImageItem/" + nameItem);
            SetPicture(ImageBg.Get(), PictureAt(spriteBGItem, idReward));
            SetPicture(ImageFrame.Get(), PictureAt(spriteFrameItem, idReward));
            break;
        case 5:
            ShowOnly(receiveFacility, idReward);
            break;
        case 6:
            ShowOnly(buyFacility, idReward);
            break;
        default:
            break;
    }
}

ENGINE_COMPONENT(NotificeReward);
ENGINE_METHOD(NotificeReward, OnclickOk);
