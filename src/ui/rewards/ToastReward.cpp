#include "ui/rewards/ToastReward.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/ui/Text.h"
#include "framework/util/ResourcePath.h"
#include "framework/util/ResourceTemplate.h"

void ToastReward::ShowToast(int idMat, int count) {
    if (engine::Text* name = _nameMatTxt.Get())
        name->SetKey("InfoMaterial/info_mat_" + std::to_string(idMat));
    const std::string icon = "_MaterialShow/icon" + std::to_string(idMat);
    engine::GameObject* anchor = _posIcon.Get();
    const bool hasIcon = anchor && gameObject()->engine().resources().Exists(
                                       BrackwynGames::Util::ResourcePath::ToContent(icon) + ".json");
    engine::GameObject* made = hasIcon ? BrackwynGames::Util::InstantiateTemplate(icon, anchor) : nullptr;
    if (engine::Text* amount = _countTxt.Get()) amount->SetText(made ? "" : "x" + std::to_string(count));
    if (!made) return;
    if (auto* info = made->GetInterface<IIconMaterial>()) info->SetInfo(idMat, count, false);
}

void ToastReward::Fields(engine::FieldVisitor& f) {
    f("_posIcon", _posIcon);
    f("_nameMatTxt", _nameMatTxt);
    f("_countTxt", _countTxt);
}

ENGINE_COMPONENT(ToastReward);
