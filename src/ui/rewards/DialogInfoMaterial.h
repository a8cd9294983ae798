#pragma once
// DialogInfoMaterial: the reward information dialog (template "_MaterialShow/DialogInfo"): the reward's
// icon with its localized name and description, for a reward id (ShowDialog) or for an equipment piece
// by its picture (ShowDialogItemShow). What it shows comes from reward_info; an id or picture without a
// row, and a text or icon the content lacks, show the fallback name, description or plain icon. Its own
// icon never opens another dialog. The ways-to-gain button opens the panel of IWaysToGain for the shown
// reward when that panel's template exists, else it stays hidden. Close, the dimmer and Escape close it.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/kit/Screen.h"
#include "ui/rewards/RewardInfo.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class DialogInfoMaterial : public ravude::ui::Screen {
public:
    static constexpr const char* kTemplate = "_MaterialShow/DialogInfo";

    // Makes the dialog over the whole screen that parent belongs to (its root) and fills it for a reward.
    static DialogInfoMaterial* Open(engine::GameObject* parent, int idMat);

    // Widgets, bound in the template.
    engine::Ref<engine::GameObject> board, iconAnchor;
    engine::Ref<engine::Text> _nameMatTxt, _desMatTxt;
    engine::Ref<engine::Button> btnClose, btnWaysToGain;

    void ShowDialog(int idMat, int count, bool isClickable);
    void ShowDialogItemShow(const std::string& nameImage, int count, bool isClickable);
    void CloseDialog();
    void OnclickWaysToGain();

    // The reward shown (-1 none, or a piece shown by its picture).
    int shownReward() const { return idMat_; }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    engine::GameObject* MotionBoard() const override { return board.Get(); }

private:
    void Fill(const reward_info::Entry& entry, int count, bool isClickable);

    engine::Ref<engine::GameObject> icon_;
    int idMat_ = -1;
};
