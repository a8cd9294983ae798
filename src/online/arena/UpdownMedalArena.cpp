#include "online/arena/UpdownMedalArena.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/kit/ScreenParts.h"

void UpdownMedalArena::SetAnimUp(const arena::MedalChange& change) {
    walk_ = arena::MedalWalk(change);
    played_.clear();
    Play(0);
}

// Plays the walk's entry: an idle shows its tier at once; the step after it comes a second later.
void UpdownMedalArena::Play(size_t index) {
    if (index >= walk_.size()) {
        Invoke([this] { engine::Destroy(gameObject()); }, kStepSeconds);
        return;
    }
    const std::string& name = walk_[index];
    played_.push_back(name);
    ravude::ui::SetText(label.Get(), name);
    if (name.rfind("idle", 0) == 0) {
        if (engine::Image* m = medal.Get())
            m->SetSprite("ImageMedal/" + std::to_string(std::stoi(name.substr(4)) - 1));
        if (index + 1 >= walk_.size()) {
            Play(index + 1);
            return;
        }
        Invoke([this, index] { Play(index + 1); }, kStepSeconds);
        return;
    }
    // A step's animation ends into the next idle.
    Invoke([this, index] { Play(index + 1); }, kStepSeconds);
}

void UpdownMedalArena::Fields(engine::FieldVisitor& f) {
    f("medal", medal);
    f("label", label);
}

ENGINE_COMPONENT(UpdownMedalArena);
