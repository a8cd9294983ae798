#include "engine/render/PictureBook.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace {

// "#RRGGBB" or "#RRGGBBAA"; white for anything else.
Color ParseColor(const std::string& s) {
    if (s.size() != 7 && s.size() != 9) return Color::White();
    if (s[0] != '#') return Color::White();
    auto channel = [&](size_t at) {
        unsigned v = 0;
        auto r = std::from_chars(s.data() + at, s.data() + at + 2, v, 16);
        return r.ec == std::errc() ? static_cast<float>(v) / 255.0f : 1.0f;
    };
    return {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
}

std::vector<std::string> Strings(const nlohmann::json& j) {
    std::vector<std::string> out;
    if (j.is_array())
        for (const auto& e : j)
            if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

}  // namespace

PictureBook::PictureBook(Engine& engine) : engine_(engine) {}
PictureBook::~PictureBook() = default;

void PictureBook::Load() {
    if (loaded_) return;
    loaded_ = true;
    std::optional<std::string> text = engine_.resources().ReadText("art/art.json");
    if (!text) {
        tableError_ = "art/art.json: cannot read it";
        Log::Error("pictures: {}", tableError_);
        return;
    }
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.contains("pictures") || !doc["pictures"].is_array()) {
        tableError_ = "art/art.json: not a picture table";
        Log::Error("pictures: {}", tableError_);
        return;
    }
    for (const auto& r : doc["pictures"]) {
        if (!r.is_object() || !r.value("name", nlohmann::json()).is_string() ||
            !r.value("icon", nlohmann::json()).is_string()) {
            Log::Warning("pictures: a row without a name or an icon is skipped");
            continue;
        }
        auto p = std::make_unique<PictureInfo>();
        p->name = r["name"].get<std::string>();
        p->icon = r["icon"].get<std::string>();
        p->kind = r.value("kind", std::string());
        p->color = ParseColor(r.value("color", std::string()));
        if (r.contains("back") && r["back"].is_string()) {
            p->hasBack = true;
            p->back = ParseColor(r["back"].get<std::string>());
        }
        p->round = r.value("shape", std::string()) == "round";
        if (r.contains("scale") && r["scale"].is_number()) p->scale = r["scale"].get<float>();
        if (r.contains("angle") && r["angle"].is_number()) p->angle = r["angle"].get<float>();
        if (r.contains("colors"))
            for (const std::string& c : Strings(r["colors"])) p->colors.push_back(ParseColor(c));
        if (r.contains("far")) p->far = Strings(r["far"]);
        if (r.contains("props")) p->props = Strings(r["props"]);
        p->title = r.value("title", std::string());
        if (byName_.count(p->name)) {
            Log::Warning("pictures: '{}' is in the table twice; the first row holds", p->name);
            continue;
        }
        byName_[p->name] = p.get();
        if (size_t slash = p->name.rfind('/'); slash != std::string::npos)
            groups_.insert(p->name.substr(0, slash));
        rows_.push_back(std::move(p));
    }
}

int PictureBook::MapOfBackground(int n) {
    // Twelve stages a map; the later maps' stages share the backgrounds "BgGP/60" and "BgGP/72".
    if (n < 0) n = 0;
    return std::min(n / 12, 6);
}

const PictureInfo* PictureBook::Resolve(const std::string& name) {
    Load();
    if (auto it = byName_.find(name); it != byName_.end()) return it->second;
    if (auto it = derived_.find(name); it != derived_.end()) return it->second.get();
    std::unique_ptr<PictureInfo> made;
    static const std::string elite = "Elite@";
    static const std::string background = "BgGP/";
    if (name.rfind(elite, 0) == 0) {
        auto it = byName_.find(name.substr(elite.size()));
        if (it == byName_.end()) return nullptr;
        made = std::make_unique<PictureInfo>(*it->second);
        made->scale *= 1.35f;
        // Elites wear a warmer, deeper shade of their kind.
        made->color = {made->color.r * 0.75f + 0.25f, made->color.g * 0.6f, made->color.b * 0.55f, 1};
    } else if (name.rfind(background, 0) == 0) {
        std::string digits = name.substr(background.size());
        int n = 0;
        auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (digits.empty() || r.ec != std::errc() || r.ptr != digits.data() + digits.size()) return nullptr;
        auto it = byName_.find("Map/" + std::to_string(MapOfBackground(n)));
        if (it == byName_.end()) return nullptr;
        made = std::make_unique<PictureInfo>(*it->second);
    } else {
        return nullptr;
    }
    made->name = name;
    const PictureInfo* out = made.get();
    derived_[name] = std::move(made);
    return out;
}

const PictureInfo* PictureBook::Find(const std::string& name) {
    const PictureInfo* p = Resolve(name);
    if (!p && reported_.insert(name).second) Log::Warning("pictures: no picture named '{}'", name);
    return p;
}

bool PictureBook::Has(const std::string& name) {
    return Resolve(name) != nullptr;
}

bool PictureBook::Claims(const std::string& name) {
    if (Has(name)) return true;
    size_t slash = name.rfind('/');
    return slash != std::string::npos &&
           (groups_.count(name.substr(0, slash)) > 0 || name.rfind("BgGP/", 0) == 0);
}

std::vector<const PictureInfo*> PictureBook::OfKind(const std::string& kind) {
    Load();
    std::vector<const PictureInfo*> out;
    for (const auto& r : rows_)
        if (r->kind == kind) out.push_back(r.get());
    return out;
}

const std::string& PictureBook::IconSvg(const std::string& icon) {
    auto it = svg_.find(icon);
    if (it != svg_.end()) return it->second;
    std::string text;
    // Icon names are file stems of the table; anything that could leave the folder reads nothing.
    bool safe = !icon.empty() && icon.find_first_of("/\\") == std::string::npos &&
                icon.find("..") == std::string::npos;
    if (safe)
        if (std::optional<std::string> t = engine_.resources().ReadText("art/icons/" + icon + ".svg"))
            text = *t;
    if (text.empty() && reported_.insert("icon:" + icon).second)
        Log::Warning("pictures: the icon file '{}' is missing", icon);
    return svg_.emplace(icon, std::move(text)).first->second;
}

}  // namespace engine
