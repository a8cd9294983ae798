#pragma once
// A text widget: the engine's font (Fonts: the language's face) at fontSize (canvas units), aligned in
// its rect, wrapped at the rect's width (unless wrap is off), with rich-text tags (see RichText) and "\n"
// line breaks. Readers (scripts, dumps) get the text without its tags.
//
// A text fits its rect: one that does not fit at its size is drawn smaller, down to half its size (and
// no less than 8), at the largest size that fits. It fits when its widest line is no wider than the
// rect, its lines no taller (the last line counts its font size, not the gap below it), and, when it
// wraps, no word of a spaced script had to be broken between its letters (texts of scripts without
// spaces, such as Chinese or Thai, break between any two characters). A label that wraps not (a
// button's) thus shrinks to one line, and only when one line cannot hold it even at the smallest size
// does it go onto more lines, if its rect is tall enough; a body text wraps, and shrinks when its lines
// run over. A rect
// of no width or height (one sized by its text) keeps the size. A text that does not fit even at the
// smallest size is drawn there, running over (Overflows tells).
//
// A text holds a literal ("text") or a localisation key ("key", e.g. "UIText/txt_start"); a key wins
// when both are set. A key is looked up (TextCatalog) when the text is shown, and again after the
// language changed. Arguments set from code fill the placeholders {0}, {1}, ... of either.
//
// A text with a style takes its size, colour and drop shadow from that text style of the theme
// (UiTheme) when it wakes or the style is set.
#include <string>
#include <vector>

#include "engine/Automation.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic, public ITextSource, public ILayoutElement {
public:
    // The literal (empty while a key is shown).
    const std::string& text() const { return text_; }
    // Shows a literal: the key and the arguments are dropped.
    void SetText(std::string t);
    const std::string& key() const { return key_; }
    // Shows the text of a localisation key, with arguments for its placeholders.
    void SetKey(std::string key, std::vector<std::string> args = {});
    const std::vector<std::string>& arguments() const { return args_; }
    void SetArguments(std::vector<std::string> args);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool richText() const { return richText_; }
    void SetRichText(bool v);
    bool wrap() const { return wrap_; }
    void SetWrap(bool v);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v);
    const std::string& style() const { return style_; }
    void SetStyle(std::string style);
    // The drop shadow's offset down (canvas units; 0: none) and colour.
    float shadow() const { return shadow_; }
    void SetShadow(float offset, Color c) {
        shadow_ = offset;
        shadowColor_ = c;
    }

    // The text as shown, tags included: the key's text or the literal, its placeholders filled.
    const std::string& ShownText() const;
    std::string DisplayedText() const override;

    // One laid-out line: pieces of one style each, x from the line's start, in canvas units.
    struct Piece {
        std::string text;
        Color color{};
        bool colored = false;
        float size = 0;
        float x = 0;
        float width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
        float height = 0;
    };
    // The lines at the given wrap width (<= 0: no wrapping) and font size; valid until the next call.
    const std::vector<Line>& Layout(float wrapWidth, int size) const;
    // The size the text is drawn at: fontSize, or less when that does not fit the rect.
    int FittedFontSize() const;
    // True when the text runs over its rect even at the smallest size it shrinks to.
    bool Overflows() const;
    // The smallest size a text of the size shrinks to.
    static int SmallestFitSize(int size);
    // Size of the whole text at fontSize, unwrapped (width) and wrapped at the rect's width (height).
    float PreferredWidth() const;
    float PreferredHeight() const;
    // Where a caret after the last character sits, in local space (relative to the pivot).
    Vector2 EndOfTextLocal() const;

    float PreferredSize(int axis) const override { return axis == 0 ? PreferredWidth() : PreferredHeight(); }

    void DrawScreen(DrawList& list) override;
    void Fields(FieldVisitor& f) override;
    void Awake() override;

private:
    struct Placed {
        const std::vector<Line>* lines = nullptr;  // Layout's: valid until its next call
        std::vector<float> lineTops;               // local y of each line's top
        std::vector<float> lineLefts;              // local x of each line's start
    };
    Placed Place() const;
    // Whether the lines fit a rect of that size (brokeWord: a word of a spaced script was broken).
    static bool LinesFit(const std::vector<Line>& lines, bool brokeWord, float width, float height, int size);
    float WrapWidth() const;
    void Changed();
    void ApplyStyle();

    std::string text_;
    std::string key_;
    std::vector<std::string> args_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    std::string style_;
    float shadow_ = 0;
    Color shadowColor_{0, 0, 0, 0.5f};

    // The last two layouts (measured unwrapped and drawn wrapped), reused while nothing they depend on
    // changes.
    struct LayoutKey {
        int fontSize = -1;
        float wrapWidth = 0;
        bool richText = false;
        float lineSpacing = 0;
        unsigned face = 0;
        std::string shown;
        bool operator==(const LayoutKey&) const = default;
    };
    mutable LayoutKey cacheKey_[2];
    mutable std::vector<Line> cacheLines_[2];
    mutable bool cacheBroke_[2] = {false, false};
    mutable bool lastBroke_ = false;  // the last layout broke a word of a spaced script
    // The fitted size, for the layout key (its fontSize: the text's own) and the rect it was fitted to.
    struct FitKey {
        LayoutKey layout;
        bool wrap = false;
        float width = -1;
        float height = -1;
        bool operator==(const FitKey&) const = default;
    };
    mutable FitKey fitKey_;
    mutable int fitSize_ = 0;
    mutable bool fitOver_ = false;
    mutable bool fitWrapped_ = false;  // a label that does not wrap, wrapped to fit
    mutable int cacheNext_ = 0;
    // The shown text, resolved at the catalog's revision (0: resolve again).
    mutable std::string shown_;
    mutable unsigned shownRevision_ = 0;
};

}  // namespace engine
