#pragma once

#include <filesystem>

#include "base/file_store.h"

namespace zuvazoved {

/// A folder on disk, created at the first write.
class DiskFileStore final : public FileStore {
public:
    explicit DiskFileStore(std::filesystem::path root) : folder(std::move(root)) {}

    bool Exists(std::string_view name) const override;
    std::optional<std::string> ReadBytes(std::string_view name) const override;
    void Write(std::string_view name, std::string_view content) override;
    void Remove(std::string_view name) override;
    void Rename(std::string_view from, std::string_view to) override;
    std::string PathOf(std::string_view name) const override { return folder / name; }

    /// Removes the temporary files that writes of processes no longer running left behind when they were killed, and
    /// nothing else: only those of files whose names begin with `namePrefix`, since the folder may be one that other
    /// programs use too. Never throws: what it cannot remove is logged and stays.
    void RemoveStaleTemporaryFiles(std::string_view namePrefix);

private:
    std::filesystem::path folder;
};

}  // namespace zuvazoved
