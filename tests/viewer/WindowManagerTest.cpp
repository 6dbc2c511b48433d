// The viewer on a real X server with a window manager that decorates its windows (Xvfb and
// openbox): the frames of the main window and of the preview of the largest page, title bars
// included, lie inside the work area the window manager announces.
#include "recordbuilder/RecordBuilder.h"
#include <QDeadlineTimer>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

namespace {

constexpr int kStartMs = 20000;  // a process that does not start or answer fails the test
constexpr int kSettleMs = 60000; // how long the window manager and the windows get to settle, under load
constexpr int kPollPauseMs = 100;
constexpr int kStopMs = 5000; // a process asked to end gets this long before it is killed
constexpr int kWindowManagerAttempts = 3;
constexpr std::int8_t kA0PageCode = 4;

// Runs a program to its end and gives its standard output, or what it said on standard error when
// it printed nothing else (so a failure message shows why a query came back empty).
QString Output(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(kStartMs);
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return output.isEmpty() ? QString::fromLocal8Bit(process.readAllStandardError()) : output;
}

// Asks a process to end, so that an X server removes its socket, and kills it when it does not.
void Stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(kStopMs)) {
        process.kill();
        process.waitForFinished(kStartMs);
    }
}

// The numbers of a property as xprop prints it ("NAME(CARDINAL) = 1, 1, 20, 5").
QList<int> Numbers(const QString& property)
{
    QList<int> numbers;
    const QString values = property.section(QLatin1Char('='), 1);
    for (const QString& value : values.split(QLatin1Char(','), Qt::SkipEmptyParts))
        numbers << value.trimmed().toInt();
    return numbers;
}

// A frame rectangle of a top-level window and what the window manager says of it.
struct Frame {
    QRect rect;
    bool decorated = false;
};

class WindowManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        mServer.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                               QStringLiteral("0"), QStringLiteral("1920x1200x24"),
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        // The server writes its display number and a line end once it takes clients.
        bool ready = mServer.waitForStarted(kStartMs);
        while (ready && !mServer.canReadLine())
            ready = mServer.waitForReadyRead(kStartMs);
        if (!ready)
            GTEST_SKIP() << "no X server could be started (Xvfb): " << mServer.errorString().toStdString();
        mEnvironment = QProcessEnvironment::systemEnvironment();
        mEnvironment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(mServer.readLine()).trimmed());
        mEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        mEnvironment.insert(QStringLiteral("S01_CONFIG_DIR"), mDir.path());
        mWindowManager.setProcessEnvironment(mEnvironment);
        // A window manager that ends before it manages the screen is started again, up to a few times.
        QString said;
        for (int attempt = 0; attempt < kWindowManagerAttempts && !StartWindowManager(); ++attempt)
            said += mWindowManager.readAllStandardError();
        ASSERT_EQ(mWindowManager.state(), QProcess::Running)
            << "openbox does not manage display " << mEnvironment.value(QStringLiteral("DISPLAY")).toStdString()
            << "; the root window says: " << Root(QStringLiteral("_NET_SUPPORTING_WM_CHECK")).trimmed().toStdString()
            << "; openbox said: " << said.toStdString();
    }

    // Starts openbox and waits until it announces itself on the root window; false when it ended first.
    bool StartWindowManager()
    {
        mWindowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!mWindowManager.waitForStarted(kStartMs))
            return false;
        // Waiting on openbox between the looks notices at once when it ends.
        for (const QDeadlineTimer deadline(kSettleMs); !deadline.hasExpired();) {
            if (Root(QStringLiteral("_NET_SUPPORTING_WM_CHECK")).contains(QLatin1String("window id")))
                return true;
            if (mWindowManager.waitForFinished(kPollPauseMs))
                return false;
        }
        return true; // still running without announcing itself: the checks below say what is missing
    }

    void TearDown() override
    {
        for (QProcess* process : {&mViewer, &mWindowManager, &mServer})
            Stop(*process);
    }

    QString Root(const QString& property) const
    {
        return Output(QStringLiteral("xprop"), {QStringLiteral("-root"), property}, mEnvironment);
    }

    // The frame of the top-level window named `name`, once it is on the screen.
    std::optional<Frame> FrameOf(const QString& name) const
    {
        const QString tree = Output(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}, mEnvironment);
        // 0x400006 "a0.s01": ("schematic" "schematic")  1918x1175+1+20  +1+20
        const QRegularExpression line(QStringLiteral("(0x[0-9a-f]+) \"%1\":.*\\s(\\d+)x(\\d+)\\S*\\s+\\+(-?\\d+)\\+(-?\\d+)")
                                          .arg(QRegularExpression::escape(name)));
        const QRegularExpressionMatch match = line.match(tree);
        if (!match.hasMatch())
            return std::nullopt;
        const QList<int> extents = Numbers(Output(QStringLiteral("xprop"), {QStringLiteral("-id"), match.captured(1),
                                                                            QStringLiteral("_NET_FRAME_EXTENTS")},
                                                  mEnvironment)); // left, right, top, bottom
        if (extents.size() != 4)
            return Frame{};
        const QRect client(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(2).toInt(),
                           match.captured(3).toInt());
        return Frame{client.adjusted(-extents[0], -extents[2], extents[1], extents[3]), true};
    }

    QTemporaryDir mDir;
    QProcess mServer;
    QProcess mWindowManager;
    QProcess mViewer;
    QProcessEnvironment mEnvironment;
};

TEST_F(WindowManager, FramesOfTheLargestPageLieInsideTheWorkArea)
{
    const QString drawing = mDir.filePath(QStringLiteral("a0.s01"));
    support::WriteFile(drawing, support::Concat({support::HeaderRecord(kA0PageCode)}));
    mViewer.setProcessEnvironment(mEnvironment);
    mViewer.start(QStringLiteral(SCHEMATIC_BINARY), {drawing});
    ASSERT_TRUE(mViewer.waitForStarted(kStartMs));

    const QStringList names = {QStringLiteral("a0.s01"), QStringLiteral("frmPreview")};
    // The windows settle once the window manager has decorated them and they have refitted.
    QRect area;
    std::optional<Frame> frames[2];
    for (const QDeadlineTimer deadline(kSettleMs); !deadline.hasExpired(); QThread::msleep(kPollPauseMs)) {
        const QList<int> workArea = Numbers(Root(QStringLiteral("_NET_WORKAREA")));
        if (workArea.size() >= 4)
            area = QRect(workArea[0], workArea[1], workArea[2], workArea[3]);
        frames[0] = FrameOf(names[0]);
        frames[1] = FrameOf(names[1]);
        if (!area.isEmpty() && frames[0] && frames[1] && frames[0]->decorated && frames[1]->decorated
            && area.contains(frames[0]->rect) && area.contains(frames[1]->rect))
            break;
    }
    ASSERT_FALSE(area.isEmpty()) << "openbox announces no work area";
    for (int w = 0; w < 2; ++w) {
        ASSERT_TRUE(frames[w] && frames[w]->decorated) << names[w].toStdString() << " is not on the screen with a frame";
        const QRect frame = frames[w]->rect;
        EXPECT_TRUE(area.contains(frame)) << names[w].toStdString() << ": frame (" << frame.x() << ", " << frame.y() << ") "
                                          << frame.width() << " x " << frame.height() << " is not inside the work area "
                                          << area.width() << " x " << area.height();
        EXPECT_GT(frame.height(), 1000) << names[w].toStdString() << " uses the height of the screen";
    }
}

} // namespace
