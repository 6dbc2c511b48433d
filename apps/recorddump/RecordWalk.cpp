#include "RecordWalk.h"
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include "toolkit/FileWindow.h"
#include "toolkit/StringList.h"
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>
#include <optional>
#include <string_view>

namespace recorddump {

namespace {

// The dump follows the file format by itself and links no code of core/ or records/: these
// type codes and offsets are its own copy on purpose.
constexpr std::size_t kBlockSize = 16; // the walk's step: one block of the file
constexpr std::string_view kLineEnd = "\r\n"; // after every CSV line

// A listing line: fields quoted for a blank, a comma, a double quote or a control character of
// code 1 to 31; a zero byte (an empty marker byte) is written as it stands.
std::string CsvLine(const std::vector<std::string>& fields)
{
    return tk::DelimitedText(fields, ',', '"', tk::ZeroByte::AsItStands);
}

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

const std::vector<std::string> kHeaderFields = {
    "Des", "Bmp X  Y", "A", "Val", "B/r Rows", "B", "Que1", "Des X Y",
    "Val X Y", "Que2", "C", "Pins", "Que3", "Pkg", "Offset"};

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// `value` in decimal, or in hexadecimal (upper- or lower-case digits), zero-padded to `width`
// digits: what printf's %u, %02x and %04zX give, without parsing a format per field.
std::string Decimal(std::uint64_t value)
{
    std::array<char, 20> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    return std::string(digits.data(), end);
}

std::string Hex(std::uint64_t value, std::size_t width, bool upper)
{
    const char* const symbols = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    do {
        text.insert(text.begin(), symbols[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

// Two numbers apart by a blank ("%u %u").
std::string DecimalPair(unsigned first, unsigned second) { return Decimal(first) + ' ' + Decimal(second); }

// `count` bytes as two lower-case hexadecimal digits each, apart by blanks ("%02x %02x ...").
std::string HexBytes(const std::uint8_t* bytes, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            text += ' ';
        text += Hex(bytes[i], 2, false);
    }
    return text;
}

std::string Character(std::uint8_t byte) { return std::string(1, static_cast<char>(byte)); }

// A length-prefixed text: at most `maxLength` characters, ended early by a zero byte.
std::string PrefixedText(const std::uint8_t* field, std::size_t maxLength)
{
    const std::uint8_t* begin = field + 1;
    const std::uint8_t* end = begin + std::min<std::size_t>(field[0], maxLength);
    return std::string(begin, std::find(begin, end, 0));
}

std::string HeadText(const std::uint8_t* field)
{
    return field[0] == 0 ? std::string(kUndefined) : PrefixedText(field, kHeadTextMax);
}

// The head met last: its Des text and offset, for field 16 of the next line.
struct PreviousHead {
    std::string designation;
    std::size_t offset;
};

std::string BitmapLine(const std::uint8_t* head, std::size_t offset, const std::optional<PreviousHead>& previous)
{
    std::vector<std::string> fields = {
        HeadText(head + kDes),
        DecimalPair(U16(head + kPosX), U16(head + kPosY)),
        Character(head[kMarkerA]),
        HeadText(head + kVal),
        DecimalPair(U16(head + kBytesPerRow), U16(head + kRows)),
        Character(head[kMarkerB]),
        HexBytes(head + kOrientation, 2),
        DecimalPair(U16(head + kDesX), U16(head + kDesY)),
        DecimalPair(U16(head + kValX), U16(head + kValY)),
        HexBytes(head + kCurrentUnit, 5),
        Character(head[kMarkerC]),
        Decimal(head[kPinCount]),
        HexBytes(head + kReserved, 3),
        HeadText(head + kPkg),
        "'" + Hex(offset, 4, true),
    };
    if (previous)
        fields.push_back(previous->designation + ":" + Hex(offset - previous->offset, 4, true));
    return CsvLine(fields);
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
        Emit(CsvLine(kHeaderFields));
    }

    // Walks the steps that lie whole in `bytes`, which start at file offset `offset`, and gives
    // the number of bytes walked: the walk stops before a record that runs past their end.
    std::size_t Walk(std::span<const std::uint8_t> bytes, std::size_t offset)
    {
        std::size_t walked = 0;
        while (bytes.size() - walked >= kBlockSize) {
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
        if (!mSeenTypes.test(type)) {
            mSeenTypes.set(type);
            mListing.blockTypes.push_back(type);
        }
    }

    void Emit(std::string line)
    {
        if (mLineSink)
            mLineSink(line);
        else
            mListing.csvLines.push_back(std::move(line));
    }

    // Lists the record at the front of `rest`; gives its size, or 0 when it is cut short.
    std::size_t Step(std::span<const std::uint8_t> rest, std::size_t offset)
    {
        const std::uint8_t* record = rest.data();
        NoteBlockType(record[0]);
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
            Emit(BitmapLine(record, offset, mPrevious));
            mPrevious = PreviousHead{HeadText(record + kDes), offset};
            if (mCollect && record[kDes] != 0)
                mListing.figures.push_back(SymbolTextFigure{U16(record + kDesX), U16(record + kDesY), PrefixedText(record + kDes, kHeadTextMax)});
            if (mCollect && record[kVal] != 0)
                mListing.figures.push_back(SymbolTextFigure{U16(record + kValX), U16(record + kValY), PrefixedText(record + kVal, kHeadTextMax)});
            break;
        default:
            break;
        }
        return consumed;
    }

    const bool mCollect;
    const CsvLineSink mLineSink; // a copy: callers may pass a temporary
    Listing mListing;
    std::bitset<256> mSeenTypes; // the types in mListing.blockTypes
    std::optional<PreviousHead> mPrevious;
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
    Listing listing = WalkDrawingFile(file, figures, [&csv](const std::string& line) {
        csv.Write(line);
        csv.Write(kLineEnd);
    });
    csv.Commit();
    return listing;
}

} // namespace recorddump
