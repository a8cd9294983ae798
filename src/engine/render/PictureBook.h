#pragma once
// The game's pictures by name: the art table (content/art/art.json) says, for every name the game shows
// ("IconHero/iconHero-3", "ImageItem/WpDragonWing", a unit template's name, "Bullet/Arrow", ...), which
// icon of content/art/icons/ draws it and in which colours. Names resolve by exact row, with two rules:
// "Elite@X" is X's figure, larger and tinted, and "BgGP/n" is the scene of the map stage n belongs to.
// An unknown name is reported once (one log line per name) and drawn as a placeholder by the renderer.
// A flag is drawn without an icon: stripes of its colours across or down the picture, then its marks.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"

namespace engine {

// A shape on a flag, in fractions of the flag's width and height, measured from its top left corner.
struct FlagMark {
    enum class Shape { Rect, Disc, Star, Diamond, Triangle };  // a triangle points from its box's left edge
    Shape shape = Shape::Rect;
    Color color = Color::White();
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};

struct PictureInfo {
    std::string name;
    std::string kind;  // figure, hero, avatar, item, material, skill, status, scene, ...
    std::string icon;  // file stem under content/art/icons/
    Color color = Color::White();
    bool hasBack = false;  // a backdrop behind the icon on screens
    Color back{};
    bool round = false;  // round backdrop
    float scale = 1;     // figures: size against their skeleton's
    float angle = 0;     // projectiles: the direction the icon points, degrees counter-clockwise from +x
    // Scenes: sky top, sky bottom, far silhouettes, ground, ground shade; far and prop icons.
    std::vector<Color> colors;
    std::vector<std::string> far, props;
    std::string title;
    // Flags: the stripes of `colors` run across ("horizontal", top first) or down ("vertical", left first)
    // the picture, equal in width; the marks are drawn over them in order. Empty for every other picture.
    std::string bands;
    std::vector<FlagMark> marks;
};

class PictureBook : public EngineModule {
public:
    explicit PictureBook(Engine& engine);
    ~PictureBook() override;
    static PictureBook& Get() { return Engine::Current().Module<PictureBook>(); }

    // The picture of a name; none, with one log line the first time, when nothing draws it.
    const PictureInfo* Find(const std::string& name);
    // Whether a name resolves, without reporting it.
    bool Has(const std::string& name);
    // Whether a name is one of the book's: it resolves, or its group (the part before its last '/')
    // is a group of the table's names ("ImageItem/Unknown" is claimed and draws as the placeholder;
    // "UI/clipred" is not, and stays its widget's own look).
    bool Claims(const std::string& name);
    // Every row of the table of that kind, in the table's order.
    std::vector<const PictureInfo*> OfKind(const std::string& kind);
    // Adds a picture row that came with downloaded content (a JSON object in the table's row form). A row
    // that cannot be read, or whose name the book already has, is refused with the reason and changes
    // nothing.
    std::string AddRow(std::string_view rowJson);
    // The SVG text of an icon, read once; empty when its file is missing or unreadable.
    const std::string& IconSvg(const std::string& icon);
    // The map (0 to 6) whose scene stands behind background "BgGP/n".
    static int MapOfBackground(int n);
    // How many names were reported missing.
    size_t missingCount() const { return reported_.size(); }
    // Why the table could not be read (empty when it was).
    const std::string& tableError() {
        Load();
        return tableError_;
    }
    // The same, reading the table without logging its fault (the caller reports it).
    const std::string& CheckTable() {
        report_ = false;
        Load();
        report_ = true;
        return tableError_;
    }

private:
    void Load();
    const PictureInfo* Resolve(const std::string& name);

    Engine& engine_;
    bool loaded_ = false;
    bool report_ = true;
    std::string tableError_;
    std::vector<std::unique_ptr<PictureInfo>> rows_;
    std::unordered_map<std::string, const PictureInfo*> byName_;
    std::unordered_map<std::string, std::unique_ptr<PictureInfo>> derived_;
    std::unordered_map<std::string, std::string> svg_;
    std::unordered_set<std::string> reported_;
    std::unordered_set<std::string> groups_;
};

}  // namespace engine
