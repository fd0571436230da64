#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace zuvazoved {

/// Text that is not the expected JSON. The message says what is wrong and never quotes the text itself.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON object that keeps its keys in order: the form of every file that the game reads or writes.
///
/// Values are `bool`, `int`, `std::int64_t`, `float`, `std::string`, `JsonObject`, or a `std::vector` of `int`,
/// `std::string` or `JsonObject`. A list may also be read as a `std::vector` of `std::optional<int>`,
/// `std::optional<std::string>` or `std::optional<JsonObject>`, in which a null element is nothing. This wrapper keeps
/// the JSON library's large header in a single file.
class JsonObject {
public:
    JsonObject();
    JsonObject(const JsonObject& other);
    JsonObject& operator=(const JsonObject& other);
    ~JsonObject();

    /// Throws `JsonError` unless `text` is one object, in UTF-8, nested no deeper than any of our files could be.
    static JsonObject Parse(std::string_view text);

    /// Nothing when the key is absent or null. Throws `JsonError` when the value is not a `T` or does not fit one.
    template <typename T>
    std::optional<T> Find(std::string_view key) const;

    /// Leaves `target` alone when the key is absent or null.
    template <typename T>
    void ReadInto(std::string_view key, T& target) const {
        if (auto value = Find<T>(key)) {
            target = std::move(*value);
        }
    }

    template <typename T>
    requires(!std::convertible_to<T, std::string_view>) void Set(std::string_view key, const T& value);
    void Set(std::string_view key, std::string_view value);

    std::vector<std::string> Keys() const;

    /// Indented by four spaces.
    std::string Print() const;

private:
    struct Codec;
    std::unique_ptr<nlohmann::ordered_json> json;
};

}  // namespace zuvazoved
