#include "tool_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace vexmere::testing {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + "maze_tool_" + std::to_string(getpid()) + "_" + name;
}

namespace {

// In the child: the output files, the size limit, then the tool.
[[noreturn]] void StartTool(std::vector<std::string> argv, const ToolOutput& output, const std::string& outPath,
                            const std::string& errPath) {
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(err, 2);
    if (output.CloseStdout) {
        close(1);
    } else {
        const std::string& path = output.StdoutPath.empty() ? outPath : output.StdoutPath;
        const int out = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
    }
    if (output.FileSizeLimit > 0) {
        const rlimit limit{static_cast<rlim_t>(output.FileSizeLimit), static_cast<rlim_t>(output.FileSizeLimit)};
        setrlimit(RLIMIT_FSIZE, &limit);
        // Writes beyond the limit then fail with EFBIG, as on a full disk, instead of ending the tool.
        signal(SIGXFSZ, SIG_IGN);
    }
    std::vector<char*> pointers;
    for (std::string& arg : argv) pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    execv(VEXMERE_MAZE_TOOL, pointers.data());
    _exit(127);
}

int WaitForTool(pid_t pid) {
    for (int tenth = 0; tenth < 600; ++tenth) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        usleep(100000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

}  // namespace

ToolRun RunTool(const std::vector<std::string>& args, const ToolOutput& output) {
    const std::string outPath = TempPath("out"), errPath = TempPath("err");
    std::vector<std::string> argv{VEXMERE_MAZE_TOOL};
    argv.insert(argv.end(), args.begin(), args.end());
    const pid_t pid = fork();
    if (pid < 0) return ToolRun{-1, "", "cannot start the tool"};
    if (pid == 0) StartTool(argv, output, outPath, errPath);
    ToolRun run{WaitForTool(pid), ReadFile(outPath), ReadFile(errPath)};
    unlink(outPath.c_str());
    unlink(errPath.c_str());
    return run;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace vexmere::testing
