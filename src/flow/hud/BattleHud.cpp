/*
 * Drives the battle HUD's separate parts: floating numbers, clock, pause popup, potion icons,
 * joystick, hero icons and quick-time tasks. The numbers are pooled and share one list of places:
 * OnEnable resets a number, SetValue claims a place and starts its tweens, the end of its rise
 * despawns it, and OnDisable gives the place back. The joystick and the quick-time part register
 * listeners and must remove the same ones before they go. Team, potion and joystick choices are
 * read from BattleRequest and GameManager.
 */
#include "flow/hud/BattleHud.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/BattleEvents.h"
#include "battle/tasks/TaskRunner.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/hud/StatusBar.h"
#include "flow/hud/TextHealthBar.h"
#include "flow/setup/BattleRequest.h"
#include "framework/pooling/PoolFactory.h"
#include "framework/util/Constants.h"
#include "framework/util/ResourcePath.h"
#include "game/profile/GameManager.h"

using BrackwynGames::Pooling::PoolFactory;
using BrackwynGames::Util::ResourcePath;
using Framework::Character::BattleEvents;

namespace {
// The numbers on show that hold a place of the fan, in the order they started.
std::vector<TextmeshBlood*>& PlacedNumbers() {
    // Holds plain pointers and owns nothing, so a number has to take itself out before it is
    // destroyed.
    static std::vector<TextmeshBlood*> numbers;
    return numbers;
}
// Two numbers are near when their starts are within this box of each other (world units): a word is
// about a unit wide and drawn to the left of its point.
constexpr float kNearX = 1.2f, kNearY = 0.7f;

// A popup goes under the HUD's centre anchor at local position zero and scale one.
void PlaceUnder(engine::GameObject* popup, engine::Transform* anchor) {
    if (!popup) return;
    // The parent is set first because the position and scale that follow are local to it. With no
    // anchor the popup keeps its parent and is still reset.
    if (anchor) popup->transform()->SetParent(anchor, false);
    popup->transform()->SetLocalPosition({0, 0, 0});
    popup->transform()->SetLocalScale({1, 1, 1});
    if (auto* rt = popup->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, 0});
}
}  // namespace

// ---------------------------------------------------------------------------------------- numbers

std::string TextmeshBlood::ValueText(int kind, int value, const std::string& templateText) {
    // Kind 6 shows a word: the template's text is used and the value is ignored.
    if (kind == 6) return templateText;
    const char* fallback = kind <= 1 ? Constants::NUMBER_STRING_MAX : Constants::NUMBER_STRING_RESOURCE_MAX;
    return Constants::NumberText(value, fallback);
}

engine::Vector2 TextmeshBlood::StackOffset(int place) {
    if (place <= 0) return {};
    // Odd places to the right, even ones to the left, each pair a little wider, every place a line higher.
    const float side = place % 2 == 1 ? 1.0f : -1.0f;
    // The integer division pairs the places: 1 gives (0.45, 0.32), 2 gives (-0.45, 0.64) and 3
    // gives (0.9, 0.96).
    return {side * 0.45f * static_cast<float>((place + 1) / 2), 0.32f * static_cast<float>(place)};
}

// Covers a number destroyed while it still holds a place; after OnDisable this does nothing.
TextmeshBlood::~TextmeshBlood() {
    LeavePlace();
}

// A reused number still carries the faded alpha, text and ceiling of its last showing. The ceiling
// of 1e9 amounts to no limit until someone sets one.
void TextmeshBlood::OnEnable() {
    transform()->SetLocalScale({1, 1, 1});
    _alpha = 1;
    _text = textMeshBlood;
    ceiling = 1e9f;
}

void TextmeshBlood::OnDisable() {
    // The tweens' callbacks capture this object, so they must not run on once it is back in the
    // pool.
    KillTweens();
    LeavePlace();
}

void TextmeshBlood::LeavePlace() {
    if (!_placed) return;
    auto& numbers = PlacedNumbers();
    // Erasing keeps the order of the rest, which TakePlace relies on to find the oldest neighbour
    // first.
    numbers.erase(std::remove(numbers.begin(), numbers.end(), this), numbers.end());
    _placed = false;
    _place = 0;
}

