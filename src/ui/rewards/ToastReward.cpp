#include "ui/rewards/ToastReward.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/ui/Text.h"
#include "framework/util/ResourcePath.h"
#include "framework/util/ResourceTemplate.h"

engine::GameObject* MakeRewardIcon(int id, int count, bool clickable, engine::GameObject* parent) {
    if (!parent) return nullptr;
    const std::string icon = "_MaterialShow/icon" + std::to_string(id);
    if (!parent->engine().resources().Exists(BrackwynGames::Util::ResourcePath::ToContent(icon) + ".json"))
        return nullptr;
    engine::GameObject* made = BrackwynGames::Util::InstantiateTemplate(icon, parent);
    if (!made) return nullptr;
    if (auto* info = made->GetInterface<IIconMaterial>()) info->SetInfo(id, count, clickable);
    return made;
}

void ToastReward::ShowToast(int idMat, int count) {
    if (engine::Text* name = _nameMatTxt.Get())
        name->SetKey("InfoMaterial/info_mat_" + std::to_string(idMat));
    engine::GameObject* made = MakeRewardIcon(idMat, count, false, _posIcon.Get());
    if (engine::Text* amount = _countTxt.Get()) amount->SetText(made ? "" : "x" + std::to_string(count));
}

void ToastReward::Fields(engine::FieldVisitor& f) {
    f("_posIcon", _posIcon);
    f("_nameMatTxt", _nameMatTxt);
    f("_countTxt", _countTxt);
}

ENGINE_COMPONENT(ToastReward);
