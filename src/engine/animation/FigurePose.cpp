/*
 * Turns an animation's name into a kind of movement and a time into a pose, both without keeping
 * state. PoseKindOf picks the kind by words in the name; PoseAt starts from a neutral pose and
 * changes just the fields that kind needs. Attack, Cast, Hurt and Death run once over the
 * duration, while Idle, Run, Faint and Victory swing on fixed periods of their own and ignore it.
 */
#include "engine/animation/FigurePose.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {

namespace {

bool Has(const std::string& s, const char* word) {
    return s.find(word) != std::string::npos;
}

// 0 to 1 and back to 0 over a phase of 0 to 1.
float Arch(float p) {
    return std::sin(kPi * std::clamp(p, 0.0f, 1.0f));
}

}  // namespace

// The first match wins, so the order of the tests decides names that hold several words:
// "skill_attack" gives Cast, as the skill test stands before the attack test. "kk" must be the
// whole name, while the other words may stand anywhere in it.
PoseKind PoseKindOf(const std::string& animationName) {
    std::string n = animationName;
    for (char& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (Has(n, "die") || Has(n, "death") || Has(n, "dead")) return PoseKind::Death;
    if (Has(n, "victory") || Has(n, "win")) return PoseKind::Victory;
    if (n == "kk" || Has(n, "faint") || Has(n, "stun")) return PoseKind::Faint;
    if (Has(n, "hit") || Has(n, "hurt")) return PoseKind::Hurt;
    if (Has(n, "skill") || Has(n, "cast") || Has(n, "spell")) return PoseKind::Cast;
    if (Has(n, "attack") || Has(n, "atk")) return PoseKind::Attack;
    if (Has(n, "run") || Has(n, "walk") || Has(n, "move")) return PoseKind::Run;
    return PoseKind::Idle;
}

FigurePose PoseAt(PoseKind kind, float time, float duration) {
    FigurePose p;
    float t = std::max(0.0f, time);
    // A duration of zero or next to it counts as one second, which keeps the division below
    // finite.
    float d = duration > 1e-4f ? duration : 1.0f;
    float phase = std::clamp(t / d, 0.0f, 1.0f);
    switch (kind) {
        case PoseKind::Idle: {
            float b = std::sin(2 * kPi * t / 1.6f);
            p.scaleY = 1 + 0.035f * b;
            p.scaleX = 1 - 0.02f * b;
            break;
        }
        case PoseKind::Run: {
            float step = std::fabs(std::sin(2 * kPi * t / 0.45f));
            p.offset.y = 0.07f * step;
            p.leanDeg = -9 - 3 * step;
            p.scaleY = 0.96f + 0.06f * step;
            break;
        }
        case PoseKind::Attack: {
            // Wind up back, lunge forwards past the middle, come home.
            if (phase < 0.35f) {
                float w = phase / 0.35f;
                p.offset.x = -0.08f * w;
                p.leanDeg = 10 * w;
            } else {
                // The offset picks up where the wind-up ended: q 0 gives -0.08, q 0.5 the full 0.3
                // forwards and q 1 gives 0.
                float q = (phase - 0.35f) / 0.65f;
                float s = Arch(q);
                p.offset.x = 0.3f * s - 0.08f * (1 - s) * (1 - q);
                p.leanDeg = -16 * s;
                p.scaleX = 1 + 0.08f * s;
            }
            break;
        }
        case PoseKind::Cast: {
            float g = Arch(phase);
            p.glow = g;
            p.offset.y = 0.06f * g;
            p.scaleX = p.scaleY = 1 + 0.06f * g;
            break;
        }
        case PoseKind::Hurt: {
            float k = 1 - phase;
            // The flash is gone at half time; the push back peaks at a third, where phase * 1.5 is
            // 0.5, and is over at two thirds.
            p.flash = phase < 0.5f ? 1 - phase * 2 : 0;
            p.offset.x = -0.18f * Arch(std::min(1.0f, phase * 1.5f));
            p.leanDeg = 14 * k;
            break;
        }
        case PoseKind::Faint: {
            p.leanDeg = 72 + 4 * std::sin(2 * kPi * t / 1.2f);
            p.offset.y = -0.22f;
            p.stars = true;
            break;
        }
        case PoseKind::Death: {
            float f = std::min(1.0f, phase * 2);
            p.leanDeg = 90 * f;
            p.offset.y = -0.3f * f;
            p.offset.x = -0.1f * f;
            // The fall is done at phase 0.5, while the fade runs from 0.3 to 1: at 0.65 alpha is
            // 0.5.
            p.alpha = 1 - std::clamp((phase - 0.3f) / 0.7f, 0.0f, 1.0f);
            break;
        }
        case PoseKind::Victory: {
            float h = std::fabs(std::sin(kPi * t / 0.6f));
            p.offset.y = 0.28f * h;
            p.scaleY = 0.92f + 0.1f * h;
            p.scaleX = 1.06f - 0.08f * h;
            break;
        }
    }
    return p;
}

}  // namespace engine