void TextmeshBlood::TakePlace() {
    // Leaving first keeps a number that is set twice from counting itself as a neighbour. The
    // start is read from the transform here, so the number must already stand at its point when
    // SetValue is called.
    LeavePlace();
    const engine::Vector3 p = transform()->position();
    _start = {p.x, p.y};
    _born = engine::Time::time();
    // The numbers of one fan share the start of its first one, so their own scatter does not mix them up.
    _origin = _start;
    bool taken[kStackPlaces] = {}, first = true;
    // Compares starts, not drawn positions, so rising does not change who is near: starts (0, 0)
    // and (1, 0.5) share a fan, (0, 0) and (1.3, 0) do not. A number older than kStackSeconds
    // stays in the list but no longer blocks its place.
    for (const TextmeshBlood* other : PlacedNumbers())
        if (_born - other->_born < kStackSeconds && std::fabs(other->_start.x - _start.x) < kNearX &&
            std::fabs(other->_start.y - _start.y) < kNearY) {
            taken[other->_place] = true;
            // The oldest neighbour passes on its own origin, which it may have inherited, so a
            // chain of numbers keeps one common origin.
            if (first) _origin = other->_origin;
            first = false;
        }
    // The first free place; when the fan is full the number shares its last place.
    _place = kStackPlaces - 1;
    // With places 0 and 2 taken, the new number gets 1.
    for (int k = 0; k < kStackPlaces; ++k)
        if (!taken[k]) {
            _place = k;
            break;
        }
    PlacedNumbers().push_back(this);
    _placed = true;
}

engine::Vector2 TextmeshBlood::DrawnAt() const {
    const engine::Vector3 p = transform()->position();
    // Origin plus fan offset plus the way travelled since the start. With origin (2, 5), place 1
    // and a rise of 0.5 the text is drawn at (2.45, 5.82). The transform itself is never shifted
    // by the fan, so the tweens work on the plain position.
    const engine::Vector2 at = _origin + StackOffset(_place) + (engine::Vector2{p.x, p.y} - _start);
    return {at.x, std::min(at.y, ceiling)};
}

void TextmeshBlood::KillTweens() {
    // At teardown there may be no engine left; the ids are dropped all the same.
    if (engine::Engine* e = engine::Engine::CurrentOrNull())
        for (int id : _tweens) e->Module<engine::Tweens>().Kill(id);
    _tweens.clear();
}

void TextmeshBlood::SetValue(int blood) {
    // Old tweens are stopped before new ones start, so a second call restarts the number instead
    // of letting two sets move it. The place is taken before any tween moves the transform, since
    // the travel is measured from there.
    KillTweens();
    TakePlace();
    _text = ValueText(type, blood, textMeshBlood);
    engine::Tweens& tw = gameObject()->engine().Module<engine::Tweens>();
    engine::Transform* t = transform();
    if (type == 6) {
        _tweens.push_back(tw.ScaleTo(t, 1.2f, 0.5f).Easing(engine::Ease::Linear).id());
        // The rise sets the word's lifetime: its end, after 1 s, returns the object to the pool.
        // The random height makes neighbours drift apart.
        _tweens.push_back(tw.MoveYTo(t, t->position().y + engine::Random::Range(0.8f, 1.1f), 1)
                              .Easing(engine::Ease::Linear)
                              .WhenDone([this] { PoolFactory::Despawn(gameObject()); })
                              .id());
        _tweens.push_back(tw.Between(1.0f, 0.0f, 0.7f, [this](float a) { _alpha = a; })
                              .Easing(engine::Ease::Linear)
                              .StartAfter(0.4f)
                              .Bind(this)
                              .id());
        return;
    }
    // Kinds up to 1 pop from 0.1 to 0.4 s and are despawned at 0.9 s, after Settle's rise of 0.5
    // s; the other kinds run 0.1 s later throughout.
    const float delay = type <= 1 ? 0.1f : 0.2f;
    _tweens.push_back(tw.ScaleTo(t, 1.3f, 0.3f)
                          .Easing(engine::Ease::OutBack)
                          .StartAfter(delay)
                          .WhenDone([this] { Settle(); })
                          .id());
}

