/*
 * Reads a skeleton's description, checks and repairs it, and answers look-ups by name. Fields()
 * binds the text keys to members. Index() then builds one map from name to position per kind of
 * record, links event keys and bones to the records they name, and puts each timeline in time
 * order. The Find methods go through those maps into the owning lists, so they are right only
 * after Index() has run. The Add methods append a record and call Index() again, which therefore
 * has to accept data it has already repaired.
 */
#include "engine/animation/SkeletonData.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

namespace {

// A list of owned records: the records keep their address when the list grows.
template <class T>
ListAccess OwnedList(std::vector<std::unique_ptr<T>>& v) {
    // The callbacks hold the vector by reference, so the returned access must not outlive it.
    return ListAccess{[&v] { return v.size(); },
                      [&v](size_t n) {
                          size_t old = v.size();
                          v.resize(n);
                          // resize() leaves the new slots null, while the visitor callback
                          // dereferences its slot: growing from 3 to 5 has to create records 3 and
                          // 4.
                          for (size_t i = old; i < n; ++i) v[i] = std::make_unique<T>();
                      },
                      [&v](size_t i, FieldVisitor& f) { f("", *v[i]); }};
}

template <class T>
const T* Lookup(const std::unordered_map<std::string, size_t>& index,
                const std::vector<std::unique_ptr<T>>& items, const std::string& name) {
    auto it = index.find(name);
    return it == index.end() ? nullptr : items[it->second].get();
}

}  // namespace

void SkeletonData::Fields(FieldVisitor& f) {
    f("shape", shapeName_);
    f("size", size_);
    f("color", color_);
    f("label", label_);
    f("figure", figure_);
    f("defaultSkin", defaultSkin_);
    f.List("animations", OwnedList(animations_));
    f.List("events", OwnedList(events_));
    f.List("skins", OwnedList(skins_));
    f.List("bones", OwnedList(bones_));
}

// The order of the passes matters: the animation pass looks up key names in the event map, and
// adds to it, so that map must be built first.
void SkeletonData::Index() {
    const std::string where = path().empty() ? std::string("skeleton data") : "skeleton '" + path() + "'";

    if (shapeName_ == "circle") {
        shape_ = Shape::Circle;
    } else {
        if (shapeName_ != "rect") Log::Warning("{}: unknown shape '{}', drawn as a rect", where, shapeName_);
        shape_ = Shape::Rect;
    }
    // One bad side replaces both: 0 x 2 becomes 1 x 1, not 1 x 2.
    if (size_.x <= 0 || size_.y <= 0) {
        Log::Warning("{}: size must be positive, using 1 x 1", where);
        size_ = {1, 1};
    }

    auto indexNames = [&](auto& items, auto& index, const char* what) {
        index.clear();
        for (size_t i = 0; i < items.size(); ++i) {
            const std::string& n = items[i]->name;
            if (n.empty()) {
                Log::Warning("{}: a {} without a name is ignored", where, what);
                continue;
            }
            // emplace() leaves an existing entry alone, which is what makes the first record win.
            // The repeated one stays in its list and can still be reached by position.
            if (!index.emplace(n, i).second)
                Log::Warning("{}: {} '{}' is listed twice; the first is used", where, what, n);
        }
    };
    indexNames(events_, eventIndex_, "event");
    indexNames(skins_, skinIndex_, "skin");
    indexNames(animations_, animationIndex_, "animation");

    for (auto& anim : animations_) {
        // Done before the keys are clamped, because std::clamp needs a lower bound (0) that is not
        // above the upper one.
        if (anim->duration < 0) {
            Log::Warning("{}: animation '{}' has a negative duration, using 0", where, anim->name);
            anim->duration = 0;
        }
        // Erased before the look-up below, which would otherwise declare an event with an empty
        // name.
        std::erase_if(anim->events, [&](const AnimationEventKey& k) {
            if (!k.name.empty()) return false;
            Log::Warning("{}: animation '{}' has an event key without a name; it is ignored", where,
                         anim->name);
            return true;
        });
        for (auto& key : anim->events) {
            // With a duration of 0.8, a key at 1.2 moves to 0.8 and one at -0.1 moves to 0.
            if (key.time < 0 || key.time > anim->duration) {
                float clamped = std::clamp(key.time, 0.0f, anim->duration);
                Log::Warning("{}: event '{}' at {} lies outside animation '{}' (0 to {}); it fires at {}",
                             where, key.name, key.time, anim->name, anim->duration, clamped);
                key.time = clamped;
            }
            auto found = eventIndex_.find(key.name);
            if (found == eventIndex_.end()) {
                auto made = std::make_unique<EventData>();
                made->name = key.name;
                made->intValue = key.intValue;
                made->floatValue = key.floatValue;
                made->stringValue = key.stringValue;
                // The size is read before the push_back below, so it is the position the new
                // record gets.
                found = eventIndex_.emplace(key.name, events_.size()).first;
                events_.push_back(std::move(made));
            }
            // Points at the record, not at its slot in the list, so it stays valid when events_
            // grows.
            key.data = events_[found->second].get();
            // The payload is taken over whole or not at all: a key with its own payload keeps its
            // three values, and nothing is merged.
            if (!key.HasPayload()) {
                key.intValue = key.data->intValue;
                key.floatValue = key.data->floatValue;
                key.stringValue = key.data->stringValue;
            }
        }
        // Sorted after the clamping, which can change the order. With a duration of 0.8, keys
        // listed at 1.2 and 0.9 both end at 0.8 and, as the sort is stable, keep that order.
        std::stable_sort(
            anim->events.begin(), anim->events.end(),
            [](const AnimationEventKey& a, const AnimationEventKey& b) { return a.time < b.time; });
    }

    boneIndex_.clear();
    // Each bone looks up its parent before its own name is entered, so a parentIndex is either -1
    // or smaller than the bone's own position. That rules out cycles and lets a walk in list order
    // meet parents before children.
    for (size_t i = 0; i < bones_.size(); ++i) {
        BoneData& b = *bones_[i];
        b.parentIndex = -1;
        if (!b.parent.empty()) {
            auto p = boneIndex_.find(b.parent);  // only bones listed before this one
            if (p == boneIndex_.end())
                Log::Warning(
                    "{}: bone '{}' names parent '{}', which is not listed before it; it hangs from the root",
                    where, b.name, b.parent);
            else
                b.parentIndex = static_cast<int>(p->second);
        }
        if (b.name.empty()) {
            Log::Warning("{}: a bone without a name is ignored by look-ups", where);
            continue;
        }
        if (!boneIndex_.emplace(b.name, i).second)
            Log::Warning("{}: bone '{}' is listed twice; the first is used", where, b.name);
    }

    if (!defaultSkin_.empty() && !skinIndex_.count(defaultSkin_))
        Log::Warning("{}: default skin '{}' is not one of its skins", where, defaultSkin_);
}

