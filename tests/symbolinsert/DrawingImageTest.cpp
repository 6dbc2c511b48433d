/*
 * Exercises a drawing that is held both as raw bytes and as a list of objects read from them.
 * OpenDrawing fills it from a file, InsertSymbol turns a picture into a record added at the end of
 * the bytes and an object at the end of the list, and SaveDrawing writes the bytes out. Many tests
 * check both sides, because they must stay in step. A refused operation returns false with a
 * message to the sink, or throws, and either way the drawing must stay as it was.
 */
#include "Fixtures.h"
#include "apps/symbolinsert/DrawingImage.h"
#include "apps/symbolinsert/SymbolHover.h"
#include "records/Bitmap.h"
#include "toolkit/Errors.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

using support::Bytes;
using support::Concat;
using namespace symbolinsert;

namespace {

// Collects the messages the logic sends.
class RecordingSink : public tk::MessageSink {
public:
    void Message(const QString& text) override { messages << text; }
    QStringList messages;
};

// A drawing with every record kind between its symbols.
Bytes MixedDrawing()
{
    // Opening this gives four objects: the header and the symbols R1, C1 and U1. The other records
    // are kept only in the bytes, which is why a save has to work from those and not from the
    // object list.
    return Concat({support::HeaderRecord(1), fixtures::Symbol("R1", 100, 100, "10k", "0805"),
                   support::LineRecord(10, 20, 300, 20, 1), support::JunctionRecord(300, 20),
                   support::AnnotateRecord(50, 60, 2, "Supply"), fixtures::Symbol("C1", 400, 300, "1u", "1206"),
                   support::DocBoxRecord(500, 400, 700, 500, "Title\rRev 1\r"), support::Mod0x60Record(40, 40, 3),
                   support::Record0x40(), fixtures::Symbol("U1", 600, 100)});
}

class DrawingImageTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return mDir.filePath(name); }
    QString WriteDrawing(const QString& name, const Bytes& bytes) const
    {
        support::WriteFile(Path(name), bytes);
        return Path(name);
    }

    QTemporaryDir mDir;
    // Messages pile up over a whole test and are not cleared, so a check by count or index has to
    // include those of earlier calls.
    RecordingSink mSink;
    DrawingImage mDrawing;
};

TEST_F(DrawingImageTest, OpenedAndSavedWithoutInsertionsWritesTheSameBytes)
{
    // A whole drawing, one followed by the first 90 bytes of a further symbol, and an empty file.
    // All go through the same mDrawing, so each open must replace what the one before left there.
    const std::vector<Bytes> drawings = {
        MixedDrawing(),
        Concat({MixedDrawing(), fixtures::FirstBytes(fixtures::Symbol("X1", 1, 1), 90)}),
        Bytes{},
    };
    for (const Bytes& bytes : drawings) {
        ASSERT_TRUE(OpenDrawing(WriteDrawing("in.s01", bytes), mDrawing, mSink));
        SaveDrawing(mDrawing, Path("out.s01"));
        EXPECT_EQ(support::ReadFile(Path("out.s01")), bytes);
    }
}

TEST_F(DrawingImageTest, OpenReadsHeaderAndBitmapObjectsOnly)
{
    ASSERT_TRUE(OpenDrawing(WriteDrawing("in.s01", MixedDrawing()), mDrawing, mSink));
    EXPECT_TRUE(mSink.messages.isEmpty());
    const core::ObjectList& objects = mDrawing.Objects();
    ASSERT_EQ(objects.Count(), 4u);
    // The header keeps its place at the front, so symbols start at index 1 in an opened drawing
    // that has one.
    EXPECT_FALSE(objects[0].IsKind("Bitmap"));
    for (std::size_t i = 1; i < objects.Count(); ++i)
        EXPECT_TRUE(objects[i].IsKind("Bitmap"));
}

