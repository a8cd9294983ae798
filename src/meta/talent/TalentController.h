#pragma once
// TalentController: one node of the talent tree (template part ui/talent/TalentNode): its talent (kind,
// id), its picture and name, its "level / 3" text and the connector shown once it is learnt. A tap hands the
// node to its owner, the tree screen, which sets `owner` when it collects its nodes.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/kit/Owner.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class TalentController;

class ITalentNodeOwner {
public:
    virtual ~ITalentNodeOwner() = default;
    virtual void ShowInfoTalent(TalentController& node) = 0;
};

class TalentController : public engine::Behaviour {
public:
    int idtalent = 0;
    int typetalent = 0;
    engine::Ref<engine::Image> ImageTalent;
    engine::Ref<engine::Text> textProgress, textName;
    engine::Ref<engine::GameObject> connectTalent;
    engine::Ref<engine::Button> button;
    ravude::ui::Owner<ITalentNodeOwner> owner;

    void OnclickMySefl();
    // Redraws the node from the profile: grey with no connector until learnt, and "level / 3".
    void SetSprite();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
};
