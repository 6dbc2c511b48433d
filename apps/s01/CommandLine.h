#pragma once
#include <QStringList>

namespace s01 {

// Runs the batch command on its arguments (without the program name) and gives the exit
// status: the general help or version, or the named command with its own help, its usage
// errors and its job. Messages of the job go through the installed dialog service.
int RunCommandLine(const QStringList& arguments);

// Whether the command line needs the GUI application (fonts, a platform) rather than a core
// one: true unless it names a command whose job, on these arguments, draws no text.
bool NeedsGuiApplication(const QStringList& arguments);

// The help of `s01 --help`, and the parts of it that the manual page shows too: the usage
// lines, the paragraph on what the command does, and the paragraph on its environment.
QString GeneralHelpText();
QString GeneralSynopsis();
QString GeneralDescription();
QString EnvironmentText();

} // namespace s01