// Second half of a number's life, entered when the pop ends. Its tweens join the same list, so
// KillTweens stops them too.
void TextmeshBlood::Settle() {
    engine::Tweens& tw = gameObject()->engine().Module<engine::Tweens>();
    engine::Transform* t = transform();
    _tweens.push_back(tw.ScaleTo(t, 1.0f, 0.25f).Easing(engine::Ease::Linear).id());
    _tweens.push_back(tw.MoveYTo(t, t->position().y + engine::Random::Range(0.8f, 1.1f), 0.5f)
                          .Easing(engine::Ease::Linear)
                          .WhenDone([this] { PoolFactory::Despawn(gameObject()); })
                          .id());
    _tweens.push_back(tw.Between(1.0f, 0.0f, 0.25f, [this](float a) { _alpha = a; })
                          .Easing(engine::Ease::Linear)
                          .StartAfter(0.4f)
                          .Bind(this)
                          .id());
}

void TextmeshBlood::DrawWorld(engine::DrawList& list) {
    if (_text.empty() || _alpha <= 0 || !gameObject()->activeInHierarchy()) return;
    const engine::Vector2 p = DrawnAt();
    // The scale tweens act on the text through this factor; only x is read.
    const float s = size * transform()->localScale().x;
    engine::Color c = color;
    c.a *= _alpha;
    // A dark copy, shifted right and down, goes under the text; its alpha is 0.85 of the text's,
    // so both fade together.
    list.Text({p.x + 0.025f, p.y - 0.025f}, _text, s, engine::Color{0, 0, 0, 0.85f * c.a}, 1, 60);
    list.Text({p.x, p.y}, _text, s, c, 1, 61);
}

void TextmeshBlood::Fields(engine::FieldVisitor& f) {
    f("numberType", type);  // "type" names the component in a template
    f("textMeshBlood", textMeshBlood);
    f("color", color);
    f("size", size);
}

// ---------------------------------------------------------------------------------------- clock

void SetTextTimeBattle::SetTextTime(float curTimeBattle) {
    // A time that is not finite, or is -1 or less, leaves the clock as it was; -0.5 truncates to
    // zero and shows 0 minutes and 0 seconds.
    if (!std::isfinite(curTimeBattle)) return;
    const float whole = std::trunc(curTimeBattle);
    if (whole < 0) return;
    // The limit is applied before the cast, as converting a float too large for int is undefined.
    // 5999999 s is 99999 minutes and 59 seconds; 125.9 becomes 125, shown as 2 minutes and entry 5
    // of the two-digit table.
    const int n = whole > 5999999 ? 5999999 : static_cast<int>(whole);
    if (auto* t = TextMinute.Get())
        t->SetText(Constants::NumberText(n / 60, Constants::NUMBER_STRING_RESOURCE_MAX));
    if (auto* t = TextSec.Get()) t->SetText(Constants::NumberString2Digit()[static_cast<size_t>(n % 60)]);
}

void SetTextTimeBattle::Fields(engine::FieldVisitor& f) {
    f("TextMinute", TextMinute);
    f("TextSec", TextSec);
}

// ---------------------------------------------------------------------------------------- pause popup

void ShowUI::Awake() {
    // A template set by the scene wins; the path is loaded only when there is none.
    if (!_settingPrefab)
        _settingPrefab =
            gameObject()->engine().resources().LoadTemplate(ResourcePath::ToContent(kSettingPath));
}

engine::GameObject* ShowUI::ShowUIPauseGamePlay() {
    engine::GameObject* prefab = _settingPrefab.Get();
    if (!prefab) return nullptr;
    // Each call makes a new popup; nothing here looks for one that is already open.
    engine::GameObject* popup = gameObject()->engine().Instantiate(prefab);
    PlaceUnder(popup, pointMid.Get());
    return popup;
}

void ShowUI::Fields(engine::FieldVisitor& f) {
    f("pointMid", pointMid);
    f("_settingPrefab", _settingPrefab);
}

// ---------------------------------------------------------------------------------------- potions

void PotionSupportGamePlay::Fields(engine::FieldVisitor& f) {
    f("_potion", _potion);
    f("_sprite", _sprite);
}

