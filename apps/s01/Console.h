#pragma once
#include <QByteArray>
#include <QString>

// The batch command's own output streams. Messages of the jobs go through the dialog service
// (tk::ConsoleDialogService); these carry help, usage and the bytes a job sends to standard output.
namespace s01 {

// Writes `bytes` unchanged to standard output; throws tk::FileError when they cannot be written.
void WriteStandardOutput(const QByteArray& bytes);
// Writes `text` (UTF-8) to standard error as it is.
void WriteStandardError(const QString& text);

} // namespace s01
