#pragma once
// Tracked<T>: a stored field of the item records that counts its writes. It reads like the value it holds
// (a const reference to it, a text's and an array's const members); every way of changing it (assignment,
// compound assignment, increment, moving from it, Edit() for a reference that may write) first adds one to
// the game's record edit count (RecordEdits()). A save that finds the count where the last save left it knows
// no item record changed since, without reading one. Constructing and copying a record counts nothing: a
// new record only reaches the bag as a new element, which the save sees by itself.
#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

// Every write to any Tracked field of the running program so far.
inline std::atomic<uint64_t>& RecordEdits() {
    static std::atomic<uint64_t> edits{0};
    return edits;
}

namespace tracked_detail {
// A plain add (no locked instruction: records are written on the game's thread; a write racing another
// still moves the count).
inline void Touch() {
    std::atomic<uint64_t>& edits = RecordEdits();
    edits.store(edits.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}
}  // namespace tracked_detail

// The part every kind shares: holding the value, reading it, replacing it.
template <class T>
class TrackedBase {
public:
    TrackedBase() = default;
    explicit TrackedBase(T v) : v_(std::move(v)) {}
    TrackedBase(const TrackedBase&) = default;
    TrackedBase(TrackedBase&& o) noexcept(std::is_nothrow_move_constructible_v<T>) : v_(std::move(o.v_)) {
        tracked_detail::Touch();  // the source was emptied
    }
    TrackedBase& operator=(const TrackedBase& o) {
        tracked_detail::Touch();
        v_ = o.v_;
        return *this;
    }
    TrackedBase& operator=(TrackedBase&& o) noexcept(std::is_nothrow_move_assignable_v<T>) {
        tracked_detail::Touch();
        v_ = std::move(o.v_);
        return *this;
    }
    ~TrackedBase() = default;

    operator const T&() const { return v_; }
    const T& Get() const { return v_; }
    // A reference to write through: counted as a write whether or not it writes.
    T& Edit() {
        tracked_detail::Touch();
        return v_;
    }

protected:
    void Set(T v) {
        tracked_detail::Touch();
        v_ = std::move(v);
    }
    T v_{};
};

// A number.
template <class T>
class Tracked : public TrackedBase<T> {
    using Base = TrackedBase<T>;

public:
    Tracked() = default;
    Tracked(T v) : Base(v) {}
    Tracked(const Tracked&) = default;
    Tracked(Tracked&&) = default;
    Tracked& operator=(const Tracked&) = default;
    Tracked& operator=(Tracked&&) = default;
    Tracked& operator=(T v) {
        this->Set(v);
        return *this;
    }
    Tracked& operator+=(T v) { return *this = static_cast<T>(this->v_ + v); }
    Tracked& operator-=(T v) { return *this = static_cast<T>(this->v_ - v); }
    Tracked& operator*=(T v) { return *this = static_cast<T>(this->v_ * v); }
    Tracked& operator/=(T v) { return *this = static_cast<T>(this->v_ / v); }
    Tracked& operator++() { return *this += 1; }
    Tracked& operator--() { return *this -= 1; }
    T operator++(int) {
        T old = this->v_;
        ++*this;
        return old;
    }
    T operator--(int) {
        T old = this->v_;
        --*this;
        return old;
    }
};

// A text: reads as a const std::string.
template <>
class Tracked<std::string> : public TrackedBase<std::string> {
    using Base = TrackedBase<std::string>;

public:
    using Base::Base;
    Tracked() = default;
    Tracked(const char* v) : Base(std::string(v)) {}
    Tracked(const Tracked&) = default;
    Tracked(Tracked&&) = default;
    Tracked& operator=(const Tracked&) = default;
    Tracked& operator=(Tracked&&) = default;
    Tracked& operator=(std::string v) {
        Set(std::move(v));
        return *this;
    }
    Tracked& operator=(const char* v) { return *this = std::string(v); }
    Tracked& operator+=(std::string_view v) {
        Edit().append(v);
        return *this;
    }

