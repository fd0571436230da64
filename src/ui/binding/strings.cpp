/*
 * Cleans label text with two regular expressions, each built on the first call and kept for later
 * ones.
 */
#include "ui/binding/strings.h"

#include "base/regex.h"

namespace zuvazoved::ui {

std::string StripRichTextTags(std::string_view value) {
    static const Regex RichTextTagRegex("(?i)</?(?:b|i|color|size|material|quad)(?:=[^>]*)?>");
    return value.empty() ? std::string() : RichTextTagRegex.Replace(value, "");
}

std::string StripUiIconPrefix(std::string_view value) {
    // The anchor limits the cut to the front, so later symbols stay.
    static const Regex IconPrefix(R"(^[^\p{L}\p{N}\[\(（]+\s*)");
    return value.empty() ? std::string() : IconPrefix.Replace(value, "");
}

}  // namespace zuvazoved::ui
