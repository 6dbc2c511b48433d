#include "Loader.h"
#include "SplitFileSet.h"
#include "toolkit/FileIO.h"

#include <QDir>
#include <span>
#include <stdexcept>

namespace core {
namespace {

constexpr int kOffsetDigits = 16; // a 64-bit pointer's width in hexadecimal digits
constexpr int kTypeDigits = 2;

QString TypeText(std::uint8_t type)
{
    return QStringLiteral("%1").arg(static_cast<uint>(type), kTypeDigits, 16, QLatin1Char('0')).toUpper();
}

// The export directory: the path with its extension removed, created when missing.
QString MakeExportDir(const QString& path)
{
    const QString dir = tk::ChangeFileExt(path, QString());
    QDir().mkdir(dir); // an existing directory is no error; a failure shows when the files are made
    return dir;
}

// One walk over the file's bytes.
class RecordWalk {
public:
    RecordWalk(std::span<const std::uint8_t> bytes, const ReaderTable& readers, MessageSink& messages,
               ObjectList& objects, SplitFileSet* splitFiles, std::size_t heldBytesLimit, LoadResult& result)
        : mBytes(bytes), mCursor(bytes), mReaders(readers), mMessages(messages), mObjects(objects),
          mSplitFiles(splitFiles), mHeldBytesLeft(heldBytesLimit), mHeldBytesLimit(heldBytesLimit), mResult(result)
    {
    }

    // True when every record was read; false when the walk ended early.
    bool Run()
    {
        while (!mCursor.AtEnd()) {
            if (!Step())
                return false;
        }
        return true;
    }

private:
    bool Step()
    {
        const std::size_t start = mCursor.Offset();
        const std::uint8_t type = mCursor.Peek();
        if (type == RecordType::Unsupported)
            return SkipUnsupported(start, type);
        const auto handler = mReaders.find(type);
        if (handler == mReaders.end()) {
            mMessages.Message(QStringLiteral("%1 : Type %2").arg(FormatRecordOffset(start), TypeText(type)));
            return false;
        }
        std::unique_ptr<NorvexObject> object;
        try {
            object = handler->second.read(mCursor);
        } catch (const TruncatedRecord&) {
            ReportCutShort(start, type);
            return false;
        }
        if (mCursor.Offset() <= start)
            throw std::logic_error("a record reader did not move past its record");
        if (object) {
            if (object->HeldBytes() > mHeldBytesLeft) {
                ReportOverLimit(start, type);
                return false;
            }
            mHeldBytesLeft -= object->HeldBytes();
            if (handler->second.pageIndex)
                mResult.pageIndex = handler->second.pageIndex(*object);
            mObjects.Append(std::move(object));
        }
        if (mSplitFiles) {
            const auto record = mBytes.subspan(start, mCursor.Offset() - start);
            for (SplitFile file : handler->second.splitFiles)
                mSplitFiles->Write(file, record);
        }
        return true;
    }

    bool SkipUnsupported(std::size_t start, std::uint8_t type)
    {
        try {
            mCursor.Skip(kUnsupportedRecordSize);
        } catch (const TruncatedRecord&) {
            ReportCutShort(start, type);
            return false;
        }
        mMessages.Message(QStringLiteral("0x40"));
        return true;
    }

    void ReportCutShort(std::size_t start, std::uint8_t type)
    {
        mMessages.Message(QStringLiteral("Record at offset %1 (%2), Type %3, is cut short by the end of the file")
                              .arg(start)
                              .arg(FormatRecordOffset(start), TypeText(type)));
    }

    void ReportOverLimit(std::size_t start, std::uint8_t type)
    {
        constexpr std::size_t kMegabyte = 1 << 20;
        mMessages.Message(QStringLiteral("Record at offset %1 (%2), Type %3, would take the drawing's symbol images "
                                         "past the limit of %4 MB")
                              .arg(start)
                              .arg(FormatRecordOffset(start), TypeText(type))
                              .arg(static_cast<qulonglong>(mHeldBytesLimit / kMegabyte)));
    }

    std::span<const std::uint8_t> mBytes;
    ByteCursor mCursor;
    const ReaderTable& mReaders;
    MessageSink& mMessages;
    ObjectList& mObjects;
    SplitFileSet* mSplitFiles;
    std::size_t mHeldBytesLeft;
    const std::size_t mHeldBytesLimit;
    LoadResult& mResult;
};

} // namespace

QString FormatRecordOffset(std::size_t offset)
{
    return QStringLiteral("0x") +
           QStringLiteral("%1").arg(static_cast<qulonglong>(offset), kOffsetDigits, 16, QLatin1Char('0')).toUpper();
}

LoadResult LoadDrawingFile(const QString& path, const ReaderTable& readers, MessageSink& messages,
                           ObjectList& objects, const LoadOptions& options)
{
    LoadResult result;
    if (!tk::FileExists(path)) {
        messages.Message(QStringLiteral("File '%1' not found").arg(path));
        return result;
    }
    result.found = true;
    if (options.beforeClear)
        options.beforeClear();
    objects.ClearObjects();

    const QByteArray file = tk::ReadWholeFile(path);
    if (options.afterRead)
        options.afterRead();

    std::unique_ptr<SplitFileSet> splitFiles;
    if (options.exportMode) {
        result.exportDir = MakeExportDir(path);
        splitFiles = std::make_unique<SplitFileSet>(result.exportDir);
    }

    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(file.constData()),
                                              static_cast<std::size_t>(file.size()));
    result.completed = RecordWalk(bytes, readers, messages, objects, splitFiles.get(), options.heldBytesLimit, result).Run();
    if (splitFiles)
        splitFiles->Close();
    return result;
}

} // namespace core