void PotionSupportGamePlay::Awake() {
    const GameManager& gm = GameManager::Get();
    // Keeps slot numbers, not potion ids: with ids {3, -1, 7} and three counts, slots 0 and 2 are
    // taken. The choice is fixed here, so later changes to the profile do not affect the icons
    // Start makes.
    _taken.clear();
    for (size_t k = 0; k < gm.numberPotionSupport.size(); ++k)
        if (k < gm.idPotionSupport.size() && gm.idPotionSupport[k] != -1) _taken.push_back(k);
}

void PotionSupportGamePlay::Start() {
    engine::GameObject* original = _potion.Get();
    if (!original) return;
    for (size_t k : _taken) {
        engine::GameObject* icon = engine::Instantiate(original, transform());
        icon->SetActive(true);
        icon->transform()->SetLocalPosition({0, 0, 0});
        icon->transform()->SetLocalScale({0.5f, 0.5f, 1});
        if (auto* rt = icon->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, 0});
        // The slot also picks the picture; a slot beyond the sprite list keeps the template's own.
        // The native size is taken after the sprite is set, because it follows from it.
        if (auto* image = icon->GetComponent<engine::Image>(); image && k < _sprite.size()) {
            image->SetSprite(_sprite[k]);
            image->SetNativeSize();
        }
    }
}

// ---------------------------------------------------------------------------------------- holder

void PrefabGamePlay::Fields(engine::FieldVisitor& f) {
    f("textDmgPlayerFly", textDmgPlayerFly);
    f("textDmgEnemiesFly", textDmgEnemiesFly);
    f("textDmgEnemiesCritFly", textDmgEnemiesCritFly);
    f("textHpFly", textHpFly);
    f("textMiss", textMiss);
    f("textEvade", textEvade);
    f("StatusBuffHp", StatusBuffHp);
    f("StatusMainHero", StatusMainHero);
    f("btnSetting", btnSetting);
    f("_btnDash", _btnDash);
    f("ImageAutoAttackMode", ImageAutoAttackMode);
    f("ImageAutoSkillMode", ImageAutoSkillMode);
    f("spriteAutoModeAttack", spriteAutoModeAttack);
    f("spriteAutoModeSkill", spriteAutoModeSkill);
    f("textAnchor", textAnchor);
    f("_healthBars", _healthBars);
    f("_statusBars", _statusBars);
}

// ---------------------------------------------------------------------------------------- joystick

void HybirdJoystick::Awake() {
    // This override replaces the base's Awake, so the base has to be called by hand, and before
    // the children can send events here.
    engine::Joystick::Awake();
    RefreshJoystick();
    Bind(_staticJoystick.Get(), false);
    Bind(_dynamicJoystick.Get(), true);
}

// The children's events hold this object as a listener and may outlive it, so everything Awake
// bound is removed.
void HybirdJoystick::OnDestroy() {
    Unbind(_staticJoystick.Get(), false);
    Unbind(_dynamicJoystick.Get(), true);
}

// Reads the setting afresh, so a changed joystickType takes effect at the next call; only the
// dynamic stick has its mode set.
void HybirdJoystick::RefreshJoystick() {
    if (auto* j = _dynamicJoystick.Get()) j->SetMode(ModeFor(GameManager::Get().joystickType));
}

void HybirdJoystick::Bind(engine::Joystick* j, bool dynamic) {
    // A reference to this joystick itself is skipped, or it would answer its own events.
    if (!j || j == this) return;
    j->onMoveStart.AddListener(this, &HybirdJoystick::OnChildMoveStart);
    j->onMove.AddListener(this, &HybirdJoystick::OnChildMove);
    j->onMoveEnd.AddListener(this, &HybirdJoystick::OnChildMoveEnd);
    if (dynamic) {
        j->onPress.AddListener(this, &HybirdJoystick::OnDynamicPress);
        j->onRelease.AddListener(this, &HybirdJoystick::OnDynamicRelease);
    }
}

// Must mirror Bind, with the same guard and the same listeners; one added there and not removed
// here would stay behind.
void HybirdJoystick::Unbind(engine::Joystick* j, bool dynamic) {
    if (!j || j == this) return;
    j->onMoveStart.RemoveListener(this, &HybirdJoystick::OnChildMoveStart);
    j->onMove.RemoveListener(this, &HybirdJoystick::OnChildMove);
    j->onMoveEnd.RemoveListener(this, &HybirdJoystick::OnChildMoveEnd);
    if (dynamic) {
        j->onPress.RemoveListener(this, &HybirdJoystick::OnDynamicPress);
        j->onRelease.RemoveListener(this, &HybirdJoystick::OnDynamicRelease);
    }
}

