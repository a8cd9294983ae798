/*
 * Fills the preview from idHr just before it shows, so the opener must set idHr before then; the
 * close button plays its sound and goes through the normal screen close.
 */
#include "meta/ravudeui/ViewSkinHero.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/data/HeroSkins.h"
#include "game/profile/GameManager.h"
#include "meta/ravudeui/HeroFigure.h"
#include "ui/kit/ScreenParts.h"

void ViewSkinHero::Fields(engine::FieldVisitor& f) {
    f("idHr", idHr);
    f("board", board);
    f("skeletonHr", skeletonHr);
    f("textNameSkin", textNameSkin);
    f("btnClose", btnClose);
}

void ViewSkinHero::Awake() {
    ravude::ui::OnTap(btnClose, this, &ViewSkinHero::OnclickClose);
}

void ViewSkinHero::PreShow() {
    SetTextNameSkin();
    SetSkeletonHero();
}

void ViewSkinHero::SetTextNameSkin() {
    // The cast turns a negative id into a huge number, so one comparison rejects both ends: -1
    // fails just like an id past the list, and the label keeps the text it had.
    const size_t h = static_cast<size_t>(idHr);
    if (h < GameManager::nameHeroI2.size())
        ravude::ui::SetKey(textNameSkin.Get(),
                           std::string("HeroDescription/Skin_") + GameManager::nameHeroI2[h] + "_0");
}

void ViewSkinHero::SetSkeletonHero() {
    ShowHeroFigure(skeletonHr.Get(), idHr, hero_skin::Name(hero_skin::kSpecialSkin));
}

void ViewSkinHero::OnclickClose() {
    ravude::ui::PlayGroup("UISFX", "closeDialog");
    Close();
}

ENGINE_COMPONENT(ViewSkinHero);
ENGINE_METHOD(ViewSkinHero, OnclickClose);
