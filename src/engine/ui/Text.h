#pragma once
// A text widget: DejaVu Sans at fontSize (canvas units), aligned in its rect, wrapped at the rect's
// width (unless wrap is off), with rich-text tags (see RichText) and "\n" line breaks. Text beyond the
// rect's height is still drawn. Readers (scripts, dumps) get the text without its tags.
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
    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s) { fontSize_ = s < 1 ? 1 : s; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool richText() const { return richText_; }
    void SetRichText(bool v) { richText_ = v; }
    bool wrap() const { return wrap_; }
    void SetWrap(bool v) { wrap_ = v; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v) { lineSpacing_ = v; }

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
    // The lines as drawn at the given wrap width (<= 0: no wrapping).
    std::vector<Line> Layout(float wrapWidth) const;
    // Size of the whole text, unwrapped (width) and wrapped at the rect's width (height).
    float PreferredWidth() const;
    float PreferredHeight() const;
    // Where a caret after the last character sits, in local space (relative to the pivot).
    Vector2 EndOfTextLocal() const;

    float PreferredSize(int axis) const override { return axis == 0 ? PreferredWidth() : PreferredHeight(); }

    void DrawScreen(DrawList& list) override;
    void Fields(FieldVisitor& f) override;

private:
    struct Placed {
        std::vector<Line> lines;
        std::vector<float> lineTops;   // local y of each line's top
        std::vector<float> lineLefts;  // local x of each line's start
    };
    Placed Place() const;
    float WrapWidth() const;

    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool wrap_ = true;
    float lineSpacing_ = 1;

    // The last layout, reused while nothing it depends on changes.
    mutable std::string cacheKey_[2];
    mutable std::vector<Line> cacheLines_[2];
    mutable int cacheNext_ = 0;
};

}  // namespace engine
