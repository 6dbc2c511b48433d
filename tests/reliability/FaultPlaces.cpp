/*
 * Sets up places and limits that make a write fail, and captures a directory as text so that two
 * states can be compared. The size limit applies to the whole process, from construction of its
 * object until destruction.
 */
#include "FaultPlaces.h"
#include "toolkit/FileIO.h"
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/sysmacros.h>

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

void MakeFullDevice(const QString& path)
{
    constexpr unsigned kMemoryDevices = 1, kFull = 7; // the numbers of /dev/full on Linux
    if (mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(kMemoryDevices, kFull)) != 0)
        throw std::runtime_error("cannot make a full device (the tests run as root)");
}

QStringList Snapshot(const QString& dir)
{
    QStringList entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString entry = info.filePath();
        // Only regular files are read, since a device like /dev/full delivers zero bytes without
        // end. Hex keeps binary content comparable as text.
        if (info.isFile())
            entry += QStringLiteral(" = ") + QString::fromLatin1(tk::ReadWholeFile(info.filePath()).toHex());
        entries.append(entry);
    }
    // QDirIterator promises no order, so unsorted lists of the same directory could differ.
    entries.sort();
    return entries;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    if (getrlimit(RLIMIT_FSIZE, &mPrevious) != 0)
        throw std::runtime_error("cannot read the file size limit");
    mPreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = mPrevious;
    // Only the soft limit changes; the hard limit stays, so the destructor can raise the soft one
    // again.
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot set the file size limit");
}

FileSizeLimit::~FileSizeLimit()
{
    // The limit is lifted before the old handler returns, so no write meets the limit with the
    // signal active.
    setrlimit(RLIMIT_FSIZE, &mPrevious);
    std::signal(SIGXFSZ, mPreviousHandler);
}

} // namespace reliability
