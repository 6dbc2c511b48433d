#include "RecordWalk.h"
#include "CsvLineBuilder.h"
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include "toolkit/FileWindow.h"
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <string_view>

namespace recorddump {

namespace {

// The dump follows the file format by itself and links no code of core/ or records/: these
// type codes and offsets are its own copy on purpose.
constexpr std::size_t kBlockSize = 16; // the walk's step: one block of the file
constexpr std::string_view kLineEnd = "\r\n"; // after every CSV line

// Record type codes the walk interprets; every other first byte takes one block.
constexpr std::uint8_t kLineData = 0x10;
constexpr std::uint8_t kJunction = 0x20;
constexpr std::uint8_t kAnnotate = 0x30;
constexpr std::uint8_t kDocBox = 0x50;
constexpr std::uint8_t kBitmap = 0x70;

// Points and corners of LineData, Junction, Annotate and DocBox: u16 x1, y1, x2, y2.
constexpr std::size_t kX1 = 1, kY1 = 3, kX2 = 5, kY2 = 7;
constexpr std::size_t kLineKind = 9;

// Annotate: two blocks; the text runs over bytes 9-15 and 17-31 (byte 16 starts block two).
constexpr std::size_t kAnnotateSize = 32;
constexpr std::size_t kAnnotateSizeIndex = 5;
constexpr std::size_t kAnnotateTextLength = 8;
constexpr std::size_t kAnnotateMaxChars = 22;
constexpr std::array<int, 5> kAnnotatePointSizes = {6, 8, 10, 16, 19}; // by size index

// DocBox: one block, then byte 12 times 16 bytes of text.
constexpr std::size_t kDocBoxTextBlocks = 12;
constexpr std::uint8_t kLineFeed = 10;
constexpr std::uint8_t kCarriageReturn = 13;
constexpr std::uint8_t kSoftReturn = 0x8D; // carriage return with the high bit set

// Bitmap head: the record's first four blocks.
constexpr std::size_t kHeadSize = 64;
constexpr std::size_t kHeadTextMax = 10; // characters of Des, Val and Pkg
constexpr std::size_t kDes = 1, kPosX = 12, kPosY = 14, kMarkerA = 16, kVal = 17;
constexpr std::size_t kBytesPerRow = 28, kRows = 30, kMarkerB = 32, kOrientation = 33;
constexpr std::size_t kDesX = 35, kDesY = 37, kValX = 39, kValY = 41, kCurrentUnit = 43;
constexpr std::size_t kMarkerC = 48, kPinCount = 49, kReserved = 50, kPkg = 53;

const char* const kUndefined = "<undef>"; // a text whose length byte is 0

constexpr std::array<std::string_view, 15> kHeaderFields = {
    "Des", "Bmp X  Y", "A", "Val", "B/r Rows", "B", "Que1", "Des X Y",
    "Val X Y", "Que2", "C", "Pins", "Que3", "Pkg", "Offset"};

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// A length-prefixed text: at most `maxLength` characters, ended early by a zero byte.
std::string_view PrefixedText(const std::uint8_t* field, std::size_t maxLength)
{
    const std::uint8_t* begin = field + 1;
    const std::uint8_t* end = begin + std::min<std::size_t>(field[0], maxLength);
    return {reinterpret_cast<const char*>(begin), static_cast<std::size_t>(std::find(begin, end, 0) - begin)};
}

std::string_view HeadText(const std::uint8_t* field)
{
    return field[0] == 0 ? std::string_view(kUndefined) : PrefixedText(field, kHeadTextMax);
}

// The head met last, for field 16 of the next line: its Des text followed by ':', and its offset.
struct PreviousHead {
    std::string tag;
    std::size_t offset = 0;
};

void BuildBitmapLine(CsvLineBuilder& line, const std::uint8_t* head, std::size_t offset, const PreviousHead* previous)
{
    line.Start();
    line.Text(HeadText(head + kDes));
    line.DecimalPair(U16(head + kPosX), U16(head + kPosY));
    line.Character(head[kMarkerA]);
    line.Text(HeadText(head + kVal));
    line.DecimalPair(U16(head + kBytesPerRow), U16(head + kRows));
    line.Character(head[kMarkerB]);
    line.HexBytes(head + kOrientation, 2);
    line.DecimalPair(U16(head + kDesX), U16(head + kDesY));
    line.DecimalPair(U16(head + kValX), U16(head + kValY));
    line.HexBytes(head + kCurrentUnit, 5);
    line.Character(head[kMarkerC]);
    line.Decimal(head[kPinCount]);
    line.HexBytes(head + kReserved, 3);
    line.Text(HeadText(head + kPkg));
    line.TaggedHex("'", offset);
    if (previous)
        line.TaggedHex(previous->tag, offset - previous->offset);
}

AnnotateFigure AnnotateFigureOf(const std::uint8_t* record)
{
    constexpr std::size_t kFirstChars = 9, kFirstEnd = 16, kSecondChars = 17;
    std::string characters(record + kFirstChars, record + kFirstEnd);
    characters.append(record + kSecondChars, record + kAnnotateSize);
    characters.resize(std::min<std::size_t>(record[kAnnotateTextLength], kAnnotateMaxChars));
    characters.erase(std::find(characters.begin(), characters.end(), '\0'), characters.end());
    const std::size_t sizeIndex = record[kAnnotateSizeIndex] < kAnnotatePointSizes.size() ? record[kAnnotateSizeIndex] : 0;
    return {U16(record + kX1), U16(record + kY1), kAnnotatePointSizes[sizeIndex], std::move(characters)};
}

// The lines a DocBox text shows: each CR (or 0x8D) ends the text begun after the last LF,
// which stops at the first zero byte; text after the last CR is not shown.
std::vector<std::string> DocBoxLines(std::span<const std::uint8_t> text)
{
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    std::vector<std::string> lines;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == kLineFeed) {
            lineStart = i + 1;
        } else if (bytes[i] == kCarriageReturn || bytes[i] == kSoftReturn) {
            bytes[i] = 0;
            const auto begin = bytes.begin() + static_cast<std::ptrdiff_t>(lineStart);
            lines.emplace_back(begin, std::find(begin, bytes.end(), 0));
        }
    }
    return lines;
}


