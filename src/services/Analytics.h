#pragma once
// Analytics: the game's analytics service. Every report becomes one JSON line in "analytics.jsonl" of the
// data folder, written at once:
//     {"time":"2024-05-01T10:00:00.000Z","user":"u1","kind":"event","name":"level_start",
//      "params":{"level_name":1001}}
// "time" is UTC from the clock service, "user" the user id set last ("" before any), "kind" one of
// "event", "user_id" (a new id; "user" holds it) or "user_property" (with "name" and "value").
// Reporting never throws and never disturbs the caller: a line that cannot be written is dropped and
// counted (FailedWrites), nothing is retried or queued.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "services/Clock.h"
#include "services/JsonLinesFile.h"

namespace services {

// One named parameter of an event: a whole number, a fractional number or a text.
struct AnalyticsParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;

    AnalyticsParameter(std::string n, int v) : name(std::move(n)), value(int64_t{v}) {}
    AnalyticsParameter(std::string n, int64_t v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, double v) : name(std::move(n)), value(v) {}
    AnalyticsParameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v ? v : "")) {}
};

class Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // Names of the predefined events and their parameters.
    struct Names {
        static constexpr const char* kSpendCurrency = "spend_virtual_currency";
        static constexpr const char* kEarnCurrency = "earn_virtual_currency";
        static constexpr const char* kLevelStart = "level_start";
        static constexpr const char* kLevelEnd = "level_end";
        static constexpr const char* kLevelUp = "level_up";
        static constexpr const char* kPostScore = "post_score";
        static constexpr const char* kSelectContent = "select_content";
        static constexpr const char* kTutorialBegin = "tutorial_begin";
        static constexpr const char* kTutorialComplete = "tutorial_complete";
        static constexpr const char* kItemName = "item_name";
        static constexpr const char* kCurrencyName = "virtual_currency_name";
        static constexpr const char* kValue = "value";
        static constexpr const char* kLevelName = "level_name";
        static constexpr const char* kSuccess = "success";
        static constexpr const char* kLevel = "level";
        static constexpr const char* kCharacter = "character";
        static constexpr const char* kScore = "score";
        static constexpr const char* kContentType = "content_type";
        static constexpr const char* kItemId = "item_id";
    };

    // The clock must outlive the service.
    Analytics(const std::filesystem::path& dataFolder, const Clock& clock);

    // Data collection: on by default; while off, nothing is reported.
    void SetCollectionEnabled(bool on) { collecting_ = on; }
    bool CollectionEnabled() const { return collecting_; }

    void SetUserId(std::string_view userId);
    void SetUserProperty(std::string_view name, std::string_view value);

    // A named event with no parameter, one parameter, or a list.
    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, std::string_view parameter, int value);
    void LogEvent(std::string_view name, std::string_view parameter, int64_t value);
    void LogEvent(std::string_view name, std::string_view parameter, double value);
    void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
    void LogEvent(std::string_view name, std::string_view parameter, const char* value) {
        LogEvent(name, parameter, std::string_view(value ? value : ""));
    }
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);

    // The predefined events.
    void SpendVirtualCurrency(std::string_view itemName, std::string_view currency, int64_t value);
    void EarnVirtualCurrency(std::string_view currency, int64_t value);
    void LevelStart(int64_t level);
    void LevelEnd(int64_t level, std::string_view success);
    void LevelUp(int64_t level, std::string_view character);
    void PostScore(int64_t score, int64_t level, std::string_view character);
    void SelectContent(std::string_view contentType, std::string_view itemId);
    void TutorialBegin();
    void TutorialComplete();

    const std::filesystem::path& FilePath() const { return file_.Path(); }
    size_t FailedWrites() const { return file_.FailedWrites(); }
    const std::string& LastError() const { return file_.LastError(); }

private:
    void Write(std::string_view kind, std::string_view name,
               const std::vector<AnalyticsParameter>* parameters,
               const std::string* value = nullptr) noexcept;

    const Clock& clock_;
    JsonLinesFile file_;
    std::string userId_;
    bool collecting_ = true;
};

}  // namespace services
