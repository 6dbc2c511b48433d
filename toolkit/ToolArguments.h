#pragma once
#include <QString>
#include <QStringList>

namespace tk {

// The command line of a helper program (sample and seed writers, screenshot tool): how many
// operands it takes and the texts `--help` shows.
struct ToolSyntax {
    QString name;          // the program's name, e.g. "make-samples"
    QString operands;      // e.g. "DIRECTORY"
    QString description;   // what the program does, one or more lines
    int minOperands = 0;
    int maxOperands = 0;
};

// Reads a helper program's arguments: `--help` prints the usage and description to standard
// output (exit code 0); an unknown option or a wrong number of operands prints the usage line
// to standard error (exit code 2). Otherwise the operands are there for the program to use.
class ToolArguments {
public:
    ToolArguments(const ToolSyntax& syntax, int argc, char** argv);

    // True when the program must end now with ExitCode().
    bool Finished() const { return mFinished; }
    int ExitCode() const { return mExitCode; }
    const QStringList& Operands() const { return mOperands; }

    // The usage line, for a program that finds an operand it cannot use.
    static QString UsageLine(const ToolSyntax& syntax);

private:
    void Finish(int exitCode) { mFinished = true; mExitCode = exitCode; }

    QStringList mOperands;
    bool mFinished = false;
    int mExitCode = 0;
};

} // namespace tk
