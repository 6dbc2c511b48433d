/*
 * Runs whole drawing files through the loader and checks four results together: the objects in the
 * list, the messages shown, the returned state and, in export mode, the five split files. A test
 * joins records into a file in a temporary directory, loads it and compares each split file byte
 * for byte. The cases cover all record types, unknown types, records cut short, headers in odd
 * places, the limit on symbol images and records that straddle the pieces in which a file is read.
 * The fixture's object list and page state last through a test, so a second load shows what it
 * replaces.
 */
#include "LoaderFixture.h"
#include "records/Annotate.h"
#include "records/DocBox.h"
#include "records/Header.h"
#include "records/Junction.h"
#include "records/LineData.h"
#include "records/Mod0x60.h"
#include "toolkit/Errors.h"
#include "toolkit/FileWindow.h"

namespace {

using support::Bytes;
using support::Concat;
using Contents = std::map<std::string, Bytes>;

// The class names of the loaded objects, in list order.
std::vector<std::string> Kinds(const core::ObjectList& objects)
{
    // Tests each class by cast, except the symbol, which is asked for its kind by name; anything
    // else becomes a question mark, so an unexpected object shows up in the comparison.
    std::vector<std::string> kinds;
    for (const auto& object : objects) {
        const core::NorvexObject* o = object.get();
        if (dynamic_cast<const records::Header*>(o))
            kinds.push_back("Header");
        else if (dynamic_cast<const records::LineData*>(o))
            kinds.push_back("LineData");
        else if (dynamic_cast<const records::Junction*>(o))
            kinds.push_back("Junction");
        else if (dynamic_cast<const records::Annotate*>(o))
            kinds.push_back("Annotate");
        else if (dynamic_cast<const records::DocBox*>(o))
            kinds.push_back("DocBox");
        else if (dynamic_cast<const records::Mod0x60*>(o))
            kinds.push_back("Mod0x60");
        else
            kinds.push_back(o->IsKind("Bitmap") ? "Bitmap" : "?");
    }
    return kinds;
}

Contents AllSplitFiles(const Bytes& bytes)
{
    // Names the same five files as SplitContents, which leaves out a missing file. Comparing the
    // two maps therefore also proves that each file exists, even when it is empty.
    return {{"Bitmap", bytes}, {"Junction", bytes}, {"DocBox", bytes}, {"Line", bytes}, {"Annotate", bytes}};
}

TEST_F(LoaderTest, MissingFileShowsItsPathAndChangesNothing)
{
    // Puts a header in the list first, so that the failed load below has something it could
    // wrongly clear.
    Load(Write("shown.s01", support::HeaderRecord(0)));
    const QString missing = PathOf("nothing-here.s01");
    bool hooksCalled = false;
    core::LoadOptions options;
    options.exportMode = true;
    options.beforeClear = [&] { hooksCalled = true; };
    options.afterRead = [&] { hooksCalled = true; };

    const core::LoadResult result = core::LoadDrawingFile(missing, mReaders, mSink, mObjects, options);

    EXPECT_FALSE(result.found);
    EXPECT_FALSE(hooksCalled);
    EXPECT_EQ(mSink.messages, QStringList{QStringLiteral("File '%1' not found").arg(missing)});
    EXPECT_EQ(Kinds(mObjects), std::vector<std::string>{"Header"});
    // Export mode was on, yet no directory may be made for a drawing that was not found.
    EXPECT_FALSE(QFileInfo::exists(PathOf("nothing-here")));
}

TEST_F(LoaderTest, EmptyFileGivesAnEmptyDrawingAndFiveEmptySplitFiles)
{
    const core::LoadResult result = Load(Write("empty.s01", {}), true);

    EXPECT_TRUE(result.found);
    EXPECT_TRUE(result.completed);
    EXPECT_FALSE(result.pageIndex.has_value());
    EXPECT_TRUE(mObjects.Empty());
    EXPECT_TRUE(mSink.messages.isEmpty());
    // The export directory is the drawing's path without its extension.
    EXPECT_EQ(result.exportDir, PathOf("empty"));
    EXPECT_EQ(SplitContents(result.exportDir), AllSplitFiles({}));
}

TEST_F(LoaderTest, Only0x40RecordsShowOneMessageEach)
{
    // These records give a message but neither an object nor bytes in a split file, and they do
    // not end the load.
    const core::LoadResult result =
        Load(Write("skipped.s01", Concat({support::Record0x40(), support::Record0x40(), support::Record0x40()})), true);

    EXPECT_TRUE(result.completed);
    EXPECT_TRUE(mObjects.Empty());
    EXPECT_EQ(mSink.messages, QStringList({"0x40", "0x40", "0x40"}));
    EXPECT_EQ(SplitContents(result.exportDir), AllSplitFiles({}));
}

TEST_F(LoaderTest, UnknownFirstByteEndsTheLoadAtOnce)
{
    Bytes bytes = support::LineRecord(1, 2, 3, 4, 1);
    // The first byte of a record is its type; the rest stays a valid line, so the type alone ends
    // the load.
    bytes[0] = 0x80;
    const core::LoadResult result = Load(Write("unknown.s01", bytes));

    EXPECT_TRUE(result.found);
    EXPECT_FALSE(result.completed);
    EXPECT_TRUE(mObjects.Empty());
    // The message gives the record's offset as 16 hex digits and its type as two.
    EXPECT_EQ(mSink.messages, QStringList{"0x0000000000000000 : Type 80"});
}

TEST_F(LoaderTest, UnknownTypeLaterKeepsWhatWasReadAndWritten)
{
    const Bytes header = support::HeaderRecord(0);
    const Bytes line = support::LineRecord(10, 20, 30, 40, 2);
    Bytes unknown = support::JunctionRecord(5, 5);
    unknown[0] = 0xA7;
    // The header and the line take 32 bytes and the 0x40 record 16 more, so the unknown type
    // stands at 48, or 0x30. The junction behind it is sound but is not read, since the length of
    // an unknown record cannot be told.
    const core::LoadResult result =
        Load(Write("stops.s01", Concat({header, line, support::Record0x40(), unknown, support::JunctionRecord(1, 1)})),
             true);

    EXPECT_FALSE(result.completed);
    // The page index is one more than the number given to the header record: 0 gives 1 here, and
    // further down 1 gives 2 and 3 gives 4.
    EXPECT_EQ(result.pageIndex, 1);
    EXPECT_EQ(Kinds(mObjects), (std::vector<std::string>{"Header", "LineData"}));
    EXPECT_EQ(mSink.messages, QStringList({"0x40", "0x0000000000000030 : Type A7"}));
    Contents expected = AllSplitFiles(header);
    expected["Line"] = Concat({header, line});
    EXPECT_EQ(SplitContents(result.exportDir), expected);
}

TEST_F(LoaderTest, EveryTypeInFileOrderAndIntoItsSplitFile)
{
    const Bytes header = support::HeaderRecord(0);
    const Bytes line1 = support::LineRecord(10, 20, 300, 20, 1);
    const Bytes junction = support::JunctionRecord(300, 20);
    const Bytes note = support::AnnotateRecord(50, 60, 2, "R12 10k");
    const Bytes box = support::DocBoxRecord(500, 500, 700, 600, "Title\r\nRev A\r\n");
    const Bytes dot = support::Mod0x60Record(400, 400, 3);
    const Bytes line2 = support::LineRecord(300, 20, 300, 200, 3);
    support::BitmapFields symbol;
    // Several units and pins make the record longer than its shortest form, so the records after
    // it are found only if its full length is worked out correctly.
    symbol.units = {{1, 3, 2}, {1, 3, 2}, {0, 2, 2}};
    symbol.pins = {{1, 0x01, "1", "A", 0, 1}, {2, 0x12, "2", "Y", 2, 1}};
    const Bytes bitmap = support::BitmapRecord(symbol);
    const core::LoadResult result = Load(
        Write("all.s01", Concat({header, line1, junction, bitmap, note, box, dot, support::Record0x40(), line2})), true);

    EXPECT_TRUE(result.completed);
    EXPECT_EQ(Kinds(mObjects), (std::vector<std::string>{"Header", "LineData", "Junction", "Bitmap", "Annotate",
                                                         "DocBox", "Mod0x60", "LineData"}));
    EXPECT_EQ(mSink.messages, QStringList{"0x40"});
    // The 0x60 record becomes an object but has no split file, so its bytes appear in none of the
    // five. Both lines go to one file in their file order.
    const Contents expected = {
        {"Bitmap", Concat({header, bitmap})},
        {"Junction", Concat({header, junction})},
        {"DocBox", Concat({header, box})},
        {"Line", Concat({header, line1, line2})},
        {"Annotate", Concat({header, note})},
    };
    EXPECT_EQ(SplitContents(result.exportDir), expected);
}

TEST_F(LoaderTest, TwoHeadersBothStayAndTheSecondSetsThePage)
{
    const core::LoadResult result =
        Load(Write("two.s01", Concat({support::HeaderRecord(0), support::LineRecord(1, 1, 5, 5, 1),
                                      support::HeaderRecord(3)})));

    EXPECT_EQ(Kinds(mObjects), (std::vector<std::string>{"Header", "LineData", "Header"}));
    // The later header wins for the index and for the page size, but the first header and the line
    // read before it stay in the list.
    EXPECT_EQ(result.pageIndex, 4);
    EXPECT_EQ(mPage.size, QSize(3150, 2230));
}

TEST_F(LoaderTest, HeaderThatIsNotFirstGoesIntoEverySplitFileAtItsPlace)
{
    const Bytes line = support::LineRecord(1, 2, 3, 4, 1);
    const Bytes header = support::HeaderRecord(1);
    const Bytes junction = support::JunctionRecord(7, 8);
    const core::LoadResult result = Load(Write("late.s01", Concat({line, header, junction})), true);

    EXPECT_EQ(Kinds(mObjects), (std::vector<std::string>{"LineData", "Header", "Junction"}));
    EXPECT_EQ(result.pageIndex, 2);
    // Four files start with the header. The line file already held the line when the header came,
    // so there the header is second, as in the drawing.
    Contents expected = AllSplitFiles(header);
    expected["Line"] = Concat({line, header});
    expected["Junction"] = Concat({header, junction});
    EXPECT_EQ(SplitContents(result.exportDir), expected);
}

TEST_F(LoaderTest, FileWithoutHeaderSplitsOnlyItsRecords)
{
    const Bytes note = support::AnnotateRecord(5, 50, 0, "no page");
    const Bytes dot = support::Mod0x60Record(9, 9, 2);
    const core::LoadResult result = Load(Write("bare.s01", Concat({note, dot})), true);

    EXPECT_TRUE(result.completed);
    EXPECT_FALSE(result.pageIndex.has_value());
    EXPECT_EQ(Kinds(mObjects), (std::vector<std::string>{"Annotate", "Mod0x60"}));
    // With no header to copy, a split file without records of its own stays empty rather than
    // missing.
    Contents expected = AllSplitFiles({});
    expected["Annotate"] = note;
    EXPECT_EQ(SplitContents(result.exportDir), expected);
}

TEST_F(LoaderTest, SplittingTwiceKeepsOnlyTheSecondSplit)
{
    const Bytes header = support::HeaderRecord(0);
    const Bytes line = support::LineRecord(1, 1, 9, 9, 1);
    const QString path = Write("again.s01", Concat({header, line, line, line, support::JunctionRecord(2, 2)}));
    Load(path, true);
    // The second drawing is shorter and lacks both header and junction, so bytes left over from
    // the first split would show in the comparison.
    support::WriteFile(path, line);

    const core::LoadResult result = Load(path, true);

    Contents expected = AllSplitFiles({});
    expected["Line"] = line;
    EXPECT_EQ(SplitContents(result.exportDir), expected);
    EXPECT_EQ(Kinds(mObjects), std::vector<std::string>{"LineData"});
}

TEST_F(LoaderTest, LoadingReplacesTheObjectsAndCallsTheHooksInOrder)
{
    Load(Write("first.s01", Concat({support::HeaderRecord(0), support::JunctionRecord(1, 1)})));
    std::vector<std::string> events;
    core::LoadOptions options;
    // The counts fix the moment of each call: beforeClear still sees the two old objects, while
    // afterRead sees a list already emptied and not yet filled. Code that holds pointers into the
    // list has to let go of them in beforeClear.
    options.beforeClear = [&] { events.push_back("beforeClear with " + std::to_string(mObjects.Count())); };
    options.afterRead = [&] { events.push_back("afterRead with " + std::to_string(mObjects.Count())); };

    core::LoadDrawingFile(Write("second.s01", support::LineRecord(1, 1, 2, 2, 1)), mReaders, mSink, mObjects, options);

    EXPECT_EQ(events, (std::vector<std::string>{"beforeClear with 2", "afterRead with 0"}));
    EXPECT_EQ(Kinds(mObjects), std::vector<std::string>{"LineData"});
}

TEST_F(LoaderTest, HeaderRestoresTheWindowColourAsPageColour)
{
    // Sets a colour that differs from the expected one; otherwise the test would pass without the
    // header doing anything.
    mPage.background = tk::clRed;
    Load(Write("page.s01", support::HeaderRecord(0)));
    EXPECT_EQ(mPage.background, records::kWindowColour);
}

// A well-formed symbol whose pin count then claims far more pin blocks than follow.
Bytes BitmapWithPinCount(std::uint8_t pinCount)
{
    Bytes record = support::BitmapRecord({});
    // Byte 49 holds the pin count. Just the claim changes, not the record's length, so a reader
    // that believed the count would run past the end.
    record[49] = pinCount;
    return record;
}

// One record and how much of it the file keeps; the type is the two hex digits expected in the
// message, and the name also becomes part of the test's name.
struct CutCase {
    const char* name;
    Bytes record;
    std::size_t keep; // bytes of the record that the file still holds
    const char* type;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << "cut short " << c.name; }

// Takes the parameter interface alone because LoaderTest already derives from Test; TestWithParam
// would bring in a second Test base.
class LoaderCutShort : public LoaderTest, public ::testing::WithParamInterface<CutCase> {
protected:
    // Header and line together fill 32 bytes, so the cut record starts at offset 32 in each case,
    // which the expected message relies on.
    const Bytes mHeader = support::HeaderRecord(0);
    const Bytes mLine = support::LineRecord(3, 3, 30, 30, 1);

