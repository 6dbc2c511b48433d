/*
 * Checks what the viewer keeps and what it replaces when a load goes wrong. The tests build small
 * drawings from single records, open them at the start or through LoadDrawing, and compare the
 * collected dialog messages with the object list, captions, canvas size and recent files. Where a
 * good drawing is opened first, its leftovers are part of the expected result.
 */
#include "ViewerFixture.h"
#include "apps/schematic/RecentFiles.h"
#include "core/ObjectList.h"
#include "toolkit/App.h"

namespace {

using support::Concat;
using support::HeaderRecord;
using support::LineRecord;
using viewertest::Flush;
using viewertest::kA4Code;
using viewertest::ViewerTest;

constexpr std::int8_t kA3Code = 1;

class Load : public ViewerTest {
protected:
    QSize CanvasSize() { return {Window().Image1->canvas().Width(), Window().Image1->canvas().Height()}; }
};

TEST_F(Load, AMissingFileChangesNothing)
{
    const QString shown = Drawing(QStringLiteral("shown.s01"), Concat({HeaderRecord(kA3Code)}));
    Start({shown});
    const QString missing = mDir.Path(QStringLiteral("gone.s01"));
    Window().LoadDrawing(missing);

    EXPECT_EQ(mDialogs.messages, QStringList{QStringLiteral("File '%1' not found").arg(missing)});
    EXPECT_EQ(Window().CurrentFile, shown);
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("shown.s01"));
    EXPECT_EQ(Window().ObjectList()->Count(), 1u);
    // The open file is not in the recent list yet; the split test below finds it there once its
    // drawing has been cleared.
    EXPECT_TRUE(Window().RecentFiles()->Files().isEmpty());
}

TEST_F(Load, AnUnknownTypeEndsTheLoadButKeepsWhatWasRead)
{
    Start({Drawing(QStringLiteral("a3.s01"), Concat({HeaderRecord(kA3Code)}))});
    ASSERT_EQ(CanvasSize(), QSize(1550, 1110));
    // The bad record stands last, so the header and the line before it are the two objects that
    // must remain.
    support::Bytes unknown(16, 0);
    unknown[0] = 0x80;
    Window().LoadDrawing(Drawing(QStringLiteral("bad.s01"),
                                 Concat({HeaderRecord(kA4Code), LineRecord(100, 100, 300, 100, 1), unknown})));
    Flush();

    EXPECT_EQ(mDialogs.messages, QStringList{QStringLiteral("0x0000000000000020 : Type 80")});
    EXPECT_EQ(Window().ObjectList()->Count(), 2u);
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("bad.s01")) << "the caption already names the new file";
    EXPECT_EQ(tk::App::Title(), QStringLiteral("a3.s01")) << "the title keeps its text";
    EXPECT_EQ(CanvasSize(), QSize(1550, 1110)) << "the canvas keeps its size";
    EXPECT_EQ(Window().Image1->canvas().Pixel(5, 5), tk::clBlue) << "what was read is drawn";
}

TEST_F(Load, UnsupportedRecordsAreSkippedWithAMessageEach)
{
    // The header stands between the two skipped records: its object and the A4 canvas size prove
    // that reading went on after the first, the second message that it went on after the header.
    Start({Drawing(QStringLiteral("x40.s01"), Concat({support::Record0x40(), HeaderRecord(kA4Code), support::Record0x40()}))});

    EXPECT_EQ(mDialogs.messages, QStringList(2, QStringLiteral("0x40")));
    EXPECT_EQ(Window().ObjectList()->Count(), 1u);
    EXPECT_EQ(CanvasSize(), QSize(1110, 720));
}

TEST_F(Load, ASplitThatCannotBeMadeShowsTheFileErrorAndLeavesTheOldDrawingCleared)
{
    const QString shown = Drawing(QStringLiteral("shown.s01"), Concat({HeaderRecord(kA3Code)}));
    // Without an extension the split directory would have the file's own name.
    const QString plain = Drawing(QStringLiteral("plain"), Concat({HeaderRecord(kA4Code)}));
    // The arguments are handled in order, so the first drawing is already open when the split
    // fails.
    Start({shown, QStringLiteral("--export"), plain});

    EXPECT_EQ(mDialogs.errors.size(), 1) << mDialogs.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Window().ObjectList()->Empty());
    EXPECT_EQ(Window().RecentFiles()->Files(), QStringList{shown});
}

} // namespace
