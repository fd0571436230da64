/*
 * Forwards operations to another store and throws at a chosen one. Checks, reads and changes first
 * go through Attempt, which counts them, and a change that succeeded is then reported through
 * Changed.
 */
#include "support/base/faulty_file_store.h"

#include <fmt/core.h>

namespace zuvazoved::test {

void FaultyFileStore::FailAt(int number, Mode failureMode) {
    count = 0;
    failAt = number;
    mode = failureMode;
}

bool FaultyFileStore::Exists(std::string_view name) const {
    Attempt(name);
    return inner.Exists(name);
}

std::optional<std::string> FaultyFileStore::ReadBytes(std::string_view name) const {
    Attempt(name);
    return inner.ReadBytes(name);
}

void FaultyFileStore::Write(std::string_view name, std::string_view content) {
    Attempt(name);
    inner.Write(name, content);
    Changed(name);
}

void FaultyFileStore::Remove(std::string_view name) {
    Attempt(name);
    inner.Remove(name);
    Changed(name);
}

void FaultyFileStore::Rename(std::string_view from, std::string_view to) {
    // A rename counts as one operation, although it reports both names afterwards.
    Attempt(from);
    inner.Rename(from, to);
    Changed(from);
    Changed(to);
}

void FaultyFileStore::Attempt(std::string_view name) const {
    const int number = ++count;
    // With failAt 3, Once fails just the third operation, while ForGood fails the third and those
    // after it. Failed operations are counted too.
    if (failAt > 0 && (number == failAt || (mode == Mode::ForGood && number > failAt))) {
        throw FileError(fmt::format("Could not reach {}: operation {} failed", name, number));
    }
}

void FaultyFileStore::Changed(std::string_view name) const {
    if (afterChange) {
        afterChange(name);
    }
}

}  // namespace zuvazoved::test