// The walk's state between the pieces of a drawing read piece by piece.
class Walker {
public:
    Walker(PreviewFigures figures, const CsvLineSink& lineSink)
        : mCollect(figures == PreviewFigures::Collect), mLineSink(lineSink)
    {
        mStepsOver.fill(true);
        for (std::uint8_t type : {kAnnotate, kDocBox, kBitmap})
            mStepsOver[type] = false;
        if (mCollect)
            mStepsOver[kLineData] = mStepsOver[kJunction] = false;
        mLine.Start();
        for (std::string_view field : kHeaderFields)
            mLine.Text(field);
        Emit(mLine.Line());
    }

    // Walks the steps that lie whole in `bytes`, which start at file offset `offset`, and gives
    // the number of bytes walked: the walk stops before a record that runs past their end.
    std::size_t Walk(std::span<const std::uint8_t> bytes, std::size_t offset)
    {
        std::size_t walked = 0;
        while (bytes.size() - walked >= kBlockSize) {
            const std::uint8_t type = bytes[walked];
            NoteBlockType(type);
            // Most blocks of a big drawing are of a type that needs nothing but the step.
            if (mStepsOver[type]) {
                walked += kBlockSize;
                continue;
            }
            const std::size_t consumed = Step(bytes.subspan(walked), offset + walked);
            if (consumed == 0)
                break;
            walked += consumed;
        }
        return walked;
    }

    Listing Take() { return std::move(mListing); }

private:
    // Notes a type at its first appearance; a type met again (or a step tried again once more
    // bytes are read) changes nothing.
    void NoteBlockType(std::uint8_t type)
    {
        if (!mSeenTypes[type]) {
            mSeenTypes[type] = true;
            mListing.blockTypes.push_back(type);
        }
    }

    void Emit(std::string_view line)
    {
        if (mLineSink)
            mLineSink(line);
        else
            mListing.csvLines.emplace_back(line);
    }

