/*
 * Turns marked-up text into styled runs or plain text by walking the string once. Scan cuts the
 * text at the tags it recognises and hands each stretch between them to a callback with the style
 * in force there. Parse and Strip are both callbacks over Scan, so they agree on what counts as a
 * tag. ReadTag decides that for one '<' and leans on ParseColor for colour values. Nothing is kept
 * between calls.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <cstdlib>

namespace engine {

namespace {

struct NamedColor {
    const char* name;
    unsigned rgb;
};
// Names are stored in lower case because ParseColor lowers its input before comparing; a name with
// a capital here would never match. Colours are packed as 0xRRGGBB, without alpha.
constexpr NamedColor kNamed[] = {
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Drops one pair of matching quotes, so "red" in quotes reads like red. The length check keeps a
// lone quote from counting as both ends of a pair.
std::string Unquote(std::string v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

enum class TagKind { None, Color, Bold, Italic, Size };

struct Tag {
    TagKind kind = TagKind::None;
    bool closing = false;
    Color color{};
    float size = 0;
};

// Reads the tag starting at text[pos] == '<'; kind None when it is not one we know.
Tag ReadTag(const std::string& text, size_t pos, size_t& end) {
    Tag tag;
    size_t close = text.find('>', pos);
    if (close == std::string::npos) return tag;
    std::string body = text.substr(pos + 1, close - pos - 1);
    // Set for unknown tags too; Scan moves to end only when it accepts the tag.
    end = close + 1;
    if (body == "b" || body == "/b") {
        tag.kind = TagKind::Bold;
        tag.closing = body[0] == '/';
    } else if (body == "i" || body == "/i") {
        tag.kind = TagKind::Italic;
        tag.closing = body[0] == '/';
    } else if (body == "/color") {
        tag.kind = TagKind::Color;
        tag.closing = true;
    } else if (body == "/size") {
        tag.kind = TagKind::Size;
        tag.closing = true;
    } else if (body.rfind("color=", 0) == 0) {
        // A colour that does not parse leaves the kind at None, so the whole tag shows up as
        // ordinary text.
        if (RichText::ParseColor(Unquote(body.substr(6)), tag.color)) tag.kind = TagKind::Color;
    } else if (body.rfind("size=", 0) == 0) {
        std::string v = Unquote(body.substr(5));
        char* stop = nullptr;
        float s = std::strtof(v.c_str(), &stop);
        // The number must use up the whole value and be positive: "24" passes, while "24px" stops
        // at the p and "0" fails the range check. Zero has to stay out because a run's size of 0
        // means the text's own size.
        if (!v.empty() && stop && *stop == '\0' && s > 0) {
            tag.kind = TagKind::Size;
            tag.size = s;
        }
    }
    return tag;
}

// The style in force for one chunk. The colour stays at its default while colored is false and the
// counters are reduced to 0 or 1, so the defaulted comparison treats equal looks as equal,
// whatever the nesting depth.
struct Style {
    bool colored = false;
    Color color{};
    float size = 0;
    int bold = 0, italic = 0;
    bool operator==(const Style&) const = default;
};

template <class Emit>
void Scan(const std::string& text, Emit&& emit) {
    // Open colours and sizes are stacks, so a closing tag brings back the enclosing value: in
    // <color=red>a<color=blue>b</color>c the c is red again. Each kind is tracked on its own, so
    // tags of different kinds may overlap without being properly nested.
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0, italic = 0;
    auto style = [&] {
        Style s;
        s.colored = !colors.empty();
        if (s.colored) s.color = colors.back();
        s.size = sizes.empty() ? 0 : sizes.back();
        s.bold = bold > 0;
        s.italic = italic > 0;
        return s;
    };
    size_t i = 0;
    std::string chunk;
    // Must run before a tag changes the stacks or counters: style() reads them as they are now,
    // and the pending chunk belongs to the style before the tag.
    auto flush = [&] {
        if (!chunk.empty()) emit(chunk, style());
        chunk.clear();
    };
    while (i < text.size()) {
        if (text[i] == '<') {
            size_t end = i;
            Tag tag = ReadTag(text, i, end);
            bool used = true;
            switch (tag.kind) {
                case TagKind::None:
                    used = false;
                    break;
                case TagKind::Color:
                    if (tag.closing && colors.empty())
                        used = false;
                    else {
                        flush();
                        if (tag.closing)
                            colors.pop_back();
                        else
                            colors.push_back(tag.color);
                    }
                    break;
                case TagKind::Size:
                    if (tag.closing && sizes.empty())
                        used = false;
                    else {
                        flush();
                        if (tag.closing)
                            sizes.pop_back();
                        else
                            sizes.push_back(tag.size);
                    }
                    break;
                case TagKind::Bold:
                    if (tag.closing && bold == 0)
                        used = false;
                    else {
                        flush();
                        bold += tag.closing ? -1 : 1;
                    }
                    break;
                case TagKind::Italic:
                    if (tag.closing && italic == 0)
                        used = false;
                    else {
                        flush();
                        italic += tag.closing ? -1 : 1;
                    }
                    break;
            }
            if (used) {
                i = end;
                continue;
            }
        }
        // A rejected tag gives up only its '<', and scanning goes on at the next character. In
        // "<<b>x" the first '<' reads as the unknown tag "<b" and stays text, then the real <b> is
        // found.
        chunk += text[i++];
    }
    flush();
}

}  // namespace

bool RichText::ParseColor(const std::string& value, Color& out) {
    if (value.empty()) return false;
    if (value[0] == '#') {
        size_t n = value.size() - 1;
        // Digits after the '#': 3 or 4 are one per channel, 6 or 8 are two per channel; 4 and 8
        // include alpha.
        if (n != 3 && n != 4 && n != 6 && n != 8) return false;
        std::vector<int> d;
        for (size_t k = 1; k < value.size(); ++k) {
            int h = HexDigit(value[k]);
            if (h < 0) return false;
            d.push_back(h);
        }
        auto chan = [&](size_t i) {
            // Multiplying by 17 doubles a short digit: 8 becomes 136, which is 0x88, and F becomes
            // 255. So #F80 equals #FF8800.
            return n <= 4 ? static_cast<float>(d[i] * 17) / 255.0f
                          : static_cast<float>(d[2 * i] * 16 + d[2 * i + 1]) / 255.0f;
        };
        // Written only once all digits are known to be valid, so a failed parse leaves out
        // untouched.
        out = {chan(0), chan(1), chan(2), (n == 4 || n == 8) ? chan(3) : 1.0f};
        return true;
    }
    std::string lower;
    // The cast matters: tolower is undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    for (char c : value) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const NamedColor& nc : kNamed)
        if (lower == nc.name) {
            out = {static_cast<float>((nc.rgb >> 16) & 0xFF) / 255.0f,
                   static_cast<float>((nc.rgb >> 8) & 0xFF) / 255.0f,
                   static_cast<float>(nc.rgb & 0xFF) / 255.0f, 1.0f};
            return true;
        }
    return false;
}

std::vector<TextRun> RichText::Parse(const std::string& text) {
    std::vector<TextRun> runs;
    Style last;
    Scan(text, [&](const std::string& chunk, const Style& s) {
        // Scan can emit two chunks of equal style in a row: "a<b></b>c" gives a and c, both plain,
        // joined here into "ac". The check for empty runs is needed because last starts out equal
        // to the plain style.
        if (!runs.empty() && s == last) {
            runs.back().text += chunk;
            return;
        }
        TextRun r;
        r.text = chunk;
        r.colored = s.colored;
        r.color = s.color;
        r.size = s.size;
        r.bold = s.bold != 0;
        r.italic = s.italic != 0;
        runs.push_back(std::move(r));
        last = s;
    });
    return runs;
}

std::string RichText::Strip(const std::string& text) {
    std::string out;
    Scan(text, [&](const std::string& chunk, const Style&) { out += chunk; });
    return out;
}

}  // namespace engine
