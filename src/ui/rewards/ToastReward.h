#pragma once
// ToastReward: the content of the reward toast "_MaterialShow/ToastReward" that the profile's reward
// operations create once per reward pair (they also make it rise and fade). It names the reward by the
// localized text of "InfoMaterial/info_mat_<id>" and places the reward's icon (MakeRewardIcon) under its
// icon anchor, which shows the count; without any icon in the build the count shows as text.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/screenapi/IToastReward.h"
#include "ui/rewards/RewardInfo.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The reward icon templates' component: shows a reward's count and whether a tap opens its details.
class IIconMaterial {
public:
    virtual ~IIconMaterial() = default;
    virtual void SetInfo(int id, int count, bool clickable) = 0;
    // Shows another picture in the icon's place (a reward its template does not picture itself).
    virtual void SetPicture(const std::string& picture) = 0;
};

// The icon every reward falls back to: the base icon showing the reward's picture.
inline constexpr const char* kRewardIconBase = "_MaterialShow/IconBase";
// Makes a reward's icon under parent at local position 0 and scale 1 and fills it: the reward's own
// template where the build has one ("_MaterialShow/icon<id>", or the shared one of equipment and heroes),
// else the base icon; the picture the reward table names for it. nullptr without a parent or templates.
engine::GameObject* MakeRewardIcon(int id, int count, bool clickable, engine::GameObject* parent);
// The same for a reward table entry found otherwise (by picture); id is what a tap on the icon names.
engine::GameObject* MakeRewardIcon(const reward_info::Entry& entry, int id, int count, bool clickable,
                                   engine::GameObject* parent);

class ToastReward : public engine::Behaviour, public IToastReward {
public:
    engine::Ref<engine::GameObject> _posIcon;
    engine::Ref<engine::Text> _nameMatTxt;
    engine::Ref<engine::Text> _countTxt;  // the count, shown here while the build has no icon for the reward

    void ShowToast(int idMat, int count) override;

    void Fields(engine::FieldVisitor& f) override;
};
