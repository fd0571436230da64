/*
 * Checks the file stores, the JSON object and the preferences kept on top of a store, mostly by
 * what survives when something goes wrong. A disk write goes to a temporary file named after the
 * target and the process id, which is then renamed over the target, so a failure leaves the old
 * content in place. The disk tests provoke such failures in real folders with size limits, blocked
 * renames, planted links and killed child processes. Preferences run on the in-memory store, where
 * writes can be made to fail at will.
 */
#include <csignal>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/disk_file_store.h"
#include "base/json.h"
#include "base/preferences.h"
#include "support/base/captured_log.h"
#include "support/base/memory_file_store.h"
#include "support/base/temporary_folder.h"

namespace zuvazoved {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;

/// Stands in for a full disk: writes beyond `bytes` fail for as long as it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous);
        // Only the soft limit is lowered. The hard limit stays, since an unprivileged process that
        // lowers it cannot raise it again in the destructor.
        const rlimit limit{bytes, previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back before the signal handler does, so at no moment is the small limit
        // active with the default handler, which ends the process.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    // A write past the limit raises SIGXFSZ, which by default ends the process; with the signal
    // ignored, the write returns an error instead. As a member initializer this runs before the
    // constructor sets the limit.
    void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST(DiskFileStore, WritesReadsMovesAndRemoves) {
    const test::TemporaryFolder folder;
    DiskFileStore store(folder.Path() / "not" / "yet");
    EXPECT_EQ(store.Read("a"), std::nullopt);
    store.Remove("a");

    const std::string content(100'000, 'x');
    store.Write("a", content);
    store.Rename("a", "b");
    EXPECT_FALSE(store.Exists("a"));
    EXPECT_EQ(store.Read("b"), content);

    store.Remove("b");
    EXPECT_FALSE(store.Exists("b"));
    EXPECT_THROW(store.Rename("b", "c"), FileError);
}

TEST(DiskFileStore, AWriteThatFailsHalfwayKeepsTheOldFile) {
    const test::TemporaryFolder folder;
    DiskFileStore store(folder.Path());
    store.Write("save", "old");
    {
        // The limit holds for the whole process, so it lives only as long as the one write. Ten
        // bytes fit and the rest of the hundred fail, which breaks the write off in the middle.
        const FileSizeLimit limit(10);
        EXPECT_THROW(store.Write("save", std::string(100, 'n')), FileError);
    }
    EXPECT_EQ(store.Read("save"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(DiskFileStore, AWriteWhoseRenameFailsLeavesNoTemporaryFileBehind) {
    const test::TemporaryFolder folder;
    // A file cannot be renamed over a directory, so the write gets as far as its last step and
    // fails there.
    std::filesystem::create_directories(folder.Path() / "save" / "inside");
    EXPECT_THROW(DiskFileStore(folder.Path()).Write("save", "new"), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "save" / "inside"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(DiskFileStore, AWriteNeverFollowsWhatWasPlantedUnderItsTemporaryName) {
    const test::TemporaryFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    const std::filesystem::path outside = folder.Path() / "outside";
    // The store runs in this same process, so getpid gives the very name that its write will use.
    const std::filesystem::path temporary = data / fmt::format("save.{}.tmp", getpid());
    // Writing through the first link would overwrite the outside file, through the second it would
    // create the absent one, and reusing the longer leftover without truncating it would leave its
    // tail behind the new text.
    const std::function<void()> plants[] = {
        [&] { std::filesystem::create_symlink(outside, temporary); },
        [&] { std::filesystem::create_symlink(folder.Path() / "absent", temporary); },
        [&] { std::ofstream(temporary) << "a leftover that is longer than the save"; },
    };
    for (std::size_t plant = 0; plant < std::size(plants); ++plant) {
        SCOPED_TRACE(plant);
        std::filesystem::create_directories(data);
        std::ofstream(outside) << "not the game's";
        plants[plant]();

        DiskFileStore(data).Write("save", "new");
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(data / "save")));
        EXPECT_EQ(DiskFileStore(data).Read("save"), "new");
        EXPECT_EQ(DiskFileStore(folder.Path()).Read("outside"), "not the game's");
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "absent"));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data), {}), 1);
        std::filesystem::remove_all(data);
    }
}

TEST(DiskFileStore, AKillAtAnyStepOfAWriteLeavesTheOldFileOrTheNewOne) {
    const test::TemporaryFolder folder;
    const std::string first(1 << 20, 'a');
    const std::string second(1 << 20, 'b');
    DiskFileStore(folder.Path()).Write("save", first);
    // Each child writes the two contents in turn until it is killed, at a different moment each time.
    for (int attempt = 0; attempt < 6; ++attempt) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                DiskFileStore store(folder.Path());
                // Leaves only by an exception or by the kill, so the child does not fall back into
                // the test runner. The _exit below skips the exit handlers and buffered output
                // inherited from the parent.
                for (int count = 0;; ++count) {
                    store.Write("save", count % 2 == 0 ? second : first);
                }
            } catch (...) {
                _exit(1);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(15 + 9 * attempt));
        kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped it can no longer change the file, and its status tells a kill
        // from the _exit(1) after a failed write.
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the child stopped writing by itself";
        const std::optional<std::string> content = DiskFileStore(folder.Path()).Read("save");
        EXPECT_TRUE(content == first || content == second) << attempt;
    }
}