TEST_F(DrawingImageTest, LastRecordRunningPastTheEndIsReportedAndKept)
{
    const Bytes complete = fixtures::Symbol("R1", 100, 100);
    const Bytes cut = fixtures::FirstBytes(complete, 72);
    // A cut last record does not make opening fail: the call returns true, the bytes keep the
    // fragment, and only the complete symbol becomes an object.
    ASSERT_TRUE(OpenDrawing(WriteDrawing("cut.s01", Concat({complete, cut})), mDrawing, mSink));
    EXPECT_EQ(mDrawing.Bytes(), Concat({complete, cut}));
    EXPECT_EQ(mDrawing.Objects().Count(), 1u);
    ASSERT_EQ(mSink.messages.size(), 1);
    // The type is printed in hexadecimal, 0x70 being the first byte of a symbol record.
    EXPECT_TRUE(mSink.messages[0].contains(QStringLiteral("Type 70"))) << mSink.messages[0].toStdString();
    // This is the offset at which the cut record starts: the complete symbol before it takes 176
    // bytes, which is 0xB0.
    EXPECT_TRUE(mSink.messages[0].contains(QStringLiteral("0x00000000000000B0"))) << mSink.messages[0].toStdString();
}

TEST_F(DrawingImageTest, DrawingWithALastRecordCutShortTakesNoSymbol)
{
    const Bytes cutShort = Concat({MixedDrawing(), fixtures::FirstBytes(fixtures::Symbol("X1", 1, 1), 72)});
    ASSERT_TRUE(OpenDrawing(WriteDrawing("cut.s01", cutShort), mDrawing, mSink));
    ASSERT_TRUE(mDrawing.CutShort());
    // Bytes added behind a cut record would be taken for its missing part when the file is next
    // read, so insertion is refused while CutShort holds.
    EXPECT_FALSE(InsertSymbol(mDrawing, fixtures::WritePicture(Path("big.bmp"), 31, 21), mSink));
    // The first message comes from opening the file, the second from the refused insertion.
    ASSERT_EQ(mSink.messages.size(), 2);
    EXPECT_TRUE(mSink.messages[1].contains(QStringLiteral("runs past the end of the file")));
    EXPECT_TRUE(mSink.messages[1].endsWith(QStringLiteral("so none is inserted"))) << mSink.messages[1].toStdString();
    EXPECT_EQ(mDrawing.Bytes(), cutShort);
    EXPECT_EQ(mDrawing.Objects().Count(), 4u);

    // A whole drawing opened next takes symbols again.
    ASSERT_TRUE(OpenDrawing(WriteDrawing("in.s01", MixedDrawing()), mDrawing, mSink));
    EXPECT_FALSE(mDrawing.CutShort());
    // The picture already exists, since evaluating the argument of the refused call wrote it.
    EXPECT_TRUE(InsertSymbol(mDrawing, Path("big.bmp"), mSink));
}

TEST_F(DrawingImageTest, MissingDrawingIsReportedAndChangesNothing)
{
    ASSERT_TRUE(OpenDrawing(WriteDrawing("in.s01", MixedDrawing()), mDrawing, mSink));
    const QString missing = Path("missing.s01");
    EXPECT_FALSE(OpenDrawing(missing, mDrawing, mSink));
    // Comparing the whole list also shows that the successful open before it sent nothing.
    EXPECT_EQ(mSink.messages, QStringList{QStringLiteral("File '%1' not found").arg(missing)});
    // The failed open must leave the drawing loaded earlier in place, not an empty one.
    EXPECT_EQ(mDrawing.Bytes(), MixedDrawing());
    EXPECT_EQ(mDrawing.Objects().Count(), 4u);
}