    operator std::string_view() const { return v_; }
    bool empty() const { return v_.empty(); }
    size_t size() const { return v_.size(); }
    size_t length() const { return v_.length(); }
    const char* c_str() const { return v_.c_str(); }
    const char* data() const { return v_.data(); }
    std::string::const_iterator begin() const { return v_.begin(); }
    std::string::const_iterator end() const { return v_.end(); }
    char operator[](size_t i) const { return v_[i]; }
    char front() const { return v_.front(); }
    char back() const { return v_.back(); }
    std::string substr(size_t at = 0, size_t n = std::string::npos) const { return v_.substr(at, n); }
    size_t find(std::string_view s, size_t at = 0) const { return v_.find(s, at); }
    size_t find(char c, size_t at = 0) const { return v_.find(c, at); }
    size_t rfind(std::string_view s, size_t at = std::string::npos) const { return v_.rfind(s, at); }
    size_t rfind(char c, size_t at = std::string::npos) const { return v_.rfind(c, at); }
    bool starts_with(std::string_view s) const { return v_.starts_with(s); }
    bool ends_with(std::string_view s) const { return v_.ends_with(s); }
    int compare(std::string_view s) const { return v_.compare(s); }

    friend bool operator==(const Tracked& a, const Tracked& b) { return a.v_ == b.v_; }
    friend bool operator==(const Tracked& a, std::string_view b) { return a.v_ == b; }
    friend bool operator==(const Tracked& a, const std::string& b) { return a.v_ == b; }
    friend bool operator==(const Tracked& a, const char* b) { return a.v_ == b; }
    friend std::strong_ordering operator<=>(const Tracked& a, const Tracked& b) { return a.v_ <=> b.v_; }
    friend std::string operator+(const Tracked& a, std::string_view b) { return a.v_ + std::string(b); }
    friend std::string operator+(const Tracked& a, const char* b) { return a.v_ + b; }
    friend std::string operator+(const Tracked& a, const std::string& b) { return a.v_ + b; }
    friend std::string operator+(const Tracked& a, char b) { return a.v_ + b; }
    friend std::string operator+(std::string_view a, const Tracked& b) { return std::string(a) + b.v_; }
    friend std::string operator+(const char* a, const Tracked& b) { return a + b.v_; }
    friend std::string operator+(const std::string& a, const Tracked& b) { return a + b.v_; }
    friend std::string operator+(std::string&& a, const Tracked& b) { return std::move(a) + b.v_; }
};

// An array of numbers: reads as a const std::vector.
template <class E>
class Tracked<std::vector<E>> : public TrackedBase<std::vector<E>> {
    using Base = TrackedBase<std::vector<E>>;

public:
    using Base::Base;
    Tracked() = default;
    Tracked(const Tracked&) = default;
    Tracked(Tracked&&) = default;
    Tracked& operator=(const Tracked&) = default;
    Tracked& operator=(Tracked&&) = default;
    Tracked& operator=(std::vector<E> v) {
        this->Set(std::move(v));
        return *this;
    }

    bool empty() const { return this->v_.empty(); }
    size_t size() const { return this->v_.size(); }
    const E* data() const { return this->v_.data(); }
    typename std::vector<E>::const_iterator begin() const { return this->v_.begin(); }
    typename std::vector<E>::const_iterator end() const { return this->v_.end(); }
    const E& operator[](size_t i) const { return this->v_[i]; }
    const E& at(size_t i) const { return this->v_.at(i); }
    const E& front() const { return this->v_.front(); }
    const E& back() const { return this->v_.back(); }
    friend bool operator==(const Tracked& a, const Tracked& b) { return a.v_ == b.v_; }
    friend bool operator==(const Tracked& a, const std::vector<E>& b) { return a.v_ == b; }
};

// Printing and JSON take the value.
template <class T>
struct fmt::formatter<Tracked<T>> : fmt::formatter<T> {
    template <class Context>
    auto format(const Tracked<T>& v, Context& ctx) const {
        return fmt::formatter<T>::format(v.Get(), ctx);
    }
};
template <class Stream, class T>
requires requires(Stream& s, const T& v) {
    s << v;
}
Stream& operator<<(Stream& s, const Tracked<T>& v) {
    s << v.Get();
    return s;
}
template <class Json, class T>
void to_json(Json& j, const Tracked<T>& v) {
    j = v.Get();
}
