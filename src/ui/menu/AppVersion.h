#pragma once
// The version text of the running game: recorded in the profile by the main menu and compared with the
// version the back end expects before an online mode opens.
namespace ravude::ui {
inline constexpr const char* kAppVersion = "1.1.0";
}