TEST_F(DrawingImageTest, TwoInsertionsAppendTwoRecordsInOrderBothAtTheSamePlace)
{
    const Bytes loaded = MixedDrawing();
    ASSERT_TRUE(OpenDrawing(WriteDrawing("in.s01", loaded), mDrawing, mSink));
    // 31 x 21 pixels: 4 bytes per row, 21 rows, a 176-byte record; 1 x 1: a 96-byte record.
    ASSERT_TRUE(InsertSymbol(mDrawing, fixtures::WritePicture(Path("big.bmp"), 31, 21), mSink));
    ASSERT_TRUE(InsertSymbol(mDrawing, fixtures::WritePicture(Path("dot.bmp"), 1, 1), mSink));
    EXPECT_TRUE(mSink.messages.isEmpty());

    const Bytes& bytes = mDrawing.Bytes();
    ASSERT_EQ(bytes.size(), loaded.size() + 176 + 96);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(loaded.size())), loaded);
    // Each tuple holds a record's start, its bytes per row and its rows; the second record starts
    // 176 bytes after the first. At one bit per pixel, 31 pixels need 4 bytes and 1 pixel needs 1,
    // so rows are rounded up to whole bytes and not to groups of four.
    for (const auto& [start, bytesPerRow, rows] :
         {std::tuple{loaded.size(), 4, 21}, std::tuple{loaded.size() + 176, 1, 1}}) {
        EXPECT_EQ(bytes[start], 0x70);
        EXPECT_EQ(fixtures::U16At(bytes, start + fixtures::kPosX), 100);
        EXPECT_EQ(fixtures::U16At(bytes, start + fixtures::kPosY), 100);
        EXPECT_EQ(fixtures::U16At(bytes, start + fixtures::kBytesPerRow), bytesPerRow);
        EXPECT_EQ(fixtures::U16At(bytes, start + fixtures::kRows), rows);
    }

    const core::ObjectList& objects = mDrawing.Objects();
    // Four loaded objects plus two inserted ones, which therefore sit at indexes 4 and 5.
    ASSERT_EQ(objects.Count(), 6u);
    core::Rect big, dot;
    objects[4].Extent(big);
    objects[5].Extent(dot);
    // The far corner is the position plus the picture size: 100 + 31 = 131 and 100 + 21 = 121.
    EXPECT_EQ(big, (core::Rect{100, 100, 131, 121}));
    EXPECT_EQ(dot, (core::Rect{100, 100, 101, 101}));
}

TEST_F(DrawingImageTest, HoverReportsTheEarlierOfTwoSymbolsAtOnePlace)
{
    // Nothing is opened first, so the list holds just these two symbols, at indexes 0 and 1.
    ASSERT_TRUE(InsertSymbol(mDrawing, fixtures::WritePicture(Path("big.bmp"), 31, 21), mSink));
    ASSERT_TRUE(InsertSymbol(mDrawing, fixtures::WritePicture(Path("dot.bmp"), 1, 1), mSink));
    const core::ObjectList& objects = mDrawing.Objects();
    // Both symbols cover this point, and the one earlier in the list wins.
    EXPECT_EQ(mDrawing.SymbolAt(100, 100), &objects[0]);
    EXPECT_EQ(mDrawing.SymbolAt(101, 101), &objects[0]);
    // The far corner still counts as inside: 131 hits and 132 misses. On the near side 100 hits
    // and 99 misses.
    EXPECT_EQ(mDrawing.SymbolAt(131, 121), &objects[0]);
    EXPECT_EQ(mDrawing.SymbolAt(132, 121), nullptr);
    EXPECT_EQ(mDrawing.SymbolAt(99, 100), nullptr);
}