    // Loads, with splitting, a drawing of a header, a line and the case's record cut short.
    core::LoadResult LoadCutDrawing()
    {
        const Bytes& record = GetParam().record;
        // The number of bytes kept must not exceed the record's size, or the range would run past
        // its end.
        const Bytes cut(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(GetParam().keep));
        return Load(Write("cut.s01", Concat({mHeader, mLine, cut})), true);
    }

    QStringList CutShortMessage() const
    {
        return {QStringLiteral("Record at offset 32 (0x0000000000000020), Type %1, is cut short by the end of the file")
                    .arg(GetParam().type)};
    }

    // The split files: the header in every one, the line in its own.
    Contents SplitFilesOfHeaderAndLine() const
    {
        Contents expected = AllSplitFiles(mHeader);
        expected["Line"] = Concat({mHeader, mLine});
        return expected;
    }
};

TEST_P(LoaderCutShort, EndsTheLoadNamingOffsetAndTypeAndKeepsWhatWasRead)
{
    const core::LoadResult result = LoadCutDrawing();

    EXPECT_TRUE(result.found);
    EXPECT_FALSE(result.completed);
    // Nothing of the cut record may remain: no half-filled object here and none of its bytes in
    // the split files below.
    EXPECT_EQ(Kinds(mObjects), (std::vector<std::string>{"Header", "LineData"}));
    EXPECT_EQ(mSink.messages, CutShortMessage());
    EXPECT_EQ(SplitContents(result.exportDir), SplitFilesOfHeaderAndLine());
}

// The cuts fall at different depths: one byte before the header's end, right after the junction's
// type byte, and inside or behind a symbol's first 64 bytes. A symbol with one unit and no picture
// takes 64 + 16 = 80 bytes, so the cut at 112 leaves 32 bytes of what follows. In the last case
// the 200 claimed pins reach far past the 176 bytes kept.
const std::vector<CutCase> kCutCases = {CutCase{"Header", support::HeaderRecord(1), 15, "00"},
                      CutCase{"Line", support::LineRecord(1, 2, 3, 4, 1), 10, "10"},
                      CutCase{"Junction", support::JunctionRecord(1, 2), 1, "20"},
                      CutCase{"AnnotateSecondBlock", support::AnnotateRecord(1, 2, 0, "long text here"), 16, "30"},
                      CutCase{"Unsupported", support::Record0x40(), 5, "40"},
                      CutCase{"DocBoxCountPastTheEnd", support::DocBoxRecord(1, 1, 9, 9, "ab\r\n", 3), 32, "50"},
                      CutCase{"Mod0x60", support::Mod0x60Record(1, 2, 3), 8, "60"},
                      CutCase{"BitmapFixedPart", support::BitmapRecord({}), 40, "70"},
                      CutCase{"BitmapPictureArea", support::BitmapRecord({}), 64 + 16 + 32, "70"},
                      CutCase{"BitmapCountsPastTheEnd", BitmapWithPinCount(200), 64 + 16 + 96, "70"}};

// GoogleTest accepts just letters, digits and underscores in these names and needs them to be
// unique within the list.
INSTANTIATE_TEST_SUITE_P(Records, LoaderCutShort, ::testing::ValuesIn(kCutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The split's readers make no objects but the header, and write what the standard ones write.
class SplitReadersCutShort : public LoaderCutShort {};

TEST_P(SplitReadersCutShort, EndAtTheSameRecordWithTheSameMessageAndFiles)
{
    // Must replace the readers before the load, which takes them from this member.
    mReaders = records::SplitReaders(mPage);
    const core::LoadResult result = LoadCutDrawing();

    EXPECT_FALSE(result.completed);
    // The line was read and written to its file but made no object; with the standard readers the
    // same drawing gives Header and LineData.
    EXPECT_EQ(Kinds(mObjects), (std::vector<std::string>{"Header"}));
    EXPECT_EQ(mSink.messages, CutShortMessage());
    EXPECT_EQ(SplitContents(result.exportDir), SplitFilesOfHeaderAndLine());
}

// The derived suite needs its own instantiation, since the one for LoaderCutShort does not reach
// tests defined here.
INSTANTIATE_TEST_SUITE_P(Records, SplitReadersCutShort, ::testing::ValuesIn(kCutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A symbol of 255 x 255 grid units without picture: under 100 bytes of record, about 0.9 MB
// of symbol image.
Bytes LargestEmptySymbol()
{
    support::BitmapFields symbol;
    symbol.units = {{0, 255, 255}};
    // With no bytes per row and no rows the record carries no picture data and stays at 80 bytes,
    // while the unit's size still asks for a large image.
    symbol.bytesPerRow = 0;
    symbol.rows = 0;
    return support::BitmapRecord(symbol);
}

TEST_F(LoaderTest, SymbolImagesPastTheLimitEndTheLoadNamingTheRecord)
{
    const Bytes symbol = LargestEmptySymbol();
    // The offset in the expected message depends on this size, so a change in the record builder
    // stops the test here.
    ASSERT_EQ(symbol.size(), 80u);
    core::LoadOptions options;
    // Two images of about 0.9 MB come to 1.8 MB, under the limit of 2 MB; a third would bring them
    // to about 2.7 MB.
    options.heldBytesLimit = 2 << 20; // room for two of the symbols, not three
    const Bytes drawing = Concat({support::HeaderRecord(0), support::LineRecord(1, 1, 9, 9, 1), symbol, symbol, symbol, symbol});
    const core::LoadResult result = core::LoadDrawingFile(Write("greedy.s01", drawing), mReaders, mSink, mObjects, options);

    EXPECT_TRUE(result.found);
    EXPECT_FALSE(result.completed);
    EXPECT_EQ(Kinds(mObjects), (std::vector<std::string>{"Header", "LineData", "Bitmap", "Bitmap"}));
    // The third symbol starts after 32 bytes of header and line and two symbols of 80 bytes: 32 +
    // 160 = 192, or 0xC0. The two symbols before it stay loaded, and the fourth is not reached.
    EXPECT_EQ(mSink.messages, QStringList{QStringLiteral("Record at offset 192 (0x00000000000000C0), Type 70, would take "
                                                         "the drawing's symbol images past the limit of 2 MB")});
}

TEST_F(LoaderTest, SplitOfSymbolsPastTheImageLimitMakesNoImagesAndCompletes)
{
    mReaders = records::SplitReaders(mPage);
    const Bytes header = support::HeaderRecord(0);
    const Bytes symbol = LargestEmptySymbol();
    core::LoadOptions options;
    options.exportMode = true;
    // One byte is less than the smallest image, so the load can complete only if the split's
    // readers count no image at all.
    options.heldBytesLimit = 1;
    const core::LoadResult result =
        core::LoadDrawingFile(Write("greedy.s01", Concat({header, symbol, symbol})), mReaders, mSink, mObjects, options);

    EXPECT_TRUE(result.completed);
    EXPECT_TRUE(mSink.messages.isEmpty());
    Contents expected = AllSplitFiles(header);
    expected["Bitmap"] = Concat({header, symbol, symbol});
    EXPECT_EQ(SplitContents(result.exportDir), expected);
}

TEST_F(LoaderTest, ExportOfAPathWithoutExtensionFailsWithAFileError)
{
    const QString path = Write("noextension", support::HeaderRecord(0));
    // Without an extension to drop, the export directory would have the same path as the drawing
    // file itself.
    EXPECT_THROW(Load(path, true), tk::FileError);
}

TEST_F(LoaderTest, FailedSplitLeavesTheOldSplitFilesUntouched)
{
    const QString path = Write("guarded.s01", Concat({support::HeaderRecord(0), support::LineRecord(1, 1, 2, 2, 1)}));
    const QString exportDir = PathOf("guarded");
    ASSERT_TRUE(QDir().mkdir(exportDir));
    const Bytes old = {'o', 'l', 'd'};
    support::WriteFile(core::SplitFilePath(exportDir, core::SplitFile::Bitmap), old);
    // A directory standing where the Annotate file belongs makes that one file impossible to
    // write, while the other four could be written.
    ASSERT_TRUE(QDir().mkdir(core::SplitFilePath(exportDir, core::SplitFile::Annotate)));

    EXPECT_THROW(Load(path, true), tk::FileError);
    // Finding the old bytes here and no Line file below shows that a split which cannot finish
    // leaves none of its output in place, not even the files that had no obstacle.
    EXPECT_EQ(support::ReadFile(core::SplitFilePath(exportDir, core::SplitFile::Bitmap)), old);
    EXPECT_FALSE(QFileInfo::exists(core::SplitFilePath(exportDir, core::SplitFile::Line)));
}

// The message of a record of `type` that the end of the file cuts short at `offset`.
QStringList CutShortAt(std::size_t offset, const char* type)
{
    // The first call fills the lowest marker, %1; the second fills %2 and %3 in one step, so text
    // put in for one cannot be taken for a marker of the other.
    return {QStringLiteral("Record at offset %1 (%2), Type %3, is cut short by the end of the file")
                .arg(offset)
                .arg(core::FormatRecordOffset(offset), QString::fromLatin1(type))};
}

// A drawing several read pieces long whose records of 16, 32 and more bytes straddle the
// pieces' ends, then a DocBox cut short: read and split as in one piece, the message naming
// the record's offset in the file.
TEST_F(LoaderTest, RecordsAcrossReadPiecesLoadAndSplitWhole)
{
    const Bytes header = support::HeaderRecord(0);
    const Bytes line = support::LineRecord(1, 2, 3, 4, 1);
    const Bytes note = support::AnnotateRecord(5, 6, 1, "across");
    const Bytes box = support::DocBoxRecord(1, 1, 90, 90, "Title\r\nRev B\r\n");
    // Each expected split file begins with the header, and the loop then appends a record both to
    // the drawing and to the file of its type, so the expected bytes grow in step with the input.
    Bytes drawing = header, lines = header, notes = header, boxes = header;
    std::vector<std::string> kinds = {"Header"};
    // Going past three pieces makes sure that the reader has to move on to a new piece several
    // times. The length follows the piece size, so the test still does this if that size changes.
    for (int i = 0; drawing.size() < 3 * tk::FileWindow::kPieceSize; ++i) {
        const Bytes& record = i % 3 == 0 ? line : i % 3 == 1 ? note : box;
        Bytes& splitFile = i % 3 == 0 ? lines : i % 3 == 1 ? notes : boxes;
        drawing.insert(drawing.end(), record.begin(), record.end());
        splitFile.insert(splitFile.end(), record.begin(), record.end());
        kinds.push_back(i % 3 == 0 ? "LineData" : i % 3 == 1 ? "Annotate" : "DocBox");
    }
    // Taken before the cut record is added, so it is the offset at which that record starts and
    // which the message must name.
    const std::size_t size = drawing.size();
    // Leaves out the last byte alone, the smallest cut there can be.
    drawing.insert(drawing.end(), box.begin(), box.end() - 1);
    const core::LoadResult result = Load(Write("long.s01", drawing), true);

    EXPECT_FALSE(result.completed);
    // A record lost, doubled or misread at a piece's end would change this list or the split
    // files.
    EXPECT_EQ(Kinds(mObjects), kinds);
    EXPECT_EQ(mSink.messages, CutShortAt(size, "50"));
    Contents expected = AllSplitFiles(header);
    expected["Line"] = lines;
    expected["Annotate"] = notes;
    expected["DocBox"] = boxes;
    EXPECT_EQ(SplitContents(result.exportDir), expected);
}

// Runs of records of one type and one size, of 1 to 40 records, straddle the read pieces'
// ends, and the last run ends in a line cut short: every whole record loads and is split in
// file order, and the message names the cut record's own offset, not its run's.
TEST_F(LoaderTest, RunsOfOneTypeAcrossReadPiecesLoadAndSplitWhole)
{
    const Bytes header = support::HeaderRecord(0);
    // The kind is the name that Kinds gives and the split file is the key in the expected map, so
    // one entry holds all that a run adds.
    const struct {
        Bytes record;
        const char* kind;
        const char* splitFile;
    } types[] = {{support::LineRecord(1, 2, 3, 4, 1), "LineData", "Line"},
                 {support::JunctionRecord(5, 6), "Junction", "Junction"},
                 {support::AnnotateRecord(5, 6, 1, "run"), "Annotate", "Annotate"}};
    Bytes drawing = header;
    Contents expected = AllSplitFiles(header);
    std::vector<std::string> kinds = {"Header"};
    for (int run = 0; drawing.size() < 3 * tk::FileWindow::kPieceSize; ++run) {
        const auto& type = types[run % 3];
        // Run lengths go 1, 2, 3 up to 40 and start again, while the type changes with each run.
        // As 3 and 40 have no common factor, the pairing shifts: run 0 is one line, run 40 is one
        // junction.
        for (int i = 0; i < 1 + run % 40; ++i) {
            drawing.insert(drawing.end(), type.record.begin(), type.record.end());
            expected[type.splitFile].insert(expected[type.splitFile].end(), type.record.begin(), type.record.end());
            kinds.push_back(type.kind);
        }
    }
    // Three whole lines come directly before the cut one, so the cut record is not the first of
    // its run. A message that named the run's start would be at least three records too low.
    for (int i = 0; i < 3; ++i) {
        drawing.insert(drawing.end(), types[0].record.begin(), types[0].record.end());
        expected["Line"].insert(expected["Line"].end(), types[0].record.begin(), types[0].record.end());
        kinds.push_back("LineData");
    }
    const std::size_t size = drawing.size();
    // Has the same type as the lines before it and lacks one byte, so a reader that takes a run as
    // a whole must still keep the complete records and drop just this one.
    drawing.insert(drawing.end(), types[0].record.begin(), types[0].record.end() - 1);
    const core::LoadResult result = Load(Write("runs.s01", drawing), true);

    EXPECT_FALSE(result.completed);
    EXPECT_EQ(Kinds(mObjects), kinds);
    EXPECT_EQ(mSink.messages, CutShortAt(size, "10"));
    // Whole runs must reach their files in order, the three last lines included and the cut one
    // left out.
    EXPECT_EQ(SplitContents(result.exportDir), expected);
}

TEST(RecordOffset, IsPrintedLikeAPointer)
{
    EXPECT_EQ(core::FormatRecordOffset(0), "0x0000000000000000");
    // The digits are upper case and padded to 16 places, while the x of the prefix stays lower
    // case.
    EXPECT_EQ(core::FormatRecordOffset(0x1A0), "0x00000000000001A0");
}

} // namespace
