/*
 * Holds the values in one JSON object that the constructor fills and `Save` prints back whole. The
 * getters share `ValueOr`, so none of them lets a `JsonError` out.
 */
#include "base/preferences.h"

#include "base/log.h"

namespace zuvazoved {
namespace {

template <typename T>
T ValueOr(const JsonObject& values, std::string_view key, T fallback) {
    try {
        return values.Find<T>(key).value_or(fallback);
    } catch (const JsonError&) {
        return fallback;
    }
}

}  // namespace

Preferences::Preferences(FileStore& store) : files(store) {
    // `values` is assigned only once `Parse` has returned, so a throw leaves it empty. A read that
    // yields no text skips the parse without a warning.
    try {
        if (const auto text = files.Read(FileName)) {
            values = JsonObject::Parse(*text);
        }
    } catch (const std::runtime_error& error) {
        LogWarning("[ZuvazoVed] Failed to load preferences: {}", error.what());
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return ValueOr(values, key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return ValueOr(values, key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    // The copy makes `T` an owning `std::string`, so the result outlives the caller's view.
    return ValueOr(values, key, std::string(fallback));
}

bool Preferences::Save() {
    try {
        files.Write(FileName, values.Print());
        return true;
    } catch (const FileError& error) {
        LogWarning("[ZuvazoVed] Failed to save preferences: {}", error.what());
        return false;
    }
}

}  // namespace zuvazoved
