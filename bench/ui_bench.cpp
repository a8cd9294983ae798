// Costs of the UI core: what a canvas costs in a big world, and a full screen of widgets that does not
// change, laid out and collected for drawing frame after frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/DrawCollector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::RectTransform;
using engine::Vector2;

// The build has to supply RAVUDE_TEST_CONTENT_DIR; each benchmark makes its own engine from these
// options, so nothing built for one run is left in the world of the next.
engine::EngineOptions Options() {
    engine::EngineOptions o;
    o.headless = true;
    o.contentDir = RAVUDE_TEST_CONTENT_DIR;
    return o;
}

engine::Canvas* MakeCanvas(engine::Engine& e) {
    engine::GameObject* go = e.CreateGameObject("Canvas");
    return go->AddComponent<engine::Canvas>();
}

// The widgets below all start here: the caller gets the RectTransform and adds graphics through
// its gameObject(). The object is created under the parent first, then given its rect and size.
RectTransform* Rect(engine::Engine& e, engine::Transform* parent, const std::string& name, Vector2 size) {
    engine::GameObject* go = e.CreateGameObject(name, parent);
    RectTransform* rt = engine::EnsureRectTransform(go);
    rt->SetSizeDelta(size);
    return rt;
}

// The UI's part of a frame: the pointer pass with its layout, the layout after LateUpdate, and the
// canvases' draw items.
void UiFrame(engine::Engine& e, engine::UiEvents& ui) {
    ui.BeginFrame();
    ui.AfterLateUpdate();
    // A new frame for each pass keeps draw items from piling up across iterations, so the growth
    // of its item list is part of the measured cost.
    engine::DrawFrame frame;
    engine::DrawCollector::CollectCanvases(e, frame);
    benchmark::DoNotOptimize(frame.items.data());
}

void BM_EmptyCanvasInAWorldOf20000Objects(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Engine e(Options());
    // These objects get no component and lie outside the canvas. The timed loop calls UiFrame
    // rather than Frame(), so their general per-frame update is not measured, just what their
    // presence costs the UI.
    for (int i = 0; i < 20000; ++i) e.CreateGameObject("Object" + std::to_string(i));
    MakeCanvas(e);
    engine::UiEvents& ui = e.Module<engine::UiEvents>();
    // Two whole frames run before timing, which keeps first-frame work out of the results.
    e.RunFrames(2);
    for (auto _ : state) UiFrame(e, ui);
}
BENCHMARK(BM_EmptyCanvasInAWorldOf20000Objects)->Unit(benchmark::kMicrosecond);

// A scroll list of 100 cells, each a background with an icon, two texts and a button with its label:
// 500 widgets, none of them changing.
void BM_ScrollListOf100CellsUnchanged(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Engine e(Options());
    engine::Canvas* canvas = MakeCanvas(e);
    RectTransform* view = Rect(e, canvas->transform(), "List", {600, 600});
    view->gameObject()->AddComponent<engine::Image>();
    view->gameObject()->AddComponent<engine::RectMask>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    RectTransform* content = Rect(e, view, "Content", {600, 0});
    // Anchored along the parent's top edge and pivoted at its own top, the content grows downwards
    // when its height changes, and the first cell stays in place.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->spacing = 8;
    column->childControlWidth = true;
    column->childForceExpandHeight = false;
    // The content is created with height 0 and takes its height from the column. With cells 96
    // high and gaps of 8 that is 100 * 96 + 99 * 8 = 10392, against a view of 600, so most cells
    // lie outside the mask.
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll->SetContent(content);
    for (int i = 0; i < 100; ++i) {
        RectTransform* cell = Rect(e, content, "Cell" + std::to_string(i), {600, 96});
        cell->gameObject()->AddComponent<engine::Image>()->SetColor({0.2f, 0.25f, 0.35f, 1});
        RectTransform* icon = Rect(e, cell, "Icon", {72, 72});
        icon->SetAnchoredPosition({-250, 0});
        // The 100 cells share 18 sprite names: cell 18 asks for hero_0 again.
        icon->gameObject()->AddComponent<engine::Image>()->SetSprite("hero_" + std::to_string(i % 18));
        RectTransform* name = Rect(e, cell, "Name", {300, 32});
        name->SetAnchoredPosition({-40, 18});
        name->gameObject()->AddComponent<engine::Text>()->SetText("Hero number " + std::to_string(i));
        RectTransform* value = Rect(e, cell, "Power", {300, 28});
        value->SetAnchoredPosition({-40, -18});
        // The colour tag covers the number alone, so this text also exercises markup. Values run
        // from 1000 to 1000 + 99 * 37 = 4663, always four digits.
        value->gameObject()->AddComponent<engine::Text>()->SetText(
            "Power <color=#FFD54A>" + std::to_string(1000 + i * 37) + "</color>");
        RectTransform* button = Rect(e, cell, "Button", {140, 60});
        button->SetAnchoredPosition({210, 0});
        auto* back = button->gameObject()->AddComponent<engine::Image>();
        // The button's graphic is the image on its own object, so that image is added first.
        button->gameObject()->AddComponent<engine::Button>()->SetTargetGraphic(back);
        RectTransform* label = Rect(e, button, "Label", {140, 60});
        auto* text = label->gameObject()->AddComponent<engine::Text>();
        text->SetText("Upgrade");
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
    }
    engine::UiEvents& ui = e.Module<engine::UiEvents>();
    e.RunFrames(2);
    for (auto _ : state) UiFrame(e, ui);
}
BENCHMARK(BM_ScrollListOf100CellsUnchanged)->Unit(benchmark::kMicrosecond);

// The same kind of screen when one text changes every frame (a counter): one canvas lays out again.
void BM_ScrollListOf100CellsOneTextChanging(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Engine e(Options());
    engine::Canvas* canvas = MakeCanvas(e);
    // No scroll rect, mask or fitter here, and each cell has just an image and a label, so times
    // do not compare directly with the unchanged list.
    RectTransform* content = Rect(e, canvas->transform(), "Content", {600, 0});
    auto* column = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    column->childControlWidth = true;
    column->childForceExpandHeight = false;
    engine::Text* counter = nullptr;
    for (int i = 0; i < 100; ++i) {
        RectTransform* cell = Rect(e, content, "Cell" + std::to_string(i), {600, 40});
        cell->gameObject()->AddComponent<engine::Image>();
        RectTransform* label = Rect(e, cell, "Label", {300, 32});
        // Overwritten on each pass, so after the loop it points to the label of the last cell,
        // Cell99.
        counter = label->gameObject()->AddComponent<engine::Text>();
        counter->SetText("Cell " + std::to_string(i));
    }
    engine::UiEvents& ui = e.Module<engine::UiEvents>();
    e.RunFrames(2);
    int n = 0;
    for (auto _ : state) {
        // The number rises before use, so every frame sets a text different from the last;
        // building the string is timed too.
        counter->SetText(std::to_string(++n));
        UiFrame(e, ui);
    }
}
BENCHMARK(BM_ScrollListOf100CellsOneTextChanging)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
