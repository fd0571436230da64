#include <map>
#include <memory>
#include <optional>
#include <set>

#include <gtest/gtest.h>

#include "app/dir_udovo_bootstrap.h"
#include "base/preferences.h"
#include "core/navigation.h"
#include "core/save/quick_select_save.h"
#include "core/save/run_save.h"
#include "core/save/save_files.h"
#include "engine/tasks/task_scheduler.h"
#include "support/base/captured_log.h"
#include "support/base/faulty_file_store.h"
#include "support/base/memory_file_store.h"
#include "support/base/scripted_random.h"
#include "support/core/populated_run.h"
#include "support/engine/recording_audio.h"
#include "support/engine/stage_driver.h"
#include "support/state/test_game.h"
#include "support/ui/page_harness.h"

// Every file operation of a stretch of play, from the first start of an account on a device that holds saves from
// before accounts to a paid settlement, is made to fail in turn: once, and for good. Whatever fails, a restart on a
// healthy disk finds each file as it was or as the stretch left it at some point, and the talent points either with
// the run still to settle or with it settled, never both and never neither.
namespace zuvazoved::test {
namespace {

using Mode = FaultyFileStore::Mode;
using FileState = std::optional<std::string>;
using Folder = std::map<std::string, std::string, std::less<>>;

/// Saves written before accounts: a run on floor 12 and meta progress that still holds a retired growth row.
Folder LegacyFolder() {
    TestGame world;
    PopulateRun(world.game);
    world.game.character.pendingEquipmentDropId.clear();
    EXPECT_TRUE(SaveRunStateToDisk(world.game, false));
    world.game.quickSelect.quickShopPreference = QuickShopPreference::All().back();
    SaveQuickSelectSettings(world.game);
    world.files.contents[std::string(MetaProgressFileName)] = R"({
    "bestFloor": 9,
    "bestClassIndex": 0,
    "totalRuns": 2,
    "talentPoints": 50,
    "growthLevels": ["g_merc_slot:2"]
})";
    return world.files.contents;
}

/// One life of the game on a device: the disk outlives it, everything else is made anew.
struct Device {
    MemoryFileStore disk;
    FaultyFileStore files{disk};

    explicit Device(const Folder& folder) { disk.contents = folder; }
};

struct Session {
    CapturedLog log;
    SeededRandom random{7};
    ManualClock clock;
    RecordingAudio audio;
    engine::Stage stage{GameAssetLibrary()};
    StageDriver driver{stage};
    engine::TaskScheduler scheduler{clock};
    Preferences preferences;
    std::unique_ptr<app::DirUdovoBootstrap> bootstrap;

    /// Starts the game as the sign-in gate does, with the account known before activation.
    explicit Session(FileStore& files) : preferences(files) {
        bootstrap = std::make_unique<app::DirUdovoBootstrap>(
            app::GameServices{random, clock, files, preferences, GameAssetLibrary(), stage, audio, &scheduler});
        bootstrap->ConfigureTapAccountIdentity("alice", "alice", nullptr);
        bootstrap->Activate(stage.Canvas());
    }

    Game& GetGame() { return bootstrap->GetGame(); }
    int TalentPoints() { return GetGame().meta.metaTalentPoints; }

    /// Taps what is there to tap; a failure may have left the player on another page.
    void TapIfShown(std::string_view name) {
        if (driver.IsShown(name)) {
            EXPECT_TRUE(driver.Tap(name)) << name;
        }
    }

    void ContinueAndSettle() {
        TapIfShown("ContinueGame");
        TapIfShown("ReincarnateBtn");
        TapIfShown("ReincarnateConfirm");
    }
};

struct Stretch {
    int pointsAtStart = 0;
    std::vector<std::string> errors;  ///< Logged; a failure that the player is told of is only a warning.
};

/// Start, continue, leave for the menu (which saves), change a quick-select choice, continue again, reincarnate and
/// go back to the city.
Stretch PlayStretch(FileStore& files) {
    Session session(files);
    const int pointsAtStart = session.TalentPoints();
    session.TapIfShown("ContinueGame");
    TryNavigate(session.GetGame(), ScreenPage::MainMenu);
    session.GetGame().quickSelect.quickShopPreference = QuickShopPreference::All().front();
    SaveQuickSelectSettings(session.GetGame());
    session.ContinueAndSettle();
    session.TapIfShown("ReincarnateResultBack");
    return {pointsAtStart, session.log.errors};
}

