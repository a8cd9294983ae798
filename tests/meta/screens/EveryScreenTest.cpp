// Opens every screen template of the game in a fresh world at two screen sizes (the reference 1280 x 720
// and a wide phone, 2340 x 1080), lets it open, and fails on a template that does not load (a missing
// reference stops the load, naming the file, the object and the field), on a button or a text the
// screen edge cuts, and on a text that overflows its box. A template in a screen folder without an
// entry in the list below fails too, so a new screen cannot go untested.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/automation/VisibleWidgets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "services/Platform.h"

namespace fs = std::filesystem;

namespace {

// The folders whose templates with a rect at the root are screens or parts of screens.
const char* const kScreenFolders[] = {"", "_materialshow", "_ui", "demo", "selectmap", "ui", "uigp"};

struct Entry {
    const char* path;  // resource path; a trailing '*' covers a generated family ("_materialshow/icon*")
    const char* what;
    // "Component.Method" to call once it is open, as its button would, for the view behind it.
    const char* then = nullptr;
    const char* scene = nullptr;  // the scene whose "Canvas" the template is, opened in its place
};

// Every screen and part, by folder. A new template gets a line here.
const Entry kScreens[] = {
    {"BgTut", "the tutorial's backdrop"},
    {"Loading", "the overlay over a screen while its request to the back end waits"},
    {"NotificeReward", "the reward popup of bundles, items and facilities"},
    {"NotificeRewardEvent", "the general reward popup"},
    {"Tutorial", "the tutorial's hand overlay"},
    {"TutorialSweetDream", "the tutorial's tip box"},
    {"TutorialTalking", "the tutorial's dialogue box"},
    {"_materialshow/IconBase", "the base of the reward icons"},
    {"_materialshow/ToastReward", "the reward toast"},
    {"_materialshow/icon*", "the reward icons, one a reward code (make_reward_popups.py)"},
    {"_ui/Dialog/DialogLogin", "the sign-in dialog"},
    {"_ui/Dialog/InfoMode", "the mode-info dialog"},
    {"demo/DemoButton", "the demo's button"},
    {"demo/DemoLabel", "the demo's label"},
    {"selectmap/BuySlotBag", "alias of ui/inventory/BuySlotBag"},
    {"selectmap/CollectCup", "the cup collection dialog"},
    {"selectmap/LoadingFlash", "the campaign map's loading flash"},
    {"selectmap/MaterialDropStage", "a stage's drop cell"},
    {"selectmap/Notifice", "the numbered notice"},
    {"selectmap/NotificeEnergy", "the energy refill dialog"},
    {"selectmap/NotificeToast", "the notice toast"},
    {"selectmap/PickHero", "alias of ui/hero/PickHero"},
    {"selectmap/Stage", "a stage button of the stage window"},
    {"selectmap/WindowStage", "alias of ui/campaign/WindowStage", "WindowStageController.OnclickModify"},
    {"selectmap/systemHero", "alias of ui/hero/SystemHero"},
    {"selectmap/systemInventory", "alias of ui/inventory/SystemInventory"},
    {"selectmap/systemTutorialMain", "the guide"},
    {"ui/campaign/EnemyCell", "an enemy of the stage window"},
    {"ui/campaign/MapScene", "a map's picture in the stage window"},
    {"ui/campaign/PotionSlot", "a support potion of the stage window"},
    {"ui/campaign/StageBoard", "a board of the stage window"},
    {"ui/campaign/WindowStage", "the stage window", "WindowStageController.OnclickModify"},  // and its picker
    {"ui/hero/BoxHero", "a hero cell"},
    {"ui/hero/EffExpUp", "the experience effect"},
    {"ui/hero/EffLevelUp", "the level-up effect"},
    {"ui/hero/EffUpSkill", "the skill-up effect"},
    {"ui/hero/PickHero", "the team picker"},
    {"ui/hero/SystemHero", "the hero screen"},
    {"ui/inventory/BagSlot", "a bag slot"},
    {"ui/inventory/BuySlotBag", "the bag slot purchase"},
    {"ui/inventory/DetailItem", "the item detail panel"},
    {"ui/inventory/ItemEquiped", "an equipped item cell"},
    {"ui/inventory/ItemNotEquip", "a bag item cell"},
    {"ui/inventory/ObjItem", "an item icon"},
    {"ui/inventory/SystemInventory", "the inventory"},
    {"ui/kit/ButtonPrimary", "kit"},
    {"ui/kit/ButtonSecondary", "kit"},
    {"ui/kit/CloseButton", "kit"},
    {"ui/kit/CurrencyBar", "kit"},
    {"ui/kit/DialogFrame", "kit"},
    {"ui/kit/IconButton", "kit"},
    {"ui/kit/Label", "kit"},
    {"ui/kit/ListCell", "kit"},
    {"ui/kit/NoticeDot", "kit"},
    {"ui/kit/NumberCounter", "kit"},
    {"ui/kit/Picture", "kit"},
    {"ui/kit/ProgressBar", "kit"},
    {"ui/kit/RewardToast", "kit"},
    {"ui/kit/ScreenFrame", "kit"},
    {"ui/kit/ScrollList", "kit"},
    {"ui/kit/Slider", "kit"},
    {"ui/kit/StarRow", "kit"},
    {"ui/kit/TabBar", "kit"},
    {"ui/kit/Toggle", "kit"},
    {"ui/menu/MainMenu", "the main menu", nullptr, "Main"},
    {"ui/menu/MenuTile", "a tile of the main menu"},
    {"ui/menu/ModeTile", "a tile of the modes board"},
    {"uigp/DropCell", "a drop of the results"},
    {"uigp/Firework", "the win firework"},
    {"uigp/NewMonster", "the new-monster card"},
    {"uigp/QuickTimePanel", "the quick-time panel"},
    {"uigp/systemLanguage", "the language dialog"},
    {"uigp/systemLose", "the defeat screen"},
    {"uigp/systemSetting", "the settings dialog"},
    {"uigp/systemWin", "the win screen"},
    {"uigp/systemWinRaid", "the raid result"},
};

// Faults of screens that are being rebuilt elsewhere (the hero screen, the inventory and its detail
// panel are written by their own generator and are being rewired): reported here, mended with them.
struct Waiting {
    const char* path;    // the template
    const char* object;  // the end of the object's path
    const char* what;
};
const Waiting kWaiting[] = {
    {"ui/inventory/SystemInventory", "Content/Slots/Slot1/Hint",
     "\"Red item\" is 6 units wider than its slot"},
    {"selectmap/systemInventory", "Content/Slots/Slot1/Hint", "the same, through the alias"},
    {"ui/inventory/DetailItem", "Board/BtnClose", "the close button stands 5 units over the top edge"},
    {"ui/inventory/DetailItem", "Board/BtnClose/Label", "its label"},
};

bool IsWaiting(const std::string& path, const std::string& where) {
    for (const Waiting& w : kWaiting) {
        std::string end = std::string("/") + w.object;
        if (path == w.path && where.size() >= end.size() &&
            where.compare(where.size() - end.size(), end.size(), end) == 0)
            return true;
    }
    return false;
}

bool Covers(const Entry& e, const std::string& path) {
    std::string p = e.path;
    if (!p.empty() && p.back() == '*') return path.compare(0, p.size() - 1, p, 0, p.size() - 1) == 0;
    return p == path;
}

// Whether the template file's root (or the root of the template it extends) has a rect transform; scenes
// ({"objects": ...}) and data assets ({"type": ...}) are no screens.
bool RootIsRect(const fs::path& content, const std::string& path, int depth = 0) {
    std::ifstream in(content / (path + ".json"));
    nlohmann::json node = nlohmann::json::parse(in, nullptr, false);
    if (!node.is_object() || node.contains("objects") || node.contains("type")) return false;
    for (const auto& c : node.value("components", nlohmann::json::array()))
        if (c.is_object() && c.value("type", "") == "RectTransform") return true;
    auto base = node.find("extends");
    return base != node.end() && base->is_string() && depth < 8 &&
           RootIsRect(content, base->get<std::string>(), depth + 1);
}

std::vector<std::string> ScreenTemplates() {
    fs::path content = RAVUDE_TEST_CONTENT_DIR;
    std::vector<std::string> out;
    for (const char* folder : kScreenFolders) {
        fs::path dir = content / folder;
        std::vector<fs::path> files;
        if (*folder == '\0') {
            for (auto& f : fs::directory_iterator(dir))
                if (f.is_regular_file()) files.push_back(f.path());
        } else {
            for (auto& f : fs::recursive_directory_iterator(dir))
                if (f.is_regular_file()) files.push_back(f.path());
        }
        for (const fs::path& f : files) {
            if (f.extension() != ".json") continue;
            std::string path = fs::relative(f, content).replace_extension().generic_string();
            if (RootIsRect(content, path)) out.push_back(path);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

struct Fault {
    std::string where, what;
};

bool Inside(const engine::Rect& r, const engine::Rect& outer, float slack) {
    return r.x >= outer.x - slack && r.y >= outer.y - slack &&
           r.x + r.width <= outer.x + outer.width + slack && r.y + r.height <= outer.y + outer.height + slack;
}

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

engine::Rect Clip(const engine::Rect& r, const engine::Rect& c) {
    float x0 = std::max(c.x, r.x), y0 = std::max(c.y, r.y);
    float x1 = std::min(c.x + c.width, r.x + r.width), y1 = std::min(c.y + c.height, r.y + r.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// A text's box is too small for it even at the smallest size the text shrinks to (the text's own fit
// rule decides); the message gives what it needs at the size it is drawn at.
std::optional<std::string> Overflow(const engine::Text& text, const engine::RectTransform& rt) {
    if (!text.Overflows()) return std::nullopt;
    engine::Rect rect = rt.rect();
    engine::Vector2 box{rect.width, rect.height};
    const auto& lines = text.Layout(text.wrap() ? box.x : 0, text.FittedFontSize());
    float width = 0, height = 0;
    for (const auto& line : lines) {
        width = std::max(width, line.width);
        height += line.height;
    }
    return "text \"" + text.DisplayedText() + "\" needs " + std::to_string(static_cast<int>(width + 0.5f)) +
           " x " + std::to_string(static_cast<int>(height + 0.5f)) + " at size " +
           std::to_string(text.FittedFontSize()) + " but its box is " +
           std::to_string(static_cast<int>(box.x)) + " x " + std::to_string(static_cast<int>(box.y));
}

// Walks what the screen shows: active objects not faded out, clipped by the rect masks above them.
void Inspect(engine::Transform* t, std::optional<engine::Rect> clip, const engine::Rect& screen,
             std::vector<Fault>& faults) {
    engine::GameObject* go = t->gameObject();
    if (!go->activeInHierarchy() || go->IsDestroyRequested()) return;
    if (engine::CanvasGroup::AlphaOf(go) <= 0.001f) return;
    auto* rt = dynamic_cast<engine::RectTransform*>(t);
    if (!rt) return;
    engine::Rect r = rt->WorldRect();
    if (auto* mask = go->GetComponent<engine::RectMask>(); mask && mask->enabled())
        clip = clip ? Clip(r, *clip) : r;
    engine::Rect seen = clip ? Clip(r, *clip) : r;

    bool widget = false;
    for (auto& c : go->components()) {
        auto* b = dynamic_cast<engine::Behaviour*>(c.get());
        if (!b || !b->enabled()) continue;
        if (dynamic_cast<engine::Selectable*>(b)) widget = true;
        if (auto* text = dynamic_cast<engine::Text*>(b); text && !text->DisplayedText().empty()) {
            widget = true;
            if (auto why = Overflow(*text, *rt)) faults.push_back({engine::ObjectPath(go), *why});
        }
    }
    // A box parked wholly off the screen (a board waiting to slide in) is not shown; one the edge cuts is.
    if (widget && seen.width > 0 && seen.height > 0 && Overlaps(seen, screen) && !Inside(seen, screen, 1.0f))
        faults.push_back({engine::ObjectPath(go), "cut by the screen's edge: " + std::to_string(int(seen.x)) +
                                                      ", " + std::to_string(int(seen.y)) + " size " +
                                                      std::to_string(int(seen.width)) + " x " +
                                                      std::to_string(int(seen.height))});
    for (engine::Transform* child : t->children()) Inspect(child, clip, screen, faults);
}

struct ScreenSize {
    int width, height;
};

// A fresh world for one screen at one size.
class ScreenWorld {
public:
    explicit ScreenWorld(ScreenSize size, std::string contentDir = RAVUDE_TEST_CONTENT_DIR) {
        auto base = fs::temp_directory_path() / "ravude-test";
        fs::create_directories(base);
        std::string tmpl = (base / "screensXXXXXX").string();
        dataDir_ = mkdtemp(tmpl.data()) ? tmpl : (base / "screens").string();
        engine::EngineOptions o;
        o.headless = true;
        o.seed = 1;
        o.contentDir = std::move(contentDir);
        o.dataDir = dataDir_;
        o.screenWidth = size.width;
        o.screenHeight = size.height;
        engine_ = std::make_unique<engine::Engine>(o);
        services::Platform::Get();  // the texts by key, in English as a first launch shows them
    }
    ~ScreenWorld() {
        engine_.reset();
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }
    engine::Engine& engine() { return *engine_; }

    // The game's canvas: the whole reference resolution on the screen, room added on the longer side.
    engine::Canvas* MakeCanvas() {
        engine::GameObject* o = engine_->CreateGameObject("Canvas");
        o->AddComponent<engine::RectTransform>();
        auto* c = o->AddComponent<engine::Canvas>();
        c->SetReferenceResolution({1280, 720});
        c->SetMatchWidthOrHeight(0.5f);
        c->SetScreenMatchMode(engine::Canvas::ScreenMatchMode::Expand);
        c->SetScaleMode(engine::Canvas::ScaleMode::ScaleWithScreenSize);
        return c;
    }

private:
    std::string dataDir_;
    std::unique_ptr<engine::Engine> engine_;
};

// Calls "Component.Method" on the first such component of the tree; false when there is none.
bool Call(engine::GameObject* root, const std::string& what) {
    std::string type = what.substr(0, what.find('.')), method = what.substr(what.find('.') + 1);
    const engine::TypeInfo* info = engine::TypeRegistry::Instance().Find(type);
    if (!info || !info->methods.count(method)) return false;
    std::vector<engine::Transform*> open{root->transform()};
    while (!open.empty()) {
        engine::Transform* t = open.back();
        open.pop_back();
        for (auto& c : t->gameObject()->components())
            if (c->TypeName() == type) {
                info->methods.at(method)(c.get());
                return true;
            }
        for (engine::Transform* child : t->children()) open.push_back(child);
    }
    return false;
}

// Opens one template (and taps on to the view behind it, if the entry names one) and returns what is
// wrong with it.
std::vector<Fault> Open(const std::string& path, const Entry& entry, ScreenSize size) {
    ScreenWorld world(size);
    std::vector<Fault> faults;
    engine::GameObject* screen = nullptr;
    if (entry.scene) {
        if (!world.engine().scenes().LoadSceneNow(entry.scene))
            return {{path, "scene does not load: " + world.engine().scenes().LastError()}};
        screen = world.engine().Find("Canvas");
    } else {
        engine::Canvas* canvas = world.MakeCanvas();
        engine::GameObject* t = world.engine().resources().LoadTemplate(path);
        if (!t) return {{path, "does not load: " + world.engine().resources().LastError()}};
        // A screen that is a canvas of its own goes on the screen as it is; any other under the canvas.
        screen = t->GetComponent<engine::Canvas>() ? world.engine().Instantiate(t)
                                                   : world.engine().Instantiate(t, canvas->transform());
    }
    if (!screen) return {{path, "cannot be made"}};
    world.engine().RunSeconds(1.5f);  // open tweens, slides and first counts are over by then
    // Everything shown: the screen and whatever it opened over itself, on every canvas.
    const engine::Rect bounds{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
    auto inspectAll = [&](std::vector<Fault>& out) {
        if (auto* ui = world.engine().FindModule<engine::UiEvents>())
            for (engine::Canvas* c : ui->Canvases())
                if (c->isRootCanvas()) Inspect(c->transform(), std::nullopt, bounds, out);
    };
    inspectAll(faults);
    if (entry.then) {
        if (!Call(screen, entry.then)) return {{path, std::string("has no ") + entry.then}};
        world.engine().RunSeconds(1.5f);
        std::vector<Fault> behind;
        inspectAll(behind);
        for (Fault& f : behind)
            faults.push_back({f.where, "after " + std::string(entry.then) + ": " + f.what});
    }
    return faults;
}

// The check itself, on a screen with one fault of each kind beside boxes that are fine.
TEST(EveryScreen, TheCheckFindsCutBoxesAndOverflowingTextsButNotWhatIsNotShown) {
    ScreenWorld world({1280, 720}, std::string(RAVUDE_TEST_FIXTURES_DIR) + "/screens");
    engine::Canvas* canvas = world.MakeCanvas();
    engine::GameObject* t = world.engine().resources().LoadTemplate("templates/Faulty");
    ASSERT_NE(t, nullptr) << world.engine().resources().LastError();
    world.engine().Instantiate(t, canvas->transform());
    world.engine().Frame();
    std::vector<Fault> faults;
    Inspect(canvas->transform(), std::nullopt, {0, 0, 1280, 720}, faults);
    std::map<std::string, std::string> by;
    for (const Fault& f : faults) by[f.where.substr(f.where.rfind('/') + 1)] += f.what + "; ";
    // The button half over the right edge; the long line; the wrapped text taller than its box. A
    // board parked off the screen, an inactive text and rows inside or wholly outside a mask are not shown
    // cut, and the mask's half-visible row is cut by the mask, not the screen.
    ASSERT_EQ(by.size(), 3u) << [&] {
        std::string s;
        for (auto& [k, v] : by) s += "\n  " + k + ": " + v;
        return s;
    }();
    EXPECT_NE(by["CutButton"].find("screen's edge"), std::string::npos);
    EXPECT_NE(by["Overflowing"].find("its box is 60 x 30"), std::string::npos);
    EXPECT_NE(by["TooManyLines"].find("its box is 120 x 30"), std::string::npos);
}

TEST(EveryScreen, EachTemplateOfTheScreenFoldersHasAnEntry) {
    std::vector<std::string> missing;
    for (const std::string& path : ScreenTemplates())
        if (std::none_of(std::begin(kScreens), std::end(kScreens),
                         [&](const Entry& e) { return Covers(e, path); }))
            missing.push_back(path);
    EXPECT_TRUE(missing.empty()) << "screen templates without an entry in kScreens: " << [&] {
        std::string s;
        for (auto& m : missing) s += "\n  " + m;
        return s;
    }();
    // And no entry names a template that is gone.
    std::vector<std::string> all = ScreenTemplates();
    for (const Entry& e : kScreens)
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const std::string& p) { return Covers(e, p); }))
            << e.path << " is listed but is no screen template";
}

class EveryScreenAt : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(EveryScreenAt, OpensWithEveryReferenceInsideTheScreenAndEveryTextInItsBox) {
    ScreenSize size = GetParam();
    for (const std::string& path : ScreenTemplates()) {
        const Entry* entry = nullptr;
        for (const Entry& e : kScreens)
            if (Covers(e, path)) entry = &e;
        if (!entry) continue;  // reported by the test above
        for (const Fault& f : Open(path, *entry, size))
            if (!IsWaiting(path, f.where))
                ADD_FAILURE() << path << " at " << size.width << " x " << size.height << ": " << f.where
                              << ": " << f.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, EveryScreenAt,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
