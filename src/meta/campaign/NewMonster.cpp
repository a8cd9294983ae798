/*
 * Fills a monster card from a single id and restores the battle's speed when the card is gone.
 * SetMonster has to come before PreShow, which reads idSkeleton to choose the portrait and texts.
 * OnclickOK only starts the closing; time runs again from OnClosed.
 */
#include "meta/campaign/NewMonster.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/ResourcePath.h"
#include "meta/campaign/InfoStage.h"

using BrackwynGames::Util::ResourcePath;

// An id without a case of its own gets the Melee key, so a new monster of another type needs a
// case here.
const char* NewMonster::TypeKey(int idMonster) {
    switch (idMonster) {
        case 2:
        case 7:
        case 12:
        case 101:
            return "UIText/txt_typeMonster_Tanker";
        case 3:
        case 8:
        case 13:
            return "UIText/txt_typeMonster_Ranger";
        case 4:
        case 9:
        case 14:
            return "UIText/txt_typeMonster_Witch";
        default:
            return "UIText/txt_typeMonster_Melee";
    }
}

void NewMonster::Fields(engine::FieldVisitor& f) {
    f("idSkeleton", idSkeleton);
    f("skeletonMonster", skeletonMonster);
    f("Board", Board);
    f("textTypeMonster", textTypeMonster);
    f("nameMonster", nameMonster);
    f("desMonster", desMonster);
    f("noteMonster", noteMonster);
}

// Portraits are numbered from the id itself but texts from id + 1: id 2 shows portrait 2 with
// "Enemy/enemy_name_3".
void NewMonster::PreShow() {
    if (auto* img = skeletonMonster.Get())
        img->SetSprite(ResourcePath::Join(InfoEnemiesStage::kPortraitFolder, std::to_string(idSkeleton)));
    const std::string number = std::to_string(idSkeleton + 1);
    if (auto* t = textTypeMonster.Get()) t->SetKey(TypeKey(idSkeleton));
    if (auto* t = nameMonster.Get()) t->SetKey("Enemy/enemy_name_" + number);
    if (auto* t = desMonster.Get()) t->SetKey("Enemy/enemy_des_" + number);
    if (auto* t = noteMonster.Get()) t->SetKey("Enemy/enemy_note_" + number);
}

void NewMonster::OnclickOK() {
    Close();
}

void NewMonster::PreClose() {
    engine::Engine::Current().Module<engine::Audio>().PlayGroup("UISFX", "closeDialog");
}

// With cards A and B open, A's end finds B still showing and returns; B's end finds no other card
// and sets the scale to 1. A card already closing does not hold the battle back.
void NewMonster::OnClosed() {
    // Two monsters met together open two cards: the battle resumes with the last one closed.
    for (NewMonster* card : gameObject()->engine().FindObjectsOfType<NewMonster>())
        if (card != this && !card->closing()) return;
    engine::Time::SetTimeScale(1);
}

ENGINE_COMPONENT(NewMonster);
ENGINE_METHOD(NewMonster, OnclickOK);
