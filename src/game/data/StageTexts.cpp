/*
 * Reads the four stage text files and cuts each into one entry per non-blank line; the JSON itself
 * is not parsed here.
 */
#include "game/data/StageTexts.h"

#include "engine/Resources.h"

// A blank line does not hold a stage's place: "a\r\n\nb" gives "a" and "b", with "b" as entry 1.
std::vector<std::string> StageTexts::SplitEntries(std::string_view text) {
    std::vector<std::string> entries;
    size_t start = 0;
    while (start <= text.size()) {
        size_t feed = text.find('\n', start);
        std::string_view line = text.substr(start, feed == std::string_view::npos ? text.npos : feed - start);
        // Files with CRLF line ends would otherwise keep a carriage return at the end of each
        // entry.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find_first_not_of(" \t") != std::string_view::npos) entries.emplace_back(line);
        if (feed == std::string_view::npos) break;
        start = feed + 1;
    }
    return entries;
}

services::Result<StageTexts> StageTexts::Load(const engine::Resources& resources,
                                              const std::string& bonusPath, const std::string& cupPath,
                                              const std::string& cupHardPath,
                                              const std::string& cupHellPath) {
    StageTexts texts;
    // Pairs each path with the list it fills, by reference, so the loop writes straight into
    // texts.
    struct Source {
        const std::string& path;
        std::vector<std::string>& list;
    } sources[] = {{bonusPath, texts.bonusData},
                   {cupPath, texts.cupData},
                   {cupHardPath, texts.cupDataHard},
                   {cupHellPath, texts.cupDataHell}};
    for (auto& source : sources) {
        auto text = resources.ReadText(source.path);
        // The first unreadable file ends the load, and lists already filled are dropped with
        // texts.
        if (!text) return services::Status::Failure("stage texts: cannot read \"" + source.path + "\"");
        source.list = SplitEntries(*text);
    }
    return texts;
}