    // Lists the record at the front of `rest`; gives its size, or 0 when it is cut short.
    std::size_t Step(std::span<const std::uint8_t> rest, std::size_t offset)
    {
        const std::uint8_t* record = rest.data();
        std::size_t consumed = kBlockSize;
        switch (record[0]) {
        case kAnnotate:
            consumed = kAnnotateSize;
            break;
        case kDocBox:
            consumed = kBlockSize + kBlockSize * record[kDocBoxTextBlocks];
            break;
        case kBitmap:
            consumed = kHeadSize;
            break;
        default:
            break;
        }
        if (rest.size() < consumed)
            return 0;
        switch (record[0]) {
        case kLineData:
            if (mCollect)
                mListing.figures.push_back(
                    LineFigure{U16(record + kX1), U16(record + kY1), U16(record + kX2), U16(record + kY2), record[kLineKind]});
            break;
        case kJunction:
            if (mCollect)
                mListing.figures.push_back(DotFigure{U16(record + kX1), U16(record + kY1)});
            break;
        case kAnnotate:
            if (mCollect)
                mListing.figures.push_back(AnnotateFigureOf(record));
            break;
        case kDocBox:
            if (mCollect)
                mListing.figures.push_back(DocBoxFigure{U16(record + kX1), U16(record + kY1), U16(record + kX2), U16(record + kY2),
                                                        DocBoxLines(rest.subspan(kBlockSize, consumed - kBlockSize))});
            break;
        case kBitmap:
            ListBitmapHead(record, offset);
            break;
        default:
            break;
        }
        return consumed;
    }

    void ListBitmapHead(const std::uint8_t* head, std::size_t offset)
    {
        BuildBitmapLine(mLine, head, offset, mHasPrevious ? &mPrevious : nullptr);
        Emit(mLine.Line());
        mPrevious.tag.assign(HeadText(head + kDes));
        mPrevious.tag += ':';
        mPrevious.offset = offset;
        mHasPrevious = true;
        if (mCollect && head[kDes] != 0)
            mListing.figures.push_back(SymbolTextFigure{U16(head + kDesX), U16(head + kDesY), std::string(PrefixedText(head + kDes, kHeadTextMax))});
        if (mCollect && head[kVal] != 0)
            mListing.figures.push_back(SymbolTextFigure{U16(head + kValX), U16(head + kValY), std::string(PrefixedText(head + kVal, kHeadTextMax))});
    }

    const bool mCollect;
    const CsvLineSink mLineSink; // a copy: callers may pass a temporary
    Listing mListing;
    std::array<bool, 256> mSeenTypes{}; // the types in mListing.blockTypes
    std::array<bool, 256> mStepsOver{}; // types whose blocks are neither listed nor drawn
    CsvLineBuilder mLine; // reused for every line
    PreviousHead mPrevious;
    bool mHasPrevious = false;
};

} // namespace

Listing WalkDrawing(std::span<const std::uint8_t> drawing, PreviewFigures figures)
{
    Walker walker(figures, {});
    walker.Walk(drawing, 0);
    return walker.Take();
}

Listing WalkDrawingFile(tk::FileWindow& file, PreviewFigures figures, const CsvLineSink& lineSink)
{
    Walker walker(figures, lineSink);
    do
        file.Consume(walker.Walk(file.Bytes(), file.Offset()));
    while (file.ReadMore());
    return walker.Take();
}

Listing WalkDrawing(const QByteArray& drawing, PreviewFigures figures)
{
    return WalkDrawing(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(drawing.constData()),
                                                     static_cast<std::size_t>(drawing.size())),
                       figures);
}

QByteArray CsvBytes(const Listing& listing)
{
    qsizetype size = 0;
    for (const std::string& line : listing.csvLines)
        size += static_cast<qsizetype>(line.size() + kLineEnd.size());
    QByteArray bytes;
    bytes.reserve(size); // one allocation: growing a listing of many megabytes copies it again and again
    for (const std::string& line : listing.csvLines) {
        bytes.append(line.data(), static_cast<qsizetype>(line.size()));
        bytes.append(kLineEnd.data(), static_cast<qsizetype>(kLineEnd.size()));
    }
    return bytes;
}

QString ListingPath(const QString& drawingPath)
{
    const QString csvPath = tk::ChangeFileExt(drawingPath, QStringLiteral(".csv"));
    if (QFileInfo(csvPath).absoluteFilePath() == QFileInfo(drawingPath).absoluteFilePath())
        throw tk::FileError(QStringLiteral("The listing \"%1\" would replace the drawing itself; "
                                           "give the drawing another extension").arg(csvPath));
    return csvPath;
}

void WriteListing(const QString& csvPath, const Listing& listing)
{
    tk::WriteFileAtomically(csvPath, CsvBytes(listing));
}

Listing WalkDrawingIntoCsv(tk::FileWindow& file, const QString& csvPath, PreviewFigures figures)
{
    tk::AtomicFileWriter csv(csvPath);
    Listing listing = WalkDrawingFile(file, figures, [&csv](std::string_view line) {
        csv.Write(line);
        csv.Write(kLineEnd);
    });
    csv.Commit();
    return listing;
}

} // namespace recorddump
