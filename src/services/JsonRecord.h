#pragma once
// JsonRecord: JSON text of plain records, through the fields a record lists in Fields().
//
// Writing: one object per record, keys = field names in declaration order, every field written, no
// spaces or line breaks. bool as true/false; int, int64 and enums as integers; float and double as the
// shortest decimal that reads back to the same value (a float 0.1 is written 0.1); a non-finite number
// (NaN, infinity) as null; text as a JSON string (bytes that are not UTF-8 become U+FFFD); Vector2 as
// {"x":..,"y":..}, Vector3 as {"x":..,"y":..,"z":..}, Color as {"r":..,"g":..,"b":..,"a":..}; a nested
// record as an object; a list as an array. Reference fields (engine::Ref) are not written, nor lists of
// them: they point into a scene and mean nothing in a record.
//
// Reading: the text is parsed and checked against the record first; only when all of it fits is the record
// changed, so a failed read leaves the record exactly as it was. A missing key or a null keeps the field's
// value, an unknown key is ignored. A value of the wrong kind fails the read with its path
// ("Items[2].hp: expected an integer"); an integer field takes a whole number written as 3.0, a float
// field any number. A list read from the text replaces the whole list: its items start from the item
// type's defaults, then take the values the text gives.
//
// Arrays of records are the object {"Items":[...]}; reading an empty text, or one without "Items", gives
// the empty list.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Reflection.h"
#include "services/Status.h"

namespace services {

class JsonRecord {
public:
    template <engine::HasFields T>
    static std::string ToJson(T& record) {
        return RecordToJson(engine::RecordAccess{[&record](engine::FieldVisitor& f) { record.Fields(f); }});
    }

    template <engine::HasFields T>
    static Status FromJson(std::string_view text, T& record) {
        return RecordFromJson(text,
                              engine::RecordAccess{[&record](engine::FieldVisitor& f) { record.Fields(f); }});
    }

    // {"Items":[...]} of a list of records (or of plain values: {"Items":[1,2,3]}).
    template <class T>
    static std::string ArrayToJson(std::vector<T>& items) {
        ItemsOf<T> wrapper{items};
        return ToJson(wrapper);
    }

    // The same text written into `out` in place of what it held, reusing its room (for texts written
    // again and again).
    template <class T>
    static void ArrayToJson(std::vector<T>& items, std::string& out) {
        ItemsOf<T> wrapper{items};
        RecordToJson(engine::RecordAccess{[&wrapper](engine::FieldVisitor& f) { wrapper.Fields(f); }}, out);
    }

    // Replaces `items` with the list the text holds; on failure `items` stays as it was.
    template <class T>
    static Status ArrayFromJson(std::string_view text, std::vector<T>& items) {
        std::vector<T> read;
        if (!IsBlank(text)) {
            ItemsOf<T> wrapper{read};
            Status status = FromJson(text, wrapper);
            if (!status) return status;
        }
        items.swap(read);
        return Status::Success();
    }

    // The non-template core, for records reached through their field list.
    static std::string RecordToJson(const engine::RecordAccess& record);
    static void RecordToJson(const engine::RecordAccess& record, std::string& out);
    static Status RecordFromJson(std::string_view text, const engine::RecordAccess& record);

private:
    template <class T>
    struct ItemsOf {
        std::vector<T>& items;
        void Fields(engine::FieldVisitor& f) { f("Items", items); }
    };
    static bool IsBlank(std::string_view text);
};

}  // namespace services
