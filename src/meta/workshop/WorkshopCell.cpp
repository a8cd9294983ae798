#include "meta/workshop/WorkshopCell.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/ui/Button.h"
#include "ui/kit/ScreenParts.h"

void WorkshopCell::Fields(engine::FieldVisitor& f) {
    ItemCell::Fields(f);
    f("mark", mark);
}

void WorkshopCell::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>())
        button->onClick.AddListener(this, [this] { OnclickMySelf(); });
    ShowMark(false);
}

WorkshopCell* WorkshopCell::Make(engine::GameObject* parent) {
    engine::Engine& e = engine::Engine::Current();
    engine::GameObject* templ = e.resources().LoadTemplate(kTemplate);
    if (!templ || !parent) return nullptr;
    engine::GameObject* made = e.Instantiate(templ);
    made->transform()->SetParent(parent->transform(), false);
    made->transform()->SetLocalScale({1, 1, 1});
    return made->GetComponent<WorkshopCell>();
}

void WorkshopCell::Clear(std::vector<engine::Ref<WorkshopCell>>& cells) {
    for (auto& cell : cells)
        if (cell) engine::Destroy(cell->gameObject());
    cells.clear();
}

void WorkshopCell::ShowMark(bool shown) {
    ravude::ui::SetActive(mark, shown);
}

void WorkshopCell::OnclickMySelf() {
    if (cellOwner && item()) cellOwner->CellTapped(*this);
}

ENGINE_COMPONENT(WorkshopCell);
