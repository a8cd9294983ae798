/*
 * Resolves a literal or key to the shown string, breaks it into measured lines, finds a font size
 * at which they fit the rect and draws them piece by piece. Drawing pulls the chain: Place asks
 * for the fitted size, fitting lays the text out at trial sizes, and the lines at the chosen size
 * are then positioned. Resolving, layout and fitting keep their results in mutable members beside
 * what they were made from, so const calls write state. Lines returned by Layout live in a
 * two-slot cache that later calls overwrite.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldBounds.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/render/Fonts.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextCatalog.h"
#include "engine/ui/UiTheme.h"

namespace engine {

namespace {

// Reads the length from the lead byte; i must be inside the string. An invalid byte counts as one
// and a cut-off sequence is limited to what is left, so callers move on and stay within the text.
size_t CodePointLength(const std::string& s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, s.size() - i);
}

// Keeps the lead byte's payload bits and appends six from each following byte: E0 B8 81 has n = 3,
// mask 0x0F, and gives 0x0E01.
uint32_t CodePointAt(const std::string& s, size_t i, size_t n) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (n == 1) return c;
    uint32_t cp = c & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

// Marks drawn on the character before them (Thai vowels above and below, tone marks; combining
// diacritics): a line never breaks before one.
bool Combining(uint32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) ||
           (cp >= 0x0E47 && cp <= 0x0E4E);
}

// Scripts written without spaces between words, whose lines may break between any two characters.
bool Unspaced(uint32_t cp) {
    return (cp >= 0x0E00 && cp <= 0x0EFF) ||  // Thai, Lao
           (cp >= 0x1100 && cp <= 0x11FF) ||  // Hangul jamo
           (cp >= 0x2E80 && cp <= 0x9FFF) ||  // CJK radicals, kana, ideographs
           (cp >= 0xAC00 && cp <= 0xD7AF) ||  // Hangul syllables
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x2FFFF);
}

bool HasUnspaced(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        size_t n = CodePointLength(s, i);
        if (Unspaced(CodePointAt(s, i, n))) return true;
        i += n;
    }
    return false;
}

struct Token {
    enum Kind { Word, Space, Break } kind;
    std::string text;
};

// A run of spaces is one token and each newline its own, so two newlines in a row give an empty
// line. Tabs stay inside words.
std::vector<Token> Tokens(const std::string& s) {
    std::vector<Token> out;
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '\n') {
            out.push_back({Token::Break, "\n"});
            ++i;
            continue;
        }
        bool space = s[i] == ' ';
        size_t j = i;
        while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
        out.push_back({space ? Token::Space : Token::Word, s.substr(i, j - i)});
        i = j;
    }
    return out;
}

}  // namespace

// The layout cache is left alone: its keys hold what a layout depends on, the shown string
// included, so stale entries do not match.
void Text::Changed() {
    shownRevision_ = 0;
    fitSize_ = 0;
    fitWrapped_ = false;
    LayoutUtility::MarkDirty(transform());
}

void Text::SetText(std::string t) {
    if (t == text_ && key_.empty() && args_.empty()) return;
    text_ = std::move(t);
    key_.clear();
    args_.clear();
    Changed();
}

void Text::SetKey(std::string key, std::vector<std::string> args) {
    if (key == key_ && args == args_ && text_.empty()) return;
    key_ = std::move(key);
    args_ = std::move(args);
    text_.clear();
    Changed();
}

void Text::SetArguments(std::vector<std::string> args) {
    if (args == args_) return;
    args_ = std::move(args);
    Changed();
}

void Text::SetFontSize(int s) {
    // Keeps the size at 1 or more, as Layout divides by it.
    s = s < 1 ? 1 : s;
    if (s == fontSize_) return;
    fontSize_ = s;
    Changed();
}

void Text::SetRichText(bool v) {
    if (v == richText_) return;
    richText_ = v;
    Changed();
}

void Text::SetWrap(bool v) {
    if (v == wrap_) return;
    wrap_ = v;
    Changed();
}

void Text::SetLineSpacing(float v) {
    if (v == lineSpacing_) return;
    lineSpacing_ = v;
    Changed();
}

void Text::SetStyle(std::string style) {
    style_ = std::move(style);
    ApplyStyle();
}

void Text::ApplyStyle() {
    if (style_.empty() || !gameObject()) return;
    const TextStyle* s = gameObject()->engine().Module<UiTheme>().Text(style_);
    if (!s) return;
    fontSize_ = std::max(1, static_cast<int>(std::lround(s->size)));
    color_ = s->color;
    shadow_ = s->shadow;
    shadowColor_ = s->shadowColor;
    Changed();
}

void Text::Awake() {
    Graphic::Awake();
    ApplyStyle();
}

// The catalog is asked only for a key or arguments; a plain literal uses the fixed revision 1 and
// stays resolved until shownRevision_ is reset. When the catalog's revision changes, the next call
// resolves again. Without an engine a key is shown as itself.
const std::string& Text::ShownText() const {
    Engine* engine = gameObject() ? &gameObject()->engine() : Engine::CurrentOrNull();
    TextCatalog* catalog =
        engine && (!key_.empty() || !args_.empty()) ? &engine->Module<TextCatalog>() : nullptr;
    unsigned revision = catalog ? catalog->revision() : 1;
    if (shownRevision_ == revision) return shown_;
    std::string source = key_.empty() ? text_ : catalog ? catalog->Get(key_) : key_;
    shown_ = args_.empty() ? std::move(source)
             : catalog     ? catalog->Format(source, args_)
                           : TextCatalog::FillPlaceholders(source, args_);
    shownRevision_ = revision;
    return shown_;
}

std::string Text::DisplayedText() const {
    return richText_ ? RichText::Strip(ShownText()) : ShownText();
}

const std::vector<Text::Line>& Text::Layout(float wrapWidth, int fontSize) const {
    const std::string& shown = ShownText();
    Fonts& fonts = gameObject() ? gameObject()->engine().Module<Fonts>() : Fonts::Get();
    unsigned face = fonts.generation();
    // A hit must also restore lastBroke_, as FittedFontSize reads it right after this call. The
    // font generation is part of the key because another face may have other widths.
    for (int i = 0; i < 2; ++i) {
        const LayoutKey& k = cacheKey_[i];
        if (k.fontSize == fontSize && k.wrapWidth == wrapWidth && k.richText == richText_ &&
            k.lineSpacing == lineSpacing_ && k.face == face && k.shown == shown) {
            lastBroke_ = cacheBroke_[i];
            return cacheLines_[i];
        }
    }
    LayoutKey key{fontSize, wrapWidth, richText_, lineSpacing_, face, shown};
    bool broke = false;
    // Sizes set by tags scale with the text's when it is fitted.
    float scale = static_cast<float>(fontSize) / static_cast<float>(fontSize_);
    std::vector<TextRun> runs;
    if (richText_) {
        runs = RichText::Parse(shown);
    } else {
        runs.push_back(TextRun{});
        runs.back().text = shown;
    }
    // A run whose size is 0 takes the layout's size. With fontSize_ 40 laid out at 20, a tag's
    // size of 60 becomes 30.
    auto sizeOf = [&](const TextRun& r) {
        return r.size > 0 ? r.size * scale : static_cast<float>(fontSize);
    };
    auto lineHeight = [&](float size) { return fonts.LineHeight(size) * lineSpacing_; };

    std::vector<Line> lines;
    Line cur;
    cur.height = lineHeight(static_cast<float>(fontSize));
    bool wrapped = false;  // the current line began at a wrap (its leading spaces are dropped)
    int curRun = -1;       // run of the current line's last piece
    auto add = [&](int run, const std::string& s, float w) {
        const TextRun& r = runs[static_cast<size_t>(run)];
        if (!cur.pieces.empty() && curRun == run) {
            cur.pieces.back().text += s;
            cur.pieces.back().width += w;
        } else {
            cur.pieces.push_back(Piece{s, r.color, r.colored, sizeOf(r), cur.width, w});
        }
        curRun = run;
        cur.width += w;
        cur.height = std::max(cur.height, lineHeight(sizeOf(r)));
    };
    auto newLine = [&](bool byWrap) {
        lines.push_back(std::move(cur));
        cur = Line{};
        cur.height = lineHeight(static_cast<float>(fontSize));
        curRun = -1;
        wrapped = byWrap;
    };
    // Spaces wait for the next word, so no line ends in spaces.
    struct Pending {
        int run;
        std::string text;
        float width;
    };
    std::vector<Pending> spaces;
    float spaceWidth = 0;
    auto flushSpaces = [&] {
        for (auto& p : spaces) add(p.run, p.text, p.width);
        spaces.clear();
        spaceWidth = 0;
    };
    bool wrapping = wrapWidth > 0;
    for (size_t ri = 0; ri < runs.size(); ++ri) {
        int run = static_cast<int>(ri);
        float size = sizeOf(runs[ri]);
        for (const Token& t : Tokens(runs[ri].text)) {
            if (t.kind == Token::Break) {
                spaces.clear();
                spaceWidth = 0;
                newLine(false);
                continue;
            }
            float w = fonts.Width(t.text, size);
            if (t.kind == Token::Space) {
                // Only spaces after a wrap are dropped; those at the start of the text or after a
                // newline stay as an indent.
                if (cur.pieces.empty() && wrapped) continue;
                spaces.push_back({run, t.text, w});
                spaceWidth += w;
                continue;
            }
            // With a wrap width of 100, a line at 60, a space of 5 and a word of 40 make 105, so
            // the word moves down and the space is dropped. A line still at width 0 is not
            // wrapped, as that would leave an empty line. The 0.01 absorbs float error.
            if (wrapping && cur.width > 0 && cur.width + spaceWidth + w > wrapWidth + 0.01f) {
                spaces.clear();
                spaceWidth = 0;
                newLine(true);
            }
            flushSpaces();
            if (wrapping && cur.width + w > wrapWidth + 0.01f) {
                // A word wider than the line: break it between characters (never before a mark).
                if (!HasUnspaced(t.text)) broke = true;
                std::string part;
                for (size_t i = 0; i < t.text.size();) {
                    size_t n = CodePointLength(t.text, i);
                    // Takes the marks that follow along with their base character, so that a break
                    // falls between whole clusters.
                    while (i + n < t.text.size()) {
                        size_t m = CodePointLength(t.text, i + n);
                        if (!Combining(CodePointAt(t.text, i + n, m))) break;
                        n += m;
                    }
                    std::string cp = t.text.substr(i, n);
                    i += n;
                    float pw = fonts.Width(part + cp, size);
                    // An empty part on an empty line accepts a character even when it alone is too
                    // wide, so the loop always moves on. The middle branch serves a line that
                    // holds only an indent: the character starts a fresh line instead.
                    if (!part.empty() && cur.width + pw > wrapWidth + 0.01f) {
                        add(run, part, fonts.Width(part, size));
                        newLine(true);
                        part = cp;
                    } else if (part.empty() && cur.width > 0 && cur.width + pw > wrapWidth + 0.01f) {
                        newLine(true);
                        part = cp;
                    } else {
                        part += cp;
                    }
                }
                if (!part.empty()) add(run, part, fonts.Width(part, size));
            } else {
                add(run, t.text, w);
            }
        }
    }
    // An empty text gives one empty line and a text ending in a newline gets an empty last line,
    // so a caret has a line to stand on.
    if (!wrapped || !cur.pieces.empty() || lines.empty()) lines.push_back(std::move(cur));
    int slot = cacheNext_;
    cacheKey_[slot] = std::move(key);
    cacheLines_[slot] = std::move(lines);
    cacheBroke_[slot] = broke;
    lastBroke_ = broke;
    cacheNext_ = 1 - cacheNext_;
    return cacheLines_[slot];
}

// 40 shrinks to 20 and 15 to 8; a size already below 8 stays as it is.
int Text::SmallestFitSize(int size) {
    return std::min(size, std::max(8, (size + 1) / 2));
}

// Two lines of 30 at size 20 need 50, not 60, as the last one's gap of 10 is left out. When line
// spacing makes a line lower than the font size, nothing is taken off.
bool Text::LinesFit(const std::vector<Line>& lines, bool brokeWord, float width, float height, int size) {
    if (brokeWord) return false;
    float w = 0, h = 0;
    for (const Line& l : lines) {
        w = std::max(w, l.width);
        h += l.height;
    }
    // The last line needs its letters' height, not the gap to a line below it.
    if (!lines.empty()) h -= std::max(0.0f, lines.back().height - static_cast<float>(size));
    const float slack = 0.5f;
    return w <= width + slack && h <= height + slack;
}

int Text::FittedFontSize() const {
    RectTransform* rt = rectTransform();
    if (!rt) return fontSize_;
    Rect r = rt->rect();
    // A rect without size cannot be fitted to. fitWrapped_ is cleared so that Place does not reuse
    // the answer for an earlier rect.
    if (r.width <= 0 || r.height <= 0) {
        fitWrapped_ = false;
        return fontSize_;
    }
    const std::string& shown = ShownText();
    Fonts& fonts = gameObject() ? gameObject()->engine().Module<Fonts>() : Fonts::Get();
    const LayoutKey& k = fitKey_.layout;
    // A fitSize_ of 0 marks a fit dropped by Changed; the other tests catch what happens without
    // it, such as a resized rect or a new font.
    if (fitSize_ > 0 && k.fontSize == fontSize_ && k.richText == richText_ && k.lineSpacing == lineSpacing_ &&
        k.face == fonts.generation() && fitKey_.wrap == wrap_ && fitKey_.width == r.width &&
        fitKey_.height == r.height && k.shown == shown)
        return fitSize_;
    FitKey key{LayoutKey{fontSize_, 0, richText_, lineSpacing_, fonts.generation(), shown}, wrap_, r.width,
               r.height};
    float wrapWidth = wrap_ ? r.width : 0;
    // lastBroke_ belongs to the latest Layout call, so it is read before another one is made.
    auto fits = [&](int size) {
        const std::vector<Line>& lines = Layout(wrapWidth, size);
        return LinesFit(lines, lastBroke_, r.width, r.height, size);
    };
    // The largest size from the text's own down to `lo` that fits; none when even `lo` does not.
    auto largest = [&](int lo, int hi) {
        if (fits(hi)) return hi;
        if (lo >= hi || !fits(lo)) return 0;
        --hi;
        while (lo < hi) {
            // Rounding up keeps the search moving: from 20 and 21 it tries 21, while rounding down
            // would retry 20 for ever. The search relies on sizes below a fitting one fitting too.
            int mid = (lo + hi + 1) / 2;
            if (fits(mid))
                lo = mid;
            else
                hi = mid - 1;
        }
        return lo;
    };
    const int smallest = SmallestFitSize(fontSize_);
    int size = shown.empty() ? fontSize_ : largest(smallest, fontSize_);
    bool wrapped = false;
    if (size == 0 && !wrap_) {
        // A label too long for one line even at its smallest goes onto more lines where its rect has room.
        wrapWidth = r.width;
        // The lambda holds wrapWidth by reference, so this second search wraps at the rect's
        // width.
        size = largest(smallest, fontSize_);
        wrapped = size > 0;
    }
    // When the wrapped search fails as well, wrapped stays false and the label keeps to unwrapped
    // lines at the smallest size.
    bool over = size == 0;
    if (over) size = smallest;
    fitKey_ = std::move(key);
    fitSize_ = size;
    fitOver_ = over;
    fitWrapped_ = wrapped;
    return size;
}

bool Text::Overflows() const {
    RectTransform* rt = rectTransform();
    if (!rt || rt->rect().width <= 0 || rt->rect().height <= 0) return false;
    // Called for its effect on fitOver_. Rects without size are answered above, since the fit
    // leaves fitOver_ untouched for them.
    FittedFontSize();
    return fitOver_;
}

float Text::WrapWidth() const {
    RectTransform* rt = rectTransform();
    if (!wrap_ || !rt) return 0;
    return std::max(0.0f, rt->rect().width);
}

// Measures at fontSize_, not the fitted size, so an earlier shrink does not feed back into a rect
// sized from this.
float Text::PreferredWidth() const {
    float w = 0;
    for (const Line& l : Layout(0, fontSize_)) w = std::max(w, l.width);
    return w;
}

// Depends on the rect's present width, so that has to be settled first; a zero width measures the
// text unwrapped.
float Text::PreferredHeight() const {
    float h = 0;
    for (const Line& l : Layout(WrapWidth(), fontSize_)) h += l.height;
    return h;
}

Text::Placed Text::Place() const {
    static const std::vector<Line> none;
    Placed p;
    p.lines = &none;
    RectTransform* rt = rectTransform();
    if (!rt) return p;
    Rect r = rt->rect();
    // The size comes first, because finding it sets fitWrapped_ and its trial layouts could
    // overwrite lines already fetched.
    int size = FittedFontSize();
    p.lines = &Layout(fitWrapped_ ? r.width : WrapWidth(), size);
    float block = 0;
    for (const Line& l : *p.lines) block += l.height;
    // y grows upwards and the lines go down from here. A rect from -50 to 50 with a block of 40
    // and a fraction of 0.5 starts at 20 and ends at -20.
    float y = r.y + r.height - (r.height - block) * VerticalFraction(alignment_);
    float hf = HorizontalFraction(alignment_);
    for (const Line& l : *p.lines) {
        p.lineTops.push_back(y);
        p.lineLefts.push_back(r.x + (r.width - l.width) * hf);
        y -= l.height;
    }
    return p;
}

Vector2 Text::EndOfTextLocal() const {
    Placed p = Place();
    if (p.lines->empty()) return {};
    const Line& last = p.lines->back();
    return {p.lineLefts.back() + last.width, p.lineTops.back() - last.height / 2};
}

void Text::DrawScreen(DrawList& list) {
    RectTransform* rt = rectTransform();
    if (!rt || ShownText().empty()) return;
    Color base = DrawColor();
    if (base.a <= 0) return;
    // TransformPoint scales the positions, but the glyph size has to be multiplied by the scale
    // separately.
    float scale = rt->lossyScale().y;
    if (scale <= 0) return;  // scaled to nothing (a card waiting to pop in): nothing to draw
    Placed p = Place();
    // All shadows go first, so that none covers letters already drawn. The alphas multiply: a
    // shadow of 0.5 under a text at 0.5 is drawn at 0.25.
    if (shadow_ > 0 && shadowColor_.a > 0) {
        Color sc{shadowColor_.r, shadowColor_.g, shadowColor_.b, shadowColor_.a * base.a};
        for (size_t i = 0; i < p.lines->size(); ++i) {
            const Line& l = (*p.lines)[i];
            float y = p.lineTops[i] - l.height / 2 - shadow_;
            for (const Piece& piece : l.pieces) {
                Vector3 at = rt->TransformPoint(Vector3{p.lineLefts[i] + piece.x, y, 0});
                list.Text({at.x, at.y}, piece.text, piece.size * scale, sc, -1, 0, true);
            }
        }
    }
    for (size_t i = 0; i < p.lines->size(); ++i) {
        const Line& l = (*p.lines)[i];
        float y = p.lineTops[i] - l.height / 2;
        for (const Piece& piece : l.pieces) {
            Vector3 at = rt->TransformPoint(Vector3{p.lineLefts[i] + piece.x, y, 0});
            // A colour set by a tag replaces base but still takes tint_ and base's alpha, so
            // tagged words fade with the rest.
            Color c = piece.colored ? Color{piece.color.r * tint_.r, piece.color.g * tint_.g,
                                            piece.color.b * tint_.b, piece.color.a * base.a}
                                    : base;
            list.Text({at.x, at.y}, piece.text, piece.size * scale, c, -1, 0, true);
        }
    }
}

void Text::Fields(FieldVisitor& f) {
    Graphic::Fields(f);
    f("text", text_);
    f("key", key_);
    engine::Bounded(f, "fontSize", fontSize_, 1, 400);
    f("alignment", alignment_);
    f("richText", richText_);
    f("wrap", wrap_);
    f("lineSpacing", lineSpacing_);
    f("style", style_);
    f("shadow", shadow_);
    f("shadowColor", shadowColor_);
    // The visitor may have written the text or key straight into the members, past Changed.
    // Resolving again is enough, as layouts and the fit compare the string and settings
    // themselves.
    shownRevision_ = 0;
}

}  // namespace engine

ENGINE_COMPONENT(engine::Text);
