#pragma once

namespace tk {

// The suite's version, as every program prints it.
const char* SuiteVersion();

// `--version` of the window programs: when it is among the arguments, prints the program's name
// and the suite's version on standard output and returns true, before any window or display is
// touched; the program then ends with status 0.
bool PrintVersionWhenAsked(int argc, char** argv);

} // namespace tk
