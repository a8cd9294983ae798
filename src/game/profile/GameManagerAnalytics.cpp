// The analytics wrappers of GameManager: every report of the game goes through one of these, and nothing
// the analytics service does (or the lack of one) reaches the caller.
#include <exception>

#include "engine/Engine.h"
#include "game/profile/GameManager.h"
#include "services/Analytics.h"
#include "services/Platform.h"

namespace {

// Runs one report on the running engine's analytics service; drops every failure.
template <class Report>
void Send(Report&& report) noexcept {
    try {
        if (!engine::Engine::CurrentOrNull()) return;
        report(services::Platform::Get().analytics());
    } catch (...) {
        // A failing service must never disturb play: nothing is logged, retried or queued.
    }
}

}  // namespace

void GameManager::LogAnalyticsEvent(const std::string& name, const std::string& parameter, int value) {
    Send([&](services::Analytics& a) { a.LogEvent(name, parameter, value); });
}

void GameManager::LogAnalyticsEvent(const std::string& name, const std::string& parameter, float value) {
    Send([&](services::Analytics& a) { a.LogEvent(name, parameter, static_cast<double>(value)); });
}

void GameManager::LogAnalyticsEvent(const std::string& name, const std::string& parameter,
                                    const std::string& value) {
    Send([&](services::Analytics& a) { a.LogEvent(name, parameter, std::string_view(value)); });
}

void GameManager::LogAnalyticsEvent(const std::string& name,
                                    const std::vector<services::AnalyticsParameter>& parameters) {
    Send([&](services::Analytics& a) { a.LogEvent(name, parameters); });
}

void GameManager::LogSpendCurrency(const std::string& itemName, const std::string& currency, int value) {
    Send([&](services::Analytics& a) { a.SpendVirtualCurrency(itemName, currency, int64_t{value}); });
}

void GameManager::LogEarnCurrency(const std::string& itemName, const std::string& currency, int value) {
    // The earn event carries no item name.
    Send([&](services::Analytics& a) { a.EarnVirtualCurrency(currency, int64_t{value}); });
}

void GameManager::LogLevelStart(int64_t levelIndex) {
    Send([&](services::Analytics& a) { a.LevelStart(levelIndex); });
}

void GameManager::LogLevelEnd(int64_t levelIndex, const std::string& success) {
    Send([&](services::Analytics& a) { a.LevelEnd(levelIndex, success); });
}

void GameManager::LogLevelUp(int64_t level, const std::string& characterName) {
    Send([&](services::Analytics& a) { a.LevelUp(level, characterName); });
}

void GameManager::LogScoreStage(int64_t score, int64_t level, const std::string& infoChar) {
    Send([&](services::Analytics& a) { a.PostScore(score, level, infoChar); });
}

void GameManager::LogSelectContent(const std::string& contentType, const std::string& itemID) {
    Send([&](services::Analytics& a) { a.SelectContent(contentType, itemID); });
}

void GameManager::LogStartTut() {
    Send([](services::Analytics& a) { a.TutorialBegin(); });
}

void GameManager::LogCompleteTut() {
    Send([](services::Analytics& a) { a.TutorialComplete(); });
}
