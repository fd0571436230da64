/*
 * Builds the local platform's settings by laying an optional JSON file over the defaults.
 * LoadLocalPlatformSettings reads and parses the text, and Decode replaces only the settings whose
 * keys it finds, using ParseSignIn for the sign-in answers. An exception on the way is logged and
 * yields the defaults.
 */
#include "platform/local/local_platform_settings.h"

#include <exception>

#include "base/json.h"
#include "base/log.h"

namespace zuvazoved::platform {
namespace {

// The match is exact, so "Succeed" with a capital gives nullopt, which Decode turns into an error.
std::optional<LocalSignIn> ParseSignIn(std::string_view text) {
    if (text == "succeed") {
        return LocalSignIn::Succeed;
    }
    if (text == "fail") {
        return LocalSignIn::Fail;
    }
    if (text == "cancel") {
        return LocalSignIn::Cancel;
    }
    return std::nullopt;
}

LocalPlatformSettings Decode(const JsonObject& file) {
    LocalPlatformSettings settings;
    if (const auto name = file.Find<std::string>("account")) {
        settings.account = LocalAccount(*name);
    }
    if (const auto name = file.Find<std::string>("accountAfterLogout")) {
        settings.accountAfterLogout = LocalAccount(*name);
    }
    if (const auto signIns = file.Find<std::vector<std::string>>("signIns")) {
        // The listed answers replace the default ones instead of following them; an empty list
        // leaves none.
        settings.signIns.clear();
        for (const std::string& text : *signIns) {
            const auto signIn = ParseSignIn(text);
            if (!signIn) {
                // One unknown word rejects the whole file: the settings decoded so far are lost
                // with the exception.
                throw JsonError("signIns holds an answer other than succeed, fail or cancel.");
            }
            settings.signIns.push_back(*signIn);
        }
    }
    file.ReadInto("complianceCodes", settings.complianceCodes);
    if (const auto code = file.Find<int>("laterComplianceCode")) {
        settings.laterComplianceCode = code;
    }
    file.ReadInto("laterComplianceSeconds", settings.laterComplianceSeconds);
    return settings;
}

}  // namespace

LocalPlatformSettings LoadLocalPlatformSettings(const FileStore& settingsFiles) {
    try {
        if (const auto text = settingsFiles.Read(LocalPlatformSettings::FileName)) {
            return Decode(JsonObject::Parse(*text));
        }
    } catch (const std::exception& error) {
        LogWarning("[TapTap] {} cannot be read, so the local platform keeps its defaults: {}",
                   LocalPlatformSettings::FileName, error.what());
    }
    // Also reached when there is no file, in which case nothing is logged.
    return {};
}

}  // namespace zuvazoved::platform
