#include "meta/ravudeui/SystemHeroController.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/DataController.h"
#include "game/profile/GameManager.h"
#include "meta/ravude/BonusLevelUp.h"
#include "meta/ravude/HeroLevel.h"
#include "meta/ravude/PickHero.h"
#include "meta/ravude/SetDataRavude.h"
#include "meta/ravude/SetPowerHero.h"
#include "meta/ravudeui/BoxHeroController.h"
#include "meta/ravudeui/InfoSkillHeroController.h"
#include "meta/ravudeui/LevelBarChain.h"
#include "meta/ravudeui/ScreenParts.h"
#include "services/NumberFormat.h"
#include "services/Platform.h"
#include "ui/notices/NotificeController.h"

namespace {

constexpr const char* kEffUseStones = "ui/hero/EffExpUp";
constexpr const char* kEffLevelUp = "ui/hero/EffLevelUp";
constexpr const char* kEffUpSkill = "ui/hero/EffUpSkill";
constexpr int kStatCount = 9;
constexpr int kStars = 5;

std::string TwoDecimals(float v) {
    return services::NumberFormat::Shortest(
        services::NumberFormat::RoundHalfToEven(static_cast<double>(v), 2));
}

std::string Skill(int i) {
    return "Content/Right/Skills/Skill" + std::to_string(i + 1);
}

}  // namespace

engine::GameObject* SystemHeroController::Find(const std::string& path) {
    return ravude_ui::Child(gameObject(), path);
}

template <class T>
T* SystemHeroController::Get(const std::string& path) {
    return ravude_ui::Part<T>(gameObject(), path);
}

engine::GameObject* SystemHeroController::Anchor() {
    return pointParent ? pointParent.Get() : gameObject();
}

int SystemHeroController::Level() const {
    const auto& levels = GameManager::Get().levelHero;
    return idHr >= 0 && static_cast<size_t>(idHr) < levels.size() ? levels[static_cast<size_t>(idHr)] : 0;
}

bool SystemHeroController::Owned() const {
    return Level() >= 1;
}

void SystemHeroController::Fields(engine::FieldVisitor& f) {
    f("idHr", idHr);
}

void SystemHeroController::PreShow() {
    MakeBoxes();
    auto listen = [this](const std::string& path, auto method) {
        if (auto* b = Get<engine::Button>(path)) b->onClick.AddListener(this, method);
    };
    listen("TopBar/BtnBack", &SystemHeroController::OnclickBack);
    listen("Content/Hero/BtnUpLevel", &SystemHeroController::OnclickUpgradeLevelHero);
    listen("Content/Right/Skills/BtnReset", &SystemHeroController::OnclickResetSkill);
    listen("InfoSkill/Window/Body/BtnUpgrade", &SystemHeroController::OnclickUpgradeSkillHero);
    listen("InfoSkill/Window/BtnClose", &SystemHeroController::CloseInfoSkill);
    listen("NotificeReset/Window/Body/BtnYes", &SystemHeroController::OnclickOKReset);
    listen("NotificeReset/Window/Body/BtnNo", &SystemHeroController::OnclickNoReset);
    listen("NotificeReset/Window/BtnClose", &SystemHeroController::OnclickNoReset);
    for (int i = 0; i < kSkills; ++i)
        if (auto* b = Get<engine::Button>(Skill(i)))
            b->onClick.AddListener(this, [this, i] { OnclickSkillHero(i); });
    ravude_ui::SetActive(Find("InfoSkill"), false);
    ravude_ui::SetActive(Find("NotificeReset"), false);
    if (auto* right = Get<engine::RectTransform>("Content/Right")) rightRestX_ = right->anchoredPosition().x;

    OnclickHero(idHr);
    SetPointRedHero();
}

