#pragma once
#include "DialogService.h"
#include <QStringList>
#include <deque>
#include <vector>

namespace tk {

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

} // namespace tk
