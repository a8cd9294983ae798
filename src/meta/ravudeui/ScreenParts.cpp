/*
 * Small shared helpers through which screens write to their widgets, play sounds and show numbered
 * toasts. The widget setters accept a null target and do nothing, so callers can pass an unbound
 * widget straight in, and those for text, key and active state skip a write that would change
 * nothing. ShowNumberedToast tries the game's toast template first and falls back to the one named
 * by kOwnToast, whose text comes from the notice table.
 */
#include "meta/ravudeui/ScreenParts.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextCatalog.h"
#include "framework/util/ResourcePath.h"
#include "services/NumberFormat.h"
#include "ui/notices/NoticeTable.h"

namespace ravude_ui {

namespace {

constexpr const char* kGameToast = "SelectMap/NotificeToast";
constexpr const char* kOwnToast = "ui/hero/HeroToast";
constexpr float kToastSeconds = 1.6f;

// Writes one whole-number field of a component by its stored name, as a template would.
class IntFieldWriter : public engine::FieldVisitor {
public:
    // Passed to a component's Fields, it overwrites the int field whose name matches and reports
    // that in written. The overrides below are empty so that fields of other types keep their
    // values.
    IntFieldWriter(const char* name, int value) : name_(name), value_(value) {}
    bool written = false;
    void Value(const char* name, int& v) override {
        if (name_ == name) {
            v = value_;
            written = true;
        }
    }
    void Value(const char*, bool&) override {}
    void Value(const char*, int64_t&) override {}
    void Value(const char*, float&) override {}
    void Value(const char*, double&) override {}
    void Value(const char*, std::string&) override {}
    void Value(const char*, engine::Vector2&) override {}
    void Value(const char*, engine::Vector3&) override {}
    void Value(const char*, engine::Color&) override {}
    void Reference(const char*, const engine::RefAccess&) override {}
    void Record(const char*, const engine::RecordAccess&) override {}
    void List(const char*, const engine::ListAccess&) override {}

private:
    std::string name_;
    int value_;
};

engine::GameObject* Place(engine::GameObject* templ, engine::GameObject* parent) {
    engine::GameObject* o = engine::Instantiate(templ, parent ? parent->transform() : nullptr);
    if (auto* rt = o->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({0, 200});
    return o;
}

}  // namespace

// A null root returns quietly; a path that is not found is logged, as it means the template and
// the code disagree.
engine::GameObject* Child(const engine::GameObject* root, const std::string& path) {
    if (!root) return nullptr;
    engine::Transform* t = root->transform()->Find(path);
    if (!t) {
        engine::Log::Error("{}: no child \"{}\"", root->name(), path);
        return nullptr;
    }
    return t->gameObject();
}

void SetText(engine::Text* text, std::string value) {
    // Equal text alone is not enough to skip the write: a label that still carries a key is
    // written too.
    if (text && (text->text() != value || !text->key().empty())) text->SetText(std::move(value));
}

void SetKey(engine::Text* text, std::string key) {
    if (text && text->key() != key) text->SetKey(std::move(key));
}

void SetBar(engine::GameObject* bar, float fill) {
    if (!bar) return;
    engine::Transform* f = bar->transform()->Find("Fill");
    auto* rt = f ? f->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt) return;
    // Input outside 0 to 1 is clamped: 1.3 gives a full bar, while -0.2 becomes 0 and hides Fill
    // altogether.
    fill = fill < 0 ? 0 : (fill > 1 ? 1 : fill);
    rt->SetAnchorMax({fill, rt->anchorMax().y});
    f->gameObject()->SetActive(fill > 0);
}

void SetActive(engine::GameObject* o, bool active) {
    if (o && o->activeSelf() != active) o->SetActive(active);
}

void SetGrey(engine::Image* image, bool grey) {
    if (image) image->SetTint(grey ? engine::Color{0.42f, 0.42f, 0.46f, 1} : engine::Color::White());
}

std::string Localized(const std::string& key) {
    return engine::Engine::Current().Module<engine::TextCatalog>().Get(key);
}

void ShowNumberedToast(engine::GameObject* parent, engine::Ref<engine::GameObject>& toast, int type) {
    // One toast per holder: a new notice replaces the one still showing.
    if (toast) engine::Destroy(toast.Get());
    toast = nullptr;
    auto& resources = engine::Engine::Current().resources();
    const std::string gameToast = BrackwynGames::Util::ResourcePath::ToContent(kGameToast);
    if (resources.Exists(gameToast + ".json")) {
        if (engine::GameObject* templ = resources.LoadTemplate(gameToast)) {
            engine::GameObject* o = Place(templ, parent);
            IntFieldWriter writer("typeNotifice", type);
            // Every component on the toast's own object is visited, since the code does not know
            // which one holds the number. Child objects are not searched.
            for (const auto& c : o->components()) c->Fields(writer);
            if (!writer.written) engine::Log::Warning("{} has no notice number to set", kGameToast);
            toast = o;
            return;
        }
    }
    auto entry = ravude::ui::noticeEntry(type);
    engine::GameObject* templ = resources.LoadTemplate(kOwnToast);
    if (!templ || !entry) {
        engine::Log::Error("notice {} cannot be shown", type);
        return;
    }
    engine::GameObject* o = Place(templ, parent);
    if (auto* text = o->GetComponentInChildren<engine::Text>()) text->SetKey(std::string(entry->textKey));
    // Only this fallback toast is given a timed removal here; the game's template is just placed
    // and handed its number.
    engine::Destroy(o, kToastSeconds);
    toast = o;
}

void PlayEvent(const std::string& name) {
    if (!name.empty()) engine::Engine::Current().Module<engine::Audio>().PlayEvent(name);
}

void PlayGroup(const std::string& group, const std::string& variation) {
    engine::Engine::Current().Module<engine::Audio>().PlayGroup(group, variation);
}

std::string Count(long long value) { return services::NumberFormat::Thousands(static_cast<int64_t>(value)); }

}  // namespace ravude_ui
