/*
 * Draws one drop and answers a tap on it. Show sets only what is seen and SetInfo only what the
 * tap explains, so the owner calls both for a cell.
 */
#include "meta/results/ResultDropCell.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/NumberFormat.h"
#include "ui/rewards/DialogInfoMaterial.h"
#include "ui/rewards/RewardInfo.h"

void ResultDropCell::Fields(engine::FieldVisitor& f) {
    f("icon", icon);
    f("count", count);
}

void ResultDropCell::Show(const std::string& picture, int number) {
    if (engine::Image* image = icon.Get()) image->SetSprite(picture);
    if (engine::Text* text = count.Get()) {
        text->SetText(number > 0 ? services::NumberFormat::Thousands(static_cast<int64_t>(number))
                                 : std::string());
        // The text object is switched both ways, so a cell shown again with a count gets its
        // number back.
        text->gameObject()->SetActive(number > 0);
    }
}

void ResultDropCell::SetInfo(int code, const std::string& picture) {
    materialCode = code;
    itemPicture = picture;
}

void ResultDropCell::ShowInfo() {
    // A material code wins over a picture; with neither set, a tap does nothing.
    if (materialCode >= 0) {
        DialogInfoMaterial::Open(gameObject(), reward_info::RewardOfMaterialCode(materialCode));
    } else if (!itemPicture.empty()) {
        if (DialogInfoMaterial* dialog = DialogInfoMaterial::Open(gameObject(), -1))
            dialog->ShowDialogItemShow(itemPicture, 0, false);
    }
}

ENGINE_COMPONENT(ResultDropCell);
ENGINE_METHOD(ResultDropCell, ShowInfo);
