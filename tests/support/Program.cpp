/*
 * Runs a command line to its end through a pipe and returns its printed text with its exit status.
 */
#include "tests/support/Program.h"

#include <sys/wait.h>

#include <cstdio>

namespace testsupport {

ProgramOutcome RunProgram(const std::string& program, const std::string& args) {
    ProgramOutcome run;
    std::string command = program;
    command.append(" ").append(args).append(" 2>&1");
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int status = ::pclose(pipe);
    // pclose gives a wait status, so the exit code has to be unpacked from it.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace testsupport
