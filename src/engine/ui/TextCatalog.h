#pragma once
// Where texts by key come from. The engine knows no language files: the platform's localization
// registers itself as the source (services::Platform does when it is made) and says when the language
// changed; Text widgets holding a key ask here when they are shown and again after such a change.
//
// Without a source a key reads as itself, so a missing text shows its key rather than nothing.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

namespace engine {

class TextCatalog : public EngineModule {
public:
    // The text of a key, none when the source has none.
    using Lookup = std::function<std::optional<std::string>(std::string_view key)>;
    // Fills "{0}", "{1}", ... of a pattern with the arguments.
    using Formatter =
        std::function<std::string(std::string_view pattern, const std::vector<std::string>& args)>;

    // A whole number as the player reads it (the platform's thousands dots).
    using NumberFormatter = std::function<std::string(long long value)>;

    explicit TextCatalog(Engine& engine) : engine_(engine) {}
    void SetNumberFormatter(NumberFormatter formatter) { numbers_ = std::move(formatter); }
    // The number as shown (plain digits without a formatter).
    std::string Number(long long value) const;

    void SetSource(Lookup lookup, Formatter formatter = {});
    void ClearSource();

    // The text of the key, or the key itself when there is none.
    std::string Get(std::string_view key) const;
    // The pattern with its placeholders filled (plain "{N}" replacement without a formatter).
    std::string Format(std::string_view pattern, const std::vector<std::string>& args) const;

    // Counts the changes of language (and of source); texts resolved at an older count resolve again.
    unsigned revision() const { return revision_; }
    // Tells every text that the language changed: the next layout and draw show the new texts.
    void LanguageChanged();

    // "{N}" of the pattern replaced by args[N]; other braces stay as they are.
    static std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& args);

private:
    Engine& engine_;
    Lookup lookup_;
    Formatter formatter_;
    NumberFormatter numbers_;
    unsigned revision_ = 1;
};

}  // namespace engine
