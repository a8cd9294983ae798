#include "ui/rewards/IconMaterial.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "game/profile/GameManager.h"
#include "services/Platform.h"

std::string IconMaterial::CountText(int count) {
    return count == 0 ? std::string() : "x" + std::to_string(count);
}

void IconMaterial::SetInfo(int id, int newCount, bool clickable) {
    idReward = id;
    count = newCount;
    isClick = clickable;
    if (engine::Text* t = _textCount.Get()) t->SetText(CountText(newCount));
}

void IconMaterial::OnclickIcon() {
    if (!isClick || idReward < 0) return;
    const services::Localization& texts = services::Platform::Get().localization();
    const std::string code = std::to_string(idReward);
    const std::string name = texts.Get("InfoMaterial/info_mat_" + code);
    const std::string aboutKey = "InfoMaterial/des_mat_" + code;
    // The dialog goes over the whole screen the icon belongs to, not inside the icon's row.
    engine::Transform* root = transform()->root();
    GameManager::ShowInfoMode(name, texts.Has(aboutKey) ? texts.Get(aboutKey) : name,
                              root ? root->gameObject() : gameObject());
}

void IconMaterial::Fields(engine::FieldVisitor& f) {
    f("_textCount", _textCount);
    f("idReward", idReward);
    f("count", count);
    f("isClick", isClick);
}

ENGINE_COMPONENT(IconMaterial);
ENGINE_METHOD(IconMaterial, OnclickIcon);
