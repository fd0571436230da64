#pragma once

#include <functional>

#include "base/file_store.h"

namespace zuvazoved::test {

/// Passes every operation on to another store and counts them, so that a test can make exactly the Nth one fail:
/// once, or from then on, as a disk that died. A failed operation never reaches the other store.
class FaultyFileStore final : public FileStore {
public:
    enum class Mode { Once, ForGood };

    explicit FaultyFileStore(FileStore& files) : inner(files) {}

    /// Operation `number`, counted from 1 from now on, throws `FileError`; 0 fails none.
    void FailAt(int number, Mode failureMode);
    int Operations() const { return count; }

    /// Called after each change that went through, with each name it touched.
    std::function<void(std::string_view name)> afterChange;

    bool Exists(std::string_view name) const override;
    std::optional<std::string> ReadBytes(std::string_view name) const override;
    void Write(std::string_view name, std::string_view content) override;
    void Remove(std::string_view name) override;
    void Rename(std::string_view from, std::string_view to) override;
    std::string PathOf(std::string_view name) const override { return inner.PathOf(name); }

private:
    void Attempt(std::string_view name) const;
    void Changed(std::string_view name) const;

    FileStore& inner;
    mutable int count = 0;
    int failAt = 0;
    Mode mode = Mode::Once;
};

}  // namespace zuvazoved::test
