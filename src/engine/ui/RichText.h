#pragma once
// The rich-text markup of texts: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=#RGB> or a colour name
// (<color=red>) up to </color>, <b>...</b>, <i>...</i> and <size=N>...</size>. A tag that is not one
// of these, or a closing tag with nothing to close, is ordinary text; an opening tag left open lasts
// to the end.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct TextRun {
    std::string text;
    bool colored = false;
    Color color{};
    float size = 0;  // 0: the text's own size
    bool bold = false;
    bool italic = false;
};

class RichText {
public:
    // The text cut into runs of one style; consecutive runs always differ in style.
    static std::vector<TextRun> Parse(const std::string& text);
    // The text without its tags, as a reader sees it.
    static std::string Strip(const std::string& text);
    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name; false for anything else.
    static bool ParseColor(const std::string& value, Color& out);
};

}  // namespace engine
