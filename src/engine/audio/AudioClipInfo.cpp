/*
 * Works out how long a WAV or Ogg file plays from a few header fields, without decoding samples.
 * Read picks the parser by the first four bytes; both parsers share its open stream and seek for
 * themselves. WAV length is data bytes over byte rate, Ogg length is the last sample position over
 * sample rate. A parser that lacks a needed field returns nothing, not a partial result.
 */
#include "engine/audio/AudioClipInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {

namespace {

// Assembled low byte first, so host byte order and alignment do not matter. The cast keeps a top
// byte of 128 or more out of an int's sign bit.
uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t U16(const unsigned char* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint64_t U64(const unsigned char* p) {
    return U32(p) | (static_cast<uint64_t>(U32(p + 4)) << 32);
}

std::optional<AudioClipInfo> ReadWav(std::ifstream& in, uint64_t fileSize) {
    unsigned char riff[12];
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(riff), 12)) return std::nullopt;
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return std::nullopt;
    uint32_t byteRate = 0;
    AudioClipInfo info;
    uint64_t pos = 12;
    while (pos + 8 <= fileSize) {
        unsigned char head[8];
        in.seekg(static_cast<std::streamoff>(pos));
        if (!in.read(reinterpret_cast<char*>(head), 8)) return std::nullopt;
        uint64_t size = U32(head + 4);
        uint64_t body = pos + 8;
        if (std::memcmp(head, "fmt ", 4) == 0) {
            unsigned char fmt[16];
            // Longer format chunks are fine: 16 bytes are read here, and the jump to the next
            // chunk uses the stated size.
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
            info.channels = U16(fmt + 2);
            info.sampleRate = static_cast<int>(U32(fmt + 4));
            byteRate = U32(fmt + 8);
        } else if (std::memcmp(head, "data", 4) == 0) {
            if (byteRate == 0) return std::nullopt;  // the format must come first
            uint64_t available = fileSize > body ? fileSize - body : 0;
            if (size > available) size = available;  // streamed files leave the size open
            // 352800 bytes at 176400 bytes per second give 2 seconds.
            info.duration = static_cast<float>(static_cast<double>(size) / byteRate);
            return info;
        }
        // A 5-byte chunk at offset 12 has its body at 20 and its successor at 26.
        pos = body + size + (size & 1);  // chunks are padded to an even size
    }
    return std::nullopt;
}

std::optional<AudioClipInfo> ReadOgg(std::ifstream& in, uint64_t fileSize) {
    // The first page carries the codec's identification header.
    std::vector<unsigned char> head(static_cast<size_t>(std::min<uint64_t>(fileSize, 4096)));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size())))
        return std::nullopt;
    if (head.size() < 28 || std::memcmp(head.data(), "OggS", 4) != 0) return std::nullopt;
    size_t segments = head[26];
    // The segment table follows the 27 fixed header bytes, so with one segment the packet starts
    // at 28.
    size_t packet = 27 + segments;
    if (packet + 19 > head.size()) return std::nullopt;
    uint32_t serial = U32(head.data() + 14);
    const unsigned char* p = head.data() + packet;
    AudioClipInfo info;
    uint64_t preSkip = 0;
    if (p[0] == 1 && std::memcmp(p + 1, "vorbis", 6) == 0) {
        info.channels = p[11];
        info.sampleRate = static_cast<int>(U32(p + 12));
    } else if (std::memcmp(p, "OpusHead", 8) == 0) {
        info.channels = p[9];
        preSkip = U16(p + 10);
        info.sampleRate = 48000;  // Opus positions always count 48 kHz samples
    } else {
        return std::nullopt;
    }
    if (info.sampleRate <= 0) return std::nullopt;

    // The last page of the stream holds the position of its last sample.
    uint64_t tailSize = std::min<uint64_t>(fileSize, 65536);
    std::vector<unsigned char> tail(static_cast<size_t>(tailSize));
    in.seekg(static_cast<std::streamoff>(fileSize - tailSize));
    if (!in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(tail.size())))
        return std::nullopt;
    // Walks back from the last offset where a 27-byte page header fits, so the first match is the
    // latest page. The index is unsigned, hence the break at 0 before it could wrap.
    for (size_t i = tail.size() >= 27 ? tail.size() - 27 : 0;; --i) {
        if (std::memcmp(tail.data() + i, "OggS", 4) == 0 && tail[i + 4] == 0 &&
            U32(tail.data() + i + 14) == serial) {
            uint64_t granule = U64(tail.data() + i + 6);
            // All bits set means that no packet ends on this page; the search goes on to an
            // earlier one.
            if (granule != ~uint64_t{0}) {
                // An Opus position of 96312 with a pre-skip of 312 leaves 96000 samples, 2
                // seconds.
                uint64_t samples = granule > preSkip ? granule - preSkip : 0;
                info.duration = static_cast<float>(static_cast<double>(samples) / info.sampleRate);
                return info;
            }
        }
        if (i == 0) break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<AudioClipInfo> AudioClipInfo::Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    auto end = in.tellg();
    if (end <= 0) return std::nullopt;
    uint64_t size = static_cast<uint64_t>(end);
    char magic[4];
    in.seekg(0);
    if (!in.read(magic, 4)) return std::nullopt;
    if (std::memcmp(magic, "RIFF", 4) == 0) return ReadWav(in, size);
    if (std::memcmp(magic, "OggS", 4) == 0) return ReadOgg(in, size);
    return std::nullopt;
}

}  // namespace engine
