#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zuvazoved {

/// A failed file operation. Its message names the file and the cause, and is fit to show.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The files of one folder, by plain name. Every operation that can fail throws `FileError`.
class FileStore {
public:
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

    virtual ~FileStore() = default;

    /// False only when the file is known to be absent: one that cannot be examined may still hold progress.
    virtual bool Exists(std::string_view name) const = 0;

    /// The file's text, as every loader reads it: the UTF-8 byte-order marks that some editors put in front of a file
    /// are no part of it, however many there are. Nothing when the file is absent.
    std::optional<std::string> Read(std::string_view name) const {
        std::optional<std::string> text = ReadBytes(name);
        if (text) {
            std::size_t start = 0;
            while (text->compare(start, ByteOrderMark.size(), ByteOrderMark) == 0) {
                start += ByteOrderMark.size();
            }
            text->erase(0, start);
        }
        return text;
    }

    /// The file byte for byte, for a copy. Nothing when the file is absent.
    virtual std::optional<std::string> ReadBytes(std::string_view name) const = 0;

    /// All or nothing: after a failure, a kill or a full disk the file is the old one or the new one.
    virtual void Write(std::string_view name, std::string_view content) = 0;

    /// Removing an absent file succeeds.
    virtual void Remove(std::string_view name) = 0;

    /// Replaces `to` when it exists.
    virtual void Rename(std::string_view from, std::string_view to) = 0;

    /// Where the file is, for messages.
    virtual std::string PathOf(std::string_view name) const = 0;
};

}  // namespace zuvazoved
