/*
 * Draws an actor's statuses as a row of icons driven by battle events. Add and remove events edit
 * an ordered list, and Layout then maps list entry i to icon i; Update only refreshes the fills,
 * using that same index. Pictures come from a lookup whose tables are built in its Awake, so later
 * changes to its entries need another Build. Initialize has to run after the bar's Awake, which
 * gathers the icons that it switches off.
 */
#include "flow/hud/StatusBar.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/BaseStatus.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"

using Framework::Character::Actor;
using Framework::Character::BattleEvents;
using Framework::Status::BaseStatus;

// ---------------------------------------------------------------------------------------- icon

void StatusIcon::Awake() {
    FindImages();
}

// Each setter calls this, so an icon works even before its own Awake has run. It searches once:
// children 0 and 1 must be in place by then, and a missing one just leaves its reference empty.
void StatusIcon::FindImages() {
    if (_found) return;
    _found = true;
    _frameImage = gameObject()->GetComponent<engine::Image>();
    engine::Transform* t = transform();
    if (t->childCount() > 0) _durationImage = t->GetChild(0)->gameObject()->GetComponent<engine::Image>();
    if (t->childCount() > 1) _image = t->GetChild(1)->gameObject()->GetComponent<engine::Image>();
}

void StatusIcon::SetActive(bool active) {
    FindImages();
    _shown = active;
    for (auto* img : {_frameImage.Get(), _durationImage.Get(), _image.Get()})
        if (img) img->SetEnabled(active);
}

void StatusIcon::SetStatusSprite(const std::string& sprite) {
    FindImages();
    if (auto* img = _image.Get()) img->SetSprite(sprite);
}

void StatusIcon::SetDurationPercentage(float fraction) {
    FindImages();
    if (auto* img = _durationImage.Get()) img->SetFillAmount(fraction);
}

// ---------------------------------------------------------------------------------------- lookup

void StatusImageLookup::StatusImage::Fields(engine::FieldVisitor& f) {
    f("Types", Types);
    f("Tags", Tags);
    f("Image", Image);
}

// Where two entries name the same kind or tag, the later one wins. Entries without a picture are
// skipped, so they cannot overwrite an earlier picture.
void StatusImageLookup::Build() {
    _typeLookup.clear();
    _tagLookup.clear();
    for (const StatusImage& e : _statusImages) {
        if (e.Image.empty()) continue;
        for (const std::string& type : e.Types) _typeLookup[type] = e.Image;
        for (auto tag : e.Tags) _tagLookup[static_cast<int>(tag)] = e.Image;
    }
}

std::string StatusImageLookup::GetImage(const BaseStatus* status) const {
    if (!status) return {};
    if (auto it = _typeLookup.find(status->TypeName()); it != _typeLookup.end()) return it->second;
    // The status's own tag order decides here, not the order of the entries.
    for (auto tag : status->Tags())
        if (auto it = _tagLookup.find(static_cast<int>(tag)); it != _tagLookup.end()) return it->second;
    return {};
}

void StatusImageLookup::Fields(engine::FieldVisitor& f) {
    f("_statusImages", _statusImages);
}

// ---------------------------------------------------------------------------------------- bar

void StatusBar::Awake() {
    _statusImages.clear();
    for (StatusIcon* icon : gameObject()->GetComponentsInChildren<StatusIcon>(true))
        _statusImages.emplace_back(icon);
}

// Binding again empties the list but does not listen twice. Passing null unbinds: the handlers
// stay registered, and IsBoundTarget turns their events away.
void StatusBar::Initialize(Actor* actor) {
    _actor = actor;
    _bound = actor != nullptr;
    _statuses.clear();
    if (_bound && !_listening) {
        BattleEvents::Listen(BattleEvents::Key::ADD_STATUS,
                             BattleEvents::StatusHandler(this, &StatusBar::OnAddStatus));
        BattleEvents::Listen(BattleEvents::Key::REMOVE_STATUS,
                             BattleEvents::StatusHandler(this, &StatusBar::OnRemoveStatus));
        _listening = true;
    }
    for (auto& icon : _statusImages)
        if (StatusIcon* i = icon.Get()) i->SetActive(false);
}

