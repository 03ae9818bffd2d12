/*
 * Forks a child that points its output at files under the test's temporary directory and then
 * becomes the program, while the parent polls for its end and reads the files back. Files rather
 * than pipes mean a program that prints a lot cannot block while the parent only waits. The files
 * are removed once read.
 */
#include "program_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

extern char** environ;

namespace vexmere::testing {
namespace {

// Works on a copy, so the test's own environment stays as it is. Changes apply in order: for a
// name listed twice the last one wins.
std::vector<std::string> ChangedEnvironment(const EnvironmentChanges& changes) {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // Only the first '=' splits, so "A=b=c" is A with the value "b=c".
        const std::size_t equals = text.find('=');
        if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [name, value] : changes) {
        if (value)
            variables[name] = *value;
        else
            variables.erase(name);
    }
    std::vector<std::string> entries;
    for (const auto& [name, value] : variables) entries.push_back(name + "=" + value);
    return entries;
}

// The pointers borrow from texts, which must outlive them unchanged; the null at the end is how
// execve finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// In the child: the output files, the limits, then the program.
[[noreturn]] void StartProgram(const std::string& program, std::vector<std::string> argv,
                               std::vector<std::string> environment, const ProgramOutput& output,
                               const std::string& outPath, const std::string& errPath) {
    // Comes before descriptor 1 is closed: open takes the lowest free number, so afterwards it
    // could land on 1 and give the program a standard output.
    dup2(open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
    if (output.CloseStdout)
        close(1);
    else
        dup2(
            open((output.StdoutPath.empty() ? outPath : output.StdoutPath).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600),
            1);
    if (output.FileSizeLimit > 0) {
        // Soft and hard limits are equal, so an unprivileged program cannot raise its own; limits
        // carry over through execve.
        const rlimit limit{static_cast<rlim_t>(output.FileSizeLimit), static_cast<rlim_t>(output.FileSizeLimit)};
        setrlimit(RLIMIT_FSIZE, &limit);
        // As a shell's ulimit -f leaves it: a write past the limit raises SIGXFSZ, which ends a program that
        // does not ignore it, and fails with EFBIG in one that does.
        signal(SIGXFSZ, SIG_DFL);
    }
    if (output.DataLimit > 0) {
        const rlimit limit{static_cast<rlim_t>(output.DataLimit), static_cast<rlim_t>(output.DataLimit)};
        setrlimit(RLIMIT_DATA, &limit);
    }
    // Returns only on failure. _exit then skips the exit handlers and the buffered output
    // inherited from the test process.
    execve(program.c_str(), Pointers(argv).data(), Pointers(environment).data());
    _exit(127);
}

// The status of the ended child, or -1 after killing one that outlived the limit.
int WaitForExit(pid_t pid) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // Reaps the killed child, so no zombie is left.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const EnvironmentChanges& changes, const ProgramOutput& output) {
    // The process id keeps test processes running side by side apart; calls within one process
    // reuse the names and so must not overlap.
    const std::string prefix = ::testing::TempDir() + "program_run_" + std::to_string(getpid());
    const std::string outPath = prefix + "_out", errPath = prefix + "_err";
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    const std::vector<std::string> environment = ChangedEnvironment(changes);
    const pid_t pid = fork();
    // Shares status -1 with a timeout; only the text in Err tells them apart.
    if (pid < 0) return ProgramRun{-1, "", "cannot start " + program};
    if (pid == 0) StartProgram(program, argv, environment, output, outPath, errPath);
    // Braces evaluate left to right, so the program has ended before its files are read.
    ProgramRun run{WaitForExit(pid), ReadFile(outPath), ReadFile(errPath)};
    unlink(outPath.c_str());
    unlink(errPath.c_str());
    return run;
}

// A file that cannot be opened reads as empty, as the output file does when standard output was
// closed or sent elsewhere.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A final newline adds no empty line: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace vexmere::testing
