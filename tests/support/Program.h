#pragma once
#include <string>

namespace testsupport {

// What a program run by a test printed (stdout and stderr together) and its exit status (-1 when it
// did not exit normally).
struct ProgramOutcome {
    int status = -1;
    std::string output;
};

// Runs the program with the arguments through the shell.
ProgramOutcome RunProgram(const std::string& program, const std::string& args);

}  // namespace testsupport
