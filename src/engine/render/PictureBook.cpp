/*
 * Reads the picture table once, on first use, and answers lookups by name, kind and icon from it.
 * Load tries QuickTable, a strict parser that works on the raw text, and falls back to a JSON
 * document read by ReadRow, RowReader and ReadMark, which can say what is wrong; both must accept
 * the same rows with the same values. Resolve serves table rows first, then variants it builds
 * from them and keeps in derived_. Rows and variants are held by unique_ptr, so the pointers
 * handed out stay good while the containers grow. The public lookups call Load themselves, and a
 * table that fails to load leaves the book empty.
 */
#include "engine/render/PictureBook.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/StartupChecks.h"

namespace engine {

namespace {

using json = nlohmann::json;

constexpr const char* kTableFile = "art/art.json";
// Both readers take their limits from these constants, so a change here reaches both. The limits
// on angle and on mark boxes are written out in each reader and must be changed in pairs.
constexpr float kMinScale = 0.05f, kMaxScale = 20;
constexpr size_t kMaxSceneColors = 16;

// A row of the table that cannot be read; caught by Load, never leaves this file.
struct RowError {
    // The complete line to show, with file, row, field and problem, so Load and AddRow pass it on
    // unchanged.
    std::string message;
};

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(const std::string& s) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    // Alpha starts at 1 and stays so for the six-digit form, whose loop below fills only three
    // channels.
    float c[4] = {1, 1, 1, 1};
    for (size_t k = 0; k * 2 + 1 < s.size(); ++k) {
        unsigned v = 0;
        const char* from = s.data() + 1 + k * 2;
        auto r = std::from_chars(from, from + 2, v, 16);
        // from_chars stops quietly at the first character that is not a hex digit, so "1g" would
        // pass as 1 without the test that both characters were used.
        if (r.ec != std::errc() || r.ptr != from + 2) return std::nullopt;
        // Two digits map 0 to 255 onto 0 to 1: "80" is 128 / 255, about 0.502.
        c[k] = static_cast<float>(v) / 255.0f;
    }
    return Color{c[0], c[1], c[2], c[3]};
}

// Makes a short piece of an offending value for an error message; objects and lists are only
// named, as their text could be long.
std::string Shown(const json& j) {
    if (j.is_object()) return "an object";
    if (j.is_array()) return "a list";
    // With the replace handler, bytes that are not valid UTF-8 are substituted; the default
    // handler would throw from inside the error report.
    std::string s = j.dump(-1, ' ', false, json::error_handler_t::replace);
    return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

// The fields of one row, each read with its kind checked; a wrong one names the row and the field.
class RowReader {
public:
    // The name is picked up first, leniently, so that later errors can quote it. A name of the
    // wrong kind is left for Text to report, and until then the row is known by its index.
    RowReader(const json& row, size_t index) : row_(row), index_(index) {
        if (!row.is_object()) Fail("", "a picture row must be an object, found " + Shown(row));
        if (auto it = row.find("name"); it != row.end() && it->is_string()) name_ = it->get<std::string>();
    }

    // Notes the key as known even when the row lacks it, which is what CheckAllUsed relies on. The
    // result points into the document and is null only for an absent field; a JSON null is found,
    // and then fails its reader's kind check.
    const json* Get(const char* key) {
        const std::string_view name(key);  // measured once: the names compare by length first
        if (std::find(used_.begin(), used_.end(), name) == used_.end()) used_.push_back(name);
        auto it = row_.find(key);
        return it == row_.end() ? nullptr : &*it;
    }
    // An optional text that is absent comes back empty, the same as one written as "". A required
    // text tells the two apart in its message, but accepts neither.
    std::string Text(const char* key, bool required) {
        const json* j = Get(key);
        if (!j) {
            if (required) Fail(key, "missing");
            return {};
        }
        if (!j->is_string()) Fail(key, "expected a text, found " + Shown(*j));
        std::string v = j->get<std::string>();
        if (required && v.empty()) Fail(key, "must not be empty");
        return v;
    }
    std::optional<Color> ColorOf(const char* key) {
        const json* j = Get(key);
        if (!j) return std::nullopt;
        std::optional<Color> c = j->is_string() ? ParseColor(j->get<std::string>()) : std::nullopt;
        if (!c) Fail(key, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found " + Shown(*j));
        return c;
    }
    std::optional<float> Number(const char* key, float lo, float hi) {
        const json* j = Get(key);
        if (!j) return std::nullopt;
        if (!j->is_number()) Fail(key, "expected a number, found " + Shown(*j));
        const double d = j->get<double>();
        // Written as a negated range test so that a NaN would fail too. The value is compared as a
        // double, before it is narrowed to float.
        if (!(d >= lo && d <= hi))
            Fail(key, fmt::format("expected a number from {} to {}, found {}", lo, hi, Shown(*j)));
        return static_cast<float>(d);
    }
    std::vector<std::string> Texts(const char* key) {
        std::vector<std::string> out;
        const json* j = Get(key);
        if (!j) return out;
        if (!j->is_array()) Fail(key, "expected a list of texts, found " + Shown(*j));
        for (size_t i = 0; i < j->size(); ++i) {
            if (!(*j)[i].is_string())
                Fail(std::string(key) + "[" + std::to_string(i) + "]",
                     "expected a text, found " + Shown((*j)[i]));
            out.push_back((*j)[i].get<std::string>());
        }
        return out;
    }
    // Must come after every field has been asked for through Get, since a field not asked for yet
    // counts as unknown. This is how a misspelt optional field, such as "scal", is reported
    // instead of being ignored.
    void CheckAllUsed() {
        for (auto it = row_.begin(); it != row_.end(); ++it)
            if (std::find(used_.begin(), used_.end(), it.key()) == used_.end())
                Fail(it.key(), "unknown field");
    }
    // Never returns, so callers go on to use a value right after its check. A row named A at index
    // 3 with a bad scale reads "art/art.json: entry 'A' (pictures[3]): field 'scale': ...".
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        std::string where = std::string(kTableFile) + ": ";
        where += name_.empty() ? "pictures[" + std::to_string(index_) + "]"
                               : "entry '" + name_ + "' (pictures[" + std::to_string(index_) + "])";
        if (!field.empty()) where += ": field '" + field + "'";
        throw RowError{where + ": " + problem};
    }

private:
    // Only a reference: the JSON row must outlive the reader.
    const json& row_;
    size_t index_;
    std::string name_;
    // Views, not copies, so Get must be given keys that live as long as the reader.
    std::vector<std::string_view> used_;  // the fields asked for: a dozen names, each a literal
};

// {"shape": "rect" | "disc" | "star" | "diamond" | "triangle", "color": "#RRGGBB", "box": [x0, y0, x1, y1]},
// the box in fractions of the flag (0 to 1, from the top left corner).
FlagMark ReadMark(const json& m, RowReader& row, size_t index) {
    const std::string at = "marks[" + std::to_string(index) + "]";
    static const std::pair<const char*, FlagMark::Shape> kShapes[] = {
        {"rect", FlagMark::Shape::Rect},         {"disc", FlagMark::Shape::Disc},
        {"star", FlagMark::Shape::Star},         {"diamond", FlagMark::Shape::Diamond},
        {"triangle", FlagMark::Shape::Triangle},
    };
    // Exactly three members with all three names present leaves no room for an extra one. It also
    // makes the m["..."] reads below valid, as indexing a const object by a missing key is
    // undefined.
    if (!m.is_object() || m.size() != 3 || !m.contains("shape") || !m.contains("color") || !m.contains("box"))
        row.Fail(at, "expected {\"shape\", \"color\", \"box\"}, found " + Shown(m));
    FlagMark mark;
    bool known = false;
    // A shape that is not a text equals none of the names and ends in the same error as an unknown
    // word.
    for (const auto& [name, shape] : kShapes)
        if (m["shape"] == name) {
            mark.shape = shape;
            known = true;
        }
    if (!known)
        row.Fail(at + ".shape", "expected rect, disc, star, diamond or triangle, found " + Shown(m["shape"]));
    std::optional<Color> c =
        m["color"].is_string() ? ParseColor(m["color"].get<std::string>()) : std::nullopt;
    if (!c)
        row.Fail(at + ".color", "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found " + Shown(m["color"]));
    mark.color = *c;
    const json& box = m["box"];
    float v[4] = {};
    for (size_t k = 0; k < 4; ++k) {
        // The list and its length are tested before box[k] is touched, so a box that is no list,
        // or has three entries, fails at k = 0.
        if (!box.is_array() || box.size() != 4 || !box[k].is_number() || box[k].get<double>() < 0 ||
            box[k].get<double>() > 1)
            row.Fail(at + ".box",
                     "expected four fractions [x0, y0, x1, y1] from 0 to 1, found " + Shown(box));
        v[k] = box[k].get<float>();
    }
    // Compared after narrowing to float, as QuickTable does, so two edges that round to the same
    // float are refused by both readers.
    if (v[2] <= v[0] || v[3] <= v[1]) row.Fail(at + ".box", "expected x1 above x0 and y1 above y0");
    mark.x0 = v[0];
    mark.y0 = v[1];
    mark.x1 = v[2];
    mark.y1 = v[3];
    return mark;
}

// Turns one JSON row into a PictureInfo or throws RowError. Fields are read in a fixed order, so
// of several mistakes the first in this order is reported, not the first in the text. "bands" is
// read early because it decides whether an icon is required.
std::unique_ptr<PictureInfo> ReadRow(const json& r, size_t index) {
    RowReader row(r, index);
    auto p = std::make_unique<PictureInfo>();
    p->name = row.Text("name", true);
    p->bands = row.Text("bands", false);
    if (!p->bands.empty() && p->bands != "horizontal" && p->bands != "vertical")
        row.Fail("bands", "expected \"horizontal\" or \"vertical\", found " + Shown(p->bands));
    // A flag needs no icon: its stripes and marks draw it.
    p->icon = row.Text("icon", p->bands.empty());
    p->kind = row.Text("kind", false);
    p->color = row.ColorOf("color").value_or(Color::White());
    // hasBack records that the field was given, so a row without a back colour differs from one
    // that names the default colour.
    if (std::optional<Color> back = row.ColorOf("back")) {
        p->hasBack = true;
        p->back = *back;
    }
    if (const json* shape = row.Get("shape")) {
        if (!shape->is_string() || (*shape != "round" && *shape != "square"))
            row.Fail("shape", "expected \"round\" or \"square\", found " + Shown(*shape));
        p->round = *shape == "round";
    }
    p->scale = row.Number("scale", kMinScale, kMaxScale).value_or(1.0f);
    p->angle = row.Number("angle", -360, 360).value_or(0.0f);
    if (const json* colors = row.Get("colors")) {
        if (!colors->is_array() || colors->size() > kMaxSceneColors)
            row.Fail("colors", "expected a list of at most " + std::to_string(kMaxSceneColors) +
                                   " colours, found " + Shown(*colors));
        for (size_t i = 0; i < colors->size(); ++i) {
            const json& c = (*colors)[i];
            std::optional<Color> v = c.is_string() ? ParseColor(c.get<std::string>()) : std::nullopt;
            if (!v)
                row.Fail("colors[" + std::to_string(i) + "]",
                         "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found " + Shown(c));
            p->colors.push_back(*v);
        }
    }
    // Only a flag needs colours; for other rows the list may be absent or empty.
    if (!p->bands.empty() && p->colors.empty()) row.Fail("colors", "a flag needs the colours of its stripes");
    if (const json* marks = row.Get("marks")) {
        // Tested on the field's presence, so even an empty "marks" list is refused on a row
        // without bands.
        if (p->bands.empty()) row.Fail("marks", "only a flag (a row with \"bands\") has marks");
        if (!marks->is_array()) row.Fail("marks", "expected a list of marks, found " + Shown(*marks));
        for (size_t i = 0; i < marks->size(); ++i) p->marks.push_back(ReadMark((*marks)[i], row, i));
    }
    p->far = row.Texts("far");
    p->props = row.Texts("props");
    p->title = row.Text("title", false);
    // Stays last, after every field above has been asked for; a new field has to be read before
    // it, and added to QuickTable as well.
    row.CheckAllUsed();
    return p;
}

// The shipped table read straight from its text, without building its document first: plain JSON of the
// table's own shape, texts of printable ASCII without escapes. It gives the rows the full reader gives, or
// none when the text holds anything else (an escape, a field of the wrong kind, a value out of range, a
// repeated field, ...); the full reader then reads it and says what is wrong, exactly as it always has.
class QuickTable {
public:
    // Keeps pointers into the caller's text, which must stay alive and unchanged while it reads.
    explicit QuickTable(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // True only if the whole text was taken. On false, rows may hold some finished rows and a
    // half-read one, so the caller must throw them away.
    bool Read(std::vector<std::unique_ptr<PictureInfo>>& rows) {
        if (!Eat('{')) return false;
        bool sawSet = false, sawLicense = false, sawPictures = false;
        if (!Eat('}')) {
            do {
                std::string_view key, value;
                if (!String(key) || !Eat(':')) return false;
                if (key == "set" || key == "license") {
                    bool& seen = key == "set" ? sawSet : sawLicense;
                    // The values of "set" and "license" are checked to be texts and then dropped;
                    // the full reader does likewise.
                    if (seen || !String(value)) return false;
                    seen = true;
                } else if (key == "pictures") {
                    if (sawPictures || !Rows(rows)) return false;
                    sawPictures = true;
                } else {
                    return false;
                }
            } while (Eat(','));
            if (!Eat('}')) return false;
        }
        Space();
        // Anything but white space after the closing brace refuses the text, as does a table
        // without "pictures".
        return sawPictures && p_ == end_;
    }

private:
    // One bit per field, so Row can keep the fields it has met in a single mask; 0 stays free to
    // mean an unknown key.
    enum Field : unsigned {
        kName = 1u << 0,
        kKind = 1u << 1,
        kIcon = 1u << 2,
        kColor = 1u << 3,
        kBack = 1u << 4,
        kShape = 1u << 5,
        kScale = 1u << 6,
        kAngle = 1u << 7,
        kColors = 1u << 8,
        kBands = 1u << 9,
        kMarks = 1u << 10,
        kFar = 1u << 11,
        kProps = 1u << 12,
        kTitle = 1u << 13,
    };

    static unsigned FieldOf(std::string_view key) {
        static const std::pair<std::string_view, Field> kFields[] = {
            {"name", kName},   {"kind", kKind},   {"icon", kIcon},   {"color", kColor},   {"back", kBack},
            {"shape", kShape}, {"scale", kScale}, {"angle", kAngle}, {"colors", kColors}, {"bands", kBands},
            {"marks", kMarks}, {"far", kFar},     {"props", kProps}, {"title", kTitle},
        };
        for (const auto& [name, field] : kFields)
            if (name == key) return field;
        return 0;
    }

    void Space() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    // Consumes c if it comes next after white space. On a mismatch only the white space is
    // skipped, so a caller can try another character, as the lists do with ']' and then ','.
    bool Eat(char c) {
        Space();
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }
    // Gives a view of the text between the quotes, without copying. Refusing backslashes is what
    // makes those raw bytes equal to the value.
    bool String(std::string_view& out) {
        if (!Eat('"')) return false;
        const char* from = p_;
        for (; p_ != end_ && *p_ != '"'; ++p_) {
            // Where char is signed, a byte from 0x80 up would be negative; the cast lets both
            // range tests work.
            const auto c = static_cast<unsigned char>(*p_);
            if (c < 0x20 || c >= 0x80 || c == '\\') return false;
        }
        if (p_ == end_) return false;
        out = std::string_view(from, static_cast<size_t>(p_ - from));
        ++p_;
        return true;
    }
    bool Text(std::string& out) {
        std::string_view v;
        if (!String(v)) return false;
        out.assign(v);
        return true;
    }
    static bool Digit(const char* p, const char* end) { return p != end && *p >= '0' && *p <= '9'; }
    // A number as JSON writes it.
    bool Number(double& out) {
        // Walks the number by JSON's grammar first, because from_chars accepts forms that JSON
        // does not, such as "012" or "inf".
        Space();
        const char* from = p_;
        if (p_ != end_ && *p_ == '-') ++p_;
        if (!Digit(p_, end_)) return false;
        // A leading zero stands alone: in "012" the reading stops after 0, and the caller then
        // finds '1' where it needs a comma or a closing bracket.
        if (*p_ == '0')
            ++p_;
        else
            while (Digit(p_, end_)) ++p_;
        if (p_ != end_ && *p_ == '.') {
            ++p_;
            if (!Digit(p_, end_)) return false;
            while (Digit(p_, end_)) ++p_;
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (!Digit(p_, end_)) return false;
            while (Digit(p_, end_)) ++p_;
        }
        // Converts exactly the characters walked over. A value too large for a double, such as
        // 1e999, gives an error code and refuses the table.
        auto r = std::from_chars(from, p_, out);
        if (r.ec != std::errc() || r.ptr != p_) return false;
        // A whole number is read as an integer: "-0" is zero, without a sign.
        if (out == 0 && std::find_if(from, p_, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) == p_)
            out = 0;
        return true;
    }
    bool ColorText(Color& out) {
        std::string_view v;
        if (!String(v)) return false;
        std::optional<Color> c = ParseColor(std::string(v));
        if (!c) return false;
        out = *c;
        return true;
    }
    // The counterpart of RowReader::Number: the same test on the double, then the same narrowing.
    bool Ranged(float& out, float lo, float hi) {
        double d = 0;
        if (!Number(d) || !(d >= lo && d <= hi)) return false;
        out = static_cast<float>(d);
        return true;
    }
    bool Texts(std::vector<std::string>& out) {
        if (!Eat('[')) return false;
        // The empty list is settled here, so after a comma an element must follow and "[1,]" is
        // refused.
        if (Eat(']')) return true;
        do {
            if (!Text(out.emplace_back())) return false;
        } while (Eat(','));
        return Eat(']');
    }
    bool Colors(std::vector<Color>& out) {
        if (!Eat('[')) return false;
        if (Eat(']')) return true;
        do {
            // The size is tested before an element is added: sixteen colours pass and a
            // seventeenth refuses the table, matching ReadRow's limit.
            if (out.size() == kMaxSceneColors || !ColorText(out.emplace_back())) return false;
        } while (Eat(','));
        return Eat(']');
    }
    // {"shape", "color", "box"}, each once, as ReadMark takes them.
    bool Mark(FlagMark& mark) {
        static const std::pair<std::string_view, FlagMark::Shape> kShapes[] = {
            {"rect", FlagMark::Shape::Rect},         {"disc", FlagMark::Shape::Disc},
            {"star", FlagMark::Shape::Star},         {"diamond", FlagMark::Shape::Diamond},
            {"triangle", FlagMark::Shape::Triangle},
        };
        if (!Eat('{')) return false;
        bool sawShape = false, sawColor = false, sawBox = false;
        // No case for an empty object is needed, as all three fields are required. A repeated
        // field fails its "saw" test and falls through to the refusal at the end.
        do {
            std::string_view key;
            if (!String(key) || !Eat(':')) return false;
            if (key == "shape" && !sawShape) {
                std::string_view v;
                if (!String(v)) return false;
                auto it = std::find_if(std::begin(kShapes), std::end(kShapes),
                                       [v](const auto& s) { return s.first == v; });
                if (it == std::end(kShapes)) return false;
                mark.shape = it->second;
                sawShape = true;
            } else if (key == "color" && !sawColor) {
                if (!ColorText(mark.color)) return false;
                sawColor = true;
            } else if (key == "box" && !sawBox) {
                float v[4] = {};
                if (!Eat('[')) return false;
                for (size_t k = 0; k < 4; ++k)
                    if ((k > 0 && !Eat(',')) || !Ranged(v[k], 0, 1)) return false;
                if (!Eat(']') || v[2] <= v[0] || v[3] <= v[1]) return false;
                mark.x0 = v[0];
                mark.y0 = v[1];
                mark.x1 = v[2];
                mark.y1 = v[3];
                sawBox = true;
            } else {
                return false;
            }
        } while (Eat(','));
        return Eat('}') && sawShape && sawColor && sawBox;
    }
    bool Marks(std::vector<FlagMark>& out) {
        if (!Eat('[')) return false;
        if (Eat(']')) return true;
        do {
            if (!Mark(out.emplace_back())) return false;
        } while (Eat(','));
        return Eat(']');
    }

    // One row, with the checks ReadRow makes.
    bool Row(PictureInfo& p) {
        if (!Eat('{')) return false;
        unsigned seen = 0;
        if (!Eat('}')) {
            do {
                std::string_view key;
                if (!String(key) || !Eat(':')) return false;
                const unsigned field = FieldOf(key);
                // A repeated field is refused too, which leaves it to the full JSON parser to
                // settle which value counts.
                if (field == 0 || (seen & field)) return false;
                // Fields the row leaves out keep PictureInfo's own defaults, while ReadRow writes
                // white, 1 and 0 for a missing color, scale and angle. Those defaults have to
                // agree for both readers to give the same row.
                seen |= field;
                bool read = false;
                switch (field) {
                    case kName:
                        read = Text(p.name);
                        break;
                    case kKind:
                        read = Text(p.kind);
                        break;
                    case kIcon:
                        read = Text(p.icon);
                        break;
                    case kColor:
                        read = ColorText(p.color);
                        break;
                    case kBack:
                        // hasBack becomes true only when the colour was read.
                        read = p.hasBack = ColorText(p.back);
                        break;
                    case kShape: {
                        std::string_view v;
                        read = String(v) && (v == "round" || v == "square");
                        p.round = v == "round";
                        break;
                    }
                    case kScale:
                        read = Ranged(p.scale, kMinScale, kMaxScale);
                        break;
                    case kAngle:
                        read = Ranged(p.angle, -360, 360);
                        break;
                    case kColors:
                        read = Colors(p.colors);
                        break;
                    case kBands:
                        read = Text(p.bands);
                        break;
                    case kMarks:
                        read = Marks(p.marks);
                        break;
                    case kFar:
                        read = Texts(p.far);
                        break;
                    case kProps:
                        read = Texts(p.props);
                        break;
                    case kTitle:
                        read = Text(p.title);
                        break;
                }
                if (!read) return false;
            } while (Eat(','));
            if (!Eat('}')) return false;
        }
        // The checks between fields wait until the row is complete, since its fields may come in
        // any order: "marks" may stand before "bands".
        const bool flag = !p.bands.empty();
        if (p.name.empty() || (flag && p.bands != "horizontal" && p.bands != "vertical")) return false;
        if (!flag && p.icon.empty()) return false;  // missing or empty: a row that is not a flag needs one
        if (flag && p.colors.empty()) return false;
        // Asks whether the field was seen, not whether marks were read, so an empty list is
        // refused here as in ReadRow.
        if ((seen & kMarks) && !flag) return false;
        return true;
    }
    bool Rows(std::vector<std::unique_ptr<PictureInfo>>& rows) {
        if (!Eat('[')) return false;
        if (Eat(']')) return true;
        do {
            // The row is added before it is read; a failure leaves it half filled in the list,
            // which Load then discards.
            if (!Row(*rows.emplace_back(std::make_unique<PictureInfo>()))) return false;
        } while (Eat(','));
        return Eat(']');
    }

    const char* p_;
    const char* end_;
};

// The table is read like every other content file: whole, or not at all with one line saying where.
std::string CheckArtTable(Engine& engine) {
    if (!engine.resources().Exists(kTableFile)) return {};  // no table: placeholders, reported on use
    // Hands on the book's own message; an empty one means that nothing is wrong.
    return engine.Module<PictureBook>().CheckTable();
}

ENGINE_STARTUP_CHECK("art", CheckArtTable);

}  // namespace

// Reads nothing yet; the table is loaded by the first call that needs it.
PictureBook::PictureBook(Engine& engine) : engine_(engine) {}
PictureBook::~PictureBook() = default;

void PictureBook::Load() {
    if (loaded_) return;
    // Set before the work, so a table that cannot be read is tried and reported once, and later
    // calls find the book empty.
    loaded_ = true;
    std::optional<std::string> text = engine_.resources().ReadText(kTableFile);
    if (!text) {
        tableError_ = std::string(kTableFile) + ": cannot read it";
        // report_ decides only about the log; the message is kept in tableError_ either way.
        if (report_) Log::Error("pictures: {}", tableError_);
        return;
    }
    // Everything is gathered in locals and moved into the members only at the end, so an error in
    // a late row leaves none of the earlier ones behind.
    std::vector<std::unique_ptr<PictureInfo>> rows;
    std::unordered_map<std::string, const PictureInfo*> byName;
    std::unordered_set<std::string> groups;
    // Keeps the first row of a name, as the table's readers agree.
    auto take = [&](std::unique_ptr<PictureInfo> p) {
        if (byName.count(p->name)) {
            Log::Warning("pictures: '{}' is in the table twice; the first row holds", p->name);
            return;
        }
        // The map keeps a plain pointer to the row. It stays right when the unique_ptr moves into
        // the vector and when the vector grows, as the row itself does not move.
        byName[p->name] = p.get();
        // The group is all that stands before the last slash: "A/B/C" adds "A/B", and a name
        // without a slash adds none.
        if (size_t slash = p->name.rfind('/'); slash != std::string::npos)
            groups.insert(p->name.substr(0, slash));
        rows.push_back(std::move(p));
    };
    // The shipped table reads without its document; anything else goes through the full reader below.
    std::vector<std::unique_ptr<PictureInfo>> quick;
    if (QuickTable(*text).Read(quick)) {
        rows.reserve(quick.size());
        byName.reserve(quick.size());
        // Rows are taken only after the whole text has been read, so a refused quick read leaves
        // no warnings about repeated names to be logged again by the full reader.
        for (std::unique_ptr<PictureInfo>& p : quick) take(std::move(p));
        rows_ = std::move(rows);
        byName_ = std::move(byName);
        groups_ = std::move(groups);
        return;
    }
    // Parsing without exceptions: bad JSON gives a discarded value, tested next.
    json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        tableError_ = std::string(kTableFile) + ": not a JSON object";
        if (report_) Log::Error("pictures: {}", tableError_);
        return;
    }
    try {
        // The top-level fields are checked before any row, so an unknown one is reported ahead of
        // mistakes in the rows.
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            const std::string& key = it.key();
            if (key == "set" || key == "license") {
                if (!it->is_string())
                    throw RowError{std::string(kTableFile) + ": field '" + key +
                                   "': expected a text, found " + Shown(*it)};
            } else if (key != "pictures") {
                throw RowError{std::string(kTableFile) + ": field '" + key + "': unknown field"};
            }
        }
        auto pictures = doc.find("pictures");
        if (pictures == doc.end() || !pictures->is_array())
            throw RowError{std::string(kTableFile) + ": field 'pictures': expected a list of picture rows"};
        for (size_t i = 0; i < pictures->size(); ++i) take(ReadRow((*pictures)[i], i));
    } catch (const RowError& e) {
        tableError_ = e.message;
        if (report_) Log::Error("pictures: {}", tableError_);
        return;
    }
    rows_ = std::move(rows);
    byName_ = std::move(byName);
    groups_ = std::move(groups);
}

