/*
 * Plays the result sequence as coroutines that overlap rather than wait for each other. Start
 * hides the board, sets the banner's text key and launches the banner's drop, the fireworks and
 * AfterAnim, whose delay counts from the same moment. AfterAnim then sends the banner up while the
 * board slides and grows. MoveY does the vertical moves, taking its ease as a function pointer.
 */
#include "flow/demo/SystemClearDemo.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/profile/GameManager.h"

namespace {

constexpr float kBannerDrop = 200, kBannerDropSeconds = 0.5f;
constexpr float kBannerAway = 1500, kBannerAwaySeconds = 0.5f;
constexpr float kBoardY = -75, kBoardSeconds = 0.25f;

// An out-bounce ease of t in [0, 1].
float OutBounce(float t) {
    // Four parabolas joined at 1/d, 2/d and 2.5/d. For t = 0.5 the second applies: t becomes
    // -0.045 and the result is 0.0156 + 0.75 = 0.766; t = 1 gives exactly 1.
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    // The comma operator shifts t first and then yields the value to return.
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

engine::RectTransform* Rect(engine::GameObject* o) {
    return o ? o->GetComponent<engine::RectTransform>() : nullptr;
}

// Moves the anchored y of o from a to b over seconds with the ease.
engine::Routine MoveY(engine::Ref<engine::GameObject> o, float a, float b, float seconds,
                      float (*ease)(float)) {
    for (float t = 0; o;) {
        // Progress is clamped to 1, so the last step lands on b however long the frame was.
        t = std::min(t + engine::Time::deltaTime() / seconds, 1.0f);
        if (auto* r = Rect(o.Get())) r->SetAnchoredPosition({r->anchoredPosition().x, a + (b - a) * ease(t)});
        if (t >= 1) break;
        co_await engine::NextFrame{};
    }
}

float Linear(float t) {
    return t;
}

}  // namespace

void SystemClearDemo::Fields(engine::FieldVisitor& f) {
    f("effects", effects);
    f("Board", Board);
    f("skeletonWin", skeletonWin);
    f("bannerText", bannerText);
    f("victoryKey", victoryKey);
    f("defeatKey", defeatKey);
    f("isWin", isWin);
}

void SystemClearDemo::Start() {
    if (Board) Board->SetActive(false);
    if (engine::Text* t = bannerText.Get()) t->SetKey(isWin ? victoryKey : defeatKey);
    // Halfway through the drop the bounce gives 0.766, so the banner stands at 200 - 200 * 0.766,
    // about 47 above its rest.
    StartCoroutine(MoveY(skeletonWin, kBannerDrop, 0, kBannerDropSeconds, OutBounce));
    if (isWin) StartCoroutine(StartEffectFireWork());
    // The banner's own animation ends as it lands.
    StartCoroutine(AfterAnim(kBannerDropSeconds + (isWin ? kBoardAfterVictory : kBoardAfterDefeat)));
}

engine::Routine SystemClearDemo::AfterAnim(float time) {
    co_await engine::WaitForSeconds{time};
    StartCoroutine(MoveY(skeletonWin, 0, kBannerAway, kBannerAwaySeconds, Linear));
    engine::GameObject* board = Board.Get();
    // Without a board the banner still leaves, but _boardShown stays false.
    if (!board) co_return;
    board->SetActive(true);
    _boardShown = true;
    board->transform()->SetLocalScale({0, 0, 1});
    const float startY = Rect(board) ? Rect(board)->anchoredPosition().y : kBoardY;
    StartCoroutine(MoveY(Board, startY, kBoardY, kBoardSeconds, Linear));
    // The loop goes through the reference, not the raw pointer, because the board may go away
    // between frames.
    for (float t = 0; Board && t < 1;) {
        t = std::min(t + engine::Time::deltaTime() / kBoardSeconds, 1.0f);
        Board->transform()->SetLocalScale({t, t, 1});
        co_await engine::NextFrame{};
    }
}

// Runs beside AfterAnim, so bursts may still start once the board is up: the ten pauses add up to
// between 1 and 6 s.
engine::Routine SystemClearDemo::StartEffectFireWork() {
    engine::Engine& e = gameObject()->engine();
    for (int i = 0; i < kFireworks && effects; ++i) {
        engine::GameObject* fx = e.Instantiate(effects.Get(), transform());
        if (fx) {
            // The picture is sized for the board: the drawn scale counts in percent.
            const float s = static_cast<float>(engine::Random::Range(70, 200)) / 100;
            fx->transform()->SetLocalScale({s, s, s});
            if (auto* r = Rect(fx))
                r->SetAnchoredPosition({static_cast<float>(engine::Random::Range(-750, 750)),
                                        static_cast<float>(engine::Random::Range(-350, 350))});
            e.Destroy(fx, kFireworkLife);
        }
        co_await engine::WaitForSeconds{engine::Random::Range(0.1f, 0.6f)};
    }
}

// Both indexes are written before the load, so whatever runs during it finds them set; a failed
// load is logged and leaves them changed.
void SystemClearDemo::OnclickReplay() {
    GameManager& gm = GameManager::Get();
    gm.indexLoading = 0;
    gm.indexMain = 2;
    if (!gameObject()->engine().scenes().LoadScene(kScene))
        engine::Log::Error("SystemClearDemo: scene \"{}\" did not load", kScene);
}

void SystemClearDemo::OnclickExit() {
    gameObject()->engine().Quit();
}

ENGINE_COMPONENT(SystemClearDemo);
ENGINE_METHOD(SystemClearDemo, OnclickReplay);
ENGINE_METHOD(SystemClearDemo, OnclickExit);
