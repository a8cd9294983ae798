/*
 * Resolves keys to texts, fills patterns and prints numbers through functions set from outside,
 * with a plain fallback for each that is absent. Setting or clearing the source ends in
 * LanguageChanged, which raises the revision and has the canvases lay out again.
 */
#include "engine/ui/TextCatalog.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiEvents.h"

namespace engine {

void TextCatalog::SetSource(Lookup lookup, Formatter formatter) {
    lookup_ = std::move(lookup);
    formatter_ = std::move(formatter);
    LanguageChanged();
}

void TextCatalog::ClearSource() {
    lookup_ = {};
    formatter_ = {};
    LanguageChanged();
}

std::string TextCatalog::Get(std::string_view key) const {
    if (lookup_)
        if (std::optional<std::string> text = lookup_(key)) return *text;
    return std::string(key);
}

std::string TextCatalog::Format(std::string_view pattern, const std::vector<std::string>& args) const {
    return formatter_ ? formatter_(pattern, args) : FillPlaceholders(pattern, args);
}

std::string TextCatalog::Number(long long value) const {
    return numbers_ ? numbers_(value) : std::to_string(value);
}

void TextCatalog::LanguageChanged() {
    ++revision_;
    // Texts change size with their language: every canvas lays out again.
    if (UiEvents* ui = engine_.FindModule<UiEvents>())
        for (Canvas* c : ui->Canvases()) c->MarkLayoutDirty();
}

std::string TextCatalog::FillPlaceholders(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i + 1);
            // Takes one to three digits between the braces: "{123}" has close - i == 4, while "{}"
            // and "{1234}" stay as text. The cap also keeps std::stoul far from overflow.
            if (close != std::string_view::npos && close > i + 1 && close - i <= 4) {
                std::string_view digits = pattern.substr(i + 1, close - i - 1);
                bool number = digits.find_first_not_of("0123456789") == std::string_view::npos;
                if (number) {
                    size_t index = std::stoul(std::string(digits));
                    // An index without an argument leaves its braces in place: "{0} of {2}" with
                    // the single argument "5" gives "5 of {2}".
                    if (index < args.size()) {
                        out += args[index];
                        // The loop's ++i then steps past the brace. Inserted text is not scanned
                        // again, so an argument containing "{0}" stays literal.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace engine
