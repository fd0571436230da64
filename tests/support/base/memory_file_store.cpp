/*
 * Keeps files in a map behind a mutex. Reads and changes ask Attempt before they touch the map, so
 * an injected failure leaves the contents as they were.
 */
#include "support/base/memory_file_store.h"

#include "base/text.h"

namespace zuvazoved::test {

void MemoryFileStore::FailWrites(std::string fragment) {
    // Replaces any rule set before. The lambda owns the fragment, so it outlives this call.
    shouldFail = [wanted = std::move(fragment)](Operation operation, std::string_view name) {
        return operation == Operation::Write && Contains(name, wanted);
    };
}

bool MemoryFileStore::Exists(std::string_view name) const {
    const std::scoped_lock lock(mutex);
    return contents.contains(name);
}

std::optional<std::string> MemoryFileStore::ReadBytes(std::string_view name) const {
    const std::scoped_lock lock(mutex);
    Attempt(Operation::Read, name);
    const auto found = contents.find(name);
    return found == contents.end() ? std::nullopt : std::optional(found->second);
}

void MemoryFileStore::Write(std::string_view name, std::string_view content) {
    const std::scoped_lock lock(mutex);
    Attempt(Operation::Write, name);
    contents[std::string(name)] = content;
}

void MemoryFileStore::Remove(std::string_view name) {
    const std::scoped_lock lock(mutex);
    Attempt(Operation::Remove, name);
    contents.erase(std::string(name));
}

void MemoryFileStore::Rename(std::string_view from, std::string_view to) {
    const std::scoped_lock lock(mutex);
    Attempt(Operation::Rename, from);
    // Taking the entry out first means that renaming a file to its own name keeps its content. An
    // existing target is overwritten.
    auto file = contents.extract(std::string(from));
    if (!file) {
        throw FileError("no such file");
    }
    contents[std::string(to)] = std::move(file.mapped());
}

void MemoryFileStore::Attempt(Operation operation, std::string_view name) const {
    // Runs with the mutex held, so the callback must not call this store's locking methods.
    if (shouldFail && shouldFail(operation, name)) {
        throw FileError("disk failure");
    }
}

}  // namespace zuvazoved::test
