/*
 * Builds a table of font faces by language from a JSON file, resolving font names against that
 * file's folder. Lookups then read the table from the last load that succeeded.
 */
#include "services/LocalizationFonts.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace services {

Status LocalizationFonts::Load(const std::filesystem::path& table) {
    std::ifstream in(table, std::ios::binary);
    if (!in) return Status::Failure("fonts: cannot open " + table.string());
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions off, a syntax error gives a discarded value, which is_object() also rejects.
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (!json.is_object()) return Status::Failure("fonts: " + table.string() + " is not a JSON object");
    std::map<std::string, Face, std::less<>> faces;
    for (auto& [language, entry] : json.items()) {
        if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string())
            return Status::Failure("fonts: " + table.string() + ": \"" + language + "\" names no file");
        std::filesystem::path file = entry["file"].get<std::string>();
        // Normalizing first exposes hidden climbs: "a/../../b.otf" becomes "../b.otf" and is
        // refused, while "a/../b.otf" becomes "b.otf" and passes.
        if (file.is_absolute() || file.lexically_normal().string().starts_with(".."))
            return Status::Failure("fonts: " + table.string() + ": \"" + language +
                                   "\" names a file outside its folder");
        file = table.parent_path() / file;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec))
            return Status::Failure("fonts: " + table.string() + ": no font " + file.string());
        Face face{file.string(), {}};
        if (entry.contains("script") && entry["script"].is_string()) face.script = entry["script"];
        faces.emplace(language, std::move(face));
    }
    // Replaced only once all entries have passed, so a failure keeps the old faces. A successful
    // load invalidates pointers that For gave out earlier.
    faces_ = std::move(faces);
    return Status::Success();
}

const LocalizationFonts::Face* LocalizationFonts::For(std::string_view language) const {
    auto it = faces_.find(language);
    return it == faces_.end() ? nullptr : &it->second;
}

}  // namespace services
