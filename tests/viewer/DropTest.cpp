// Files dropped on the viewer's window: loaded in drop order like file arguments.
#include "ViewerFixture.h"
#include "apps/schematic/RecentFiles.h"
#include "core/ObjectList.h"
#include "toolkit/FileIO.h"
#include "toolkit/IniFile.h"
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

using support::Concat;
using support::HeaderRecord;
using support::LineRecord;
using viewertest::Flush;
using viewertest::ViewerTest;

// Sends drag and drop events to the viewer's drawing and checks what the window loads, remembers
// and reports. DropFiles turns paths into file URLs for DropUrls, which sends the drop only if the
// drag was accepted. A test has to call Start before dropping, and the one that reads the settings
// file calls End first. Results are read from the window's current file and recent list and from
// the messages gathered in mDialogs.
const support::Bytes kOneLine = Concat({HeaderRecord(0), LineRecord(10, 10, 200, 10, 1)});
// A header and two lines are three records, the object count expected once this drawing is loaded.
const support::Bytes kTwoLines = Concat({HeaderRecord(0), LineRecord(10, 10, 200, 10, 1), LineRecord(10, 20, 200, 20, 1)});
const support::Bytes kNotADrawing = {'h', 'e', 'l', 'l', 'o', '\n'};

class Drop : public ViewerTest {
protected:
    // Drags `urls` over the drawing and drops them there, as a file manager does; gives whether
    // the window took the drag.
    bool DropUrls(const QList<QUrl>& urls)
    {
        // Both events keep only a pointer to this data, so it has to outlive them.
        QMimeData data;
        data.setUrls(urls);
        QWidget* target = Window().Image1;
        const QPoint position(20, 20);
        QDragEnterEvent enter(position, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // A refused drag ends here, since no drop follows it. The caller gets false both for this
        // and for a refused drop.
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(position), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        Flush();
        return drop.isAccepted();
    }
    bool DropFiles(const QStringList& paths)
    {
        // fromLocalFile gives file: URLs, the kind the window accepts. The https URL in the last
        // test is turned away.
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.append(QUrl::fromLocalFile(path));
        return DropUrls(urls);
    }
};

TEST_F(Drop, DrawingsLoadInDropOrderAndAreRemembered)
{
    const QString first = Drawing(QStringLiteral("first.s01"), kOneLine);
    const QString second = Drawing(QStringLiteral("second.s01"), kTwoLines);
    Start({});

    ASSERT_TRUE(DropFiles({first, second}));

    EXPECT_EQ(Window().CurrentFile, second) << "the last dropped drawing stays on show";
    EXPECT_EQ(Window().ObjectList()->Count(), 3u);
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("second.s01"));
    // The drawing on show is not in the list while the window runs. After End the settings hold it
    // as File1, with the replaced one behind it as File2.
    EXPECT_EQ(Window().RecentFiles()->Files(), QStringList{first}) << "the drawing it replaced";
    EXPECT_TRUE(mDialogs.messages.isEmpty());
    // The settings are read only after End, when the drawing still on show has been written as
    // well.
    End();
    const tk::IniFile ini(SettingsPath());
    EXPECT_EQ(ini.ReadString(QStringLiteral("Recent Files"), QStringLiteral("File1"), QString()), second);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Recent Files"), QStringLiteral("File2"), QString()), first);
    EXPECT_FALSE(ini.SectionExists(QStringLiteral("Main"))) << "only the Open dialog writes the last chosen file";
}

TEST_F(Drop, ExportModeFromTheCommandLineSplitsDroppedDrawings)
{
    const QString path = Drawing(QStringLiteral("sheet.s01"), kOneLine);
    // The switch is given at start without any file, so it has to stay in force for drawings
    // dropped later.
    Start({QStringLiteral("--export")});

    ASSERT_TRUE(DropFiles({path}));

    EXPECT_EQ(Window().CurrentFile, path);
    // The parts go into a folder beside the drawing that is named after it without its ending:
    // sheet.s01 gives sheet/Line.s01.
    EXPECT_TRUE(tk::FileExists(mDir.Path(QStringLiteral("sheet/Line.s01"))));
}

TEST_F(Drop, AFileOfAnotherKindGetsTheMessageItGetsAsAnArgument)
{
    const QString notes = Drawing(QStringLiteral("notes.txt"), kNotADrawing);
    Start({notes});
    // Copied, because the list is cleared before the second run and serves as the expected value
    // there.
    const QStringList argumentMessages = mDialogs.messages;
    End();
    // Without this check, two runs that both said nothing would compare as equal.
    ASSERT_FALSE(argumentMessages.isEmpty());
    // mDialogs keeps its messages across End and Start, so those of the first run have to go.
    mDialogs.messages.clear();
    const QString sheet = Drawing(QStringLiteral("sheet.s01"), kOneLine);
    Start({sheet});

    ASSERT_TRUE(DropFiles({notes}));

    EXPECT_EQ(mDialogs.messages, argumentMessages);
    EXPECT_EQ(Window().RecentFiles()->Files(), QStringList{sheet}) << "the drawing on show is kept in the list";
}

TEST_F(Drop, AMissingFileIsReportedAndTheFilesAfterItStillLoad)
{
    const QString missing = mDir.Path(QStringLiteral("gone.s01"));
    const QString sheet = Drawing(QStringLiteral("sheet.s01"), kOneLine);
    Start({});

    ASSERT_TRUE(DropFiles({missing, sheet}));

    // Just one message, for the missing file; the drawing after it loads without any.
    EXPECT_EQ(mDialogs.messages, QStringList{QStringLiteral("File '%1' not found").arg(missing)});
    EXPECT_EQ(Window().CurrentFile, sheet);
}

TEST_F(Drop, ADragWithoutLocalFilesIsRefused)
{
    Start({});

    // The ending is that of a drawing, so the refusal comes from the URL not being a local file.
    // The second drop has no URLs at all.
    EXPECT_FALSE(DropUrls({QUrl(QStringLiteral("https://example.org/sheet.s01"))}));
    EXPECT_FALSE(DropUrls({}));
    EXPECT_TRUE(Window().CurrentFile.isEmpty());
    EXPECT_TRUE(mDialogs.messages.isEmpty());
}

} // namespace
