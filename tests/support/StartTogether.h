// Several processes released at the same moment, for tests of what happens
// when they work on one thing at once.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

// Runs each of `jobs` in a child process of its own; all wait at a gate (the
// end of a pipe) until every child is started, then run at once, and each
// ends with the status its job returns (a job may also exec a program). The
// exit statuses in the order of `jobs`; -1 for a child that did not exit by
// itself (an alarm ends one after `seconds`).
inline std::vector<int> startTogether(const std::vector<std::function<int()>>& jobs, unsigned seconds = 60) {
    int gate[2];
    if (pipe(gate) != 0) return std::vector<int>(jobs.size(), -1);
    std::vector<pid_t> children;
    for (const auto& job : jobs) {
        const pid_t child = fork();
        if (child == 0) {
            alarm(seconds);
            close(gate[1]);
            char byte = 0;
            if (read(gate[0], &byte, 1) != 0) _exit(126);  // the gate opens when its last writer closes it
            close(gate[0]);
            _exit(job());
        }
        children.push_back(child);
    }
    close(gate[0]);
    close(gate[1]);
    std::vector<int> statuses;
    for (const pid_t child : children) {
        int status = 0;
        const bool exited = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status);
        statuses.push_back(exited ? WEXITSTATUS(status) : -1);
    }
    return statuses;
}