// The static stick is hidden while the dynamic one is held and comes back on release, so the two
// are not shown together.
void HybirdJoystick::OnDynamicPress() {
    if (auto* s = _staticJoystick.Get()) s->gameObject()->SetActive(false);
}

void HybirdJoystick::OnDynamicRelease() {
    if (auto* s = _staticJoystick.Get()) s->gameObject()->SetActive(true);
}

void HybirdJoystick::Fields(engine::FieldVisitor& f) {
    engine::Joystick::Fields(f);
    f("_staticJoystick", _staticJoystick);
    f("_dynamicJoystick", _dynamicJoystick);
}

// ---------------------------------------------------------------------------------------- hero icons

void BgRavudeGamePlay::Start() {
    // Type 0 shows the hero at team position idPos; any other type shows the hero named by
    // idHrOtherMode.
    if (type == 0)
        SetIconRavude();
    else
        SetIconWorldBoss();
}

void BgRavudeGamePlay::SetIconRavude() {
    const int h = BattleRequest::Current().HeroAt(idPos);
    // An id of -1 marks an empty position, and the whole object is hidden, not just its picture.
    if (h == -1) {
        gameObject()->SetActive(false);
        return;
    }
    SetIconRavudeFollowId(h);
}

void BgRavudeGamePlay::SetIconWorldBoss() {
    SetIconRavudeFollowId(GameManager::Get().idHrOtherMode);
}

void BgRavudeGamePlay::SetIconRavudeFollowId(int IdHr) {
    if (auto* img = IconHero.Get()) {
        img->SetSprite(IconPath(IdHr));
        img->SetNativeSize();
    }
}

void BgRavudeGamePlay::Fields(engine::FieldVisitor& f) {
    f("idPos", idPos);
    f("iconType", type);  // "type" names the component in a template
    f("IconHero", IconHero);
}

// ---------------------------------------------------------------------------------------- quick-time event

using QuickTimeHandler = BattleEvents::Callback<int, bool>;

void QuickTimeEventUI::OnEnable() {
    // Guards against a second registration, which would handle each event twice.
    if (_listening) return;
    BattleEvents::Listen(BattleEvents::Key::QUICKTIME,
                         QuickTimeHandler(this, &QuickTimeEventUI::OnQuickTime));
    _listening = true;
}

void QuickTimeEventUI::OnDisable() {
    if (!_listening) return;
    // The callback is built anew from the same object and method as in OnEnable; the two must stay
    // alike for the listener to be found.
    BattleEvents::Unlisten(BattleEvents::Key::QUICKTIME,
                           QuickTimeHandler(this, &QuickTimeEventUI::OnQuickTime));
    _listening = false;
}

void QuickTimeEventUI::OnQuickTime(int id, bool active) {
    // The event carries an id because all listeners share one key; events for other ids are
    // ignored.
    if (id != _id) return;
    auto* runner = _taskRunner.Get();
    if (active) {
        if (runner) runner->RunTask();
        return;
    }
    // The task is stopped before _onDeactive is raised, so its listeners find it already told to
    // stop. They are called even when no runner is set.
    if (runner) runner->StopTask();
    _onDeactive.Invoke();
}

// _listening is left out because it records a live registration; a loaded true would make OnEnable
// skip it.
void QuickTimeEventUI::Fields(engine::FieldVisitor& f) {
    f("_id", _id);
    f("_taskRunner", _taskRunner);
    f("_onDeactive", _onDeactive);
}

ENGINE_COMPONENT(TextmeshBlood);
ENGINE_COMPONENT(SetTextTimeBattle);
ENGINE_COMPONENT(ShowUI);
ENGINE_COMPONENT(PrefabGamePlay);
ENGINE_COMPONENT(PotionSupportGamePlay);
ENGINE_COMPONENT(HybirdJoystick);
ENGINE_COMPONENT(BgRavudeGamePlay);
ENGINE_COMPONENT(QuickTimeEventUI);
