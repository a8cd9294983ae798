/*
 * Turns each report into one JSON object and appends it as a line to a log in the data folder.
 * Convenience calls that carry parameters build a list and pass it to the list overload of
 * LogEvent; from there, as from the user setters, control reaches Write, which checks the
 * collection switch, stamps time and user, and appends. Building a list is guarded separately from
 * writing the line, so a failure in either loses the report and the caller sees nothing.
 */
#include "services/Analytics.h"

#include <nlohmann/json.hpp>

namespace services {

namespace {
using Json = nlohmann::ordered_json;

// The reports build their parameter lists inside this guard: even an allocation failure stays here.
template <class F>
void Guarded(F&& report) noexcept {
    try {
        report();
    } catch (...) {
    }
}
}  // namespace

Analytics::Analytics(const std::filesystem::path& dataFolder, const Clock& clock)
    : clock_(clock), file_(dataFolder / kFileName) {}

// A null parameters or value leaves its key out of the line, while an empty parameter list still
// writes "params":{}.
void Analytics::Write(std::string_view kind, std::string_view name,
                      const std::vector<AnalyticsParameter>* parameters, const std::string* value) noexcept {
    if (!collecting_) return;
    try {
        Json line = Json::object();
        line["time"] = Clock::Format(clock_.UtcNow(), "yyyy-MM-ddTHH:mm:ss.fff") + "Z";
        line["user"] = userId_;
        line["kind"] = kind;
        // A user_id line has no name, so the key is left out there; an event with an empty name
        // still shows it as "".
        if (!name.empty() || kind != "user_id") line["name"] = name;
        if (value) line["value"] = *value;
        if (parameters) {
            Json params = Json::object();
            // A name given twice keeps its first place but takes its last value: a=1, b=2, a=3
            // becomes {"a":3,"b":2}.
            for (const AnalyticsParameter& p : *parameters)
                std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
            line["params"] = std::move(params);
        }
        // Indent -1 and escaped line breaks keep one report on one line. The replace handler
        // writes U+FFFD for invalid UTF-8, where the default would throw and lose the report.
        file_.Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
    } catch (...) {
        // Analytics never disturbs play: a line that cannot even be built is dropped.
    }
}

// The id is stored first, so the user_id line already carries it under "user". It is stored even
// while collection is off, when Write adds no line.
void Analytics::SetUserId(std::string_view userId) {
    try {
        userId_ = userId;
    } catch (...) {
        return;
    }
    Write("user_id", {}, nullptr);
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    try {
        std::string text(value);
        Write("user_property", name, nullptr, &text);
    } catch (...) {
    }
}

void Analytics::LogEvent(std::string_view name) {
    Write("event", name, nullptr);
}

void Analytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Write("event", name, &parameters);
}

void Analytics::LogEvent(std::string_view name, std::string_view parameter, int value) {
    // The explicit int64_t picks the 64-bit overload; passing the int on would call this one again
    // without end.
    LogEvent(name, parameter, int64_t{value});
}

void Analytics::LogEvent(std::string_view name, std::string_view parameter, int64_t value) {
    // The list is built before Write's own try block is entered, so its allocations need the guard
    // here.
    Guarded([&] { LogEvent(name, {{std::string(parameter), value}}); });
}

void Analytics::LogEvent(std::string_view name, std::string_view parameter, double value) {
    Guarded([&] { LogEvent(name, {{std::string(parameter), value}}); });
}

void Analytics::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    Guarded([&] { LogEvent(name, {{std::string(parameter), std::string(value)}}); });
}

void Analytics::SpendVirtualCurrency(std::string_view itemName, std::string_view currency, int64_t value) {
    Guarded([&] {
        LogEvent(Names::kSpendCurrency, {{Names::kItemName, std::string(itemName)},
                                         {Names::kCurrencyName, std::string(currency)},
                                         {Names::kValue, value}});
    });
}

void Analytics::EarnVirtualCurrency(std::string_view currency, int64_t value) {
    Guarded([&] {
        LogEvent(Names::kEarnCurrency,
                 {{Names::kCurrencyName, std::string(currency)}, {Names::kValue, value}});
    });
}

void Analytics::LevelStart(int64_t level) {
    // The level goes under level_name here and in LevelEnd, but under level in LevelUp and
    // PostScore.
    Guarded([&] { LogEvent(Names::kLevelStart, {{Names::kLevelName, level}}); });
}

void Analytics::LevelEnd(int64_t level, std::string_view success) {
    Guarded([&] {
        LogEvent(Names::kLevelEnd, {{Names::kLevelName, level}, {Names::kSuccess, std::string(success)}});
    });
}

void Analytics::LevelUp(int64_t level, std::string_view character) {
    Guarded([&] {
        LogEvent(Names::kLevelUp, {{Names::kLevel, level}, {Names::kCharacter, std::string(character)}});
    });
}

void Analytics::PostScore(int64_t score, int64_t level, std::string_view character) {
    Guarded([&] {
        LogEvent(
            Names::kPostScore,
            {{Names::kScore, score}, {Names::kLevel, level}, {Names::kCharacter, std::string(character)}});
    });
}

void Analytics::SelectContent(std::string_view contentType, std::string_view itemId) {
    Guarded([&] {
        LogEvent(Names::kSelectContent,
                 {{Names::kContentType, std::string(contentType)}, {Names::kItemId, std::string(itemId)}});
    });
}

void Analytics::TutorialBegin() {
    LogEvent(Names::kTutorialBegin);
}
void Analytics::TutorialComplete() {
    LogEvent(Names::kTutorialComplete);
}

}  // namespace services