// Adds one row from JSON text and returns an empty string, or returns the problem and changes
// nothing in the table.
std::string PictureBook::AddRow(std::string_view rowJson) {
    // Has to come first: Load replaces rows_, byName_ and groups_ as a whole, so a row added
    // before it would be lost.
    Load();
    json row = json::parse(rowJson, nullptr, false);
    if (row.is_discarded() || !row.is_object()) return "a picture row must be a JSON object";
    std::unique_ptr<PictureInfo> p;
    try {
        // The index serves error messages only; it is the place the row would take.
        p = ReadRow(row, rows_.size());
    } catch (const RowError& e) {
        return e.message;
    }
    // Names that Resolve has already built count as taken: a table row is found first, so it would
    // hide a variant whose pointer may be in use.
    if (byName_.count(p->name) || derived_.count(p->name))
        return "the picture '" + p->name + "' exists already";
    byName_[p->name] = p.get();
    if (size_t slash = p->name.rfind('/'); slash != std::string::npos)
        groups_.insert(p->name.substr(0, slash));
    // Forgets that this name was once reported as missing.
    reported_.erase(p->name);
    rows_.push_back(std::move(p));
    return {};
}

int PictureBook::MapOfBackground(int n) {
    // Twelve stages a map; the later maps' stages share the backgrounds "BgGP/60" and "BgGP/72".
    if (n < 0) n = 0;
    // Whole division, capped at 6: 25 gives 2, 60 gives 5, 72 gives 6, and so does 200.
    return std::min(n / 12, 6);
}

