#pragma once
// The data of one skeleton, shared by every skeleton animation that shows it (a data asset under
// content/skeletons/...):
//
//   { "type": "SkeletonData",
//     "shape": "rect" | "circle", "size": [w, h], "color": "#RRGGBB", "label": true, "figure": "Slime",
//     "defaultSkin": "set 1",
//     "animations": [ { "name": "hit1", "duration": 0.8, "loop": false,
//                       "events": [ { "name": "attack", "time": 0.4, "int": 1 } ] } ],
//     "events": [ { "name": "attack", "float": 0.5 } ],
//     "skins": [ { "name": "set 1", "color": "#FFD0D0", "attachments": ["sword"] } ],
//     "bones": [ { "name": "root" }, { "name": "hand", "parent": "root", "position": [0.4, 0.9] } ] }
//
// A unit is drawn as its figure, a picture of the picture book: the one "figure" names, else the one named
// like the unit's root object. "size" sets its height, "label" whether the debug overlay names it; the
// data's colour and "shape" are not drawn (figures have their own colours).
// "events" declares event names with a default payload; names used on timelines but not declared are
// added with the payload of their first key. Animations, events, skins and bones are looked up by
// exact name; the records they hand out stay at their address for the data's life, also when more
// are added from code.
// Loading checks the data and repairs what it can, with a log line each: a negative duration becomes
// 0, an event key outside its animation is moved to its nearer end, a bone whose parent is unknown or
// listed after it hangs from the root, and a repeated name is ignored after its first use.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Asset.h"
#include "engine/Math.h"
#include "engine/animation/AnimationData.h"
#include "engine/animation/BoneData.h"
#include "engine/animation/EventData.h"
#include "engine/animation/SkinData.h"

namespace engine {

class SkeletonData : public Asset {
public:
    enum class Shape { Rect, Circle };

    void Fields(FieldVisitor& f) override;
    void OnLoaded() override { Index(); }

    // Look-ups by exact name; none when absent.
    const AnimationData* FindAnimation(const std::string& name) const;
    const EventData* FindEvent(const std::string& name) const;
    const SkinData* FindSkin(const std::string& name) const;
    const BoneData* FindBone(const std::string& name) const;
    int FindBoneIndex(const std::string& name) const;        // -1 when absent
    float AnimationDuration(const std::string& name) const;  // 0 when absent

    // In the data's order.
    size_t animationCount() const { return animations_.size(); }
    const AnimationData& animation(size_t i) const { return *animations_[i]; }
    size_t eventCount() const { return events_.size(); }
    const EventData& event(size_t i) const { return *events_[i]; }
    size_t skinCount() const { return skins_.size(); }
    const SkinData& skin(size_t i) const { return *skins_[i]; }
    size_t boneCount() const { return bones_.size(); }
    const BoneData& bone(size_t i) const { return *bones_[i]; }
    std::vector<std::string> AnimationNames() const;

    // Building a skeleton in code (tests, generated content). Each call re-indexes the data; a name
    // that is already taken is refused with a log line and returns the existing record.
    AnimationData& AddAnimation(const std::string& name, float duration, bool loop = false,
                                std::vector<AnimationEventKey> events = {});
    EventData& AddEvent(const std::string& name, int intValue = 0, float floatValue = 0,
                        const std::string& stringValue = "");
    SkinData& AddSkin(const std::string& name, Color color = Color::White(),
                      std::vector<std::string> attachments = {});
    BoneData& AddBone(const std::string& name, Vector2 position, const std::string& parent = "");

    // How a unit of this skeleton is drawn.
    Shape shape() const { return shape_; }
    Vector2 size() const { return size_; }
    // Shared by every skeleton of this data, like a shared material: writing it changes them all.
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool label() const { return label_; }
    // The picture the unit is drawn as; empty: the one named like the unit's root object.
    const std::string& figure() const { return figure_; }
    const std::string& defaultSkin() const { return defaultSkin_; }

private:
    void Index();

    std::string shapeName_ = "rect";
    Shape shape_ = Shape::Rect;
    Vector2 size_{1, 1};
    Color color_ = Color::White();
    bool label_ = true;
    std::string figure_;
    std::string defaultSkin_;
    std::vector<std::unique_ptr<AnimationData>> animations_;
    std::vector<std::unique_ptr<EventData>> events_;
    std::vector<std::unique_ptr<SkinData>> skins_;
    std::vector<std::unique_ptr<BoneData>> bones_;
    std::unordered_map<std::string, size_t> animationIndex_, eventIndex_, skinIndex_, boneIndex_;
};

}  // namespace engine
