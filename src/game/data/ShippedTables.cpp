// The game's shipped tables are read once as it starts: a table that cannot be read, a cell of the
// wrong kind, or an item whose picture is not in the art table stops the start with one line naming the
// table, the row and the column, instead of a game that plays on with empty or broken data. The rows read
// here are the ones the title scene then uses.
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/StartupChecks.h"
#include "engine/render/PictureBook.h"
#include "game/data/CSVReader.h"
#include "game/data/StageTexts.h"

namespace {

std::string CheckShippedTables(engine::Engine& engine) {
    CSVReader::SetInvariantCulture();
    CSVReader::TableTexts texts;
    for (size_t i = 0; i < texts.size(); ++i) {
        const char* path = CSVReader::kDefaultPaths[i];
        texts[i].name = path;
        texts[i].text = engine.resources().ReadText(path);
        if (!texts[i].text) return fmt::format("{}: the data table cannot be read", path);
    }
    if (services::Status read = CSVReader::ReadTables(texts); !read)
        return fmt::format("a data table cannot be read: {}", read.Message());
    if (auto stageTexts = StageTexts::Load(engine.resources()); !stageTexts)
        return fmt::format("the stage texts cannot be read: {}", stageTexts.GetStatus().Message());

    engine::PictureBook& pictures = engine.Module<engine::PictureBook>();
    const auto& items = CSVReader::Rows().dataItems;
    for (const Items& item : items) {
        const std::string name = "ImageItem/" + item.nameImage;
        if (!pictures.Has(name))
            return fmt::format("{}: item id {}, column 'nameImage': no picture \"{}\" in art/art.json",
                               CSVReader::kDefaultPaths[1], item.id, name);
    }
    return {};
}

}  // namespace

ENGINE_STARTUP_CHECK("tables", CheckShippedTables);
