/*
 * Null-tolerant helpers that screens call to change widgets, place popups, show a loading overlay,
 * slide a board and play sounds. They hold no state: the caller keeps what must last, such as the
 * overlay's slot. Several compare before writing, so a screen may call them repeatedly with the
 * same value.
 */
#include "ui/kit/ScreenParts.h"

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCatalog.h"
#include "framework/util/ResourcePath.h"
#include "services/NumberFormat.h"

namespace ravude::ui {

// A text that still carries a key is written even when its characters already match, so the
// comparison cannot skip turning a keyed text into a plain one.
void SetText(engine::Text* text, std::string value) {
    if (text && (text->text() != value || !text->key().empty())) text->SetText(std::move(value));
}

void SetKey(engine::Text* text, std::string key) {
    if (text && text->key() != key) text->SetKey(std::move(key));
}

void SetBar(engine::GameObject* bar, float fill) {
    if (!bar) return;
    // Out-of-range fractions are clamped, so 1.4 fills the bar and -0.2 empties it.
    fill = fill < 0 ? 0 : (fill > 1 ? 1 : fill);
    if (auto* image = bar->GetComponent<engine::Image>();
        image && image->type() == engine::Image::Type::Filled) {
        image->SetFillAmount(fill);
        return;
    }
    engine::Transform* f = bar->transform()->Find("Fill");
    auto* rt = f ? f->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return;
    // Only the right anchor moves: 0.25 puts it a quarter of the way along the track. At 0 the
    // Fill object is switched off altogether.
    rt->SetAnchorMax({fill, rt->anchorMax().y});
    f->gameObject()->SetActive(fill > 0);
}

void SetActive(engine::GameObject* o, bool active) {
    if (o && o->activeSelf() != active) o->SetActive(active);
}

void SetActive(const engine::Component* c, bool active) {
    SetActive(c ? c->gameObject() : nullptr, active);
}

void PlaceAt(engine::GameObject* child, engine::GameObject* anchor) {
    if (!child) return;
    // Without an anchor the child keeps its present parent and is only centred there.
    if (anchor) child->transform()->SetParent(anchor->transform(), false);
    child->transform()->SetLocalPosition({0, 0, 0});
    child->transform()->SetLocalScale({1, 1, 1});
    if (auto* rt = child->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, 0});
    child->SetActive(true);
}

void ShowWaiting(engine::Ref<engine::GameObject>& slot, engine::GameObject* parent, bool on) {
    // Clearing the slot at once lets a later call with on make a new overlay, while a second call
    // with off finds nothing to destroy.
    if (!on) {
        if (slot) engine::Destroy(slot.Get());
        slot = nullptr;
        return;
    }
    if (slot || !parent) return;
    engine::Engine& e = engine::Engine::Current();
    const std::string path = BrackwynGames::Util::ResourcePath::ToContent("Loading");
    if (!e.resources().Exists(path + ".json")) return;
    if (engine::GameObject* original = e.resources().LoadTemplate(path))
        slot = e.Instantiate(original, parent->transform());
}

void SlideBoardX(engine::RectTransform* board, float from, float to, float seconds, engine::Ease ease,
                 std::function<void()> done) {
    // The height is read once and used for both ends of the slide, so board must not be null.
    // Nothing runs done early: it waits for the tween to land.
    const float y = board->anchoredPosition().y;
    board->SetAnchoredPosition({from, y});
    auto t = engine::Tweens::Current()
                 .To<engine::Vector2>([board] { return board->anchoredPosition(); },
                                      [board](engine::Vector2 v) { board->SetAnchoredPosition(v); }, {to, y},
                                      seconds)
                 .Easing(ease)
                 .Bind(board);
    if (done) t.WhenDone(std::move(done));
}

void SetGrey(engine::Image* image, bool grey) {
    if (image) image->SetTint(grey ? engine::Color{0.42f, 0.42f, 0.46f, 1} : engine::Color::White());
}

std::string Localized(const std::string& key) {
    return engine::Engine::Current().Module<engine::TextCatalog>().Get(key);
}

void PlayEvent(const std::string& name) {
    if (!name.empty()) engine::Engine::Current().Module<engine::Audio>().PlayEvent(name);
}

void PlayGroup(const std::string& group, const std::string& variation) {
    engine::Engine::Current().Module<engine::Audio>().PlayGroup(group, variation);
}

std::string Count(long long value) {
    return services::NumberFormat::Thousands(static_cast<int64_t>(value));
}

}  // namespace ravude::ui
