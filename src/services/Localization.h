#pragma once
// Localization: display texts by key, one table per language.
//
// Each language is one JSON file named after its code, e.g. content/localization/en.json, holding a single
// flat object of key -> text:
//     {"Notification/networkProblems": "No connection. Please try again.",
//      "UIText/level": "Level {0}"}
// Keys are any text ("/" is only a naming habit); every value must be a text. Texts may hold "{0}", "{1}",
// ... placeholders (and the formats of NumberFormat, "{0:n0}", "{0:00}") that Format fills.
//
// Get looks in the current language, then in the fallback language (English unless set), and gives the
// key itself when neither has it, so a missing text shows as its key instead of nothing.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "services/NumberFormat.h"
#include "services/Status.h"

namespace services {

class Localization {
public:
    // Takes every "<code>.json" of a folder as language <code>. The fallback language and the current one
    // are read at once (a failure is returned); every other language is read when it is first asked for
    // (SetLanguage, Find in that language, HasLanguage, Languages), so a start reads the one or two a
    // player sees. A file that cannot be read or is not a flat object of texts loads nothing: reported
    // (with its path) in the result when read at once, in the log when read later; the other files still
    // load.
    Status LoadFolder(const std::filesystem::path& folder);
    Status LoadFile(const std::string& language, const std::filesystem::path& file);
    // Loads a language from JSON text; replaces what that language held. On failure nothing changes.
    Status LoadText(const std::string& language, std::string_view json);

    // False (and no change) for a language that has no texts.
    bool SetLanguage(const std::string& language);
    const std::string& Language() const { return language_; }
    void SetFallbackLanguage(const std::string& language) { fallback_ = language; }
    // The languages that have texts (reading the files not read yet).
    std::vector<std::string> Languages() const;
    // Whether the language has texts (reading its file when not read yet).
    bool HasLanguage(const std::string& language) const;

    bool Has(std::string_view key) const;
    std::string Get(std::string_view key) const;
    // The text of the current language or the fallback; none when neither has the key.
    const std::string* Find(std::string_view key) const;
    // The text of that language alone.
    const std::string* Find(const std::string& language, std::string_view key) const;
    const std::string& FallbackLanguage() const { return fallback_; }

    // Called after the current language changed or the texts of the current or fallback language were
    // loaded again (the screens then show their texts anew).
    void SetOnChanged(std::function<void()> call) { onChanged_ = std::move(call); }
    template <class... A>
    std::string Format(std::string_view key, const A&... args) const {
        return NumberFormat::Format(Get(key), args...);
    }

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    // The language's table, reading its file first when it has one not read yet; none when it has no texts.
    const Table* Loaded(const std::string& language) const;
    static Status ParseTable(std::string_view json, Table& table);
    static Status ReadTable(const std::filesystem::path& file, Table& table);
    void Store(const std::string& language, Table table);

    // Mutable: a language is read on its first look-up, which changes nothing a caller sees.
    mutable std::map<std::string, Table> tables_;
    mutable std::map<std::string, std::filesystem::path> unread_;  // language -> its file, not read yet
    std::string language_ = "en";
    std::string fallback_ = "en";
    std::function<void()> onChanged_;
};

}  // namespace services
