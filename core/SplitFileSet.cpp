#include "SplitFileSet.h"
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include <future>

namespace core {

SplitFileSet::SplitFileSet(const QString& exportDir)
{
    for (SplitFile file : kSplitFileOrder) {
        Target& target = mTargets[static_cast<std::size_t>(file)];
        target.file = std::make_unique<QSaveFile>(SplitFilePath(exportDir, file));
        if (!target.file->open(QIODevice::WriteOnly))
            throw tk::FileError(QStringLiteral("Cannot create file \"%1\". %2").arg(target.file->fileName(), target.file->errorString()));
        target.pieces = std::make_unique<tk::PieceWriter>(*target.file);
    }
}

void SplitFileSet::Write(SplitFile file, std::span<const std::uint8_t> bytes)
{
    Target& target = mTargets[static_cast<std::size_t>(file)];
    if (!target.pieces->Write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
        ThrowCannotWrite(target);
}

void SplitFileSet::ThrowCannotWrite(const Target& target)
{
    throw tk::FileError(QStringLiteral("Cannot write file \"%1\". %2").arg(target.file->fileName(), target.pieces->FailureReason()));
}

void SplitFileSet::Close()
{
    for (Target& target : mTargets) {
        if (!target.pieces->Finish())
            ThrowCannotWrite(target);
    }
    // Each file is synced and put in place on a thread of its own, so the waits for the disk
    // overlap (run here instead when no thread can be had); the first failure in file order is
    // thrown once all are done.
    std::array<std::future<void>, kSplitFileOrder.size()> commits;
    for (SplitFile file : kSplitFileOrder) {
        QSaveFile& saveFile = *mTargets[static_cast<std::size_t>(file)].file;
        commits[static_cast<std::size_t>(file)] =
            std::async(std::launch::async | std::launch::deferred, [&saveFile] { tk::CommitSaveFile(saveFile); });
    }
    for (std::future<void>& commit : commits)
        commit.get();
}

} // namespace core
