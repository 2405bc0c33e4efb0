#pragma once

#include "waiting.h"

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace quorble::xdrive {

// A program started in a folder of its own with a few environment
// variables set (an empty value unsets one); killed when this object goes,
// unless it has ended. Its standard error goes to `errorFile` when one is
// named. `inChild`, when given, runs in the new process just before the
// program is started there; when it fails the program is not started and
// the process ends with exit code 125.
class LaunchedProgram {
public:
    LaunchedProgram(const std::filesystem::path& program, const std::filesystem::path& workDir,
                    const std::map<std::string, std::string>& environment,
                    const std::filesystem::path& errorFile = {}, const std::function<bool()>& inChild = {});
    ~LaunchedProgram();
    LaunchedProgram(const LaunchedProgram&) = delete;
    LaunchedProgram& operator=(const LaunchedProgram&) = delete;

    pid_t pid() const { return pid_; }
    bool hasEnded();
    // The exit code once the program has ended normally; nothing if it is
    // still running after the timeout or was ended by a signal.
    std::optional<int> waitForExit(Milliseconds timeout);
    void kill();

private:
    bool reap(int options);
    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = 0;
};

} // namespace quorble::xdrive
