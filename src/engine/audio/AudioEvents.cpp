/*
 * Keeps the events in a list and finds them through a map from name to list position, rebuilt
 * after loading and after an append.
 */
#include "engine/audio/AudioEvents.h"

#include "engine/Log.h"

namespace engine {

void AudioEvents::Index() {
    index_.clear();
    for (size_t i = 0; i < events_.size(); ++i) {
        const AudioEventEntry& e = events_[i];
        if (e.name.empty()) {
            Log::Warning("audio events '{}': an event without a name is ignored", path());
            continue;
        }
        if (!index_.emplace(e.name, i).second)
            Log::Warning("audio events '{}': event '{}' is listed twice; the first is used", path(), e.name);
    }
}

// The pointer aims into the list, so a later Set that appends can leave it dangling.
const AudioEventEntry* AudioEvents::Find(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &events_[it->second];
}

void AudioEvents::Set(AudioEventEntry entry) {
    auto it = index_.find(entry.name);
    if (it != index_.end()) {
        // Same name, same position: the index stays valid without a rebuild.
        events_[it->second] = std::move(entry);
        return;
    }
    events_.push_back(std::move(entry));
    Index();
}

}  // namespace engine

ENGINE_ASSET(engine::AudioEvents);