const AnimationData* SkeletonData::FindAnimation(const std::string& name) const {
    return Lookup(animationIndex_, animations_, name);
}
const EventData* SkeletonData::FindEvent(const std::string& name) const {
    return Lookup(eventIndex_, events_, name);
}
const SkinData* SkeletonData::FindSkin(const std::string& name) const {
    return Lookup(skinIndex_, skins_, name);
}
const BoneData* SkeletonData::FindBone(const std::string& name) const {
    return Lookup(boneIndex_, bones_, name);
}

int SkeletonData::FindBoneIndex(const std::string& name) const {
    auto it = boneIndex_.find(name);
    return it == boneIndex_.end() ? -1 : static_cast<int>(it->second);
}

float SkeletonData::AnimationDuration(const std::string& name) const {
    const AnimationData* a = FindAnimation(name);
    return a ? a->duration : 0.0f;
}

// Goes through the list and not the map, so repeated and empty names are included.
std::vector<std::string> SkeletonData::AnimationNames() const {
    std::vector<std::string> out;
    out.reserve(animations_.size());
    for (auto& a : animations_) out.push_back(a->name);
    return out;
}

AnimationData& SkeletonData::AddAnimation(const std::string& name, float duration, bool loop,
                                          std::vector<AnimationEventKey> events) {
    if (auto it = animationIndex_.find(name); it != animationIndex_.end()) {
        Log::Warning("skeleton data: animation '{}' exists already", name);
        return *animations_[it->second];
    }
    auto a = std::make_unique<AnimationData>();
    a->name = name;
    a->duration = duration;
    a->loop = loop;
    a->events = std::move(events);
    // Taken before the pointer is moved into the list; the record itself does not move. Index()
    // may still repair it, and add events its keys name, before it is returned.
    AnimationData& ref = *a;
    animations_.push_back(std::move(a));
    Index();
    return ref;
}

EventData& SkeletonData::AddEvent(const std::string& name, int intValue, float floatValue,
                                  const std::string& stringValue) {
    // A name first seen on a timeline is taken as well, since Index() declared it; the payload
    // passed here is then ignored.
    if (auto it = eventIndex_.find(name); it != eventIndex_.end()) {
        Log::Warning("skeleton data: event '{}' exists already", name);
        return *events_[it->second];
    }
    auto e = std::make_unique<EventData>();
    e->name = name;
    e->intValue = intValue;
    e->floatValue = floatValue;
    e->stringValue = stringValue;
    EventData& ref = *e;
    events_.push_back(std::move(e));
    Index();
    return ref;
}

SkinData& SkeletonData::AddSkin(const std::string& name, Color color, std::vector<std::string> attachments) {
    if (auto it = skinIndex_.find(name); it != skinIndex_.end()) {
        Log::Warning("skeleton data: skin '{}' exists already", name);
        return *skins_[it->second];
    }
    auto s = std::make_unique<SkinData>();
    s->name = name;
    s->color = color;
    s->attachments = std::move(attachments);
    SkinData& ref = *s;
    skins_.push_back(std::move(s));
    Index();
    return ref;
}

// The parent has to be added before its children, or the bone hangs from the root.
BoneData& SkeletonData::AddBone(const std::string& name, Vector2 position, const std::string& parent) {
    if (auto it = boneIndex_.find(name); it != boneIndex_.end()) {
        Log::Warning("skeleton data: bone '{}' exists already", name);
        return *bones_[it->second];
    }
    auto b = std::make_unique<BoneData>();
    b->name = name;
    b->position = position;
    b->parent = parent;
    BoneData& ref = *b;
    bones_.push_back(std::move(b));
    Index();
    return ref;
}

}  // namespace engine

ENGINE_ASSET(engine::SkeletonData);