void SystemHeroController::OpenMotion(std::function<void()> shown) {
    auto* top = Get<engine::RectTransform>("TopBar");
    if (!top) return shown();
    const engine::Vector2 rest = top->anchoredPosition();
    top->SetAnchoredPosition({rest.x, rest.y + 120});
    engine::Tweens::Current()
        .To<engine::Vector2>([top] { return top->anchoredPosition(); },
                             [top](engine::Vector2 v) { top->SetAnchoredPosition(v); }, rest, 0.5f)
        .Easing(engine::Ease::OutSine)
        .Bind(top)
        .WhenDone(std::move(shown));
}

void SystemHeroController::MakeBoxes() {
    for (BoxHeroController* box : BoxHeroController::MakeList(Find("Content/HeroList/Grid"))) {
        const int id = box->idHr;
        box->_systemHero = this;
        for (const char* unused : {"Energy", "EnergyBar", "Picked"})
            ravude_ui::SetActive(ravude_ui::Child(box->gameObject(), unused), false);
        if (auto* b = box->BtnClick()) b->onClick.AddListener(this, [this, id] { OnclickHero(id); });
        boxHero_.push_back(box);
    }
}

void SystemHeroController::Update() {
    const auto& gm = GameManager::Get();
    ravude_ui::SetText(Get<engine::Text>("TopBar/Wallet/Coins/Amount"), ravude_ui::Count(gm.totalCoin));
    ravude_ui::SetText(Get<engine::Text>("TopBar/Wallet/Gems/Amount"), ravude_ui::Count(gm.totalGem));
}

void SystemHeroController::Back() {
    if (engine::GameObject* reset = Find("NotificeReset"); reset && reset->activeSelf())
        OnclickNoReset();
    else if (engine::GameObject* info = Find("InfoSkill"); info && info->activeSelf())
        CloseInfoSkill();
    else
        OnclickBack();
}

void SystemHeroController::OnclickHero(int idHero) {
    if (idHero < 0 || !DataController::Get().GetHeroByID(idHero)) return;
    StopLevelRun();
    ravude_ui::PlayEvent(pick_hero::VoiceEvent(idHero));
    idHr = idHero;
    _InfoHero = DataController::Get().GetHeroByID(idHr);
    _HrStat = DataController::Get().GetStatHeroByID(idHr);
    OnclickTabInfoAndSkill(0);
    if (auto* right = Get<engine::RectTransform>("Content/Right");
        right && right->gameObject()->activeInHierarchy()) {
        // The right-hand panel slides in from the screen's edge.
        right->SetAnchoredPosition({rightRestX_ + 700, right->anchoredPosition().y});
        engine::Tweens::Current()
            .To<float>([right] { return right->anchoredPosition().x; },
                       [right](float x) {
                           right->SetAnchoredPosition({x, right->anchoredPosition().y});
                       },
                       rightRestX_, 0.25f)
            .Easing(engine::Ease::OutSine)
            .Bind(right);
    }
    for (auto& box : boxHero_) {
        if (!box) continue;
        const bool selected = box->idHr == idHr;
        ravude_ui::SetActive(ravude_ui::Child(box->gameObject(), "Selected"), selected);
        if (auto* b = box->BtnClick()) b->SetInteractable(!selected);
        box->transform()->SetLocalScale(selected ? engine::Vector3{1.08f, 1.08f, 1}
                                                 : engine::Vector3{1, 1, 1});
    }
    SetTextPointSkill();
    if (auto* portrait = Get<engine::Image>("Content/Hero/Portrait")) {
        portrait->SetSprite("IconHero/iconHero-" + std::to_string(idHr));
        ravude_ui::SetGrey(portrait, !Owned());
    }
    SetQuality();
    SetFrameSkillAwaken();
    SetImageSkill();
    HideSelectSkill();
    SettextLevelHero(1);
    SetEnergy();
    ravude_ui::SetActive(Find("InfoSkill"), false);
    ravude_ui::SetKey(Get<engine::Text>("Content/Right/Des"),
                      "HeroDescription/Hero_description" + std::to_string(idHr + 1));
}

