#pragma once
// The table of named audio events the game fires ("HeroDead", "CloseDialog"), a data asset; the audio
// module reads content/audio/AudioEvents.json unless it is given another table:
//
//   { "type": "AudioEvents",
//     "events": [ { "name": "HeroDead", "sounds": ["GamePlaySFX/heroDead"], "volume": 0.8 },
//                 { "name": "PlayKnightVoice", "sounds": ["KnightVoice"] } ] }
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Asset.h"
#include "engine/audio/AudioEventEntry.h"

namespace engine {

class AudioEvents : public Asset {
public:
    void Fields(FieldVisitor& f) override { f("events", events_); }
    void OnLoaded() override { Index(); }

    // None for an unknown name.
    const AudioEventEntry* Find(const std::string& name) const;
    // Adds or replaces the event of that name.
    void Set(AudioEventEntry entry);
    size_t size() const { return events_.size(); }

private:
    void Index();
    std::vector<AudioEventEntry> events_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace engine
