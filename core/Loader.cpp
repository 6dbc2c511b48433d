#include "Loader.h"
#include "Bytes.h"
#include "SplitFileSet.h"
#include "toolkit/FileIO.h"
#include "toolkit/FileWindow.h"

#include <QDir>
#include <array>
#include <span>
#include <stdexcept>

namespace core {
namespace {

constexpr int kOffsetDigits = 16; // a 64-bit pointer's width in hexadecimal digits
constexpr int kTypeDigits = 2;
// The export directory: the path with its extension removed, created when missing.
QString MakeExportDir(const QString& path)
{
    const QString dir = tk::ChangeFileExt(path, QString());
    QDir().mkdir(dir); // an existing directory is no error; a failure shows when the files are made
    return dir;
}

// One walk over the file's bytes, piece by piece.
class RecordWalk {
public:
    RecordWalk(tk::FileWindow& file, const ReaderTable& readers, tk::MessageSink& messages, ObjectList& objects,
               SplitFileSet* splitFiles, std::size_t heldBytesLimit, LoadResult& result)
        : mFile(file), mMessages(messages), mObjects(objects), mSplitFiles(splitFiles),
          mHeldBytesLeft(heldBytesLimit), mHeldBytesLimit(heldBytesLimit), mResult(result)
    {
        for (const auto& [type, handler] : readers)
            mHandlers[type] = &handler;
    }

    // True when every record was read; false when the walk ended early.
    bool Run()
    {
        for (;;) {
            if (mFile.Bytes().empty() && !mFile.ReadMore())
                return true;
            switch (ReadWindow()) {
            case Outcome::Read:
                break;
            case Outcome::CutShort:
                if (!mFile.ReadMore()) {
                    ReportCutShort(mFile.Offset(), mFile.Bytes().front());
                    return false;
                }
                break;
            case Outcome::Ended:
                return false;
            }
        }
    }

private:
    enum class Outcome { Read, CutShort, Ended };

    // Reads the records that lie whole in the bytes read so far, front to back, and consumes
    // them; CutShort when the next one runs past those bytes.
    Outcome ReadWindow()
    {
        const std::span<const std::uint8_t> bytes = mFile.Bytes();
        ByteCursor cursor(bytes);
        Outcome outcome = Outcome::Read;
        std::size_t done = 0; // the bytes of the records read whole
        while (outcome == Outcome::Read && done < bytes.size()) {
            outcome = Step(cursor, bytes, done);
            if (outcome == Outcome::Read)
                done = cursor.Offset();
        }
        mFile.Consume(done);
        return outcome;
    }

    // Reads the record at `start` of the window, the cursor standing on it.
    Outcome Step(ByteCursor& cursor, std::span<const std::uint8_t> bytes, std::size_t start)
    {
        const std::uint8_t type = cursor.Peek();
        if (type == RecordType::Unsupported)
            return SkipUnsupported(cursor);
        const RecordHandler* handler = mHandlers[type];
        if (handler == nullptr) {
            mMessages.Message(QStringLiteral("%1 : Type %2").arg(FormatRecordOffset(mFile.Offset() + start), FormatTypeCode(type)));
            return Outcome::Ended;
        }
        if (handler->fixedSize != 0)
            return ReadRun(cursor, bytes, start, *handler);
        NorvexObject* object = nullptr;
        try {
            object = handler->read(cursor, mObjects);
        } catch (const TruncatedRecord&) {
            return Outcome::CutShort;
        }
        if (cursor.Offset() == start)
            throw std::logic_error("a record reader did not move past its record");
        if (object) {
            if (object->HeldBytes() > mHeldBytesLeft) {
                mObjects.RemoveLast();
                ReportOverLimit(mFile.Offset() + start, type);
                return Outcome::Ended;
            }
            mHeldBytesLeft -= object->HeldBytes();
            if (handler->pageIndex)
                mResult.pageIndex = handler->pageIndex(*object);
        }
        if (mSplitFiles) {
            const auto record = bytes.subspan(start, cursor.Offset() - start);
            for (SplitFile file : handler->splitFiles)
                mSplitFiles->Write(file, record);
        }
        return Outcome::Read;
    }

    // Reads the records of the handler's type that follow one another whole from `start`, the
    // cursor standing on the first; CutShort when even that one runs past the window.
    Outcome ReadRun(ByteCursor& cursor, std::span<const std::uint8_t> bytes, std::size_t start, const RecordHandler& handler)
    {
        const std::uint8_t type = bytes[start];
        std::size_t end = start;
        while (bytes.size() - end >= handler.fixedSize && bytes[end] == type)
            end += handler.fixedSize;
        if (end == start)
            return Outcome::CutShort;
        const auto run = bytes.subspan(start, end - start);
        if (handler.readRun)
            handler.readRun(run, mObjects);
        cursor.Skip(run.size());
        if (mSplitFiles)
            for (SplitFile file : handler.splitFiles)
                mSplitFiles->Write(file, run);
        return Outcome::Read;
    }

    Outcome SkipUnsupported(ByteCursor& cursor)
    {
        try {
            cursor.Skip(kUnsupportedRecordSize);
        } catch (const TruncatedRecord&) {
            return Outcome::CutShort;
        }
        mMessages.Message(QStringLiteral("0x40"));
        return Outcome::Read;
    }

    void ReportCutShort(std::size_t start, std::uint8_t type)
    {
        mMessages.Message(QStringLiteral("Record at offset %1 (%2), Type %3, is cut short by the end of the file")
                              .arg(start)
                              .arg(FormatRecordOffset(start), FormatTypeCode(type)));
    }

    void ReportOverLimit(std::size_t start, std::uint8_t type)
    {
        constexpr std::size_t kMegabyte = 1 << 20;
        mMessages.Message(QStringLiteral("Record at offset %1 (%2), Type %3, would take the drawing's symbol images "
                                         "past the limit of %4 MB")
                              .arg(start)
                              .arg(FormatRecordOffset(start), FormatTypeCode(type))
                              .arg(static_cast<qulonglong>(mHeldBytesLimit / kMegabyte)));
    }

    tk::FileWindow& mFile;
    std::array<const RecordHandler*, 256> mHandlers{}; // by type code, null for a code without reader
    tk::MessageSink& mMessages;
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

QString FormatTypeCode(std::uint8_t type)
{
    return QStringLiteral("%1").arg(static_cast<uint>(type), kTypeDigits, 16, QLatin1Char('0')).toUpper();
}

LoadResult LoadDrawingFile(const QString& path, const ReaderTable& readers, tk::MessageSink& messages,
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

    tk::FileWindow file(path);
    // Room for an entry per 16 bytes at most, so the list never moves its entries while it grows;
    // the room no record fills is never touched.
    objects.Reserve(file.FileSize() / kBlockSize);
    if (options.afterRead)
        options.afterRead();

    std::unique_ptr<SplitFileSet> splitFiles;
    if (options.exportMode) {
        result.exportDir = MakeExportDir(path);
        splitFiles = std::make_unique<SplitFileSet>(result.exportDir);
    }

    result.completed = RecordWalk(file, readers, messages, objects, splitFiles.get(), options.heldBytesLimit, result).Run();
    if (splitFiles)
        splitFiles->Close();
    return result;
}

} // namespace core
