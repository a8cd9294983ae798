#pragma once
// IconMaterial: the component of the reward icon templates "_MaterialShow/icon<code>". Each template holds
// the reward's picture; SetInfo writes the count ("x" and the count, nothing for 0), the reward code and
// whether a tap opens the reward's information dialog (DialogInfoMaterial).
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/rewards/ToastReward.h"

class IconMaterial : public engine::Behaviour, public IIconMaterial {
public:
    engine::Ref<engine::Text> _textCount;
    engine::Ref<engine::Image> _picture;
    int idReward = -1;
    int count = 0;
    bool isClick = false;

    void SetInfo(int id, int count, bool clickable) override;
    void SetPicture(const std::string& picture) override;
    // The icon's tap: the information dialog of the reward when the icon is clickable.
    void OnclickIcon();

    void Fields(engine::FieldVisitor& f) override;

    // The count as the icon writes it.
    static std::string CountText(int count);
};
