#pragma once
// IInventoryFrame: what the equipment screen asks of the frame around it (the bag screen's top bar, back
// button and anchor), so the screen does not know the frame's type.
namespace engine {
class GameObject;
}

class IInventoryFrame {
public:
    virtual ~IInventoryFrame() = default;

    // The hero the opener asked to show first.
    virtual int FirstHero() const = 0;
    // Where popups, notices and the tutorial's overlays go.
    virtual engine::GameObject* Anchor() const = 0;
    // The frame's back button (the tutorial points at it).
    virtual engine::GameObject* BackButton() const = 0;
    // A numbered notice: typeNoti 0 a toast, otherwise a dialog whose Yes acts on obj.
    virtual void ShowFrameNotice(int type, int typeNoti, engine::GameObject* obj) = 0;
    // Parents a popup at the anchor's centre and shows it.
    virtual void SetChild(engine::GameObject* child) = 0;
    // Heroes levelled up: the menu under the frame redraws its red dots.
    virtual void HeroesChanged() = 0;
};
