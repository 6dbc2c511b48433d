#include "FaultPlaces.h"
#include "toolkit/FileIO.h"
#include <QDirIterator>
#include <QFileInfo>
#include <stdexcept>

namespace reliability {

const char* FaultName(Fault fault)
{
    switch (fault) {
    case Fault::ProcDirectory:
        return "ProcDirectory";
    case Fault::FileAsDirectory:
        return "FileAsDirectory";
    case Fault::DirectoryInPlace:
        return "DirectoryInPlace";
    case Fault::FullDevice:
        return "FullDevice";
    case Fault::DeviceFillsUp:
        return "DeviceFillsUp";
    }
    return "?";
}

QString ProcDirectory() { return QStringLiteral("/proc/self"); }

QStringList Snapshot(const QString& dir)
{
    QStringList entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString entry = info.filePath();
        if (info.isFile())
            entry += QStringLiteral(" = ") + QString::fromLatin1(tk::ReadWholeFile(info.filePath()).toHex());
        entries.append(entry);
    }
    entries.sort();
    return entries;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    if (getrlimit(RLIMIT_FSIZE, &mPrevious) != 0)
        throw std::runtime_error("cannot read the file size limit");
    mPreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = mPrevious;
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot set the file size limit");
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &mPrevious);
    std::signal(SIGXFSZ, mPreviousHandler);
}

} // namespace reliability
