#pragma once
// FrameSlides: the frames of a lobby panel (its top bar, left and right columns, an embedded picker) that
// slide in to the places the template gives them and away again, off the screen's edge. Each frame is
// added with the offset from its place where it waits out of sight; a slide moves a set of them with one
// time and ease and calls back once, when the last has landed. A frame the template lacks is skipped.
//
//   FrameSlides slides;
//   int top = slides.Add(topBar, {0, 400});
//   slides.PutAway();                                          // out of sight until the data is in
//   slides.Slide(FrameSlides::In, FrameSlides::kEntry, done);  // every frame, 0.5 s sine out
//   slides.Slide(FrameSlides::Away, FrameSlides::kExit, done, {top});
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class RectTransform;
}

namespace ravude::ui {

class FrameSlides {
public:
    enum Way { In, Away };
    struct Timing {
        float seconds;
        engine::Ease ease;
    };
    // The lobbies' moves: in over half a second easing out, away in a quarter, evenly.
    static constexpr Timing kEntry{0.5f, engine::Ease::OutSine};
    static constexpr Timing kExit{0.25f, engine::Ease::Linear};
    // Where the lobbies' frames wait: the top bar above the screen, the columns beside it.
    static constexpr engine::Vector2 kAboveTop{0, 400}, kOffLeft{-1300, 0}, kOffRight{1300, 0};

    // Records the frame's place now (where it slides in to) and the offset from it where it waits away.
    // Returns the frame's index for Slide; a missing frame still takes an index.
    int Add(engine::RectTransform* frame, engine::Vector2 away);
    // Puts every frame (or those listed) away at once.
    void PutAway(const std::vector<int>& which = {});
    // Moves every frame (or those listed) from where it stands to its place or away; done runs once the
    // last has landed, at once when there is none.
    void Slide(Way way, Timing timing, std::function<void()> done = nullptr,
               const std::vector<int>& which = {});
    // Whether the frame stands away (put or slid there, not yet slid in).
    bool IsAway(int index) const;

private:
    struct Frame {
        engine::Ref<engine::RectTransform> rect;
        engine::Vector2 rest, away;
        bool isAway = false;
    };
    std::vector<int> Chosen(const std::vector<int>& which) const;
    std::vector<Frame> frames_;
};

}  // namespace ravude::ui
