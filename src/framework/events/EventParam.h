#pragma once
// The payload of a game event: its key and two untyped values. Numbers travel as an int, a float, a
// double or a text holding the plain number; Number() reads any of them.
#include <any>
#include <optional>
#include <string>

class EventParam {
public:
    EventParam() = default;
    EventParam(std::string key, std::any data, std::any data2)
        : key(std::move(key)), data(std::move(data)), data2(std::move(data2)) {}

    std::string key;
    std::any data;
    std::any data2;

    // The value as a number (int, long, float, double, bool, or a text of a plain number); none otherwise.
    static std::optional<double> Number(const std::any& value);
    // The value as text: a text as it is, a number in plain decimal, none for other kinds.
    static std::optional<std::string> Text(const std::any& value);
    // The value as T when it holds exactly a T, else none.
    template <class T>
    static const T* As(const std::any& value) {
        return std::any_cast<T>(&value);
    }
};
