#pragma once

#include <string>
#include <vector>

namespace zuvazoved::engine {

/// After each code point: whether the text reads on as one group past it, so that a line should not break there even
/// where the line break rules allow it. The groups are a number with its sign and decimal point, and its per cent sign
/// or else the unit or word that it counts ("+75金", "20%", "3回合"), and a short bracket with what it holds ("[75金]",
/// "【盾击】").
/// `clusterStarts` tells which code points begin a character that shows.
std::vector<bool> FindUnbreakableGroups(const std::u32string& codePoints, const std::vector<bool>& clusterStarts);

}  // namespace zuvazoved::engine
