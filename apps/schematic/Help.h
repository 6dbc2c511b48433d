#pragma once
#include "toolkit/Dorlak.h"
#include "toolkit/LabeledEdit.h"
#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QTableWidget;

namespace schematic {

// The command-line help window: the command line the program was started with, and its two
// options with the purpose of the one selected.
class TfrmHelp : public QDialog {
    Q_OBJECT
public:
    // `programPath` and `arguments` make the command line it shows.
    TfrmHelp(QWidget* owner, QString programPath, QStringList arguments);

    tk::TLabeledEdit* leCmdLine;
    QLabel* lbOptions;
    QLabel* lbPurpose;
    QTableWidget* lvOptions;
    QPlainTextEdit* Memo1;
    tk::TDorlak Dorlak1;

    // Help > Help: captioned after the executable, shown beside the main window.
    void ShowHelp();

    void FormShow();
    void FormClose();
    void lvOptionsSelectItem();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString mProgramPath;
    QStringList mArguments;
};

} // namespace schematic