TEST(DiskFileStore, AnUnreadableFileIsNotMistakenForAnAbsentOne) {
    const test::TemporaryFolder folder;
    // A directory under the name exists but cannot be read as a file. Returning nullopt would make
    // a save that is there look like no save at all.
    std::filesystem::create_directory(folder.Path() / "save");
    EXPECT_THROW(DiskFileStore(folder.Path()).Read("save"), FileError);
}

TEST(FileStore, ReadsTheTextWithoutTheByteOrderMarksThatSomeEditorsPutInFront) {
    const test::TemporaryFolder folder;
    DiskFileStore disk(folder.Path());
    test::MemoryFileStore memory;
    const std::string mark(FileStore::ByteOrderMark);
    const std::string half = mark.substr(0, 2);
    struct Case {
        std::string bytes;
        std::string text;
    };
    // Neither half a mark nor one after a blank or inside the text is one.
    const std::initializer_list<Case> cases = {
        {mark + "{}", "{}"},
        {mark + mark + "{}", "{}"},
        {mark + mark + mark, ""},
        {mark + half + "{}", half + "{}"},
        {" " + mark + "{}", " " + mark + "{}"},
        {"{}" + mark, "{}" + mark},
        {half, half},
        {"", ""},
    };
    for (FileStore* store : std::initializer_list<FileStore*>{&disk, &memory}) {
        for (const Case& test : cases) {
            store->Write("file", test.bytes);
            EXPECT_EQ(store->Read("file"), test.text) << test.bytes;
            EXPECT_EQ(store->ReadBytes("file"), test.bytes);
        }
    }
}

/// Leaves a temporary file of the shape that a write makes, `name.pid.tmp`, as a killed write leaves it.
std::string LeaveTemporaryFile(const std::filesystem::path& folder, const std::string& name) {
    std::ofstream(folder / name) << "half a save";
    return name;
}

/// The id of a process that has ended.
pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    // Until it is waited for, an ended child remains as a zombie and its id still counts as a
    // process.
    waitpid(child, nullptr, 0);
    return child;
}

TEST(DiskFileStore, RemovesOnlyTheTemporaryFilesOfWritersThatAreGone) {
    const test::TemporaryFolder folder;
    const auto path = folder.Path();
    const pid_t ended = EndedProcess();
    const std::string stale = LeaveTemporaryFile(path, fmt::format("zuvazoved_run_save.json.{}.tmp", ended));
    const std::string staleToo =
        LeaveTemporaryFile(path, fmt::format("zuvazoved_0123456789abcdef_meta_progress.json.{}.tmp", ended));
    // The first three names carry the ids of live processes: the parent, process 1 and this one.
    // The rest do not fit the pattern: no id, a foreign or missing prefix, a leading zero, a
    // letter after the id, a further suffix, or a number too large for a process id.
    const std::set<std::string> kept = {
        LeaveTemporaryFile(path, fmt::format("zuvazoved_run_save.json.{}.tmp", getppid())),
        LeaveTemporaryFile(path, "zuvazoved_meta_progress.json.1.tmp"),
        LeaveTemporaryFile(path, fmt::format("zuvazoved_meta_progress.json.{}.tmp", getpid())),
        LeaveTemporaryFile(path, "zuvazoved_run_save.json"),
        LeaveTemporaryFile(path, fmt::format("notes.{}.tmp", ended)),
        LeaveTemporaryFile(path, fmt::format(".{}.tmp", ended)),
        LeaveTemporaryFile(path, fmt::format("zuvazoved_save.0{}.tmp", ended)),
        LeaveTemporaryFile(path, fmt::format("zuvazoved_save.{}x.tmp", ended)),
        LeaveTemporaryFile(path, fmt::format("zuvazoved_save.{}.tmp.old", ended)),
        LeaveTemporaryFile(path, "zuvazoved_save.99999999999999999999.tmp"),
        LeaveTemporaryFile(path, "zuvazoved_save.tmp"),
    };
    // These names fit and their process is gone, but a directory and a link are not files that a
    // write leaves, so both stay.
    std::filesystem::create_directory(path / fmt::format("zuvazoved_folder.{}.tmp", ended));
    std::filesystem::create_symlink(path / "zuvazoved_run_save.json",
                                    path / fmt::format("zuvazoved_link.{}.tmp", ended));

    DiskFileStore(path).RemoveStaleTemporaryFiles("zuvazoved_");
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        left.insert(entry.path().filename());
    }
    std::set<std::string> expected = kept;
    expected.insert({fmt::format("zuvazoved_folder.{}.tmp", ended), fmt::format("zuvazoved_link.{}.tmp", ended)});
    EXPECT_EQ(left, expected);
    EXPECT_FALSE(left.contains(stale) || left.contains(staleToo));

    // A data folder that does not exist yet holds nothing to clear, and stays absent.
    DiskFileStore(path / "absent").RemoveStaleTemporaryFiles("zuvazoved_");
    EXPECT_FALSE(std::filesystem::exists(path / "absent"));
}

