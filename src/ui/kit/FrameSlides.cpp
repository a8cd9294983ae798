/*
 * Moves UI frames between two stored positions by tween. Add records both, and PutAway and Slide
 * pick their frames through Chosen, so they treat index lists alike. The isAway flag follows the
 * last move asked for.
 */
#include "ui/kit/FrameSlides.h"

#include <memory>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace ravude::ui {

int FrameSlides::Add(engine::RectTransform* frame, engine::Vector2 away) {
    Frame f;
    f.rect = frame;
    // The resting place is read here, so Add must run while the frame stands in it, before a
    // PutAway or a slide. A frame resting at (0, -50) with the offset (0, 400) waits at (0, 350).
    f.rest = frame ? frame->anchoredPosition() : engine::Vector2{};
    f.away = away;
    frames_.push_back(f);
    return static_cast<int>(frames_.size()) - 1;
}

std::vector<int> FrameSlides::Chosen(const std::vector<int>& which) const {
    std::vector<int> out;
    if (which.empty()) {
        for (size_t i = 0; i < frames_.size(); ++i) out.push_back(static_cast<int>(i));
    } else {
        for (int i : which)
            if (i >= 0 && static_cast<size_t>(i) < frames_.size()) out.push_back(i);
    }
    // Also drops frames destroyed since Add, so the callers use the pointer without a check.
    std::erase_if(out, [this](int i) { return !frames_[static_cast<size_t>(i)].rect; });
    return out;
}

void FrameSlides::PutAway(const std::vector<int>& which) {
    for (int i : Chosen(which)) {
        Frame& f = frames_[static_cast<size_t>(i)];
        engine::RectTransform* rt = f.rect.Get();
        // A slide still running would overwrite the position set next.
        engine::Tweens::Current().KillTarget(rt);
        rt->SetAnchoredPosition(f.rest + f.away);
        f.isAway = true;
    }
}

void FrameSlides::Slide(Way way, Timing timing, std::function<void()> done, const std::vector<int>& which) {
    const std::vector<int> chosen = Chosen(which);
    if (chosen.empty()) {
        if (done) done();
        return;
    }
    // The callback waits for every frame of this slide.
    auto left = std::make_shared<size_t>(chosen.size());
    auto call = std::make_shared<std::function<void()>>(std::move(done));
    engine::Tweens& tweens = engine::Tweens::Current();
    for (int i : chosen) {
        Frame& f = frames_[static_cast<size_t>(i)];
        engine::RectTransform* rt = f.rect.Get();
        // A slide the other way that still runs stops where it stands.
        tweens.KillTarget(rt);
        // Set as the slide starts, so IsAway already answers false while a frame is still on its
        // way in.
        f.isAway = way == Away;
        const engine::Vector2 to = way == In ? f.rest : f.rest + f.away;
        tweens
            .To<engine::Vector2>([rt] { return rt->anchoredPosition(); },
                                 [rt](engine::Vector2 v) { rt->SetAnchoredPosition(v); }, to, timing.seconds)
            .Easing(timing.ease)
            .Bind(rt)
            .WhenDone([left, call] {
                // With three frames the count goes from 3 to 0, and only the last to land makes
                // the call.
                if (--*left == 0 && *call) (*call)();
            });
    }
}

bool FrameSlides::IsAway(int index) const {
    return index >= 0 && static_cast<size_t>(index) < frames_.size() &&
           frames_[static_cast<size_t>(index)].isAway;
}

}  // namespace ravude::ui
