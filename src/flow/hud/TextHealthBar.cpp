/*
 * Puts an actor's health on two labels and a fill image. Initialize binds the actor, paints a full
 * bar and subscribes to "hp"; from then on OnMaxHealth rewrites the maximum as events arrive,
 * while Update polls the current health through Refresh. The _listening flag pairs a subscription
 * with its removal.
 */
#include "flow/hud/TextHealthBar.h"

#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/attributes/AttributeGroup.h"

std::string TextHealthBar::HealthText(float value) {
    // Written as a negated test so that NaN also ends here instead of reaching the integer cast.
    // Rounding up means 0.2 shows as 1.
    if (!(value > 0)) return "0";
    return std::to_string(static_cast<long long>(std::ceil(static_cast<double>(value))));
}

void TextHealthBar::Initialize(Framework::Character::Actor* actor) {
    // Must run before _actor is overwritten: OnDestroy finds the former actor through it to remove
    // the listener.
    OnDestroy();
    _actor = actor;
    if (!actor) return;
    auto* group = actor->Attribute();
    const float maxHp = group ? group->GetAttributeValue("hp") : 0;
    if (auto* t = _currentHP.Get()) t->SetText(HealthText(maxHp));
    if (auto* t = _maxHP.Get()) t->SetText(HealthText(maxHp));
    if (auto* img = _hpImage.Get()) img->SetFillAmount(1);
    if (!group) return;
    _listening = true;
    group->AddListener("hp", {this, &TextHealthBar::OnMaxHealth});
}

void TextHealthBar::OnDestroy() {
    if (!_listening) return;
    _listening = false;
    if (Framework::Character::Actor* a = _actor.Get(); a && a->Attribute())
        a->Attribute()->RemoveListener("hp", {this, &TextHealthBar::OnMaxHealth});
}

void TextHealthBar::OnMaxHealth(float value) {
    if (auto* t = _maxHP.Get()) t->SetText(HealthText(value));
    Framework::Character::Actor* a = _actor.Get();
    if (auto* img = _hpImage.Get(); img && a && a->Health())
        img->SetFillAmount(a->Health()->CurrentHealthPercentage());
}

void TextHealthBar::Refresh() {
    Framework::Character::Actor* a = _actor.Get();
    if (!a || !a->Health()) return;
    if (auto* t = _currentHP.Get()) t->SetText(HealthText(a->Health()->CurrentHealth()));
    if (auto* img = _hpImage.Get()) img->SetFillAmount(a->Health()->CurrentHealthPercentage());
}

void TextHealthBar::Update() {
    if (!_actor) return;
    _timer += engine::Time::deltaTime();
    if (_timer < UpdatePeriod) return;
    // Dropping the remainder means a long frame leads to one refresh, not several.
    _timer = 0;
    Refresh();
}

void TextHealthBar::Fields(engine::FieldVisitor& f) {
    f("_currentHP", _currentHP);
    f("_maxHP", _maxHP);
    f("_hpImage", _hpImage);
}

ENGINE_COMPONENT(TextHealthBar);
