/*
 * Shows one hero's next awakening step, what it costs and what is held, and pays for it on a tap.
 * SetMaterial is the single redraw: opening the screen, changing hero and paying all end up there,
 * and it reads the profile again each time. Payment goes through awaken::Pay, whose result picks
 * the notice or the sound and effect. An owner means the screen was opened for a fixed hero and
 * wants to hear of each step; menu_ is needed for two of the ways to gain materials.
 */
#include "meta/awaken/SystemAwekening.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/profile/GameManager.h"
#include "meta/awaken/AwakenRules.h"
#include "meta/awaken/InfoStatAwakening.h"
#include "meta/awaken/MaterialAwekening.h"
#include "meta/workshop/MaterialSources.h"
#include "meta/workshop/WayGainPanel.h"
#include "ui/kit/ScreenParts.h"
#include "ui/notices/NotificeController.h"
#include "ui/rewards/DialogInfoMaterial.h"
#include "ui/startup/LoadingFlashController.h"

namespace {

constexpr const char* kEffStep = "ui/awaken/EffStep";
constexpr const char* kEffStar = "ui/awaken/EffStar";
// This order is shared by costRows, textNumberMaterial, the held and needed arrays in SetMaterial,
// and the rows of awaken::InfoCode, whose argument is the index of the tapped info button. Move a
// row in all of them or in none.
constexpr int kRowStones = 0;  // the rows: soul stones, ancient tokens, fragments, hero souls

// "<color=red>held</color>/needed" when too little is held, white otherwise.
std::string CostText(int held, int needed) {
    return std::string(held < needed ? "<color=red>" : "<color=white>") + ravude::ui::Count(held) +
           "</color>/" + ravude::ui::Count(needed);
}

}  // namespace

void SystemAwekening::Fields(engine::FieldVisitor& f) {
    f("idHr", idHr);
    f("board", board);
    f("btnBack", btnBack);
    f("btnAwaken", btnAwaken);
    f("btnPrev", btnPrev);
    f("btnNext", btnNext);
    f("btnInfo", btnInfo);
    f("textGold", textGold);
    f("textBtnAwaken", textBtnAwaken);
    f("textHero", textHero);
    f("textNumberMaterial", textNumberMaterial);
    f("costRows", costRows);
    f("imageSoulHero", imageSoulHero);
    f("imageFragmentHero", imageFragmentHero);
    f("portrait", portrait);
    f("_infoStat", _infoStat);
    f("materials", materials);
    f("buttonWayGain", buttonWayGain);
}

void SystemAwekening::Awake() {
    ravude::ui::OnTap(btnBack, this, &SystemAwekening::OnclickBack);
    ravude::ui::OnTap(btnAwaken, this, &SystemAwekening::OnclickTransform);
    if (engine::Button* b = btnPrev.Get()) b->onClick.AddListener(this, [this] { OnclickChangeHero(-1); });
    if (engine::Button* b = btnNext.Get()) b->onClick.AddListener(this, [this] { OnclickChangeHero(1); });
    for (size_t i = 0; i < btnInfo.size(); ++i)
        if (engine::Button* b = btnInfo[i].Get())
            b->onClick.AddListener(this, [this, i] { ShowInfoItem(static_cast<int>(i)); });
}

void SystemAwekening::PreShow() {
    // An unset or unknown hero falls back to the first member of the battle team, or to hero 0
    // when the team is empty or its first slot is negative.
    if (idHr < 0 || !DataController::Get().GetHeroByID(idHr)) {
        const auto& team = GameManager::Get().ravudeBattle;
        idHr = !team.empty() && team[0] >= 0 ? team[0] : 0;
    }
    // Opened for one hero by the hero screen, the screen stays on it.
    ravude::ui::SetActive(btnPrev.Get(), !owner);
    ravude::ui::SetActive(btnNext.Get(), !owner);
    SetMaterial();
}

void SystemAwekening::OnclickChangeHero(int step) {
    const int count = static_cast<int>(DataController::Get().ListHeroInfo.size());
    if (count <= 0) return;
    // C++ keeps the sign of the left operand in %, so count is added before the second %: with 10
    // heroes, stepping back from 0 gives (-1 + 10) % 10 = 9.
    idHr = ((idHr + step) % count + count) % count;
    SetMaterial();
}