// Finds a row or builds a variant, and returns null without logging; Find adds the warning. A miss
// is not stored, so a row added later by AddRow can still answer to that name.
const PictureInfo* PictureBook::Resolve(const std::string& name) {
    Load();
    if (auto it = byName_.find(name); it != byName_.end()) return it->second;
    if (auto it = derived_.find(name); it != derived_.end()) return it->second.get();
    std::unique_ptr<PictureInfo> made;
    static const std::string elite = "Elite@";
    static const std::string background = "BgGP/";
    if (name.rfind(elite, 0) == 0) {
        // The base is looked up among table rows only, so a variant is not built upon another
        // variant.
        auto it = byName_.find(name.substr(elite.size()));
        if (it == byName_.end()) return nullptr;
        // A copy, so the base row keeps its own look. A white base becomes (1, 0.6, 0.55), and a
        // scale of 2 becomes 2.7; the table's upper limit is not applied again.
        made = std::make_unique<PictureInfo>(*it->second);
        made->scale *= 1.35f;
        // Elites wear a warmer, deeper shade of their kind.
        made->color = {made->color.r * 0.75f + 0.25f, made->color.g * 0.6f, made->color.b * 0.55f, 1};
    } else if (name.rfind(background, 0) == 0) {
        std::string digits = name.substr(background.size());
        int n = 0;
        auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // The whole rest must be a number, so "BgGP/12x" finds nothing. A minus sign does parse,
        // and MapOfBackground takes negatives as 0.
        if (digits.empty() || r.ec != std::errc() || r.ptr != digits.data() + digits.size()) return nullptr;
        // "BgGP/30" is thus a copy of "Map/2", as 30 / 12 is 2.
        auto it = byName_.find("Map/" + std::to_string(MapOfBackground(n)));
        if (it == byName_.end()) return nullptr;
        made = std::make_unique<PictureInfo>(*it->second);
    } else {
        return nullptr;
    }
    made->name = name;
    // Taken before the move below empties made.
    const PictureInfo* out = made.get();
    derived_[name] = std::move(made);
    return out;
}

