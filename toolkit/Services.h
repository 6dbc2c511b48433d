#pragma once
#include "Colour.h"
#include "Font.h"
#include "MessageSink.h"
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>
#include <variant>

class QPrinter;
class QWidget;

namespace tk {

// What a file dialog is opened with.
struct FileDialogOptions {
    QString title;
    QString filter;        // Qt form, e.g. "Norvex File (*.s01)"
    QString initialDir;
    QString fileName;      // proposed name
    QString defaultExt;    // without the dot; empty for none
};

// Every dialog and message box of the programs goes through this service, so that tests can
// install a scripted fake and read back what was shown. A dialog answers std::nullopt (or
// false) when the user cancels.
class DialogService {
public:
    virtual ~DialogService() = default;

    virtual std::optional<QString> OpenFile(const FileDialogOptions& options) = 0;
    virtual std::optional<QString> OpenPicture(const FileDialogOptions& options) = 0;
    virtual std::optional<QString> SaveFile(const FileDialogOptions& options) = 0;
    virtual std::optional<Colour> ChooseColour(Colour initial) = 0;
    virtual std::optional<Font> ChooseFont(const Font& initial) = 0;
    // The print dialog, configuring `printer`; false when cancelled.
    virtual bool Print(QPrinter& printer) = 0;
    virtual bool PrinterSetup(QPrinter& printer) = 0;

    // The plain modal message with OK.
    virtual void ShowMessage(const QString& text) = 0;
    // A warning with Yes and No; true for Yes.
    virtual bool AskYesNo(const QString& text) = 0;
    // The general error display.
    virtual void ShowError(const QString& text) = 0;
};

// The service in use; a Qt-dialog implementation until another is installed.
DialogService& Services();
// Installs `service` for as long as the returned guard lives (tests), then restores the old one.
class ServiceOverride {
public:
    explicit ServiceOverride(DialogService& service);
    ~ServiceOverride();
    ServiceOverride(const ServiceOverride&) = delete;
    ServiceOverride& operator=(const ServiceOverride&) = delete;

private:
    DialogService* mPrevious;
};

// Shows each message in the plain modal message box of the service in use.
class DialogMessageSink : public MessageSink {
public:
    void Message(const QString& text) override { Services().ShowMessage(text); }
};

// Real dialogs and message boxes on Qt, parented to the active window.
class QtDialogService : public DialogService {
public:
    std::optional<QString> OpenFile(const FileDialogOptions& options) override;
    std::optional<QString> OpenPicture(const FileDialogOptions& options) override;
    std::optional<QString> SaveFile(const FileDialogOptions& options) override;
    std::optional<Colour> ChooseColour(Colour initial) override;
    std::optional<Font> ChooseFont(const Font& initial) override;
    bool Print(QPrinter& printer) override;
    bool PrinterSetup(QPrinter& printer) override;
    void ShowMessage(const QString& text) override;
    bool AskYesNo(const QString& text) override;
    void ShowError(const QString& text) override;
};

// Scripted answers for tests: each dialog takes the next queued answer of its kind (cancel
// when none is queued); every message, question and error shown, and what each dialog was
// opened with, is recorded in order.
class ScriptedDialogService : public DialogService {
public:
    std::deque<std::optional<QString>> openAnswers;     // OpenFile and OpenPicture
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<Colour>> colourAnswers;
    std::deque<std::optional<Font>> fontAnswers;
    std::deque<bool> printAnswers;                      // Print and PrinterSetup
    std::deque<bool> yesNoAnswers;
    // When a print dialog answers true, the printer is pointed at this PDF file (if set).
    QString printToPdf;

    QStringList messages;   // ShowMessage texts
    QStringList questions;  // AskYesNo texts
    QStringList errors;     // ShowError texts
    std::vector<FileDialogOptions> dialogsShown; // file dialogs: title, filter, folder, name
    std::vector<Colour> colourPresets;            // the colour each colour dialog opened with
    std::vector<Font> fontPresets;                // the font each font dialog opened with

    std::optional<QString> OpenFile(const FileDialogOptions& options) override;
    std::optional<QString> OpenPicture(const FileDialogOptions& options) override;
    std::optional<QString> SaveFile(const FileDialogOptions& options) override;
    std::optional<Colour> ChooseColour(Colour initial) override;
    std::optional<Font> ChooseFont(const Font& initial) override;
    bool Print(QPrinter& printer) override;
    bool PrinterSetup(QPrinter& printer) override;
    void ShowMessage(const QString& text) override;
    bool AskYesNo(const QString& text) override;
    void ShowError(const QString& text) override;
};

// Sends messages to standard error, one per line, and answers every dialog with cancel and
// every question with No: the service of the batch command.
class ConsoleDialogService : public DialogService {
public:
    std::optional<QString> OpenFile(const FileDialogOptions&) override { return std::nullopt; }
    std::optional<QString> OpenPicture(const FileDialogOptions&) override { return std::nullopt; }
    std::optional<QString> SaveFile(const FileDialogOptions&) override { return std::nullopt; }
    std::optional<Colour> ChooseColour(Colour) override { return std::nullopt; }
    std::optional<Font> ChooseFont(const Font&) override { return std::nullopt; }
    bool Print(QPrinter&) override { return false; }
    bool PrinterSetup(QPrinter&) override { return false; }
    void ShowMessage(const QString& text) override;
    bool AskYesNo(const QString& text) override;
    void ShowError(const QString& text) override;
};

} // namespace tk
