/*
 * Draws three skill slots for one hero and buys the awakened form of the selected one. PreShow
 * paints everything for idHr, so the hero must be set before the screen is shown; it ends by
 * selecting skill 0. A tap on a slot moves the selection and redraws the description and price,
 * and the awaken button passes that selection to skill_awaken::Awaken. The setters read the
 * profile afresh on each call and keep no copy of the hero's state.
 */
#include "meta/awaken/SystemAwakenSkill.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/data/HeroInfo.h"
#include "game/profile/GameManager.h"
#include "meta/awaken/SkillAwaken.h"
#include "services/NumberFormat.h"
#include "services/Platform.h"
#include "ui/kit/ScreenParts.h"
#include "ui/notices/NotificeController.h"

namespace {

// A negative id turns into a huge size_t, so the one comparison covers both ends of the table.
// Skill numbers in the keys count from 1: skill 0 gives "_skillName_1".
std::string SkillKey(int idHr, const char* part, int skill) {
    const size_t h = static_cast<size_t>(idHr);
    const std::string word = h < GameManager::nameHeroI2.size() ? GameManager::nameHeroI2[h] : "";
    return "HeroSkill/" + word + part + std::to_string(skill + 1);
}

}  // namespace

void SystemAwakenSkill::Fields(engine::FieldVisitor& f) {
    f("idHr", idHr);
    f("board", board);
    f("selected", selected);
    f("priceSkill", priceSkill);
    f("textCoin", textCoin);
    f("textBlackPearl", textBlackPearl);
    f("textDesEffect", textDesEffect);
    f("textPriceStone", textPriceStone);
    f("textPriceCoin", textPriceCoin);
    f("nameSkill", nameSkill);
    f("ImageSkill", ImageSkill);
    f("FrameSkill", FrameSkill);
    f("LockAwaken", LockAwaken);
    f("posSkill", posSkill);
    f("btnSkill", btnSkill);
    f("btnAwaken", btnAwaken);
    f("btnBack", btnBack);
}

void SystemAwakenSkill::Awake() {
    ravude::ui::OnTap(btnAwaken, this, &SystemAwakenSkill::OnclickAwaken);
    ravude::ui::OnTap(btnBack, this, &SystemAwakenSkill::OnclickBack);
    // Each listener captures its own i by value, as the loop variable is gone by the time of a
    // tap. A button beyond the third does nothing, because OnclickSkill drops its index.
    for (size_t i = 0; i < btnSkill.size(); ++i)
        if (engine::Button* b = btnSkill[i].Get())
            b->onClick.AddListener(this, [this, i] { OnclickSkill(static_cast<int>(i)); });
}

void SystemAwakenSkill::PreShow() {
    Settext();
    SetFrameSkillAwaken();
    SetImageSkill();
    OnclickSkill(0);
}

// Refreshing the balances here shows coins or pearls changed elsewhere without any notification.
void SystemAwakenSkill::Update() {
    Settext();
}

void SystemAwakenSkill::Settext() {
    const GameManager& gm = GameManager::Get();
    ravude::ui::SetText(textCoin.Get(), ravude::ui::Count(gm.totalCoin));
    ravude::ui::SetText(textBlackPearl.Get(), ravude::ui::Count(gm.totalBlackPearl));
}

void SystemAwakenSkill::SetFrameSkillAwaken() {
    const auto info = DataController::Get().GetHeroByID(idHr);
    for (int i = 0; i < skill_awaken::kSkills; ++i)
        if (engine::Panel* frame = ravude::ui::At(FrameSkill, static_cast<size_t>(i)))
            frame->SetStyle(info && skill_awaken::Awakened(*info, i) ? "tabOn" : "icon");
}

void SystemAwakenSkill::SetImageSkill() {
    const auto info = DataController::Get().GetHeroByID(idHr);
    for (int i = 0; i < skill_awaken::kSkills; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (engine::Image* icon = ravude::ui::At(ImageSkill, k)) {
            // Icons are numbered six to a hero: hero 2, skill 1 gives 1 + 6 * 2 = 13.
            icon->SetSprite("IconSkill/" + std::to_string(i + 6 * idHr));
            const bool learnt = info && k < info->lvlSk.size() && info->lvlSk[k] >= 1;
            ravude::ui::SetGrey(icon, !learnt);
        }
        ravude::ui::SetKey(ravude::ui::At(nameSkill, k), SkillKey(idHr, "_skillName_", i));
        // The lock uses the same LowestQuality limit as CanAwaken, so the picture and the refusal
        // agree. It is display only: a locked slot can still be selected, and its awaken tap
        // answers with the stars notice. Without a hero record all the locks show.
        ravude::ui::SetActive(ravude::ui::At(LockAwaken, k),
                              !info || info->quality < skill_awaken::LowestQuality(i));
    }
}

