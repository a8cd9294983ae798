/*
 * Keeps the id, count and clickable flag that SetInfo receives, so that OnclickIcon can later
 * decide from them whether a tap opens the dialog.
 */
#include "ui/rewards/IconMaterial.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "ui/rewards/DialogInfoMaterial.h"

std::string IconMaterial::CountText(int count) {
    return count == 0 ? std::string() : "x" + std::to_string(count);
}

void IconMaterial::SetInfo(int id, int newCount, bool clickable) {
    idReward = id;
    count = newCount;
    isClick = clickable;
    if (engine::Text* t = _textCount.Get()) t->SetText(CountText(newCount));
}

void IconMaterial::SetPicture(const std::string& picture) {
    if (engine::Image* image = _picture.Get()) image->SetSprite(picture);
}

void IconMaterial::OnclickIcon() {
    // The default id of -1 also stops here, while id 0 is a real reward and opens the dialog.
    if (!isClick || idReward < 0) return;
    // The dialog goes over the whole screen the icon belongs to, not inside the icon's row.
    DialogInfoMaterial::Open(gameObject(), idReward);
}

void IconMaterial::Fields(engine::FieldVisitor& f) {
    f("_textCount", _textCount);
    f("_picture", _picture);
    f("idReward", idReward);
    f("count", count);
    f("isClick", isClick);
}

ENGINE_COMPONENT(IconMaterial);
ENGINE_METHOD(IconMaterial, OnclickIcon);