void SystemHeroController::OnclickTabInfoAndSkill(int id) {
    // The pages ("Pages/Page<i>") and their lit and unlit buttons ("Tabs/Tab<i>/On", "Off") come from the
    // template; tab 0 is the page a hero opens on.
    engine::Transform* pages = gameObject()->transform()->Find("Pages");
    for (int i = 0; pages && i < pages->childCount(); ++i) {
        const bool on = i == id;
        ravude_ui::SetActive(pages->GetChild(i)->gameObject(), on);
        engine::Transform* tab = gameObject()->transform()->Find("Tabs/Tab" + std::to_string(i));
        if (!tab) continue;
        if (engine::Transform* lit = tab->Find("On")) ravude_ui::SetActive(lit->gameObject(), on);
        if (engine::Transform* unlit = tab->Find("Off")) ravude_ui::SetActive(unlit->gameObject(), !on);
    }
    if (id > 0) CloseInfoSkill();
}

void SystemHeroController::OnclickBack() {
    Close();
}

void SystemHeroController::PreClose() {
    StopLevelRun();
    if (onBack) onBack();
}

void SystemHeroController::CloseMotion(std::function<void()> closed) {
    auto& tw = engine::Tweens::Current();
    if (auto* right = Get<engine::RectTransform>("Content/Right")) {
        const engine::Vector2 p = right->anchoredPosition();
        tw.To<engine::Vector2>([right] { return right->anchoredPosition(); },
                               [right](engine::Vector2 v) { right->SetAnchoredPosition(v); },
                               {p.x + 700, p.y}, 0.25f)
            .Easing(engine::Ease::Linear)
            .Bind(right);
    }
    auto* top = Get<engine::RectTransform>("TopBar");
    if (!top) return closed();
    const engine::Vector2 p = top->anchoredPosition();
    tw.To<engine::Vector2>([top] { return top->anchoredPosition(); },
                           [top](engine::Vector2 v) { top->SetAnchoredPosition(v); }, {p.x, p.y + 140}, 0.25f)
        .Easing(engine::Ease::Linear)
        .Bind(top)
        .WhenDone(std::move(closed));
}

void SystemHeroController::SettextLevelHero(int type) {
    const int shown = std::max(Level(), 1);
    ravude_ui::SetText(Get<engine::Text>("Content/Hero/Level"),
                       ravude_ui::Localized("UIText/txt_AUI_Level") + std::to_string(shown));
    auto* exp = Get<engine::Text>("Content/Hero/ExpBar/Label");
    if (shown < hero_level::kMaxLevel) {
        const float have = GameManager::Get().expHero[static_cast<size_t>(idHr)];
        const float need = GameManager::maxExpLevelHero[static_cast<size_t>(shown - 1)];
        ravude_ui::SetText(exp, services::NumberFormat::Shortest(std::floor(have)) + "/" +
                                    services::NumberFormat::Shortest(need));
    } else {
        ravude_ui::SetKey(exp, "UIText/txt_AUI_Max");
    }
    SettextInfoHero();
    if (type == 1) {
        const float fill = shown < hero_level::kMaxLevel
                               ? GameManager::Get().expHero[static_cast<size_t>(idHr)] /
                                     GameManager::maxExpLevelHero[static_cast<size_t>(shown - 1)]
                               : 0.0f;
        SetClipExp(fill);
    }
    SettextStone();
}

std::vector<std::string> SystemHeroController::StatTexts(int sumAtk, float sumHp, float sumSpeed,
                                                         float sumCrit, float sumArmor, float sumAntiMagic,
                                                         float sumAtkSpeed, float sumDodge, float sumTimeCd) {
    using services::NumberFormat;
    return {std::to_string(sumAtk),
            NumberFormat::Shortest(sumHp),
            TwoDecimals(sumSpeed),
            NumberFormat::Shortest(sumCrit),
            NumberFormat::Shortest(sumArmor),
            TwoDecimals(sumAntiMagic),
            TwoDecimals(sumAtkSpeed),
            TwoDecimals(sumDodge),
            TwoDecimals(sumTimeCd) + " %"};
}

