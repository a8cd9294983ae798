/*
 * Parses the theme's JSON into maps of colours, numbers, panel styles and text styles, and answers
 * lookups by name. LoadText builds everything in local maps, colours and numbers first, because
 * panels and texts refer to them by name. A fault does not stop the parse: the first one is kept,
 * and the members change only when there was none. Each lookup goes through EnsureLoaded, which
 * tries the file at most once. The startup check forces that same load early and hands back its
 * fault.
 */
#include "engine/ui/UiTheme.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/StartupChecks.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

using json = nlohmann::json;

// What each kind of number may be, so that a typo cannot make a text or a panel too large to draw (or
// to allocate).
struct Range {
    // Both ends are allowed values.
    double lo, hi;
};
// A font size of 0 is refused, while a radius or a size may be 0, which is also the styles'
// default.
constexpr Range kFontSizes{1, 400};
constexpr Range kRadii{0, 2000};
constexpr Range kSizes{0, 2000};

// Checks and converts single values for LoadText. It holds references to LoadText's local maps, so
// a name resolves only if its section was read before, and a Reader must not outlive that call.
struct Reader {
    std::map<std::string, Color>& colors;
    std::map<std::string, float>& radius;
    std::map<std::string, float>& fonts;
    std::string error;

    // Keeps the first reason only, since later faults often follow from it. Returning false lets
    // callers fail in one expression.
    bool Fail(const std::string& why) {
        if (error.empty()) error = why;
        return false;
    }
    // Names are tried before hex text, so a name the theme defines wins over any other reading of
    // the same string.
    bool ColorAt(const json& j, const std::string& where, Color& out) {
        if (!j.is_string()) return Fail(where + ": a colour must be a name or \"#RRGGBB\"");
        std::string v = j.get<std::string>();
        if (auto it = colors.find(v); it != colors.end()) {
            out = it->second;
            return true;
        }
        if (!RichText::ParseColor(v, out)) return Fail(where + ": unknown colour \"" + v + "\"");
        return true;
    }
    // The value must already be known to be a number, as get throws on other types; both callers
    // test that first. With kFontSizes, 400 passes and 400.5 fails.
    bool InRange(const json& j, const std::string& where, const Range& range) {
        const double d = j.get<double>();
        if (d >= range.lo && d <= range.hi) return true;
        return Fail(fmt::format("{}: must be from {} to {}, found {}", where, range.lo, range.hi, j.dump()));
    }
    // A literal number is checked against the range here, but a named one is not: it passed its
    // own section's range in Numbers. With "radius": {"card": 12}, a panel's "radius": "card"
    // gives 12.
    bool NumberAt(const json& j, const std::map<std::string, float>& names, const std::string& where,
                  const Range& range, float& out) {
        if (j.is_number()) {
            if (!InRange(j, where, range)) return false;
            out = j.get<float>();
            return true;
        }
        if (j.is_string())
            if (auto it = names.find(j.get<std::string>()); it != names.end()) {
                out = it->second;
                return true;
            }
        return Fail(where + ": must be a number or a name the theme defines");
    }
    // A missing section counts as an empty one. Reading stops at the section's first bad entry;
    // LoadText ignores the result because the reason stays in error.
    bool Numbers(const json& doc, const char* key, const Range& range, std::map<std::string, float>& out) {
        if (!doc.contains(key)) return true;
        if (!doc[key].is_object()) return Fail(std::string("\"") + key + "\" must be an object");
        for (auto& [name, v] : doc[key].items()) {
            if (!v.is_number()) return Fail(std::string(key) + "." + name + ": must be a number");
            if (!InRange(v, std::string(key) + "." + name, range)) return false;
            out[name] = v.get<float>();
        }
        return true;
    }
};

// A theme that is there must read whole before the game starts (without one, every style is plain).
std::string CheckTheme(Engine& engine) {
    // This test must come first: EnsureLoaded treats an unreadable file as a fault, which would
    // turn a missing theme into a failed check.
    if (!engine.resources().Exists(UiTheme::kFile)) return {};
    return engine.Module<UiTheme>().Check();
}

ENGINE_STARTUP_CHECK("theme", CheckTheme);

}  // namespace

