#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <csignal>
#include <sys/resource.h>

// Places where a file cannot be written, even by root (the tests run as root, for whom
// directory permissions do not apply), and a device that fills up.
namespace reliability {

// The ways a save can fail.
enum class Fault {
    ProcDirectory,     // the file would go into /proc, where nothing can be created
    FileAsDirectory,   // the file's directory is a regular file
    DirectoryInPlace,  // a directory stands where the file would go
    FullDevice,        // the file is a full device: every write fails with "No space left on device"
    DeviceFillsUp,     // the file exists; the device fills up while its new content is written
};

// A readable name of the fault, for test names.
const char* FaultName(Fault fault);

// Makes `path` a device node like /dev/full. The test's own node: a writer that wrongly puts a
// new file in place of its target then replaces this node, never the system's /dev/full.
void MakeFullDevice(const QString& path);

// A directory of /proc, where root cannot create a file.
QString ProcDirectory();

// Every entry under `dir`, recursively, with the content of each file: what a failed save must
// leave unchanged.
QStringList Snapshot(const QString& dir);

// While it lives, no file of the process can grow beyond `bytes`: writing past that fails as on
// a full device (the signal that would end the process is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit mPrevious{};
    void (*mPreviousHandler)(int) = nullptr;
};

} // namespace reliability