/// Every state that each file went through in the clean stretch, absence included.
struct History {
    std::map<std::string, std::set<FileState>, std::less<>> states;

    explicit History(const Folder& start) {
        for (const auto& [name, content] : start) {
            states[name].insert(content);
        }
    }

    void Record(const MemoryFileStore& disk, std::string_view name) {
        const auto found = disk.contents.find(name);
        auto& seen = states[std::string(name)];
        seen.insert(found == disk.contents.end() ? FileState() : FileState(found->second));
    }

    bool Allows(const Folder& start, std::string_view name, const FileState& state) const {
        if (!state && !start.contains(name)) {
            return true;
        }
        const auto found = states.find(name);
        return found != states.end() && found->second.contains(state);
    }
};

struct CleanStretch {
    Folder start = LegacyFolder();
    History history{start};
    int operations = 0;
    int pointsBefore = 0;
    int pointsAfter = 0;
    std::string runFile;

    CleanStretch() {
        Device device(start);
        device.files.afterChange = [&](std::string_view name) { history.Record(device.disk, name); };
        pointsBefore = PlayStretch(device.files).pointsAtStart;
        operations = device.files.Operations();
        device.files.afterChange = nullptr;
        Session after(device.files);
        pointsAfter = after.TalentPoints();
        runFile = GetRunSaveFileName(after.GetGame(), false);
    }
};

const CleanStretch& Clean() {
    static const CleanStretch clean;
    return clean;
}

TEST(FileFaults, TheCleanStretchMigratesRefundsAndPaysOnce) {
    const CleanStretch& clean = Clean();
    EXPECT_EQ(clean.pointsBefore, 450) << "50 saved and 400 refunded";
    EXPECT_EQ(clean.pointsAfter, 471) << "floor 12 pays 21";
    EXPECT_GT(clean.operations, 20);
    EXPECT_TRUE(clean.history.states.contains(clean.runFile));
}

void CheckRestartAfterFailure(int failAt, Mode mode) {
    const CleanStretch& clean = Clean();
    Device device(clean.start);
    device.files.FailAt(failAt, mode);
    try {
        const Stretch stretch = PlayStretch(device.files);
        EXPECT_TRUE(stretch.errors.empty()) << stretch.errors.front();
    } catch (const std::exception& error) {
        ADD_FAILURE() << "thrown out of the game: " << error.what();
    }

    device.files.FailAt(0, mode);
    Session restarted(device.files);
    EXPECT_TRUE(restarted.log.errors.empty()) << restarted.log.errors.front();
    std::set<std::string, std::less<>> names;
    for (const auto& [name, states] : clean.history.states) {
        names.insert(name);
    }
    for (const auto& [name, content] : device.disk.contents) {
        names.insert(name);
    }
    for (const std::string& name : names) {
        const auto found = device.disk.contents.find(name);
        const FileState state = found == device.disk.contents.end() ? FileState() : FileState(found->second);
        EXPECT_TRUE(clean.history.Allows(clean.start, name, state))
            << name << (state ? " holds a state that the stretch never wrote" : " is gone");
    }

    const int points = restarted.TalentPoints();
    if (!device.disk.contents.contains(clean.runFile)) {
        EXPECT_EQ(points, clean.pointsAfter) << "settled, or the run was lost";
        return;
    }
    EXPECT_EQ(points, clean.pointsBefore) << "the run is still there to settle";
    restarted.ContinueAndSettle();
    EXPECT_EQ(restarted.TalentPoints(), clean.pointsAfter);
    EXPECT_FALSE(device.disk.contents.contains(clean.runFile));
    restarted.bootstrap.reset();
    const Session again(device.files);
    EXPECT_EQ(again.bootstrap->GetGame().meta.metaTalentPoints, clean.pointsAfter);
    EXPECT_FALSE(device.disk.contents.contains(clean.runFile)) << "a settled run came back";
}

TEST(FileFaults, AfterAnyOperationFailsOnceOrForGoodARestartFindsEachFileWholeAndPointsPaidOnce) {
    for (const Mode mode : {Mode::Once, Mode::ForGood}) {
        for (int failAt = 1; failAt <= Clean().operations; ++failAt) {
            SCOPED_TRACE(testing::Message() << (mode == Mode::Once ? "once" : "for good") << " at operation " << failAt
                                            << " of " << Clean().operations);
            CheckRestartAfterFailure(failAt, mode);
        }
    }
}

}  // namespace
}  // namespace zuvazoved::test
