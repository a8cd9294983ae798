/*
 * Plays the three story texts as a chain of callbacks and then loads the next scene. The first
 * text is typed by a coroutine, the others fade in, and both ways end in FinishText, which counts
 * the text and starts the hold. AfterFinishText then fades it out, and CompleteFade uses the count
 * to choose the next text or the scene change.
 */
#include "ui/guide/ShowCotTruyen.h"

#include "engine/Engine.h"
#include "engine/Reflection.h"
#include "engine/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Utf8.h"
#include "game/profile/GameManager.h"
#include "services/Platform.h"

void ShowCotTruyen::Fields(engine::FieldVisitor& f) {
    f("countTut", countTut);
    f("textHT", textHT);
}

void ShowCotTruyen::ShowTextTut() {
    if (!textHT) return;
    textHT->SetText(services::Platform::Get().localization().Get("Tutorial/Tutorial_CT_0"));
    typingRuns_ = true;
    typing_ = StartCoroutine(ShowTextTuTu());
}

engine::Routine ShowCotTruyen::ShowTextTuTu() {
    FullText_ = textHT ? textHT->text() : std::string();
    // Decoding to code points first keeps a multi-byte letter from being cut in half.
    const std::vector<char32_t> letters = engine::utf8::Decode(FullText_);
    // Shows one more letter per frame, starting from none; the full text is set after the loop.
    for (size_t i = 0; i < letters.size(); ++i) {
        curText_ = engine::utf8::Encode(std::vector<char32_t>(letters.begin(), letters.begin() + i));
        if (textHT) textHT->SetText(curText_);
        co_await engine::NextFrame{};
    }
    curText_ = FullText_;
    if (textHT) textHT->SetText(FullText_);
    // Cleared before FinishText, which would otherwise stop the coroutine it is being called from.
    typingRuns_ = false;
    FinishText();
}

void ShowCotTruyen::FinishText() {
    if (typingRuns_) {
        StopCoroutine(typing_);
        typingRuns_ = false;
    }
    ++countTut;
    afterFinish_ = Invoke([this] { AfterFinishText(); }, kHold);
}

void ShowCotTruyen::AfterFinishText() {
    // Drops a hold still pending when this is called ahead of time, so that the fade does not
    // start a second time.
    CancelInvoke(afterFinish_);
    FadeTo(0, 0, &ShowCotTruyen::CompleteFade);
}

void ShowCotTruyen::CompleteFade() {
    // countTut is the number of texts finished: 1 brings in the second text, 2 the third, and 3
    // falls through to the loading scene.
    if (countTut == 1 || countTut == 2) {
        if (textHT) textHT->SetKey(countTut == 1 ? "Tutorial/Tutorial_CT_1" : "Tutorial/Tutorial_CT_2");
        FadeTo(1, kFadeInDelay, &ShowCotTruyen::FinishText);
        return;
    }
    GameManager::Get().indexLoading = 1;
    gameObject()->engine().scenes().LoadScene("Loading");
}

void ShowCotTruyen::FadeTo(float alpha, float delay, void (ShowCotTruyen::*then)()) {
    engine::Text* text = textHT.Get();
    // Without a text there is nothing to fade, so the next step runs at once and the chain still
    // reaches its end.
    if (!text) {
        (this->*then)();
        return;
    }
    // The callback checks this reference first, as the object may be gone by the time the fade
    // ends.
    engine::Ref<engine::GameObject> self(gameObject());
    engine::Tweens::Current()
        .To<engine::Color>([text] { return text->color(); }, [text](engine::Color c) { text->SetColor(c); },
                           engine::Color{1, 1, 1, alpha}, kFade)
        .Easing(engine::Ease::Linear)
        .StartAfter(delay)
        .Bind(text)
        .WhenDone([self, this, then] {
            if (self) (this->*then)();
        });
}

ENGINE_COMPONENT(ShowCotTruyen);
