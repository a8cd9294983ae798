#pragma once
// Which font each language draws with: the languages whose script the engine's DejaVu Sans lacks
// (Korean, Chinese, Thai) ship their own, listed in content/fonts/fonts.json:
//     {"Korean": {"file": "NotoSansKR-Game.otf", "script": "Hang"}, ...}
// "file" is relative to that folder; "script" (optional) is the ISO 15924 code the font's shaping is
// told. A language not listed draws with the engine's font. content/tools/make_fonts.py writes both the
// fonts and the table.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "services/Status.h"

namespace services {

class LocalizationFonts {
public:
    struct Face {
        std::string file;  // absolute path
        std::string script;
    };
    // Reads the table; a table that cannot be read or names a font file that does not exist is reported
    // (with its path) and leaves what was loaded.
    Status Load(const std::filesystem::path& table);
    // The face of the language; none (the engine's font) for a language not listed.
    const Face* For(std::string_view language) const;
    // Every listed face, by language name.
    const std::map<std::string, Face, std::less<>>& All() const { return faces_; }

private:
    std::map<std::string, Face, std::less<>> faces_;
};

}  // namespace services
