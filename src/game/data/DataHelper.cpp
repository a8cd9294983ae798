/*
 * Turns a chapter's JSON text into a Chapter, passing the parser's failure status on in place of a
 * partly filled one.
 */
#include "game/data/DataHelper.h"

#include "services/JsonRecord.h"

DataHelper& DataHelper::Instance() {
    static DataHelper instance;
    return instance;
}

services::Result<Chapter> DataHelper::GetChapter(std::string_view json) {
    Chapter chapter;
    services::Status status = services::JsonRecord::FromJson(json, chapter);
    if (!status) return status;
    return chapter;
}
