#pragma once
// A list of music tracks played one after another (a data asset under content/audio/playlists/, or
// defined in code): "loop" starts again from the first track after the last, "repeatTrack" keeps
// each track playing until another is asked for.
//
//   { "type": "Playlist", "tracks": ["Menu", "SelectMap", "Map0"], "loop": true }
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Reflection.h"

namespace engine {

class Playlist : public Asset {
public:
    std::vector<std::string> tracks;
    bool loop = true;
    bool repeatTrack = false;

    void Fields(FieldVisitor& f) override {
        f("tracks", tracks);
        f("loop", loop);
        f("repeatTrack", repeatTrack);
    }
};

}  // namespace engine