TEST(JsonObject, KeepsKeyOrderAndTellsAbsentFromEmpty) {
    JsonObject written;
    written.Set("z", std::vector<std::string>());
    written.Set("a", 0.3f);
    written.Set("名", "塔");
    EXPECT_EQ(written.Print(), "{\n    \"z\": [],\n    \"a\": 0.3,\n    \"名\": \"塔\"\n}");

    const JsonObject read = JsonObject::Parse(written.Print());
    EXPECT_THAT(read.Keys(), ElementsAre("z", "a", "名"));
    EXPECT_THAT(read.Find<std::vector<std::string>>("z"), Optional(IsEmpty()));
    EXPECT_EQ(read.Find<std::vector<std::string>>("y"), std::nullopt);
    EXPECT_EQ(read.Find<float>("a"), 0.3f);
}

TEST(JsonObject, RefusesWhatIsNotOneOfOurFiles) {
    // A recursive parser without a depth limit could run out of stack on this nesting; it has to
    // end in a JsonError like the rest.
    const std::string deep = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& text :
         std::vector<std::string>{"", "{\"a\":", "[]", "{\"a\":\"\xFF\"}", "{\"a\":1e999}", deep}) {
        EXPECT_THROW(JsonObject::Parse(text), JsonError) << text.substr(0, 20);
    }
    // This text parses; the refusals come from Find, when a value does not fit the type asked for.
    // 2147483648 is one more than an int holds.
    const JsonObject object = JsonObject::Parse(R"({"text": "1", "wide": 2147483648, "mixed": [1, "2"]})");
    EXPECT_THROW(object.Find<int>("text"), JsonError);
    EXPECT_THROW(object.Find<int>("wide"), JsonError);
    EXPECT_THROW(object.Find<std::vector<int>>("mixed"), JsonError);
}

TEST(Preferences, SurviveARestartOnceSaved) {
    test::MemoryFileStore files;
    Preferences preferences(files);
    preferences.SetFloat("volume", 0.75f);
    preferences.SetString("day", "20250101");
    // Setting a value changes only what is in memory, so a second object still gets the default
    // before Save.
    EXPECT_EQ(Preferences(files).GetFloat("volume", 0.3f), 0.3f);

    ASSERT_TRUE(preferences.Save());
    const Preferences restarted(files);
    EXPECT_EQ(restarted.GetFloat("volume", 0.3f), 0.75f);
    EXPECT_EQ(restarted.GetString("day", ""), "20250101");
    EXPECT_EQ(restarted.GetInt("day", -1), -1);

    // The mark that some editors put in front of a UTF-8 file is no part of the preferences.
    files.contents.at(std::string(Preferences::FileName)).insert(0, FileStore::ByteOrderMark);
    EXPECT_EQ(Preferences(files).GetFloat("volume", 0.3f), 0.75f);
}

TEST(Preferences, FileTroubleCostsAWarning) {
    test::CapturedLog log;
    test::MemoryFileStore files;
    files.Write(Preferences::FileName, "{");
    // Writes are made to fail only after the broken file is in place, since that file goes through
    // the same store.
    files.FailWrites();

    Preferences preferences(files);
    preferences.SetInt("count", 2);
    EXPECT_FALSE(preferences.Save());
    EXPECT_EQ(preferences.GetInt("count", 0), 2);
    // One warning for the file that does not parse, one for the save that fails; the value set in
    // between stays usable.
    EXPECT_THAT(log.warnings, SizeIs(2));
}

}  // namespace
}  // namespace zuvazoved
