/*
 * Builds reward icons for the toast and for other screens. An id is first turned into a
 * reward_info entry, which names the template and picture; the icon is then created under the
 * parent and filled through IIconMaterial, so this code needs no concrete icon class. A null
 * result tells the caller to show the reward some other way.
 */
#include "ui/rewards/ToastReward.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/util/ResourcePath.h"
#include "framework/util/ResourceTemplate.h"
#include "ui/rewards/RewardInfo.h"

engine::GameObject* MakeRewardIcon(int id, int count, bool clickable, engine::GameObject* parent) {
    return MakeRewardIcon(reward_info::ForReward(id), id, count, clickable, parent);
}

engine::GameObject* MakeRewardIcon(const reward_info::Entry& entry, int id, int count, bool clickable,
                                   engine::GameObject* parent) {
    if (!parent) return nullptr;
    // The reward's own icon where the build has one, else the base icon showing the reward's picture.
    auto exists = [parent](const std::string& templ) {
        // Templates are looked up as content files with a .json ending, so a missing one is found
        // before anything is created.
        return !templ.empty() && parent->engine().resources().Exists(
                                     BrackwynGames::Util::ResourcePath::ToContent(templ) + ".json");
    };
    const std::string icon = exists(entry.iconTemplate) ? entry.iconTemplate : std::string(kRewardIconBase);
    // The base icon is checked as well, since it may be absent too.
    if (!exists(icon)) return nullptr;
    engine::GameObject* made = BrackwynGames::Util::InstantiateTemplate(icon, parent);
    if (!made) return nullptr;
    made->transform()->SetLocalScale({1, 1, 1});
    if (auto* rect = made->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    if (auto* info = made->GetInterface<IIconMaterial>()) {
        // Equipment and heroes share a template, so the entry's picture tells the pieces apart;
        // materials leave it empty and keep the template's picture.
        if (!entry.picture.empty()) info->SetPicture(entry.picture);
        info->SetInfo(id, count, clickable);
    }
    return made;
}

void ToastReward::ShowToast(int idMat, int count) {
    if (engine::Text* name = _nameMatTxt.Get())
        name->SetKey("InfoMaterial/info_mat_" + std::to_string(idMat));
    engine::GameObject* made = MakeRewardIcon(idMat, count, false, _posIcon.Get());
    // The icon already carries the count, so the text is cleared when one was made; otherwise a
    // count of 3 shows as x3.
    if (engine::Text* amount = _countTxt.Get()) amount->SetText(made ? "" : "x" + std::to_string(count));
}

void ToastReward::Fields(engine::FieldVisitor& f) {
    f("_posIcon", _posIcon);
    f("_nameMatTxt", _nameMatTxt);
    f("_countTxt", _countTxt);
}

ENGINE_COMPONENT(ToastReward);
