/*
 * Sets up the run's services on one data folder and ties them to the engine through callbacks. The
 * text catalog draws its texts from the localization and its figures from the number format, a
 * language change comes back through the localization, and the automation driver sets the clock.
 * The callbacks given to the catalog and the driver hold this object's address, so the destructor
 * withdraws them.
 */
#include "services/Platform.h"

#include <filesystem>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/render/Fonts.h"
#include "engine/ui/TextCatalog.h"
#include "services/NumberFormat.h"

namespace services {

Platform::Platform(engine::Engine& engine) : dataDir_(engine.options().dataDir), engine_(engine) {
    if (dataDir_.empty()) dataDir_ = (std::filesystem::temp_directory_path() / "ravude-data").string();
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    // Made here rather than in the initializer list, since both need the folder as settled above.
    analytics_ = std::make_unique<Analytics>(dataDir_, clock_);
    crashLog_ = std::make_unique<CrashLog>(dataDir_, clock_);
    // The texts are files named after the languages the settings list ("English.json", ...); a text
    // not written yet in a language falls back to English.
    localization_.SetFallbackLanguage(kFallbackLanguage);
    auto folder = engine.resources().ContentPath("localization");
    if (folder && std::filesystem::is_directory(*folder, ec)) {
        Status s = localization_.LoadFolder(*folder);
        if (!s) engine::Log::Error("{}", s.Message());
        localization_.SetLanguage(kFallbackLanguage);
    }
    // Korean, Chinese and Thai draw with fonts of their own (content/fonts/).
    auto faces = engine.resources().ContentPath("fonts/fonts.json");
    if (faces && std::filesystem::is_regular_file(*faces, ec)) {
        Status s = fonts_.Load(*faces);
        if (!s) engine::Log::Error("{}", s.Message());
        // Their letters show in any language, so each language's name reads in its own script in the
        // language list.
        std::vector<engine::Fonts::Face> extras;
        for (const auto& [language, face] : fonts_.All()) extras.push_back({face.file, face.script});
        engine.Module<engine::Fonts>().SetExtraFaces(std::move(extras));
    }
    // The change callback is set only further down, so the language chosen above gets its font
    // from this direct call.
    ApplyFace(engine);
    // Text widgets holding a key read it here, and show it anew when the language changes.
    engine::TextCatalog& catalog = engine.Module<engine::TextCatalog>();
    catalog_ = &catalog;
    catalog.SetSource(
        [this](std::string_view key) -> std::optional<std::string> {
            // A key found nowhere gives nullopt, which the catalog can tell from an empty text.
            const std::string* text = localization_.Find(key);
            return text ? std::optional<std::string>(*text) : std::nullopt;
        },
        [](std::string_view pattern, const std::vector<std::string>& args) {
            std::vector<FormatArg> list(args.begin(), args.end());
            return NumberFormat::FormatList(pattern, list);
        });
    catalog.SetNumberFormatter(
        [](long long value) { return NumberFormat::Thousands(static_cast<int64_t>(value)); });
    localization_.SetOnChanged([this, &engine, &catalog] {
        // The font goes first, so the new face is already set when the catalog hears of the
        // change.
        ApplyFace(engine);
        catalog.LanguageChanged();
    });
    driver_ = &engine.Module<engine::AutomationDriver>();
    clockWriter_ = driver_->SetClockWriter([this](const std::string& time) { return SetScriptClock(time); });
}

void Platform::BeginFrame() {
    http_.Poll();
    // Without a script the clock is left alone; after one, fifty frames of 0.02 s move it on by a
    // second, whatever the game's time scale.
    if (scriptClock_)
        clock_.Advance(std::chrono::duration_cast<Clock::Duration>(
            std::chrono::duration<double>(engine_.timeState().unscaledDeltaTime)));
}

std::string Platform::SetScriptClock(const std::string& localTime) {
    constexpr const char* kPattern = "yyyy-MM-dd HH:mm:ss";
    const std::optional<Clock::TimePoint> local = Clock::Parse(localTime, kPattern);
    // A text that does not parse changes neither the clock nor the flag, so a time set earlier
    // keeps running.
    if (!local) return "\"" + localTime + "\" is not a local date and time \"" + kPattern + "\"";
    clock_.SetFixedLocalNow(*local);
    scriptClock_ = true;
    return {};
}

void Platform::ApplyFace(engine::Engine& engine) {
    const LocalizationFonts::Face* face = fonts_.For(localization_.Language());
    engine::Fonts& fonts = engine.Module<engine::Fonts>();
    if (face)
        fonts.SetFace(face->file, face->script);
    else
        fonts.SetFace({});
}

Platform::~Platform() {
    if (driver_) driver_->ClearClockWriter(clockWriter_);
    if (!catalog_) return;
    catalog_->SetNumberFormatter({});
    catalog_->ClearSource();
}

PreferencesStore* Platform::preferences() {
    // The flag marks the attempt, not the success: after a failed open the pointer stays null, and
    // testing that instead would open the file and log the error again at every call. One failure
    // therefore lasts as long as this object, and callers must check for null.
    if (!preferencesTried_) {
        preferencesTried_ = true;
        auto opened = PreferencesStore::Open(dataDir_);
        if (opened) {
            preferences_ = std::move(opened.Value());
        } else {
            preferencesError_ = opened.Message();
            engine::Log::Error("{}", preferencesError_);
        }
    }
    return preferences_.get();
}

}  // namespace services
