/*
 * Wraps an ordered JSON tree behind typed reads and writes. Text enters through `Parse`, which
 * limits depth and insists on an object at the top, and leaves through `Print`. In between, `Find`
 * and the `Set` template convert values through `Codec`, whose overloads call each other for
 * lists, optional elements and nested objects. Each `JsonObject` owns its whole tree, so a nested
 * object that is read out is a copy, and changing it does not change its parent.
 */
#include "base/json.h"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zuvazoved {
namespace {

using Json = nlohmann::ordered_json;

constexpr int MaxDepth = 16;

/// Copying and printing recurse, so a hostile depth must not get past the parser.
bool RefuseDeepNesting(int depth, Json::parse_event_t /*event*/, Json& /*parsed*/) {
    // Throwing ends the parse before anything deeper is built. Returning false would only drop the
    // value and read on.
    if (depth > MaxDepth) {
        throw JsonError("JSON is nested too deeply.");
    }
    return true;
}

// Leaves `result` untouched when the value does not fit, so the library's own conversion, which
// would narrow silently, runs only after the check.
template <typename T>
bool TakeIf(bool fits, const Json& value, T& result) {
    if (fits) {
        value.get_to(result);
    }
    return fits;
}

}  // namespace

/// Converts between JSON values and the supported types. `Decode` returns false for a value of another type.
struct JsonObject::Codec {
    static bool Decode(const Json& value, bool& result) { return TakeIf(value.is_boolean(), value, result); }
    static bool Decode(const Json& value, std::string& result) { return TakeIf(value.is_string(), value, result); }

    // Unsigned values are tested first, as one above the signed 64-bit maximum would wrap if it
    // were read as signed. 3000000000 is refused for `int` but accepted for `std::int64_t`; 2.0 is
    // refused for both, being stored as a float.
    template <std::signed_integral Integer>
    static bool Decode(const Json& value, Integer& result) {
        const bool fits = value.is_number_unsigned()
                              ? std::in_range<Integer>(value.get<std::uint64_t>())
                              : value.is_number_integer() && std::in_range<Integer>(value.get<std::int64_t>());
        return TakeIf(fits, value, result);
    }

    // Whole numbers count as well. 1e39 is a valid double but too large for a float, so it is
    // refused rather than turned into infinity.
    static bool Decode(const Json& value, float& result) {
        const bool fits = value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
        return TakeIf(fits, value, result);
    }

    // Copies before it checks, so after a false return `result` may hold something other than an
    // object and has to be dropped, as `Find` does by throwing.
    static bool Decode(const Json& value, JsonObject& result) {
        *result.json = value;
        return value.is_object();
    }

    template <typename T>
    static bool Decode(const Json& value, std::optional<T>& result) {
        if (value.is_null()) {
            result.reset();
            return true;
        }
        return Decode(value, result.emplace());
    }

    // Appends, so `result` must start empty, and a false return leaves it partly filled. The
    // element type decides what null means: [1, null, 3] fails as a list of `int`, but as a list
    // of `std::optional<int>` gives 1, nothing, 3.
    template <typename T>
    static bool Decode(const Json& value, std::vector<T>& result) {
        return value.is_array() && std::all_of(value.begin(), value.end(), [&](const Json& element) {
                   return Decode(element, result.emplace_back());
               });
    }

    static Json Encode(const auto& value) { return value; }
    static Json Encode(const JsonObject& value) { return *value.json; }

    /// By way of its shortest text, so that 0.3f is not written as 0.30000001192092896.
    static Json Encode(const float& value) { return Json::parse(fmt::format("{}", value), nullptr, false); }

    template <typename T>
    static Json Encode(const std::vector<T>& values) {
        Json array = Json::array();
        for (const T& value : values) {
            array.push_back(Encode(value));
        }
        return array;
    }
};

JsonObject::JsonObject() : json(std::make_unique<Json>(Json::object())) {}

// A deep copy. No move operations are declared, so moving an object copies it too, and `json` is
// never null.
JsonObject::JsonObject(const JsonObject& other) : json(std::make_unique<Json>(*other.json)) {}

