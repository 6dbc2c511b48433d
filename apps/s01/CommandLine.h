#pragma once
#include <QStringList>

namespace s01 {

// Runs the batch command on its arguments (without the program name) and gives the exit
// status: the general help or version, or the named command with its own help, its usage
// errors and its job. Messages of the job go through the installed dialog service.
int RunCommandLine(const QStringList& arguments);

// The help of `s01 --help`.
QString GeneralHelpText();

} // namespace s01
