/*
 * Turns the argument list into one action and its exit status: general help, the version, a
 * command's help, or a command's job. Control goes from RunCommandLine through RunArguments, which
 * judges the first argument, to RunCommand, which parses the rest and calls the job. Errors are
 * handled at two levels: RunCommand answers UsageError and JobFailed, and whatever else escapes
 * ends in RunCommandLine. NeedsGuiApplication does the same lookup and parse but stops short of
 * the job.
 */
#include "CommandLine.h"
#include "Command.h"
#include "Console.h"
#include "ExitCodes.h"
#include "toolkit/Errors.h"
#include "toolkit/Version.h"

namespace s01 {

namespace {

const QString kGeneralSynopsis = QStringLiteral("Usage: s01 COMMAND [ARGUMENTS...]\n"
                                                "       s01 COMMAND --help\n"
                                                "       s01 --help | --version\n");

// The match is exact and case-sensitive. The pointer leads into the list that Commands() keeps, so
// the caller does not own it; null means no such command.
const Command* FindCommand(const QString& name)
{
    for (const Command& command : Commands()) {
        if (command.syntax.name == name)
            return &command;
    }
    return nullptr;
}

int BadGeneralUsage(const QString& problem)
{
    // This form of arg() fills both places in one pass, so a '%2' typed by the user inside
    // `problem` is printed as it stands.
    WriteStandardError(QStringLiteral("s01: %1\n%2Run 's01 --help' for the list of commands.\n").arg(problem, kGeneralSynopsis));
    return kExitBadUsage;
}

int BadCommandUsage(const CommandSyntax& syntax, const QString& problem)
{
    WriteStandardError(QStringLiteral("s01 %1: %2\nUsage: %3\nRun 's01 %1 --help' for more.\n")
                           .arg(syntax.name, problem, Synopsis(syntax)));
    return kExitBadUsage;
}

int RunCommand(const Command& command, const QStringList& arguments)
{
    // Help is answered before parsing, so it is given even when required arguments are missing:
    // `s01 bom --help` names no drawing and still succeeds.
    if (AsksForHelp(arguments)) {
        WriteStandardOutput(HelpText(command.syntax).toUtf8());
        return kExitSuccess;
    }
    // The parse is inside the try as well, so a wrong count found by ParseArguments and a bad
    // value found by the job end in the same kind of usage message.
    try {
        return command.run(ParseArguments(command.syntax, arguments));
    } catch (const UsageError& error) {
        return BadCommandUsage(command.syntax, error.Message());
    } catch (const JobFailed&) {
        return kExitJobFailed;
    }
}

int RunArguments(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return BadGeneralUsage(QStringLiteral("no command given"));
    const QString& first = arguments.first();
    // Just the first argument is tested, here and for --version; what follows either of them is
    // ignored.
    if (IsHelpOption(first)) {
        WriteStandardOutput(GeneralHelpText().toUtf8());
        return kExitSuccess;
    }
    if (first == QStringLiteral("--version")) {
        WriteStandardOutput(QStringLiteral("s01 %1\n").arg(QLatin1String(tk::SuiteVersion())).toUtf8());
        return kExitSuccess;
    }
    const Command* command = FindCommand(first);
    if (!command)
        return BadGeneralUsage(QStringLiteral("unknown command '%1'").arg(first));
    return RunCommand(*command, arguments.mid(1));
}

} // namespace

QString GeneralSynopsis() { return kGeneralSynopsis; }

QString GeneralDescription()
{
    return QStringLiteral(
        "Does the jobs of the s01 suite from the shell, without a window: splits, renders, lists and "
        "extends .s01 drawings with the same code that the suite's windows run. It never asks a "
        "question and needs no display: when QT_QPA_PLATFORM is not set it uses Qt's offscreen "
        "platform. Messages that the windows show in a message box are printed on standard error, "
        "one per line, with the same words.");
}

QString EnvironmentText()
{
    return QStringLiteral(
        "Environment: S01_CONFIG_DIR names the directory of the viewer's settings file schematic.ini, "
        "which 's01 render' reads unless --settings names another file; without it the file is looked "
        "for beside the programs, then in $XDG_CONFIG_HOME (default ~/.config). Qt's own diagnostics are kept "
        "off standard error; QT_LOGGING_RULES (for instance \"*.warning=true\") shows them again.");
}

QString GeneralHelpText()
{
    QString text = GeneralSynopsis() + QLatin1Char('\n');
    text += Wrapped(GeneralDescription());
    text += QStringLiteral("\nCommands:\n");
    for (const Command& command : Commands())
        text += TermAndDescription(command.syntax.name, command.syntax.summary);
    text += QLatin1Char('\n') + Wrapped(QStringLiteral("Run 's01 COMMAND --help' for the arguments, options and examples "
                                                       "of a command."));
    text += QLatin1Char('\n') + Wrapped(EnvironmentText());
    text += QLatin1Char('\n') + Wrapped(ExitStatusText());
    return text;
}

bool NeedsGuiApplication(const QStringList& arguments)
{
    const Command* command = arguments.isEmpty() ? nullptr : FindCommand(arguments.first());
    if (!command || !command->drawsText)
        return true;
    // The arguments are still unchecked, so the parse may throw. Its result is dropped, and
    // RunCommand parses the same arguments again.
    try {
        return command->drawsText(ParseArguments(command->syntax, arguments.mid(1)));
    } catch (...) {
        return true; // a usage error is reported when the command runs, as ever
    }
}

int RunCommandLine(const QStringList& arguments)
{
    try {
        return RunArguments(arguments);
    } catch (...) {
        // Called inside the handler, since the exception is current only until the handler ends.
        tk::ShowCurrentException();
        return kExitJobFailed;
    }
}

} // namespace s01