JsonObject& JsonObject::operator=(const JsonObject& other) {
    *json = *other.json;
    return *this;
}

// Defined here because the header only forward-declares the JSON type, and `unique_ptr` needs the
// complete type to delete it.
JsonObject::~JsonObject() = default;

JsonObject JsonObject::Parse(std::string_view text) {
    JsonObject object;
    try {
        *object.json = Json::parse(text, RefuseDeepNesting);
    } catch (const Json::parse_error& error) {
        // Only the position is passed on, since the library's own message can quote the text it
        // read last.
        throw JsonError(fmt::format("JSON parse error at byte {}.", error.byte));
    } catch (const Json::out_of_range&) {
        throw JsonError("JSON holds a number that is out of range.");
    }
    // A bare list or number is valid JSON too, but setting a key on one would make the library
    // throw.
    if (!object.json->is_object()) {
        throw JsonError("JSON must represent an object.");
    }
    return object;
}

template <typename T>
std::optional<T> JsonObject::Find(std::string_view key) const {
    const auto found = json->find(std::string(key));
    if (found == json->end() || found->is_null()) {
        return std::nullopt;
    }
    // Starts empty on each call, as the list overload of `Decode` requires.
    T result{};
    if (!Codec::Decode(*found, result)) {
        throw JsonError(fmt::format("JSON key \"{}\" holds the wrong kind of value.", key));
    }
    return result;
}

// The constraint sends strings to the overload below. Without it a `std::string` would match this
// template better than a `std::string_view`, and fail to link for want of an instantiation.
template <typename T>
requires(!std::convertible_to<T, std::string_view>) void JsonObject::Set(std::string_view key, const T& value) {
    (*json)[std::string(key)] = Codec::Encode(value);
}

void JsonObject::Set(std::string_view key, std::string_view value) {
    (*json)[std::string(key)] = value;
}

std::vector<std::string> JsonObject::Keys() const {
    std::vector<std::string> keys;
    for (const auto& item : json->items()) {
        keys.push_back(item.key());
    }
    return keys;
}

// Text given to `Set` is not checked for valid UTF-8. Bad bytes are printed as the replacement
// character here, where the default handler would throw.
std::string JsonObject::Print() const {
    return json->dump(4, ' ', false, Json::error_handler_t::replace);
}

// The template bodies are visible in this file alone, so a new value type needs a line here, or
// its callers will not link.
template std::optional<bool> JsonObject::Find(std::string_view) const;
template std::optional<int> JsonObject::Find(std::string_view) const;
template std::optional<std::int64_t> JsonObject::Find(std::string_view) const;
template std::optional<float> JsonObject::Find(std::string_view) const;
template std::optional<std::string> JsonObject::Find(std::string_view) const;
template std::optional<JsonObject> JsonObject::Find(std::string_view) const;
template std::optional<std::vector<int>> JsonObject::Find(std::string_view) const;
template std::optional<std::vector<std::string>> JsonObject::Find(std::string_view) const;
template std::optional<std::vector<JsonObject>> JsonObject::Find(std::string_view) const;
template std::optional<std::vector<std::optional<int>>> JsonObject::Find(std::string_view) const;
template std::optional<std::vector<std::optional<std::string>>> JsonObject::Find(std::string_view) const;
template std::optional<std::vector<std::optional<JsonObject>>> JsonObject::Find(std::string_view) const;

// Lists with optional elements are absent here: they can be read but not set.
template void JsonObject::Set(std::string_view, const bool&);
template void JsonObject::Set(std::string_view, const int&);
template void JsonObject::Set(std::string_view, const std::int64_t&);
template void JsonObject::Set(std::string_view, const float&);
template void JsonObject::Set(std::string_view, const JsonObject&);
template void JsonObject::Set(std::string_view, const std::vector<int>&);
template void JsonObject::Set(std::string_view, const std::vector<std::string>&);
template void JsonObject::Set(std::string_view, const std::vector<JsonObject>&);

}  // namespace zuvazoved
