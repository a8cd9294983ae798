/*
 * Finds, reads and checks the developer tools' JSON settings. Load picks the file and reads it
 * whole, then Parse turns the text into a ToolConfig or gives a reason for refusing it.
 */
#include "tools/ToolConfig.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ravude::tools {

std::string ToolConfig::DefaultPath() {
    // A variable that is set but empty counts as not set.
    if (const char* named = std::getenv("RAVUDE_TOOLS_CONFIG"); named && *named) return named;
    const char* home = std::getenv("HOME");
    // Without a home directory the path is taken from the working directory.
    return std::string(home ? home : ".") + "/.config/ravude-tools/config.json";
}

std::optional<ToolConfig> ToolConfig::Parse(const std::string& text, std::string& why) {
    // With exceptions switched off, malformed text gives a discarded value, which is not an
    // object, so the one check below covers both faults.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) {
        why = "the configuration is not a JSON object";
        return std::nullopt;
    }
    ToolConfig config;
    for (auto [key, field] : {std::pair<const char*, std::string*>{"backend", &config.backend},
                              {"adminKey", &config.adminKey},
                              {"testAccount", &config.testAccount}}) {
        // A missing key is no fault here; its field stays empty.
        if (!parsed.contains(key)) continue;
        if (!parsed[key].is_string()) {
            why = std::string("\"") + key + "\" must be a text";
            return std::nullopt;
        }
        *field = parsed[key].get<std::string>();
    }
    while (!config.backend.empty() && config.backend.back() == '/') config.backend.pop_back();
    return config;
}

std::optional<ToolConfig> ToolConfig::Load(const std::string& path, std::string& why) {
    const std::string file = path.empty() ? DefaultPath() : path;
    std::ifstream in(file);
    if (!in) {
        why = "cannot read the tools' configuration " + file;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto config = Parse(text.str(), why);
    // Parse knows nothing of the file, so its name is put in front of the reason here.
    if (!config) why = file + ": " + why;
    return config;
}

}  // namespace ravude::tools