TEST_F(DrawingImageTest, SavedInsertionsReadBackAfterTheLoadedSymbols)
{
    ASSERT_TRUE(OpenDrawing(WriteDrawing("in.s01", MixedDrawing()), mDrawing, mSink));
    ASSERT_TRUE(InsertSymbol(mDrawing, fixtures::WritePicture(Path("big.bmp"), 31, 21), mSink));
    ASSERT_TRUE(InsertSymbol(mDrawing, fixtures::WritePicture(Path("dot.bmp"), 32, 22), mSink));
    SaveDrawing(mDrawing, Path("out.s01"));

    // A separate object, so that everything checked below has come from the saved file and not
    // from memory.
    DrawingImage reopened;
    ASSERT_TRUE(OpenDrawing(Path("out.s01"), reopened, mSink));
    EXPECT_TRUE(mSink.messages.isEmpty());
    std::vector<std::string> names;
    for (const auto& object : reopened.Objects()) {
        // The list also holds the header, and the cast is valid only for objects of the Bitmap
        // kind.
        if (object->IsKind("Bitmap"))
            names.push_back(static_cast<const records::Bitmap&>(*object).DesignationText());
    }
    // Inserted symbols follow the loaded ones and share one designation, so a name does not
    // identify a symbol.
    EXPECT_EQ(names, (std::vector<std::string>{"R1", "C1", "U1", "NewBitmap", "NewBitmap"}));
    core::Rect last;
    reopened.Objects()[reopened.Objects().Count() - 1].Extent(last);
    // Symbol sizes go in grid units of 10 pixels plus one closing pixel. A width of 32 no longer
    // fits 3 units (31 pixels) and takes 4, giving 41; a height of 22 takes 3 units, giving 31.
    EXPECT_EQ(last, (core::Rect{100, 100, 141, 131}));
}

TEST_F(DrawingImageTest, InsertionIntoNothingStartsAnEmptyDrawing)
{
    ASSERT_TRUE(InsertSymbol(mDrawing, fixtures::WritePicture(Path("big.bmp"), 31, 21), mSink));
    // The symbol record is all there is: no header is put in front of it, so its type byte is the
    // first byte of the drawing.
    EXPECT_EQ(mDrawing.Bytes().size(), 176u);
    EXPECT_EQ(mDrawing.Bytes()[0], 0x70);
    EXPECT_EQ(mDrawing.Objects().Count(), 1u);
}

TEST_F(DrawingImageTest, MissingPictureIsReportedAndAppendsNothing)
{
    ASSERT_TRUE(OpenDrawing(WriteDrawing("in.s01", MixedDrawing()), mDrawing, mSink));
    EXPECT_FALSE(InsertSymbol(mDrawing, Path("none.bmp"), mSink));
    // The message is a general one that does not name the picture file, unlike the one for a
    // missing drawing.
    EXPECT_EQ(mSink.messages, QStringList{QStringLiteral("An unspecified error occurred")});
    EXPECT_EQ(mDrawing.Bytes(), MixedDrawing());
    EXPECT_EQ(mDrawing.Objects().Count(), 4u);
}

TEST_F(DrawingImageTest, FileThatIsNoPictureThrowsAndAppendsNothing)
{
    ASSERT_TRUE(OpenDrawing(WriteDrawing("in.s01", MixedDrawing()), mDrawing, mSink));
    // The file exists but its content is no bitmap. That case reaches the caller as an exception,
    // while a missing picture gives a message and false.
    support::WriteFile(Path("notes.bmp"), Bytes{'n', 'o', 't', 'e', 's'});
    EXPECT_THROW(InsertSymbol(mDrawing, Path("notes.bmp"), mSink), tk::PictureError);
    EXPECT_EQ(mDrawing.Bytes(), MixedDrawing());
    EXPECT_EQ(mDrawing.Objects().Count(), 4u);
}

TEST_F(DrawingImageTest, UnreadableDrawingThrowsAndChangesNothing)
{
    ASSERT_TRUE(OpenDrawing(WriteDrawing("in.s01", MixedDrawing()), mDrawing, mSink));
    // The process's own memory exists as a file but cannot be read from its first byte.
    EXPECT_THROW(OpenDrawing(QStringLiteral("/proc/self/mem"), mDrawing, mSink), tk::FileError);
    // Reading has to fail before mDrawing is altered, so the bytes and objects of the earlier
    // drawing are both still complete.
    EXPECT_EQ(mDrawing.Bytes(), MixedDrawing());
    EXPECT_EQ(mDrawing.Objects().Count(), 4u);
}

} // namespace
