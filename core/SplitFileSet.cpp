#include "SplitFileSet.h"
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"

namespace core {

SplitFileSet::SplitFileSet(const QString& exportDir)
{
    for (SplitFile file : kSplitFileOrder) {
        auto& slot = mFiles[static_cast<std::size_t>(file)];
        slot = std::make_unique<QSaveFile>(SplitFilePath(exportDir, file));
        if (!slot->open(QIODevice::WriteOnly))
            throw tk::FileError(QStringLiteral("Cannot create file \"%1\". %2").arg(slot->fileName(), slot->errorString()));
    }
}

void SplitFileSet::Write(SplitFile file, std::span<const std::uint8_t> bytes)
{
    QSaveFile& target = *mFiles[static_cast<std::size_t>(file)];
    const auto size = static_cast<qint64>(bytes.size());
    if (target.write(reinterpret_cast<const char*>(bytes.data()), size) != size)
        throw tk::FileError(QStringLiteral("Cannot write file \"%1\". %2").arg(target.fileName(), target.errorString()));
}

void SplitFileSet::Close()
{
    for (SplitFile file : kSplitFileOrder)
        tk::CommitSaveFile(*mFiles[static_cast<std::size_t>(file)]);
}

} // namespace core
