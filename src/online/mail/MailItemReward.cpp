/*
 * Fills one reward cell: SetReward stores the reward and replaces its icon, then SetDataReward
 * draws the count and the grey look from the stored fields.
 */
#include "online/mail/MailItemReward.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kit/ScreenParts.h"
#include "ui/rewards/ToastReward.h"

void MailItemReward::Fields(engine::FieldVisitor& f) {
    f("_icon", _icon);
    f("_countTxt", _countTxt);
    f("_idReward", _idReward);
    f("_countReward", _countReward);
    f("_button", _button);
    f("_isRewarded", _isRewarded);
}

void MailItemReward::SetReward(int id, int count, bool rewarded) {
    _idReward = id;
    _countReward = count;
    _isRewarded = rewarded;
    // A cell can be filled again, so the former reward's icon goes first; otherwise it would stay
    // beside the new one.
    if (engine::GameObject* old = made_.Get()) engine::Destroy(old);
    // The count is the cell's own; the icon shows the picture and opens the reward's details.
    made_ = MakeRewardIcon(id, 0, true, _icon ? _icon.Get() : gameObject());
    // Comes after made_ is set, because it greys the images inside the new icon.
    SetDataReward();
}

void MailItemReward::SetDataReward() {
    ravude::ui::SetText(_countTxt.Get(), std::to_string(_countReward));
    ravude::ui::SetGrey(_button.Get(), _isRewarded);
    if (engine::GameObject* icon = made_.Get())
        for (engine::Image* image : icon->GetComponentsInChildren<engine::Image>(true))
            ravude::ui::SetGrey(image, _isRewarded);
}

ENGINE_COMPONENT(MailItemReward);
