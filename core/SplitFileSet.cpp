#include "SplitFileSet.h"
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"

namespace core {

namespace {
constexpr std::size_t kWritePiece = 1 << 20; // bytes gathered per file before they are written
} // namespace

SplitFileSet::SplitFileSet(const QString& exportDir)
{
    for (SplitFile file : kSplitFileOrder) {
        Target& target = mTargets[static_cast<std::size_t>(file)];
        target.file = std::make_unique<QSaveFile>(SplitFilePath(exportDir, file));
        if (!target.file->open(QIODevice::WriteOnly))
            throw tk::FileError(QStringLiteral("Cannot create file \"%1\". %2").arg(target.file->fileName(), target.file->errorString()));
    }
}

void SplitFileSet::Write(SplitFile file, std::span<const std::uint8_t> bytes)
{
    Target& target = mTargets[static_cast<std::size_t>(file)];
    target.pending.insert(target.pending.end(), bytes.begin(), bytes.end());
    if (target.pending.size() >= kWritePiece)
        Flush(target);
}

void SplitFileSet::Flush(Target& target)
{
    const auto size = static_cast<qint64>(target.pending.size());
    if (target.file->write(reinterpret_cast<const char*>(target.pending.data()), size) != size)
        throw tk::FileError(QStringLiteral("Cannot write file \"%1\". %2").arg(target.file->fileName(), target.file->errorString()));
    target.pending.clear();
}

void SplitFileSet::Close()
{
    for (SplitFile file : kSplitFileOrder)
        Flush(mTargets[static_cast<std::size_t>(file)]);
    for (SplitFile file : kSplitFileOrder)
        tk::CommitSaveFile(*mTargets[static_cast<std::size_t>(file)].file);
}

} // namespace core
