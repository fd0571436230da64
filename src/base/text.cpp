/*
 * Reads UTF-8 one code point at a time through utf8proc, and classifies characters by their
 * Unicode category. `Decode` measures a code point and `PopCodePoint` consumes it, which drives
 * the conversion to UTF-32, the trimming and the icon stripping. The number parsers and the blank
 * test rest on `Trim`. `Trim` and `Split` return views into the caller's text, which must outlive
 * them.
 */
#include "base/text.h"

#include <array>
#include <charconv>
#include <cmath>

#include <utf8proc.h>

namespace zuvazoved {
namespace {

/// The length in bytes of the first code point, or a negative number when it is malformed.
utf8proc_ssize_t Decode(std::string_view text, utf8proc_int32_t& codePoint) {
    return utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &codePoint);
}

utf8proc_category_t CategoryOf(char32_t codePoint) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
}

template <typename Number>
std::optional<Number> TryParseNumber(std::string_view text) {
    // `from_chars` accepts neither leading white space nor a plus sign, so both go first. "+5"
    // gives 5, but "+-5" keeps its plus and fails instead of reading as -5.
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Requiring `stop == end` rejects "12a", where parsing stops after the 2. Empty text and
    // numbers out of range come back as an error.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t length = Decode(text, codePoint);
        if (length < 0) {
            return false;
        }
        text.remove_prefix(length);
    }
    return true;
}

char32_t PopCodePoint(std::string_view& text) {
    utf8proc_int32_t codePoint = 0;
    const utf8proc_ssize_t length = Decode(text, codePoint);
    // A malformed sequence costs one byte, so loops that call this on text that is not empty
    // always move forward.
    text.remove_prefix(length < 0 ? 1 : length);
    return length < 0 ? ReplacementCharacter : static_cast<char32_t>(codePoint);
}

std::u32string ToCodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        codePoints += PopCodePoint(text);
    }
    return codePoints;
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        const utf8proc_ssize_t length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes.data());
        // utf8proc reports length 0 for a value above U+10FFFF, which then adds nothing.
        text.append(bytes.begin(), bytes.begin() + length);
    }
    return text;
}

bool IsWhiteSpace(char32_t codePoint) {
    const utf8proc_category_t category = CategoryOf(codePoint);
    // Tab to carriage return and U+0085 are control characters by category, so they need tests of
    // their own.
    return (codePoint >= U'\t' && codePoint <= U'\r') || codePoint == U'\x85' || category == UTF8PROC_CATEGORY_ZS ||
           category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

bool IsDecimalDigit(char32_t codePoint) {
    return CategoryOf(codePoint) == UTF8PROC_CATEGORY_ND;
}

bool IsPunctuation(char32_t codePoint) {
    const utf8proc_category_t category = CategoryOf(codePoint);
    // Relies on utf8proc numbering its punctuation categories in one unbroken run from PC to PO.
    return category >= UTF8PROC_CATEGORY_PC && category <= UTF8PROC_CATEGORY_PO;
}

bool IsLetterOrDigit(char32_t codePoint) {
    switch (CategoryOf(codePoint)) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO:
        case UTF8PROC_CATEGORY_ND:
        case UTF8PROC_CATEGORY_NL:
        case UTF8PROC_CATEGORY_NO:
            return true;
        default:
            return false;
    }
}

std::string StripUiIconPrefix(std::string_view label) {
    // White space is neither a letter nor a digit, so the run takes the spaces after the icon with it.
    std::string_view rest = label;
    while (!rest.empty()) {
        // Pops from a copy, so the character that ends the run is still in `rest`.
        std::string_view next = rest;
        const char32_t codePoint = PopCodePoint(next);
        if (IsLetterOrDigit(codePoint) || codePoint == U'[' || codePoint == U'(' || codePoint == U'（') {
            break;
        }
        rest = next;
    }
    return std::string(rest);
}

std::string_view Trim(std::string_view text) {
    // With both ends at the size, text that is all white space gives an empty slice.
    std::size_t begin = text.size();
    std::size_t end = text.size();
    // Goes through the whole text, since any later visible character moves the end. For " a b "
    // `begin` stays at 1 and `end` goes from 2 to 4, which gives "a b".
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t offset = text.size() - rest.size();
        if (!IsWhiteSpace(PopCodePoint(rest))) {
            begin = std::min(begin, offset);
            end = text.size() - rest.size();
        }
    }
    return text.substr(begin, end - begin);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& character : lower) {
        // Bytes of multi-byte characters lie outside A to Z, so UTF-8 text stays intact.
        if (character >= 'A' && character <= 'Z') {
            character = static_cast<char>(character - 'A' + 'a');
        }
    }
    return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so it leaves the text unchanged. The search
    // resumes behind each match and never looks into `to`: replacing "aa" by "b" in "aaa" gives
    // "ba".
    for (std::size_t found = 0; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    for (std::size_t found = 0; (found = text.find(separator)) != std::string_view::npos;) {
        fields.push_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
    // The rest after the last separator is a field even when empty: "a," gives "a" and "", and
    // empty text gives one empty field.
    fields.push_back(text);
    return fields;
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParseNumber<int>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    const auto value = TryParseNumber<float>(text);
    // `from_chars` also reads "inf" and "nan", which this turns away.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace zuvazoved