const PictureInfo* PictureBook::Find(const std::string& name) {
    const PictureInfo* p = Resolve(name);
    // insert tells whether the name is new to the set, so each missing name is logged once,
    // however often it is drawn.
    if (!p && reported_.insert(name).second) Log::Warning("pictures: no picture named '{}'", name);
    return p;
}

// Asks without a warning, yet may build and keep a variant on the way.
bool PictureBook::Has(const std::string& name) {
    return Resolve(name) != nullptr;
}

// Also true for a missing picture whose group is in the table: with "A/1" present, "A/99" is
// claimed though Find returns null. Background names are claimed by their prefix, as they need no
// row of their own.
bool PictureBook::Claims(const std::string& name) {
    if (Has(name)) return true;
    size_t slash = name.rfind('/');
    return slash != std::string::npos &&
           (groups_.count(name.substr(0, slash)) > 0 || name.rfind("BgGP/", 0) == 0);
}

// Lists table rows in their order, with those from AddRow at the end; variants are left out. Each
// call walks the whole table, and the book still owns the rows returned.
std::vector<const PictureInfo*> PictureBook::OfKind(const std::string& kind) {
    Load();
    std::vector<const PictureInfo*> out;
    for (const auto& r : rows_)
        if (r->kind == kind) out.push_back(r.get());
    return out;
}

// Returns the text of an icon file, or an empty text if there is none. The empty result is cached
// too, so a missing file is looked for once.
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
    // The "icon:" prefix keeps these entries apart from picture names in the shared set. A refused
    // name gets the same warning as a missing or empty file.
    if (text.empty() && reported_.insert("icon:" + icon).second)
        Log::Warning("pictures: the icon file '{}' is missing", icon);
    return svg_.emplace(icon, std::move(text)).first->second;
}

}  // namespace engine
