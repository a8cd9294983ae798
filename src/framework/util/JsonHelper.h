#pragma once
// Arrays of plain records (or numbers) as the JSON object {"Items":[...]}, the form the save data keeps
// its lists in.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Reflection.h"
#include "services/JsonRecord.h"
#include "services/Status.h"

class JsonHelper {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
        void Fields(engine::FieldVisitor& f) { f("Items", Items); }
    };

    template <class T>
    static std::string ToJson(std::vector<T> array) {
        return services::JsonRecord::ArrayToJson(array);
    }
    // The array under "Items"; an unreadable text gives the empty array (see TryFromJson).
    template <class T>
    static std::vector<T> FromJson(std::string_view text) {
        std::vector<T> out;
        TryFromJson(text, out);
        return out;
    }
    // Replaces out with the array the text holds; on failure out is left as it was.
    template <class T>
    static services::Status TryFromJson(std::string_view text, std::vector<T>& out) {
        return services::JsonRecord::ArrayFromJson(text, out);
    }
};
