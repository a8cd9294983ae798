#pragma once
// The length of a sound file, read from its headers without decoding it: RIFF/WAVE (any PCM layout)
// and Ogg (Vorbis or Opus). The engine uses it to know when a sound or a music track ends, also when
// no audio device plays it.
#include <optional>
#include <string>

namespace engine {

struct AudioClipInfo {
    float duration = 0;  // seconds
    int sampleRate = 0;
    int channels = 0;

    // None when the file cannot be read or is neither WAV nor Ogg with a readable header.
    static std::optional<AudioClipInfo> Read(const std::string& file);
};

}  // namespace engine
