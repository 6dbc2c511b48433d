/*
 * Writes and flushes the C output streams; a failure on standard output throws, while one on
 * standard error is ignored.
 */
#include "Console.h"
#include "toolkit/Errors.h"
#include <cstdio>

namespace s01 {

void WriteStandardOutput(const QByteArray& bytes)
{
    // fwrite may do no more than fill the buffer, so a full disk can first show at the flush.
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.constData(), 1, size, stdout) != size || std::fflush(stdout) != 0)
        throw tk::FileError(QStringLiteral("Cannot write to standard output"));
}

void WriteStandardError(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stderr);
    std::fflush(stderr);
}

} // namespace s01
