/*
 * Writes a potion row's count with an "x" in front, so 3 reads "x3", and switches its tick; an
 * unset reference is skipped.
 */
#include "meta/campaign/PotionSlotView.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Text.h"

void PotionSlotView::Fields(engine::FieldVisitor& f) {
    f("count", count);
    f("chosen", chosen);
}

void PotionSlotView::Show(int held, bool isChosen) {
    if (engine::Text* text = count.Get()) text->SetText("x" + std::to_string(held));
    if (engine::GameObject* tick = chosen.Get()) tick->SetActive(isChosen);
}

ENGINE_COMPONENT(PotionSlotView);
