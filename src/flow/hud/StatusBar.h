#pragma once
// The HUD's row of status icons for one actor: each icon shows the picture of a status the actor
// carries and a fill of the time it has left. Statuses take icons in the order they were added; those
// beyond the icon count wait and move into view as earlier ones end. The pictures come from a
// StatusImageLookup: a status's exact kind first, else the first of its tags that has a picture; a
// status without a picture takes no icon.
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/effects/StatusTag.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
namespace Framework::Status {
class BaseStatus;
}
namespace Framework::Character {
class Actor;
}

// One icon slot: the frame is the slot's own image, the fill its first child's, the picture its second
// child's.
class StatusIcon : public engine::Behaviour {
public:
    // Shows or hides the three images together; the slot's object stays active.
    void SetActive(bool active);
    void SetStatusSprite(const std::string& sprite);
    void SetDurationPercentage(float fraction);
    bool IsShown() const { return _shown; }
    engine::Image* DurationImage() const { return _durationImage.Get(); }
    engine::Image* PictureImage() const { return _image.Get(); }

protected:
    void Awake() override;

private:
    void FindImages();
    engine::Ref<engine::Image> _frameImage, _durationImage, _image;
    bool _shown = true;
    bool _found = false;
};

class StatusImageLookup : public engine::Behaviour {
public:
    struct StatusImage {
        std::vector<std::string> Types;  // status kinds, by component type name
        std::vector<Framework::Status::StatusTag> Tags;
        std::string Image;
        void Fields(engine::FieldVisitor& f);
    };

    // The picture of a status, or empty.
    std::string GetImage(const Framework::Status::BaseStatus* status) const;
    // Rebuilds the kind and tag tables from the entries.
    void Build();

    std::vector<StatusImage> _statusImages;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override { Build(); }

private:
    std::unordered_map<std::string, std::string> _typeLookup;
    std::unordered_map<int, std::string> _tagLookup;
};

class StatusBar : public engine::Behaviour {
public:
    // Binds the bar to the actor and switches every icon off; statuses of other actors are ignored.
    void Initialize(Framework::Character::Actor* actor);
    Framework::Character::Actor* BoundActor() const { return _actor.Get(); }
    int IconCount() const { return static_cast<int>(_statusImages.size()); }
    StatusIcon* Icon(int i) const;
    // The statuses shown or waiting, in the order they were added.
    size_t ListedCount() const { return _statuses.size(); }
    const Framework::Status::BaseStatus* Listed(size_t i) const;

    engine::Ref<StatusImageLookup> _lookup;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnAddStatus(engine::GameObject* target, Framework::Status::BaseStatus* status);
    void OnRemoveStatus(engine::GameObject* target, Framework::Status::BaseStatus* status);
    bool IsBoundTarget(engine::GameObject* target) const;
    void Layout();

    std::vector<engine::Ref<StatusIcon>> _statusImages;
    engine::Ref<Framework::Character::Actor> _actor;
    std::vector<engine::Ref<Framework::Status::BaseStatus>> _statuses;
    bool _bound = false;
    bool _listening = false;
};
