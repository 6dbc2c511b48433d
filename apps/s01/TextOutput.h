#pragma once
#include "CommandSyntax.h"
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace s01 {

// Writes `bytes` to `path` whole or not at all, or to standard output when `path` is empty.
void WriteTextOutput(const QString& path, const QByteArray& bytes);

// Writes each warning on its own line of standard error, after "warning: ".
void WriteWarnings(const QStringList& warnings);

// The value of --format, one of `formats` (the first is the default when none is given);
// throws UsageError for any other.
QString ChosenFormat(const ParsedArguments& arguments, const QStringList& formats);

// The --format option naming `formats`, the first being the default.
OptionSyntax FormatOption(const QStringList& formats, const QString& description);

} // namespace s01
