/*
 * Sorts the arguments into operands in one pass, or stops early with an exit code. Callers check
 * Finished() first, since a stopped pass may leave some operands gathered.
 */
#include "ToolArguments.h"
#include <cstdio>

namespace tk {

namespace {

constexpr int kUsageExitCode = 2;

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// An argument that names an option: "-x", "--name"; a lone "-" is an operand.
bool IsOption(const QString& argument) { return argument.size() > 1 && argument.startsWith(u'-'); }

} // namespace

ToolArguments::ToolArguments(const ToolSyntax& syntax, int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        // Tested before IsOption, which would match it too; whichever of `--help` and an unknown
        // option comes first decides.
        if (argument == QStringLiteral("--help")) {
            Print(stdout, UsageLine(syntax) + u'\n' + syntax.description + u'\n');
            Finish(0);
            return;
        }
        if (IsOption(argument)) {
            // Both texts are filled in by one arg call, so a %3 typed in the argument stays as
            // typed.
            Print(stderr, QStringLiteral("%1: unknown option %2\n%3\n").arg(syntax.name, argument, UsageLine(syntax)));
            Finish(kUsageExitCode);
            return;
        }
        mOperands.append(argument);
    }
    if (mOperands.size() < syntax.minOperands || mOperands.size() > syntax.maxOperands) {
        Print(stderr, UsageLine(syntax) + u'\n');
        Finish(kUsageExitCode);
    }
}

QString ToolArguments::UsageLine(const ToolSyntax& syntax)
{
    // Trimming drops the space left when the program takes no operands.
    return QStringLiteral("usage: %1 [--help] %2").arg(syntax.name, syntax.operands).trimmed();
}

} // namespace tk