void SystemHeroController::SettextInfoHero() {
    SetDataRavude data;
    data.SetDataInfo(idHr);
    const HeroTotals& s = data.Sums();
    const auto texts = StatTexts(s.sumAtk, s.sumHp, s.sumSpeed, s.sumCrit, s.sumArmor, s.sumAntiMagic,
                                 s.sumAtkSpeed, s.sumDodge, s.sumTimeCd);
    for (int i = 0; i < kStatCount; ++i)
        ravude_ui::SetText(Get<engine::Text>("Content/Right/Stats/Row" + std::to_string(i + 1) + "/Value"),
                           texts[static_cast<size_t>(i)]);
    ravude_ui::SetText(Get<engine::Text>("Content/Right/Power/Value"),
                       ravude_ui::Count(SetPowerHero::PowerOf(s)));
}

void SystemHeroController::SettextStone() {
    ravude_ui::SetText(Get<engine::Text>("TopBar/Wallet/Stones/Amount"),
                       ravude_ui::Count(GameManager::Get().totalStone));
}

void SystemHeroController::SetEnergy() {
    const float energy = _InfoHero ? _InfoHero->energy : 0;
    const float max = _HrStat ? _HrStat->curEnergy + _HrStat->iEnergy * static_cast<float>(Level() - 1) : 0;
    ravude_ui::SetText(
        Get<engine::Text>("Content/Hero/Energy/Value"),
        std::to_string(static_cast<int>(energy)) + "/" + std::to_string(static_cast<int>(max)));
}

void SystemHeroController::SetQuality() {
    const int quality = _InfoHero ? _InfoHero->quality : 0;
    for (int i = 0; i < kStars; ++i)
        ravude_ui::SetActive(Find("Content/Hero/Stars/Star" + std::to_string(i + 1)), i < quality + 1);
    std::string name = ravude_ui::Localized("HeroDescription/Hero_name" + std::to_string(idHr + 1));
    name += " <color=#47FF3D>";
    if (_InfoHero && _InfoHero->levelQuality >= 1) name += "+" + std::to_string(_InfoHero->levelQuality);
    name += "</color>";
    ravude_ui::SetText(Get<engine::Text>("Content/Hero/Name"), name);
}

void SystemHeroController::SetPointRedHero() {
    for (auto& box : boxHero_) {
        if (!box) continue;
        auto info = DataController::Get().GetHeroByID(box->idHr);
        const auto& levels = GameManager::Get().levelHero;
        const bool owned =
            static_cast<size_t>(box->idHr) < levels.size() && levels[static_cast<size_t>(box->idHr)] >= 1;
        ravude_ui::SetActive(ravude_ui::Child(box->gameObject(), "RedDot"),
                             owned && info && info->pointLevel > 0);
    }
}

void SystemHeroController::ShowNotifice(int type) {
    NotificeController::Open(noti_, Anchor(), type, NotificeController::Kind::Banner);
}

// --- Level up with soul stones -------------------------------------------------------------------------