bool UiTheme::LoadText(const std::string& text, std::string& error) {
    // With exceptions off, broken JSON gives a discarded value, which is not an object either, so
    // both cases end in the same message.
    json doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        error = "the theme must be a JSON object";
        return false;
    }
    std::map<std::string, Color> colors;
    std::map<std::string, float> radius, fonts, sizes;
    std::map<std::string, PanelStyle> panels;
    std::map<std::string, TextStyle> texts;
    Reader r{colors, radius, fonts, {}};
    if (doc.contains("colors")) {
        if (!doc["colors"].is_object())
            r.Fail("\"colors\" must be an object");
        else
            for (auto& [name, v] : doc["colors"].items()) {
                // Only hex text is taken here, not the name of another colour, so the order of the
                // entries does not matter.
                Color c;
                if (!v.is_string() || !RichText::ParseColor(v.get<std::string>(), c))
                    r.Fail("colors." + name + ": must be \"#RRGGBB\" or \"#RRGGBBAA\"");
                colors[name] = c;
            }
    }
    // These three must be read before the panels and texts below, which look names up in them.
    r.Numbers(doc, "radius", kRadii, radius);
    r.Numbers(doc, "fonts", kFontSizes, fonts);
    r.Numbers(doc, "sizes", kSizes, sizes);
    if (doc.contains("panels") && doc["panels"].is_object()) {
        for (auto& [name, p] : doc["panels"].items()) {
            std::string at = "panels." + name;
            if (!p.is_object()) {
                r.Fail(at + ": must be an object");
                continue;
            }
            PanelStyle s;
            for (auto& [key, v] : p.items()) {
                std::string where = at + "." + key;
                if (key == "color")
                    r.ColorAt(v, where, s.bottom);
                else if (key == "top")
                    r.ColorAt(v, where, s.top);
                else if (key == "radius")
                    r.NumberAt(v, radius, where, kRadii, s.radius);
                else if (key == "outline")
                    r.NumberAt(v, sizes, where, kSizes, s.outline);
                else if (key == "outlineColor")
                    r.ColorAt(v, where, s.outlineColor);
                else if (key == "shadow")
                    r.NumberAt(v, sizes, where, kSizes, s.shadow);
                else if (key == "shadowColor")
                    r.ColorAt(v, where, s.shadowColor);
                else if (key == "gloss")
                    r.ColorAt(v, where, s.gloss);
                else
                    r.Fail(where + ": unknown key");
            }
            // The default top is white, so a panel giving only "color" would otherwise blend from
            // white to that colour. Copying the bottom makes it flat. This waits until all keys
            // are read, as their order is not fixed.
            if (p.contains("color") && !p.contains("top")) s.top = s.bottom;
            panels[name] = s;
        }
    } else if (doc.contains("panels")) {
        r.Fail("\"panels\" must be an object");
    }
    if (doc.contains("texts") && doc["texts"].is_object()) {
        for (auto& [name, t] : doc["texts"].items()) {
            std::string at = "texts." + name;
            if (!t.is_object()) {
                r.Fail(at + ": must be an object");
                continue;
            }
            TextStyle s;
            for (auto& [key, v] : t.items()) {
                std::string where = at + "." + key;
                if (key == "size")
                    r.NumberAt(v, fonts, where, kFontSizes, s.size);
                else if (key == "color")
                    r.ColorAt(v, where, s.color);
                else if (key == "shadow")
                    r.NumberAt(v, sizes, where, kSizes, s.shadow);
                else if (key == "shadowColor")
                    r.ColorAt(v, where, s.shadowColor);
                else
                    r.Fail(where + ": unknown key");
            }
            texts[name] = s;
        }
    } else if (doc.contains("texts")) {
        r.Fail("\"texts\" must be an object");
    }
    // A misspelt section name is a fault, so it cannot pass as a section left out.
    for (auto& [key, v] : doc.items())
        if (key != "colors" && key != "radius" && key != "fonts" && key != "sizes" && key != "panels" &&
            key != "texts")
            r.Fail("unknown key \"" + key + "\"");
    if (!r.error.empty()) {
        error = r.error;
        return false;
    }
    colors_ = std::move(colors);
    // Fonts, radii and sizes share one map, and the prefixes keep equal names apart: a font
    // "title" is stored as "font.title", a size "title" as plain "title".
    for (auto& [k, v] : fonts) sizes_["font." + k] = v;
    for (auto& [k, v] : radius) sizes_["radius." + k] = v;
    for (auto& [k, v] : sizes) sizes_[k] = v;
    panels_ = std::move(panels);
    texts_ = std::move(texts);
    // Also keeps EnsureLoaded from reading the file over a theme that was given as text.
    loaded_ = true;
    error_.clear();
    return true;
}

void UiTheme::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;  // one try: a bad theme is reported once
    std::optional<std::string> text = engine_.resources().ReadText(kFile);
    if (!text) {
        error_ = std::string(kFile) + ": cannot read the theme";
        if (report_) Log::Error("{}", error_);
        return;
    }
    std::string error;
    if (!LoadText(*text, error)) {
        error_ = std::string(kFile) + ": " + error;
        if (report_) Log::Error("{}", error_);
    }
}

// The pointer leads into the map, so it holds only until the next successful LoadText replaces the
// panels; the same goes for Text.
const PanelStyle* UiTheme::Panel(const std::string& name) {
    EnsureLoaded();
    auto it = panels_.find(name);
    return it == panels_.end() ? nullptr : &it->second;
}

const TextStyle* UiTheme::Text(const std::string& name) {
    EnsureLoaded();
    auto it = texts_.find(name);
    return it == texts_.end() ? nullptr : &it->second;
}

Color UiTheme::ColorOf(const std::string& name, Color fallback) {
    EnsureLoaded();
    auto it = colors_.find(name);
    return it == colors_.end() ? fallback : it->second;
}

// Fonts and radii need their prefix here, as in "font.title" or "radius.card".
float UiTheme::Size(const std::string& name, float fallback) {
    EnsureLoaded();
    auto it = sizes_.find(name);
    return it == sizes_.end() ? fallback : it->second;
}

}  // namespace engine
