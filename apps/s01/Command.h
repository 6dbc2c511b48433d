#pragma once
#include "CommandSyntax.h"
#include <exception>
#include <functional>
#include <vector>

namespace s01 {

// Thrown by a job that failed after its messages were shown: the command ends with
// kExitJobFailed and prints nothing more.
class JobFailed : public std::exception {
public:
    const char* what() const noexcept override { return "the job failed"; }
};

// One command of the batch command: what it takes, and the job it runs on a parsed command
// line. `run` gives an exit status; it throws UsageError for arguments only the job can judge,
// JobFailed when it failed and has said why, and the toolkit's errors when the job fails.
struct Command {
    CommandSyntax syntax;
    std::function<int(const ParsedArguments&)> run;
    // Whether the job, on these arguments, draws text and so needs the GUI application and its
    // fonts. A command that sets it runs on a bare core application, which starts faster, when it
    // gives false; a command without it always runs on the GUI application.
    std::function<bool(const ParsedArguments&)> drawsText = nullptr;
};

// Every command, in the order the general help lists them.
const std::vector<Command>& Commands();

} // namespace s01
