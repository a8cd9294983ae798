#pragma once
// The one look of every screen, read from content/ui/theme.json when first asked for:
//
//   {"colors":  {NAME: "#RRGGBB" | "#RRGGBBAA", ...},
//    "radius":  {NAME: PIXELS, ...},
//    "fonts":   {NAME: SIZE, ...},
//    "sizes":   {NAME: PIXELS, ...},
//    "panels":  {NAME: {"color", "top", "radius", "outline", "outlineColor", "shadow", "shadowColor",
//                       "gloss"}, ...},
//    "texts":   {NAME: {"size", "color", "shadow", "shadowColor"}, ...}}
//
// A colour is a name of "colors" or a hex text; a radius a number or a name of "radius"; a text size a
// number or a name of "fonts". Font sizes are 1 to 400, radii and sizes 0 to 2000. The game checks the
// theme as it starts and does not start with one that cannot be read (engine/StartupChecks.h); elsewhere a
// theme that cannot be read is reported once, and every style then reads as the plain default.
#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/Math.h"

namespace engine {

struct PanelStyle {
    Color bottom = Color::White();
    Color top = Color::White();
    float radius = 0;
    float outline = 0;
    Color outlineColor{0, 0, 0, 0};
    float shadow = 0;  // the drop shadow's offset down, in canvas units
    Color shadowColor{0, 0, 0, 0.35f};
    Color gloss{1, 1, 1, 0};  // a light band over the upper half
};

struct TextStyle {
    float size = 14;
    Color color = Color::White();
    float shadow = 0;
    Color shadowColor{0, 0, 0, 0.5f};
};

class UiTheme : public EngineModule {
public:
    static constexpr const char* kFile = "ui/theme.json";

    explicit UiTheme(Engine& engine) : engine_(engine) {}

    // Replaces the theme with the JSON text; false with the reason (and the theme unchanged) when bad.
    bool LoadText(const std::string& json, std::string& error);

    // Styles by name; none for a name the theme does not hold.
    const PanelStyle* Panel(const std::string& name);
    const TextStyle* Text(const std::string& name);
    Color ColorOf(const std::string& name, Color fallback = Color::White());
    float Size(const std::string& name, float fallback = 0);
    const std::string& error() const { return error_; }
    // Reads the theme if it has not been read, without logging its fault (the caller reports it); the
    // fault, or empty.
    const std::string& Check() {
        report_ = false;
        EnsureLoaded();
        report_ = true;
        return error_;
    }

private:
    void EnsureLoaded();

    Engine& engine_;
    bool loaded_ = false;
    bool report_ = true;
    std::string error_;
    std::map<std::string, Color> colors_;
    std::map<std::string, float> sizes_;
    std::map<std::string, PanelStyle> panels_;
    std::map<std::string, TextStyle> texts_;
};

}  // namespace engine
