#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace s01 {

// One drawing of a batch: the arguments that run its job in a process of the batch command.
struct BatchItem {
    QString drawing;
    QStringList arguments;
};

// Runs every item in its own process of this program, at most `parallel` at once, so that no
// job shares the settings windows, page state or fonts of another. Each job's standard output
// is passed on and each line of its standard error is shown after its drawing's path. A
// progress bar is drawn on standard error when it is a terminal; a summary line ends the run,
// after a "failed: DRAWING" line for each job that failed, in the order given. Gives kExitJobFailed when any did.
int RunBatch(const QString& commandName, const std::vector<BatchItem>& items, int parallel);

} // namespace s01
