/*
 * Turns a command for one drawing into one that takes several. Batched extends the command's
 * syntax and wraps its run function: a lone drawing without --out-dir goes straight to the wrapped
 * function, while other calls are checked, split into one argument list per drawing and handed to
 * RunBatch. Each list names a single drawing and leaves out --out-dir and -j, so the child process
 * takes the direct path and starts no batch of its own. The checks come before the output
 * directory is made or a process is started.
 */
#include "BatchCommand.h"
#include "BatchRunner.h"
#include "toolkit/Errors.h"
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThread>

namespace s01 {

namespace {

const QString kOutDir = QStringLiteral("out-dir");
const QString kJobs = QStringLiteral("j");
const QString kOutput = QStringLiteral("o");
const QString kEndOfOptions = QStringLiteral("--");

// Gives at least 1 on both paths: with 0, RunBatch would start nothing and its loop would never
// end. Text such as "4x" fails the conversion, and "0" converts but is refused by the range test.
int ParallelJobs(const ParsedArguments& arguments)
{
    if (!arguments.Has(kJobs))
        return std::max(QThread::idealThreadCount(), 1);
    bool isNumber = false;
    const int jobs = arguments.Value(kJobs).toInt(&isNumber);
    if (!isNumber || jobs < 1)
        throw UsageError(QStringLiteral("-j takes a number of jobs of 1 or more, not '%1'").arg(arguments.Value(kJobs)));
    return jobs;
}

QString Dashed(const QString& name) { return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name; }

// The options of the command line that each drawing's process gets again.
QStringList ForwardedOptions(const CommandSyntax& syntax, const ParsedArguments& arguments)
{
    QStringList forwarded;
    for (const OptionSyntax& option : syntax.options) {
        const QString& name = option.names.first();
        // These two steer the batch itself; a child that got --out-dir would enter the batch path
        // again.
        if (name == kOutDir || name == kJobs || !arguments.Has(name))
            continue;
        forwarded << Dashed(name);
        if (!option.valueName.isEmpty())
            forwarded << arguments.Value(name);
    }
    return forwarded;
}

// Also runs for one drawing with --out-dir, where a forwarded -o would compete with the one Items
// adds.
void CheckSeveral(const BatchOutput& output, const ParsedArguments& arguments)
{
    for (const QString& option : output.singleFileOptions) {
        if (arguments.Has(option))
            throw UsageError(QStringLiteral("%1 names one file: it goes with one drawing and no --out-dir").arg(Dashed(option)));
    }
    if (output.severalNeedOutDir && !arguments.Has(kOutDir))
        throw UsageError(QStringLiteral("several drawings need --out-dir DIR"));
}

std::vector<BatchItem> Items(const CommandSyntax& syntax, const BatchOutput& output, const ParsedArguments& arguments)
{
    const QStringList forwarded = ForwardedOptions(syntax, arguments);
    const bool toOutDir = arguments.Has(kOutDir);
    const QDir outDir(arguments.Value(kOutDir));
    const QString suffix = toOutDir ? output.suffix(arguments) : QString();
    QSet<QString> outputs, drawings;
    std::vector<BatchItem> items;
    for (const QString& drawing : arguments.positional) {
        // Compared as absolute paths, so that in /work the names a.s01 and /work/a.s01 count as
        // the same drawing.
        const QString absolute = QFileInfo(drawing).absoluteFilePath();
        if (drawings.contains(absolute))
            throw UsageError(QStringLiteral("'%1' is given twice").arg(drawing));
        drawings.insert(absolute);
        QStringList childArguments = QStringList{syntax.name} + forwarded;
        if (toOutDir) {
            // Just the last extension goes: board.v2.s01 with the suffix .csv becomes
            // DIR/board.v2.csv. The directory is lost too, so x/a.s01 and y/a.s01 meet in one name
            // and are refused below, before parallel jobs could overwrite each other's file.
            const QString file = outDir.filePath(QFileInfo(drawing).completeBaseName() + suffix);
            if (outputs.contains(file))
                throw UsageError(QStringLiteral("two drawings would both write '%1'").arg(file));
            outputs.insert(file);
            childArguments << Dashed(kOutput) << file;
        }
        // The "--" keeps a drawing whose name starts with a dash from being read as an option. A
        // whole list looks like: bom --format json -o out/a.json -- a.s01
        items.push_back(BatchItem{drawing, childArguments << kEndOfOptions << drawing});
    }
    return items;
}

} // namespace

Command Batched(Command single, BatchOutput output)
{
    CommandSyntax& syntax = single.syntax;
    syntax.arguments.front().repeated = true;
    if (output.suffix) {
        syntax.options.push_back(OptionSyntax{{kOutDir}, QStringLiteral("DIR"),
                                            QStringLiteral("Write each drawing's output into DIR (made when missing), "
                                                           "named after the drawing with its extension replaced."),
                                            false});
    }
    syntax.options.push_back(OptionSyntax{{kJobs, QStringLiteral("jobs")}, QStringLiteral("N"),
                                        QStringLiteral("Convert up to N drawings at once; default: the number of "
                                                       "processors."),
                                        false});
    syntax.description += QStringLiteral(
        "\n\nSeveral drawings are converted in parallel, each in its own process; a progress bar shows on "
        "a terminal, messages come after the path of their drawing, and a summary line ends the run. A "
        "drawing that fails is named on standard error (\"failed: DRAWING\"), the others are still "
        "converted, and the exit status is then 1.");
    // A copy taken before run is replaced; the new function holds it by value, as it does the
    // finished syntax, so both outlive this call.
    const auto runSingle = single.run;
    single.run = [runSingle, output, syntax](const ParsedArguments& arguments) {
        if (arguments.positional.size() == 1 && !arguments.Has(kOutDir))
            return runSingle(arguments);
        CheckSeveral(output, arguments);
        const int parallel = ParallelJobs(arguments);
        if (output.check)
            output.check(arguments);
        // Built before the directory is made, so a repeated drawing or a clash of output names
        // leaves nothing behind on disk.
        const std::vector<BatchItem> items = Items(syntax, output, arguments);
        if (arguments.Has(kOutDir) && !QDir().mkpath(arguments.Value(kOutDir)))
            throw tk::FileError(QStringLiteral("Cannot create directory \"%1\".").arg(arguments.Value(kOutDir)));
        return RunBatch(syntax.name, items, parallel);
    };
    return single;
}

} // namespace s01
