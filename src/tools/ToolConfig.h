#pragma once
// ToolConfig: the local configuration of the developer tools, read from a JSON file that stays on the
// operator's machine (never in the repository or the game): the back end's address, the operators' key
// that its admin calls carry, and the test account of the test hooks.
//
//   {"backend": "http://127.0.0.1:8080", "adminKey": "...", "testAccount": "..."}
//
// The file is --config FILE, else $RAVUDE_TOOLS_CONFIG, else ~/.config/ravude-tools/config.json. The key
// is never written to a log or a message.
#include <optional>
#include <string>

namespace ravude::tools {

struct ToolConfig {
    std::string backend;      // base address, without a trailing '/'
    std::string adminKey;     // empty when the file holds none
    std::string testAccount;  // the test hooks' account id

    static constexpr std::size_t kTestAccountLength = 21;

    // The file named (empty: the default places). None, with the reason in why, when it cannot be read.
    static std::optional<ToolConfig> Load(const std::string& path, std::string& why);
    // The file the tools read when none is named.
    static std::string DefaultPath();
    // A configuration from its text; why names the first fault.
    static std::optional<ToolConfig> Parse(const std::string& text, std::string& why);
};

}  // namespace ravude::tools
