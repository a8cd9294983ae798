#pragma once
// Records kept as JSON files in the player's data folder, and arrays wrapped as {"Array":[...]}. A file
// name is a plain name inside that folder: names with a path separator, "..", or an absolute path are
// refused, so nothing is read or written outside it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Reflection.h"
#include "services/JsonRecord.h"
#include "services/Status.h"

namespace VRN {

class JsonHelper {
public:
    template <class T>
    struct ArrayWrapper {
        std::vector<T> Array;
        void Fields(engine::FieldVisitor& f) { f("Array", Array); }
    };

    // Writes the record's JSON text to the file, replacing it.
    template <class T>
    static services::Status Save(T& data, const std::string& fileName) {
        return WriteDataFile(fileName, services::JsonRecord::ToJson(data));
    }
    // The file's record; none when the file is missing or does not read as one.
    template <class T>
    static std::optional<T> Load(const std::string& fileName) {
        auto text = ReadDataFile(fileName);
        if (!text) return std::nullopt;
        return Parse<T>(*text);
    }
    template <class T>
    static std::optional<std::vector<T>> LoadArrayFromDataPath(const std::string& fileName) {
        auto text = ReadDataFile(fileName);
        if (!text) return std::nullopt;
        return LoadArrayFromJson<T>(*text);
    }
    // Reads a bare JSON array by wrapping it as { "Array": <json>}; an unreadable text gives none.
    template <class T>
    static std::optional<std::vector<T>> LoadArrayFromJson(std::string_view json) {
        std::string wrapped = "{ \"Array\": " + std::string(json) + "}";
        auto w = Parse<ArrayWrapper<T>>(wrapped);
        if (!w) return std::nullopt;
        return std::move(w->Array);
    }
    // {"Array":[...]}; read it back as an ArrayWrapper record, not with LoadArrayFromJson.
    template <class T>
    static std::string ArrayToJson(std::vector<T> array) {
        ArrayWrapper<T> w{std::move(array)};
        return services::JsonRecord::ToJson(w);
    }
    // The text resource at that resource path (content, ".json" or ".txt"), read as one record.
    template <class T>
    static std::optional<T> LoadDefault(const std::string& resourcePath) {
        auto text = ReadResourceText(resourcePath);
        if (!text) return std::nullopt;
        return Parse<T>(*text);
    }

    // The file in the data folder; none for a refused name or a missing file.
    static std::optional<std::string> ReadDataFile(const std::string& fileName);
    static services::Status WriteDataFile(const std::string& fileName, const std::string& text);
    static bool IsSafeFileName(const std::string& fileName);
    static std::optional<std::string> ReadResourceText(const std::string& resourcePath);

private:
    template <class T>
    static std::optional<T> Parse(std::string_view text) {
        T record{};
        services::Status s = services::JsonRecord::FromJson(text, record);
        if (!s) return std::nullopt;
        return record;
    }
};

}  // namespace VRN
