/*
 * Gives the file-based targets one temporary directory per process, made on first use, where
 * reusing a name overwrites the previous input.
 */
#include "ScratchDir.h"
#include "toolkit/FileIO.h"
#include <QTemporaryDir>

namespace fuzz {

QString ScratchPath(const QString& name)
{
    // A static, so its destructor removes the directory at normal process exit.
    static const QTemporaryDir dir;
    if (!dir.isValid())
        throw std::runtime_error("cannot make a scratch directory: " + dir.errorString().toStdString());
    return dir.filePath(name);
}

QString WriteScratchFile(const QString& name, Input input)
{
    const QString path = ScratchPath(name);
    tk::WriteFileAtomically(path, QByteArray(reinterpret_cast<const char*>(input.data()), static_cast<qsizetype>(input.size())));
    return path;
}

} // namespace fuzz
