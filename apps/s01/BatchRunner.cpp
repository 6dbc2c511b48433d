/*
 * Runs a list of jobs as child processes of this same executable and reports on them from one
 * thread. RunBatch fills the free slots, then sleeps in a local event loop; the handlers of a
 * finished or unstartable process record the result, move the progress bar, free the slot and wake
 * the loop so that the next job can start. The handlers share the counters, the failure list and
 * the bar by reference, which holds because RunBatch stays in its loop until no job is running.
 */
#include "BatchRunner.h"
#include "Console.h"
#include "ExitCodes.h"
#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <cstdio>
#include <deque>
#include <memory>
#include <unistd.h>

namespace s01 {

namespace {

constexpr int kBarWidth = 30;
// Back to the first column, then erase to the end of the line.
const QString kClearLine = QStringLiteral("\r\x1b[K");

// The progress bar on standard error, drawn only when that is a terminal.
class ProgressBar {
public:
    explicit ProgressBar(int total) : mTotal(total), mShown(isatty(fileno(stderr)) != 0) { Draw(); }

    void Advance()
    {
        ++mDone;
        Draw();
    }
    // Writes `text` above the bar.
    void Say(const QString& text)
    {
        WriteStandardError((mShown ? kClearLine : QString()) + text);
        Draw();
    }
    void Finish()
    {
        if (mShown)
            WriteStandardError(kClearLine);
        mShown = false;
    }

private:
    void Draw() const
    {
        if (!mShown)
            return;
        // Multiplies before dividing to keep the integer fraction: 3 of 8 gives 30 * 3 / 8 = 11
        // marks. An empty batch shows a full bar instead of dividing by zero.
        const int filled = mTotal == 0 ? kBarWidth : kBarWidth * mDone / mTotal;
        WriteStandardError(QStringLiteral("\r[%1%2] %3/%4")
                               .arg(QString(filled, QLatin1Char('#')), QString(kBarWidth - filled, QLatin1Char(' ')))
                               .arg(mDone)
                               .arg(mTotal));
    }

    int mTotal;
    int mDone = 0;
    bool mShown;
};

// Empty lines are dropped: "a\n\nb" under the prefix x.s01 gives "x.s01: a" and "x.s01: b", each
// with a line feed.
QString PrefixedLines(const QString& prefix, const QByteArray& output)
{
    QString text;
    for (const QString& line : QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        text += prefix + QStringLiteral(": ") + line + QLatin1Char('\n');
    return text;
}

} // namespace

int RunBatch(const QString& commandName, const std::vector<BatchItem>& items, int parallel)
{
    ProgressBar progress(static_cast<int>(items.size()));
    std::deque<const BatchItem*> waiting;
    for (const BatchItem& item : items)
        waiting.push_back(&item);
    QStringList failed;
    int running = 0;
    QEventLoop loop;

    auto startNext = [&]() {
        const BatchItem* item = waiting.front();
        waiting.pop_front();
        auto* process = new QProcess(&loop);
        // Counted, and both handlers connected, before start(), because a failure to start may be
        // reported during that call.
        ++running;
        QObject::connect(process, &QProcess::finished, &loop, [&, process, item](int exitCode, QProcess::ExitStatus status) {
            // Read in one go at the end, so the outputs of parallel jobs do not mix.
            const QByteArray out = process->readAllStandardOutput();
            if (!out.isEmpty())
                WriteStandardOutput(out);
            if (const QString messages = PrefixedLines(item->drawing, process->readAllStandardError()); !messages.isEmpty())
                progress.Say(messages);
            if (status != QProcess::NormalExit || exitCode != kExitSuccess)
                failed << item->drawing;
            progress.Advance();
            process->deleteLater();
            --running;
            loop.quit();
        });
        QObject::connect(process, &QProcess::errorOccurred, &loop, [&, process, item](QProcess::ProcessError error) {
            // Other errors, such as a crash, are followed by finished, which does the counting;
            // handling them here too would free the slot twice.
            if (error != QProcess::FailedToStart)
                return;
            progress.Say(QStringLiteral("%1: %2\n").arg(item->drawing, process->errorString()));
            failed << item->drawing;
            progress.Advance();
            process->deleteLater();
            --running;
            loop.quit();
        });
        process->start(QCoreApplication::applicationFilePath(), item->arguments);
    };

    while (!waiting.empty() || running > 0) {
        // With 5 items and 2 slots, two start at once and each one that ends makes room for the
        // next.
        while (!waiting.empty() && running < parallel)
            startNext();
        if (running > 0) // a process that failed to start has been counted already
            loop.exec();
    }
    progress.Finish();
    for (const BatchItem& item : items) // in the order given, whatever order they ended in
        if (failed.contains(item.drawing))
            WriteStandardError(QStringLiteral("failed: %1\n").arg(item.drawing));
    const int total = static_cast<int>(items.size());
    WriteStandardError(QStringLiteral("s01 %1: %2 of %3 drawings done, %4 failed\n")
                           .arg(commandName)
                           .arg(total - failed.size())
                           .arg(total)
                           .arg(failed.size()));
    return failed.isEmpty() ? kExitSuccess : kExitJobFailed;
}

} // namespace s01