void SystemAwekening::SetMaterial() {
    DataController& data = DataController::Get();
    const GameManager& gm = GameManager::Get();
    const auto info = data.GetHeroByID(idHr);
    if (!info) return;
    const awaken::Stage stage = awaken::StageOf(*info);
    // The label follows the same test that decides the star, so the button says "Awaken" only when
    // this payment raises the quality.
    ravude::ui::SetKey(textBtnAwaken.Get(), awaken::GivesStar(stage.quality, stage.step)
                                                ? "UIText/txt_Button_Awaken"
                                                : "UIText/txt_Button_Upgrade");
    if (InfoStatAwakening* preview = _infoStat.Get()) preview->SetBeforeAfter(idHr);
    ravude::ui::SetText(textHero.Get(),
                        ravude::ui::Localized("HeroDescription/Hero_name" + std::to_string(idHr + 1)));
    if (engine::Image* p = portrait.Get()) p->SetSprite("IconHero/iconHero-" + std::to_string(idHr));
    if (engine::Image* soul = imageSoulHero.Get()) soul->SetSprite("ImageSoulRavude/" + std::to_string(idHr));
    // The sprite number is the fragment's reward code, 150 plus the kind, as in InfoCode.
    if (engine::Image* fragment = imageFragmentHero.Get())
        fragment->SetSprite("ImageMaterial/Material" + std::to_string(150 + awaken::FragmentKind(idHr)));

    auto row = [this](int i) { return ravude::ui::At(textNumberMaterial, static_cast<size_t>(i)); };
    // Both arrays are in row order, not in the order of Cost's fields, where fragments come before
    // tokens.
    const int held[] = {gm.totalStone, gm.totalAncientToken, awaken::Fragments(gm, idHr), info->soul};
    // CostOf gives no price at the top quality. The else branch then shows every row with just the
    // amount held, including rows that an earlier hero or step had hidden.
    if (const std::optional<awaken::Cost> cost = awaken::CostOf(stage.quality, stage.step)) {
        ravude::ui::SetText(textGold.Get(), ravude::ui::Count(cost->coins));
        const int needed[] = {cost->stones, cost->tokens, cost->fragments, cost->souls};
        for (int i = 0; i < kCostRows; ++i) {
            // Soul stones are always paid; the other rows show only when the step costs them.
            const bool shown = i == kRowStones || needed[i] >= 1;
            ravude::ui::SetActive(ravude::ui::At(costRows, static_cast<size_t>(i)), shown);
            ravude::ui::SetText(row(i), shown ? CostText(held[i], needed[i]) : std::string());
        }
    } else {
        ravude::ui::SetKey(textGold.Get(), "UIText/txt_AUI_Max");
        for (int i = 0; i < kCostRows; ++i) {
            ravude::ui::SetActive(ravude::ui::At(costRows, static_cast<size_t>(i)), true);
            ravude::ui::SetText(row(i), ravude::ui::Count(held[i]));
        }
    }
    // A payment changes what is held, so the list is rebuilt together with the rows.
    if (MaterialAwekening* list = materials.Get()) list->Refresh();
    SetWays();
}

void SystemAwekening::SetWays() {
    for (const auto& way : buttonWayGain) {
        BtnWayGainMaterial* b = way.Get();
        if (!b) continue;
        b->awakenOwner.Set(this);
        b->SetTextAwekening(b->awakenKind);
        // Without menu_ LoadChaoGate and OnclickSummon do nothing, so those ways are locked. The
        // campaign stages stay open because OpenCampaignMap goes through LoadingFlashController
        // instead.
        if (!menu_ && b->awakenKind != material_sources::kAwakenStages) b->LockButton();
    }
}

void SystemAwekening::OpenCampaignMap() {
    // Hands over the object this screen sits under, or the screen itself when it has no parent.
    engine::Transform* parent = gameObject()->transform()->parent();
    LoadingFlashController::ToSelectMap(parent ? parent->gameObject() : gameObject());
}

void SystemAwekening::LoadChaoGate() {
    if (menu_) menu_->GoTo(MenuDestination::ChaosGate);
}

void SystemAwekening::OnclickSummon() {
    if (menu_) menu_->GoTo(MenuDestination::Summon);
}

void SystemAwekening::OnclickTransform() {
    // Pay makes all the checks itself, so the button needs no state of its own; a notice of 0
    // means the price has been taken and the record changed.
    const awaken::Step step = awaken::Pay(GameManager::Get(), DataController::Get(), idHr);
    if (step.notice != 0) return ShowNotifice(step.notice);
    ravude::ui::PlayGroup("UISFX", step.star ? "enhanceSuccess" : "LevelUpExp");
    Effect(step.star);
    // Has to come after Pay: it reads the new stage, and with it the next price, the button label
    // and the preview. The owner is told afterwards, and only for a paid step.
    SetMaterial();
    if (owner) owner->HeroAwakened(idHr);
}

void SystemAwekening::ShowInfoItem(int id) {
    DialogInfoMaterial::Open(gameObject(), awaken::InfoCode(id, idHr));
}

void SystemAwekening::ShowNotifice(int number) {
    NotificeController::Open(noti_, gameObject(), number, NotificeController::Kind::Banner);
}

// The effect is decoration: if the template or the portrait is missing it is skipped, and the step
// already paid still stands.
void SystemAwekening::Effect(bool star) {
    engine::GameObject* t = engine::Engine::Current().resources().LoadTemplate(star ? kEffStar : kEffStep);
    engine::GameObject* parent = portrait ? portrait->gameObject() : nullptr;
    if (!t || !parent) return;
    engine::GameObject* o = engine::Instantiate(t, parent->transform());
    o->transform()->SetLocalScale({1, 1, 1});
    // Removal is arranged as soon as the copy is made, so no reference to it is kept, and quick
    // repeated payments each get their own copy.
    engine::Destroy(o, 1.0f);
}

void SystemAwekening::OnclickBack() {
    ravude::ui::PlayGroup("UISFX", "closeDialog");
    Close();
}

ENGINE_COMPONENT(SystemAwekening);
ENGINE_METHOD(SystemAwekening, OnclickTransform);
ENGINE_METHOD(SystemAwekening, OnclickBack);
ENGINE_METHOD(SystemAwekening, ShowInfoItem);
ENGINE_METHOD(SystemAwekening, OnclickChangeHero);
