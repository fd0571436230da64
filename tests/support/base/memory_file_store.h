#pragma once

#include <functional>
#include <map>
#include <mutex>

#include "base/file_store.h"

namespace zuvazoved::test {

/// A folder in memory whose operations a test can make fail. A failed operation changes nothing.
class MemoryFileStore final : public FileStore {
public:
    enum class Operation { Read, Write, Remove, Rename };

    std::map<std::string, std::string, std::less<>> contents;

    /// Asked before each operation; true makes it throw `FileError("disk failure")`.
    std::function<bool(Operation operation, std::string_view name)> shouldFail;

    /// Fails every write to a file whose name contains `fragment`.
    void FailWrites(std::string fragment = "");
    void StopFailing() { shouldFail = nullptr; }

    bool Exists(std::string_view name) const override;
    std::optional<std::string> ReadBytes(std::string_view name) const override;
    void Write(std::string_view name, std::string_view content) override;
    void Remove(std::string_view name) override;
    void Rename(std::string_view from, std::string_view to) override;
    std::string PathOf(std::string_view name) const override { return "/data/" + std::string(name); }

private:
    void Attempt(Operation operation, std::string_view name) const;

    mutable std::mutex mutex;
};

}  // namespace zuvazoved::test