// Listening lasts until destruction rather than until disabling, so the list can keep following
// the actor while the bar is inactive.
void StatusBar::OnDestroy() {
    if (!_listening) return;
    BattleEvents::Unlisten(BattleEvents::Key::ADD_STATUS,
                           BattleEvents::StatusHandler(this, &StatusBar::OnAddStatus));
    BattleEvents::Unlisten(BattleEvents::Key::REMOVE_STATUS,
                           BattleEvents::StatusHandler(this, &StatusBar::OnRemoveStatus));
    _listening = false;
}

bool StatusBar::IsBoundTarget(engine::GameObject* target) const {
    const Actor* a = _actor.Get();
    return _bound && a && target && target == a->gameObject();
}

void StatusBar::OnAddStatus(engine::GameObject* target, BaseStatus* status) {
    if (!status || !IsBoundTarget(target)) return;
    const StatusImageLookup* lookup = _lookup.Get();
    // A listed status uses up an icon, so one without a picture is refused here, before it enters
    // the list.
    if (!lookup || lookup->GetImage(status).empty()) return;
    for (const auto& s : _statuses)
        if (s.Get() == status) return;
    _statuses.emplace_back(status);
    Layout();
}

void StatusBar::OnRemoveStatus(engine::GameObject* target, BaseStatus* status) {
    if (!status || !IsBoundTarget(target)) return;
    const auto it =
        std::find_if(_statuses.begin(), _statuses.end(), [&](const auto& s) { return s.Get() == status; });
    if (it == _statuses.end()) return;
    _statuses.erase(it);
    Layout();
}

// Redraws the whole row from the list. With 3 icons and statuses A to E, D and E wait; once B is
// removed the row reads A, C, D and only E waits.
void StatusBar::Layout() {
    // A status given back to the pool without its removal being heard leaves no hole.
    std::erase_if(_statuses, [](const auto& s) { return !s; });
    const StatusImageLookup* lookup = _lookup.Get();
    for (size_t i = 0; i < _statusImages.size(); ++i) {
        StatusIcon* icon = _statusImages[i].Get();
        if (!icon) continue;
        if (i < _statuses.size() && lookup) {
            icon->SetStatusSprite(lookup->GetImage(_statuses[i].Get()));
            icon->SetActive(true);
        } else {
            icon->SetActive(false);
            icon->SetStatusSprite("");
        }
    }
}

void StatusBar::Update() {
    if (!_bound) return;
    // Entries past the icon count have nothing to draw on. One that vanished since the last Layout
    // is skipped but keeps its place until the next, so the others stay matched to their icons.
    const size_t shown = std::min(_statuses.size(), _statusImages.size());
    for (size_t i = 0; i < shown; ++i) {
        const BaseStatus* s = _statuses[i].Get();
        StatusIcon* icon = _statusImages[i].Get();
        if (!s || !icon || s->IgnoreDuration()) continue;
        icon->SetDurationPercentage(s->RemainingTimePercentage());
    }
}

StatusIcon* StatusBar::Icon(int i) const {
    return i >= 0 && static_cast<size_t>(i) < _statusImages.size() ? _statusImages[i].Get() : nullptr;
}

const BaseStatus* StatusBar::Listed(size_t i) const {
    return i < _statuses.size() ? _statuses[i].Get() : nullptr;
}

// Only the lookup is visited; the icons come from the children in Awake.
void StatusBar::Fields(engine::FieldVisitor& f) {
    f("_lookup", _lookup);
}

ENGINE_COMPONENT(StatusIcon);
ENGINE_COMPONENT(StatusImageLookup);
ENGINE_COMPONENT(StatusBar);
