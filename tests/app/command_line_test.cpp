/*
 * Runs the built program as a child process and judges it from outside, by exit code and printed
 * text. Started forks, points the child's stdout and stderr at one pipe and executes the program;
 * Wait collects the output to its end and then the exit status. Environment selects SDL's dummy
 * video and audio drivers, and a test changes a copy of it to take something away.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/base/temporary_folder.h"

// The game as a person starts it: the program beside this test, with options and surroundings.
namespace zuvazoved::app {
namespace {

using namespace std::chrono_literals;

std::filesystem::path Program() {
    // Found through the test's own executable, so the result does not depend on the working
    // folder, which one test changes.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zuvazoved";
}

struct Outcome {
    int exitCode = -1;
    std::string output;
};

class Started {
public:
    Started(std::vector<std::string> arguments, const std::map<std::string, std::string>& environment) {
        int pipeEnds[2];
        EXPECT_EQ(pipe(pipeEnds), 0);
        process = fork();
        if (process == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            dup2(pipeEnds[1], STDERR_FILENO);
            close(pipeEnds[0]);
            for (const auto& [name, value] : environment) {
                // An empty value removes the variable rather than setting it empty; other
                // inherited variables stay as they are.
                value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
            }
            const std::string program = Program().string();
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (std::string& argument : arguments) {
                argv.push_back(argument.data());
            }
            // execv needs the null at the end; the pointers stay valid because program and
            // arguments live until the call.
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            // Reached only if execv fails. _exit skips the exit handlers and buffered output
            // copied from the test process.
            _exit(127);
        }
        // While the parent holds a write end, reading never comes to an end of file and Wait would
        // hang.
        close(pipeEnds[1]);
        output = pipeEnds[0];
    }

    void Signal(int number) const { kill(process, number); }

    // Reads before it reaps: a child that fills the pipe would block for ever if waitpid came
    // first. Call it once, as it closes the pipe and collects the child.
    Outcome Wait() {
        Outcome outcome;
        char buffer[4096];
        for (ssize_t read = 0; (read = ::read(output, buffer, sizeof buffer)) > 0;) {
            outcome.output.append(buffer, static_cast<std::size_t>(read));
        }
        close(output);
        int status = 0;
        waitpid(process, &status, 0);
        // A child killed by a signal gives 128 plus the signal's number, as in a shell: SIGTERM,
        // 15, gives 143, which cannot pass for a normal exit with 0.
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return outcome;
    }

private:
    pid_t process = -1;
    int output = -1;
};

class CommandLine : public testing::Test {
protected:
    std::map<std::string, std::string> Environment() const {
        return {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
    }
    std::vector<std::string> DataDir() const { return {"--data-dir", (folder.Path() / "data").string()}; }

    test::TemporaryFolder folder;
};

TEST_F(CommandLine, HelpNamesTheOptions) {
    const Outcome outcome = Started({"--help"}, Environment()).Wait();
    EXPECT_EQ(outcome.exitCode, 0);
    for (const char* option : {"--data-dir", "--seed", "--debug-keys"}) {
        EXPECT_NE(outcome.output.find(option), std::string::npos) << option;
    }
}

TEST_F(CommandLine, SigtermEndsTheGameCleanlyFromAnyWorkingFolder) {
    ASSERT_EQ(chdir(folder.Path().c_str()), 0);
    Started game(DataDir(), Environment());
    std::this_thread::sleep_for(1s);
    game.Signal(SIGTERM);
    const Outcome outcome = game.Wait();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_EQ(outcome.output.find("error"), std::string::npos) << outcome.output;
}

TEST_F(CommandLine, AMissingFontOrDisplayIsOneLineAndAFailure) {
    const std::filesystem::path noFonts = folder.Path() / "fonts.conf";
    std::ofstream(noFonts) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    std::map<std::string, std::string> withoutFonts = Environment();
    withoutFonts["FONTCONFIG_FILE"] = noFonts.string();
    std::map<std::string, std::string> withoutDisplay = Environment();
    withoutDisplay["SDL_VIDEODRIVER"] = "";
    withoutDisplay["DISPLAY"] = "";
    withoutDisplay["WAYLAND_DISPLAY"] = "";
    for (const auto& [environment, topic] : {std::pair{withoutFonts, "font"}, std::pair{withoutDisplay, "display"}}) {
        const Outcome outcome = Started(DataDir(), environment).Wait();
        EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
        EXPECT_NE(outcome.output.find(topic), std::string::npos) << outcome.output;
        EXPECT_EQ(std::count(outcome.output.begin(), outcome.output.end(), '\n'), 1) << outcome.output;
    }
}

}  // namespace
}  // namespace zuvazoved::app
