/*
 * Puts the programs' questions to the user through modal Qt dialogs, or answers them from queues
 * filled beforehand. In the Qt half, each call runs one dialog to its end and turns cancelling
 * into an empty optional or false; the open and save calls share one helper. The scripted half
 * opens no window: a call takes the front of its kind's queue, so answers must be queued in the
 * order the calls will come. A queue that has run out answers as a cancelled dialog would, so a
 * short script never blocks.
 */
#include "Services.h"
#include "FontColourDialog.h"
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace tk {

namespace {

// The next scripted answer, or `whenEmpty` when none is left.
template <class T>
T TakeNext(std::deque<T>& queue, const T& whenEmpty)
{
    // Copied out before the pop, which destroys the front element. A queued empty optional and an
    // exhausted queue both read as cancel, but only the first uses up an entry.
    T next = queue.empty() ? whenEmpty : queue.front();
    if (!queue.empty())
        queue.pop_front();
    return next;
}

// Looked up at each call, so a dialog opened from another dialog gets that one as parent; null
// when no window of the application is active.
QWidget* DialogParent() { return QApplication::activeWindow(); }

std::optional<QString> RunFileDialog(const FileDialogOptions& options, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(DialogParent(), options.title, options.initialDir, options.filter);
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that exists; saving must also accept a name not there yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The programs ask about overwriting themselves where they need to.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Qt adds the suffix to a name typed without one: with "txt", "notes" comes back as
    // "notes.txt".
    if (!options.defaultExt.isEmpty())
        dialog.setDefaultSuffix(options.defaultExt);
    if (!options.fileName.isEmpty())
        dialog.selectFile(options.fileName);
    // front() needs a non-empty list, so accepting without a file counts as cancelling.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

} // namespace

// --- Qt dialogs -------------------------------------------------------------------------------

std::optional<QString> QtDialogService::OpenFile(const FileDialogOptions& options)
{
    return RunFileDialog(options, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogService::OpenPicture(const FileDialogOptions& options)
{
    return RunFileDialog(options, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogService::SaveFile(const FileDialogOptions& options)
{
    return RunFileDialog(options, QFileDialog::AcceptSave);
}

std::optional<Colour> QtDialogService::ChooseColour(Colour initial)
{
    const QColor chosen = QColorDialog::getColor(QColor(ToQRgb(initial)), DialogParent());
    // Cancelling comes back as an invalid colour, which keeps it distinct from choosing black.
    if (!chosen.isValid())
        return std::nullopt;
    return FromQRgb(chosen.rgb());
}

std::optional<Font> QtDialogService::ChooseFont(const Font& initial)
{
    FontColourDialog dialog(initial, DialogParent());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.ChosenFont();
}

bool QtDialogService::Print(QPrinter& printer)
{
    // The dialog works on the caller's own printer, so accepted settings arrive there and the
    // result only says whether to go on.
    QPrintDialog dialog(&printer, DialogParent());
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogService::PrinterSetup(QPrinter& printer)
{
    QPageSetupDialog dialog(&printer, DialogParent());
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogService::ShowMessage(const QString& text)
{
    QMessageBox::information(DialogParent(), QApplication::applicationName(), text);
}

bool QtDialogService::AskYesNo(const QString& text)
{
    // No is the default button, so a stray Enter answers false, as does closing the box.
    return QMessageBox::warning(DialogParent(), QApplication::applicationName(), text,
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

void QtDialogService::ShowError(const QString& text)
{
    QMessageBox::critical(DialogParent(), QApplication::applicationName(), text);
}

// --- scripted answers for tests ---------------------------------------------------------------

std::optional<QString> ScriptedDialogService::OpenFile(const FileDialogOptions& options)
{
    // Recorded before the answer is taken, so cancelled dialogs are listed too.
    dialogsShown.push_back(options);
    return TakeNext(openAnswers, std::optional<QString>());
}

std::optional<QString> ScriptedDialogService::OpenPicture(const FileDialogOptions& options)
{
    // Draws on the same queue and record as OpenFile; a script that opens a text and then a
    // picture queues both paths in that order.
    return OpenFile(options);
}

std::optional<QString> ScriptedDialogService::SaveFile(const FileDialogOptions& options)
{
    dialogsShown.push_back(options);
    return TakeNext(saveAnswers, std::optional<QString>());
}

std::optional<Colour> ScriptedDialogService::ChooseColour(Colour initial)
{
    colourPresets.push_back(initial);
    return TakeNext(colourAnswers, std::optional<Colour>());
}

std::optional<Font> ScriptedDialogService::ChooseFont(const Font& initial)
{
    fontPresets.push_back(initial);
    return TakeNext(fontAnswers, std::optional<Font>());
}

bool ScriptedDialogService::Print(QPrinter& printer)
{
    // The printer is changed only on acceptance; a cancelled print leaves its output settings as
    // they were.
    const bool accepted = TakeNext(printAnswers, false);
    if (accepted && !printToPdf.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printToPdf);
    }
    return accepted;
}

// Uses up an entry of the queue Print reads: with true, false queued, a setup followed by a print
// is accepted and then cancelled.
bool ScriptedDialogService::PrinterSetup(QPrinter&) { return TakeNext(printAnswers, false); }

void ScriptedDialogService::ShowMessage(const QString& text) { messages.append(text); }

bool ScriptedDialogService::AskYesNo(const QString& text)
{
    questions.append(text);
    return TakeNext(yesNoAnswers, false);
}

void ScriptedDialogService::ShowError(const QString& text) { errors.append(text); }

} // namespace tk
