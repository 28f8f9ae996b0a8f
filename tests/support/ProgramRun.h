#pragma once
#include <string>

namespace testsupport {

// A program run to its end through the shell, its stdout and stderr gathered in one text.
struct ProgramRun {
    // status is the exit code, -1 when the program could not be started or did not exit.
    static ProgramRun Of(const std::string& commandLine);

    int status = -1;
    std::string output;
};

}  // namespace testsupport
