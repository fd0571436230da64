#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text. None of them depends on the locale.
namespace zuvazoved {

constexpr char32_t ReplacementCharacter = U'\uFFFD';

constexpr bool IsAsciiDigit(char character) {
    return character >= '0' && character <= '9';
}

constexpr bool Contains(std::string_view text, std::string_view fragment) {
    return text.find(fragment) != std::string_view::npos;
}

bool IsValidUtf8(std::string_view text);

/// Removes the first code point of a text that is not empty. A malformed byte reads as U+FFFD.
char32_t PopCodePoint(std::string_view& text);

std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);

bool IsWhiteSpace(char32_t codePoint);

/// A decimal digit of any script.
bool IsDecimalDigit(char32_t codePoint);
/// A mark of punctuation of any script: a comma, a full stop, a bracket, a dash or a quotation mark.
bool IsPunctuation(char32_t codePoint);
/// A letter or a number of any script: a digit, a numeral such as Ⅱ, or a sign such as ①.
bool IsLetterOrDigit(char32_t codePoint);

/// Without the Unicode white space at either end.
std::string_view Trim(std::string_view text);

/// Without the icon that leads a label: the characters before the first letter, digit or opening bracket, and the
/// white space after them. "🎲 全押！" gives "全押！".
std::string StripUiIconPrefix(std::string_view label);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

std::string ToLowerAscii(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty fields, so the result always has one more entry than the text has separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string Join(const auto& texts, std::string_view separator) {
    std::string joined;
    std::string_view before;
    for (const auto& text : texts) {
        joined.append(before).append(text);
        before = separator;
    }
    return joined;
}

/// A whole 32-bit number, with an optional sign and white space around it.
std::optional<int> TryParseInt(std::string_view text);

/// A finite decimal number, with an optional sign, an optional exponent and white space around it.
std::optional<float> TryParseFloat(std::string_view text);

}  // namespace zuvazoved
