/*
 * Checks when scheduled actions run, in what order, and what happens to them when their owner goes
 * away. The frame tests move a clock by hand and count the frames this costs, so sleeping can be
 * told from polling. A TaskScope owns the actions, and posters and guards tied to it go quiet once
 * it is destroyed. The worker tests cover both the pace that runs when asked and the one with a
 * thread of its own.
 */
#include <atomic>
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "engine/tasks/task_scope.h"
#include "engine/tasks/worker_thread.h"
#include "support/base/captured_log.h"
#include "support/engine/driven_frames.h"

namespace zuvazoved::engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct FrameTasks : testing::Test, test::DrivenFrames {
    Action Note(char mark) {
        return [this, mark] { trace += mark; };
    }

    // Held in an optional so that a test can destroy the owner while the scheduler lives on.
    std::optional<TaskScope> scope{std::in_place, scheduler};
    std::string trace;
};

TEST_F(FrameTasks, RunEarliestFirstAndTellTheLoopHowLongItMaySleep) {
    EXPECT_EQ(scheduler.TimeUntilDue(), std::nullopt);
    scope->After(3s, Note('c'));
    scope->After(2s, Note('a'));
    scope->After(2s, Note('b'));
    // The cancelled task would have been due first. It must neither cost a frame nor shorten the
    // sleep: after 1999 ms the next task is 1 ms away.
    scope->After(1s, Note('x')).Cancel();
    Advance(1999ms);
    EXPECT_EQ(scheduler.TimeUntilDue(), 1ms);
    EXPECT_EQ(frameCount, 0);

    // Moving the clock runs nothing by itself. A single frame then runs all overdue tasks by due
    // time, and the two due together in the order they were added.
    clock.Advance(10);
    scheduler.RunFrame();
    EXPECT_EQ(trace, "abc");
    EXPECT_EQ(scheduler.TimeUntilDue(), std::nullopt);
}

TEST_F(FrameTasks, ARoutineStartsAtOnceAndStepsOnceAFrame) {
    // The first step runs inside Start. The counter reaches 3 on the third step, which ends the
    // routine, so the handle still counts as running after two.
    const TaskHandle handle = scope->Start([this, steps = 0]() mutable {
        trace += 's';
        return ++steps < 3 ? Wait::NextFrame() : Wait::Done();
    });
    EXPECT_EQ(trace, "s");
    scheduler.RunFrame();
    EXPECT_EQ(trace, "ss");
    EXPECT_TRUE(handle.IsRunning());
    Settle();
    EXPECT_EQ(trace, "sss");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(FrameTasks, AConditionCostsNoFramesUntilItHoldsOrTimesOut) {
    bool ready = false;
    scope->After(Wait::Until([&] { return ready; }), Note('r'));
    scope->After(Wait::Until([] { return false; }, 5s), Note('t'));
    Advance(60s);
    // Sixty seconds cost one frame, the one for the timeout at 5 seconds. A condition that times
    // out still runs its action, hence the 't' before the 'r'.
    EXPECT_EQ(frameCount, 1);
    ready = true;
    Settle();
    EXPECT_EQ(trace, "tr");
}

TEST_F(FrameTasks, AStepMayCancelItselfThrowOrDestroyItsOwner) {
    const test::CapturedLog log;
    TaskHandle handle;
    // The first step runs before Start has returned, so the handle is still empty and cancelling
    // does nothing. The second step, a second later, cancels itself and then reads its capture,
    // which must survive until the step ends. That makes two marks.
    handle = scope->Start([&, mark = std::string(40, 'c')] {
        handle.Cancel();
        trace += mark.front();
        return Wait::For(1s);
    });
    scope->After(2s, [] { throw std::runtime_error("broken"); });
    // Resetting the scope from one of its own steps also drops 'x', although it is due at the same
    // moment.
    scope->After(3s, [this] { scope.reset(); });
    scope->After(3s, Note('x'));
    Advance(10s);
    EXPECT_EQ(trace, "cc");
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(FrameTasks, NothingOfAnOwnerRunsOrStaysAliveOnceItIsGone) {
    const auto captured = std::make_shared<int>();
    scope->After(1s, [captured] {});
    const MainThreadPoster poster = scope->Poster();
    const Action guarded = scope->Guard(Note('g'));
    // The guard and RunOrPost act at once on this thread, while Post waits for a frame. The scope
    // goes before that frame comes, so the first 'x' is dropped.
    guarded();
    poster.RunOrPost(Note('r'));
    poster.Post(Note('x'));

    scope.reset();
    guarded();
    poster.RunOrPost(Note('x'));
    Advance(2s);
    EXPECT_EQ(trace, "gr");
    // A count of one shows that the pending task was released together with its capture, not
    // merely skipped.
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(FrameTasks, PostsFromAnotherThreadWakeTheLoopAndRunInOrder) {
    std::atomic<int> wakeUps = 0;
    scheduler.SetWakeUp([&] { ++wakeUps; });
    std::thread([this, poster = scope->Poster()] {
        // Off the main thread RunOrPost queues like Post. Each of the two calls wakes the loop,
        // but nothing runs until the next frame.
        poster.RunOrPost(Note('a'));
        poster.Post(Note('b'));
    }).join();
    EXPECT_EQ(trace, "");
    EXPECT_EQ(wakeUps, 2);
    Settle();
    EXPECT_EQ(trace, "ab");
}

TEST(MainThreadPoster, MayKeepPostingWhileTheSchedulerIsDestroyed) {
    std::optional<test::DrivenFrames> frames(std::in_place);
    std::optional<TaskScope> scope(std::in_place, frames->scheduler);
    const auto captured = std::make_shared<int>();
    const MainThreadPoster poster = scope->Poster();
    // The thread captures by reference, so the poster and the shared value have to outlive the
    // join.
    std::thread thread([&] {
        for (int post = 0; post < 2000; ++post) {
            poster.Post([captured] {});
        }
    });
    frames->scheduler.RunFrame();
    // The scope goes before the frames because it uses their scheduler. Posts may arrive before,
    // during or after this, and each capture must be released in the end.
    scope.reset();
    frames.reset();
    thread.join();
    EXPECT_EQ(captured.use_count(), 1);
}

TEST(WorkerThread, InLockstepRunsOnlyWhatIsDueWhenAsked) {
    ManualClock clock;
    std::string trace;
    WorkerThread worker(clock, Pace::Lockstep);
    worker.After(2s, [&] { trace += 'c'; });
    worker.Post([&] {
        trace += 'a';
        // Work posted from within a step is due at once and runs in the same delivery, so one call
        // gives "ab".
        worker.Post([&] { trace += 'b'; });
    });
    EXPECT_EQ(trace, "");
    worker.DeliverDue();
    EXPECT_EQ(trace, "ab");
    clock.Advance(2);
    worker.DeliverDue();
    EXPECT_EQ(trace, "abc");
}

TEST(WorkerThread, RunningFreeAnswersFromItsOwnThreadAndDropsTheRestAtTheEnd) {
    const SystemClock clock;
    std::promise<std::thread::id> answer;
    // Declared after the clock and the promise, the worker is destroyed before them. Its
    // destruction has to drop the task that is an hour away rather than wait for it.
    WorkerThread worker(clock, Pace::Free);
    worker.After(1h, [] { FAIL(); });
    worker.After(1ms, [&] { answer.set_value(std::this_thread::get_id()); });
    EXPECT_NE(answer.get_future().get(), std::this_thread::get_id());
}

}  // namespace
}  // namespace zuvazoved::engine