void SystemAwakenSkill::OnclickSkill(int id) {
    if (id < 0 || id >= skill_awaken::kSkills) return;
    // Must be set before SetHeSkill below, which reads the selection from this member.
    idSkill = id;
    if (engine::GameObject* mark = selected.Get())
        if (engine::GameObject* slot = ravude::ui::At(posSkill, static_cast<size_t>(id))) {
            // One marker is shared by all the slots and moved under the chosen one. It would keep
            // its old local offset after the move, so its position is reset.
            mark->transform()->SetParent(slot->transform(), false);
            mark->transform()->SetLocalPosition({0, 0, 0});
            mark->transform()->SetSiblingIndex(0);  // behind the slot's icon and name
            if (auto* rect = mark->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
        }
    // A skill whose awakened form has no text of its own reads the shared line with its name.
    const services::Localization& texts = services::Platform::Get().localization();
    const std::string des = SkillKey(idHr, "_skillAwakenDes_", id);
    ravude::ui::SetText(textDesEffect.Get(),
                        texts.Has(des)
                            ? texts.Get(des)
                            : services::NumberFormat::Format(texts.Get("UIText/txt_AUI_SkillAwakenDes"),
                                                             texts.Get(SkillKey(idHr, "_skillName_", id))));
    SetHeSkill();
}

// Without a hero record the skill counts as not awakened, so the price and button stay visible,
// and OnclickAwaken then returns early.
void SystemAwakenSkill::SetHeSkill() {
    const auto info = DataController::Get().GetHeroByID(idHr);
    const bool done = info && skill_awaken::Awakened(*info, idSkill);
    ravude::ui::SetActive(priceSkill.Get(), !done);
    ravude::ui::SetActive(btnAwaken.Get(), !done);
    // For an awakened skill the price texts keep their old content, which is harmless as their
    // group has just been hidden.
    if (done || idSkill < 0 || idSkill >= skill_awaken::kSkills) return;
    const size_t k = static_cast<size_t>(idSkill);
    ravude::ui::SetText(textPriceStone.Get(), ravude::ui::Count(skill_awaken::kPriceBlackPearl[k]));
    ravude::ui::SetText(textPriceCoin.Get(), ravude::ui::Count(skill_awaken::kPriceCoin[k]));
}

void SystemAwakenSkill::OnclickAwaken() {
    const auto info = DataController::Get().GetHeroByID(idHr);
    if (!info) return;
    const skill_awaken::Refusal refusal = skill_awaken::Awaken(GameManager::Get(), *info, idSkill);
    if (refusal != skill_awaken::Refusal::None) {
        const std::string key = skill_awaken::NoticeKey(refusal);
        // NoSkill and Done have no notice key, so those refusals end silently here.
        if (!key.empty()) NotificeController::OpenText(noti_, gameObject(), ravude::ui::Localized(key), 0, 0);
        return;
    }
    ravude::ui::PlayGroup("UISFX", "enhanceSuccess");
    // Awakening changes only heSk and the balances, so frames, price and balances are redrawn,
    // while icons, locks and the description stay as they are. The owner is told last, once the
    // purchase is complete.
    SetFrameSkillAwaken();
    SetHeSkill();
    Settext();
    if (_systemHero) _systemHero->HeroAwakened(idHr);
}

void SystemAwakenSkill::OnclickBack() {
    ravude::ui::PlayGroup("UISFX", "closeDialog");
    Close();
}

ENGINE_COMPONENT(SystemAwakenSkill);
ENGINE_METHOD(SystemAwakenSkill, OnclickSkill);
ENGINE_METHOD(SystemAwakenSkill, OnclickAwaken);
ENGINE_METHOD(SystemAwakenSkill, OnclickBack);
