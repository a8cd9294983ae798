/*
 * Fills the list of materials the player holds, one cell per entry that MaterialCells returns for
 * the profile. Rebuild clears the old cells and copies each entry's family, index and count into a
 * new one, together with the handle to the hub. A tapped cell uses that handle to open the hub's
 * information panel for its own material.
 */
#include "meta/workshop/SystemMaterial.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/ExtensionTransform.h"
#include "game/profile/GameManager.h"
#include "meta/ravudeui/CellList.h"
#include "meta/workshop/WorkshopLists.h"
#include "ui/kit/ScreenParts.h"

namespace {
// The hub's ShowInfoMateral adds the same offsets, so both places must change together.
constexpr int kUpgradePictureBase = 100, kLampPictureBase = 1000;
}  // namespace

void MaterialShow::Fields(engine::FieldVisitor& f) {
    f("idBoardMaterial", idBoardMaterial);
    f("typeMaterial", typeMaterial);
    f("materialIndex", type);  // "type" names a template component's class
    f("_Number", _Number);
    f("Image", Image);
    f("_textNumber", _textNumber);
    f("button", button);
}

void MaterialShow::Awake() {
    ravude::ui::OnTap(button, this, &MaterialShow::OnclickMySelf);
}

void MaterialShow::Show() {
    // The picture is chosen only when idBoardMaterial is 0; otherwise it is left as it is and just
    // the count is written. Index 3 gives Material103 for an upgrade material and Material1003 for
    // a condition material.
    if (engine::Image* picture = Image.Get(); picture && idBoardMaterial == 0) {
        int code = type;
        if (typeMaterial == workshop::kConditionMaterial) code += kLampPictureBase;
        if (typeMaterial == workshop::kUpgradeMaterial) code += kUpgradePictureBase;
        picture->SetSprite("ImageMaterial/Material" + std::to_string(code));
        picture->SetNativeSize();
    }
    ravude::ui::SetText(_textNumber.Get(), "x" + std::to_string(_Number));
}

void MaterialShow::OnclickMySelf() {
    if (_systemMat) _systemMat->ShowInfoMateral(typeMaterial, type);
}

void SystemMaterial::Fields(engine::FieldVisitor& f) {
    f("content", content);
    f("_Material", _Material);
}

void SystemMaterial::DeleteChild() {
    count_ = 0;
    if (engine::GameObject* list = content.Get()) ExtensionTransform::DestroyChildren(list->transform());
}

void SystemMaterial::Rebuild() {
    DeleteChild();
    for (const workshop::MaterialCell& entry : workshop::MaterialCells(GameManager::Get())) {
        MaterialShow* cell = ravude::meta::MakeCell(_Material, content.Get());
        // Stops at the first cell that cannot be made, so count_ matches the cells really created.
        if (!cell) return;
        cell->typeMaterial = entry.typeMaterial;
        cell->type = entry.type;
        cell->_Number = entry.count;
        // A copy of the panel's own hub handle, so that must be set before Rebuild or taps do
        // nothing.
        cell->_systemMat = _systemCraftAndUpgrade;
        ++count_;
    }
}

ENGINE_COMPONENT(MaterialShow);
ENGINE_COMPONENT(SystemMaterial);
ENGINE_METHOD(MaterialShow, OnclickMySelf);