void SystemHeroController::OnclickUpgradeLevelHero() {
    const int hero = idHr;  // the hero of this tap, whatever is selected later
    if (!Owned()) return ShowNotifice(hero_level::kNoticeNotOwned);
    if (Level() >= hero_level::kMaxLevel) return ShowNotifice(hero_level::kNoticeMaxLevel);
    if (isLevelUp()) return;
    if (GameManager::Get().totalStone < hero_level::kStonesPerUse)
        return ShowNotifice(hero_level::kNoticeFewStones);

    auto& platform = services::Platform::Get();
    BonusLevelUp bonus(platform.clock(), platform.localization());
    const hero_level::UseResult result = hero_level::UseSoulStones(hero, bonus);
    if (result.notice != 0) return ShowNotifice(result.notice);
    ravude_ui::PlayEvent("ExpUp");
    SetPointRedHero();  // the points are the hero's from now, whatever the bar still plays
    if (refreshMailDot && !result.levels.empty()) refreshMailDot();

    // The bar plays the chain from where it stands now (a running partial step ends first).
    const int gain = result.gain;
    SettextStone();
    LevelBarChain::Steps steps;
    steps.stillShown = [this, hero] { return idHr == hero; };
    steps.setBar = [this](float v) { SetClipExp(v); };
    steps.levelReached = [this](int reached) {
        ravude_ui::SetText(Get<engine::Text>("Content/Hero/Level"),
                           ravude_ui::Localized("UIText/txt_AUI_Level") + std::to_string(reached));
        SetEnergy();
        SetTextPointSkill();
        SetPointRedHero();
        Effect(kEffLevelUp, Find("Content/Hero/Portrait"), 2.0f);
    };
    steps.lastStep = [this, gain] {
        SettextLevelHero(0);
        SetEnergy();
        Effect(kEffUseStones, Find("Content/Hero/Portrait"), 0.6f, std::to_string(gain));
    };
    chain_.Play(gameObject(), shownExp_, result.levels, LevelBarChain::Fill(hero), std::move(steps));
}

void SystemHeroController::StopLevelRun() {
    chain_.Stop();
}

void SystemHeroController::SetClipExp(float fill) {
    shownExp_ = fill;
    ravude_ui::SetBar(Find("Content/Hero/ExpBar"), fill);
}

void SystemHeroController::Effect(const std::string& templ, engine::GameObject* parent, float seconds,
                                  const std::string& argument) {
    engine::GameObject* t = engine::Engine::Current().resources().LoadTemplate(templ);
    if (!t || !parent) return;
    engine::GameObject* o = engine::Instantiate(t, parent->transform());
    if (!argument.empty())
        if (auto* label = o->GetComponentInChildren<engine::Text>()) label->SetArguments({argument});
    o->transform()->SetLocalScale({0.6f, 0.6f, 1});
    engine::Tweens::Current().ScaleTo(o->transform(), 1.0f, seconds * 0.5f).Easing(engine::Ease::OutSine);
    engine::Destroy(o, seconds);
}

// --- Skills ------------------------------------------------------------------------------------------------

void SystemHeroController::SetImageSkill() {
    for (int i = 0; i < kSkills; ++i) {
        auto* icon = Get<engine::Image>(Skill(i) + "/Icon");
        if (!icon) continue;
        icon->SetSprite("IconSkill/" + std::to_string(idHr * kSkills + i));
        const int level = _InfoHero ? _InfoHero->lvlSk[static_cast<size_t>(i)] : 0;
        const bool grey = !Owned() || level < 1;
        ravude_ui::SetGrey(icon, grey);
        ravude_ui::SetText(Get<engine::Text>(Skill(i) + "/Level"),
                           ravude_ui::Localized("UIText/txt_AUI_Level") + std::to_string(grey ? 1 : level));
        if (static_cast<size_t>(idHr) < GameManager::nameHeroI2.size())
            ravude_ui::SetKey(Get<engine::Text>(Skill(i) + "/Name"),
                              std::string("HeroSkill/") + GameManager::nameHeroI2[static_cast<size_t>(idHr)] +
                                  "_skillName_" + std::to_string(i + 1));
    }
}

void SystemHeroController::SetFrameSkillAwaken() {
    for (int i = 0; i < kSkills; ++i)
        if (auto* frame = Get<engine::Panel>(Skill(i) + "/Frame"))
            frame->SetStyle(_InfoHero && _InfoHero->heSk[static_cast<size_t>(i)] >= 1 ? "tabOn" : "icon");
}

void SystemHeroController::SetTextPointSkill() {
    ravude_ui::SetText(Get<engine::Text>("Content/Right/Skills/Points/Value"),
                       std::to_string(_InfoHero ? _InfoHero->pointLevel : 0));
}

