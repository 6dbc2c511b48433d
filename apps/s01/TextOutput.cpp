/*
 * Helpers for commands that produce text: they choose the format, send the result to a file or
 * standard output, and keep warnings on standard error, out of a redirected result.
 */
#include "TextOutput.h"
#include "Console.h"
#include "toolkit/FileIO.h"

namespace s01 {

namespace {
// Shared by ChosenFormat and FormatOption, so the option read is the one declared.
const QString kFormatOption = QStringLiteral("format");
}

void WriteTextOutput(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        WriteStandardOutput(bytes);
    else
        tk::WriteFileAtomically(path, bytes);
}

void WriteWarnings(const QStringList& warnings)
{
    for (const QString& warning : warnings)
        WriteStandardError(QStringLiteral("warning: %1\n").arg(warning));
}

QString ChosenFormat(const ParsedArguments& arguments, const QStringList& formats)
{
    // `formats` must not be empty: first() is the default here and in FormatOption's help text.
    if (!arguments.Has(kFormatOption))
        return formats.first();
    const QString format = arguments.Value(kFormatOption);
    // The comparison respects letter case.
    if (!formats.contains(format)) {
        throw UsageError(
            QStringLiteral("unknown format '%1'; the formats are %2").arg(format, formats.join(QStringLiteral(", "))));
    }
    return format;
}

OptionSyntax FormatOption(const QStringList& formats, const QString& description)
{
    return OptionSyntax{{kFormatOption}, formats.join(QLatin1Char('|')),
                      description + QStringLiteral(" Default: %1.").arg(formats.first()), false};
}

} // namespace s01
