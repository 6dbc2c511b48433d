#pragma once
#include "Colour.h"
#include "Font.h"
#include "MessageSink.h"
#include <QString>
#include <optional>

class QPrinter;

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

// The service in use: the console service until the application object (tk::Application)
// installs the Qt dialogs, or another one is installed.
DialogService& Services();
// Makes `service` the one in use for the rest of the process (the application object).
void InstallServices(DialogService& service);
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