void SystemHeroController::HideSelectSkill() {
    for (int i = 0; i < kSkills; ++i) ravude_ui::SetActive(Find(Skill(i) + "/Select"), false);
}

void SystemHeroController::OnclickSkillHero(int _idSkill) {
    if (_idSkill < 0 || _idSkill >= kSkills || !_InfoHero) return;
    idSkill = _idSkill;
    ravude_ui::PlayGroup("UISFX", "openPaperScroll");
    for (int i = 0; i < kSkills; ++i) ravude_ui::SetActive(Find(Skill(i) + "/Select"), i == idSkill);
    engine::GameObject* panel = Find("InfoSkill");
    ravude_ui::SetActive(panel, true);
    if (auto* info = panel ? panel->GetComponent<InfoSkillHeroController>() : nullptr)
        info->SetInfoSkill(idHr, idSkill, *_InfoHero);
}

void SystemHeroController::CloseInfoSkill() {
    if (engine::GameObject* panel = Find("InfoSkill"); panel && panel->activeSelf())
        ravude_ui::PlayGroup("UISFX", "closePaperScroll");
    ravude_ui::SetActive(Find("InfoSkill"), false);
    HideSelectSkill();
}

void SystemHeroController::OnclickUpgradeSkillHero() {
    // The panel hides this button at a skill's last level; the rule checks that, the skill and the hero
    // itself, so a tap that arrives anyway changes nothing.
    engine::GameObject* panel = Find("InfoSkill");
    if (!panel || !panel->activeSelf() || idSkill < 0 || idSkill >= kSkills || !_InfoHero) return;
    const int notice = hero_level::LearnSkill(idHr, idSkill);
    if (notice == hero_level::kNoticeNone) return;
    if (notice != 0) return ShowNotifice(notice);
    SetImageSkill();
    if (auto* info = panel->GetComponent<InfoSkillHeroController>())
        info->SetInfoSkill(idHr, idSkill, *_InfoHero);
    Effect(kEffUpSkill, Find(Skill(idSkill) + "/Icon"), 0.6f);
    SetTextPointSkill();
    SetPointRedHero();
}

void SystemHeroController::OnclickResetSkill() {
    if (const int notice = hero_level::CanResetSkills(idHr); notice != 0) return ShowNotifice(notice);
    ravude_ui::SetActive(Find("NotificeReset"), true);
}

void SystemHeroController::OnclickNoReset() {
    ravude_ui::SetActive(Find("NotificeReset"), false);
}

void SystemHeroController::OnclickOKReset() {
    engine::GameObject* confirm = Find("NotificeReset");
    if (!confirm || !confirm->activeSelf()) return;
    if (const int notice = hero_level::ResetSkills(idHr); notice != 0) {
        ravude_ui::SetActive(confirm, false);
        return ShowNotifice(notice);
    }
    SetTextPointSkill();
    SetImageSkill();
    SetPointRedHero();
    if (idSkill >= 0 && _InfoHero)
        if (auto* info = ravude_ui::Part<InfoSkillHeroController>(gameObject(), "InfoSkill"))
            info->SetInfoSkill(idHr, idSkill, *_InfoHero);
    ravude_ui::SetActive(confirm, false);
}

ENGINE_COMPONENT(SystemHeroController);
ENGINE_METHOD(SystemHeroController, OnclickHero);
ENGINE_METHOD(SystemHeroController, OnclickUpgradeLevelHero);
ENGINE_METHOD(SystemHeroController, OnclickBack);
ENGINE_METHOD(SystemHeroController, OnclickSkillHero);
ENGINE_METHOD(SystemHeroController, OnclickUpgradeSkillHero);
ENGINE_METHOD(SystemHeroController, OnclickResetSkill);
ENGINE_METHOD(SystemHeroController, OnclickOKReset);
ENGINE_METHOD(SystemHeroController, OnclickNoReset);
