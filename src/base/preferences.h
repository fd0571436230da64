#pragma once

#include <string>
#include <string_view>

#include "base/file_store.h"
#include "base/json.h"

namespace zuvazoved {

/// Small per-user values by key, shared by every account. Changes reach the disk on `Save`.
/// A key that is absent, or holds another type, reads as the fallback.
class Preferences {
public:
    static constexpr std::string_view FileName = "zuvazoved_preferences.json";

    /// Reads the file. One that cannot be read costs a warning and leaves every key absent.
    explicit Preferences(FileStore& store);

    int GetInt(std::string_view key, int fallback) const;
    float GetFloat(std::string_view key, float fallback) const;
    std::string GetString(std::string_view key, std::string_view fallback) const;

    void SetInt(std::string_view key, int value) { values.Set(key, value); }
    void SetFloat(std::string_view key, float value) { values.Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { values.Set(key, value); }

    /// On failure logs a warning and returns false; the values stay in memory for the next try.
    bool Save();

private:
    FileStore& files;
    JsonObject values;
};

}  // namespace zuvazoved
