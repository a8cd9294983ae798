#pragma once
// SystemMaterial: the materials tab of the workshop hub: a cell (MaterialShow) for every upgrade material,
// soul lamp and crafting material held, in that order (workshop::MaterialCells), rebuilt from the profile
// each time the tab is shown. A cell's tap shows that material's information and ways to gain it through
// the hub.
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "meta/workshop/IWorkshopOwners.h"
#include "ui/kit/Owner.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One material's cell: its picture and "x" count; the tap asks its owner for the information.
class MaterialShow : public engine::Behaviour {
public:
    int idBoardMaterial = 0;  // 0 unless the template fixes the picture
    int typeMaterial = 0;     // 0 crafting material, 1 upgrade material, 2 soul lamp
    int type = 0;             // the index within that kind
    int _Number = 0;
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Text> _textNumber;
    engine::Ref<engine::Button> button;
    ravude::ui::Owner<IWorkshopHub> _systemMat;

    // The picture "ImageMaterial/Material" + (type + 1000) for a soul lamp, + (type + 100) for an upgrade
    // material, + type for a crafting material; the count "x" + _Number.
    void Show();
    void OnclickMySelf();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Start() override { Show(); }
};

class SystemMaterial : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> content;  // the cells' parent
    engine::Ref<MaterialShow> _Material;      // the cell template
    ravude::ui::Owner<IWorkshopHub> _systemCraftAndUpgrade;

    int count() const { return count_; }
    void DeleteChild();
    void Rebuild();

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override { Rebuild(); }

private:
    int count_ = 0;
};
