#include "engine/text/break_groups.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/text.h"

namespace zuvazoved::engine {

namespace {

/// At most this many characters between brackets make a group short enough for any line: "（当前 1）" holds four.
constexpr int ShortBracketLength = 6;
constexpr std::u32string_view OpeningBrackets = U"[【（(「《〔";
constexpr std::u32string_view ClosingBrackets = U"]】）)」》〕";
constexpr std::u32string_view Signs = U"+-±×＋－−";
/// The character after a number without a per cent sign goes with it as its unit; these units take more.
constexpr std::array<std::u32string_view, 4> LongUnits{U"回合", U"金币", U"技能点", U"天赋点"};

bool StartsWith(const std::u32string& codePoints, int at, std::u32string_view prefix) {
    return std::u32string_view(codePoints).substr(at).starts_with(prefix);
}

void KeepTogether(std::vector<bool>& kept, int begin, int end) {
    std::fill(kept.begin() + begin, kept.begin() + std::max(begin, end - 1), true);
}

/// The end of the number that starts at `begin`, and of the unit after it.
int EndOfNumber(const std::u32string& codePoints, int begin) {
    const int count = static_cast<int>(codePoints.size());
    const auto isDigit = [&](int at) { return at < count && IsDecimalDigit(codePoints[at]); };
    int end = begin;
    while (isDigit(end) || ((codePoints[end] == U'.' || codePoints[end] == U',') && isDigit(end + 1))) {
        ++end;
    }
    if (end < count && (codePoints[end] == U'%' || codePoints[end] == U'％')) {
        return end + 1;
    }
    // The skill cards set a number off from its unit by a space: "3 回合", "0.6 倍法强".
    const int unit = end + 1 < count && codePoints[end] == U' ' && IsLetterOrDigit(codePoints[end + 1]) ? end + 1 : end;
    for (const std::u32string_view longUnit : LongUnits) {
        if (StartsWith(codePoints, unit, longUnit)) {
            return unit + static_cast<int>(longUnit.size());
        }
    }
    return unit < count && IsLetterOrDigit(codePoints[unit]) ? unit + 1 : end;
}

/// The closing bracket that ends a short group opened at `opener`, or -1.
int CloserOfShortBracket(const std::u32string& codePoints, const std::vector<bool>& clusterStarts, int opener) {
    const char32_t closer = ClosingBrackets[OpeningBrackets.find(codePoints[opener])];
    int characters = 0;
    for (int at = opener + 1; at < static_cast<int>(codePoints.size()) && codePoints[at] != U'\n'; ++at) {
        if (codePoints[at] == closer) {
            return at;
        }
        characters += clusterStarts[at];
        if (characters > ShortBracketLength) {
            break;
        }
    }
    return -1;
}

}  // namespace

std::vector<bool> FindUnbreakableGroups(const std::u32string& codePoints, const std::vector<bool>& clusterStarts) {
    const int count = static_cast<int>(codePoints.size());
    std::vector<bool> kept(codePoints.size(), false);
    for (int at = 0; at < count; ++at) {
        if (OpeningBrackets.find(codePoints[at]) != std::u32string_view::npos) {
            if (const int closer = CloserOfShortBracket(codePoints, clusterStarts, at); closer >= 0) {
                KeepTogether(kept, at, closer + 1);
            }
        } else if (IsDecimalDigit(codePoints[at]) && (at == 0 || !IsDecimalDigit(codePoints[at - 1]))) {
            const bool hasSign = at > 0 && Signs.find(codePoints[at - 1]) != std::u32string_view::npos;
            KeepTogether(kept, hasSign ? at - 1 : at, EndOfNumber(codePoints, at));
        }
    }
    return kept;
}

}  // namespace zuvazoved::engine
