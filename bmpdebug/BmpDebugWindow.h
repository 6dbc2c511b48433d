#pragma once
#include "toolkit/ImageWidget.h"
#include "toolkit/LabeledEdit.h"
#include <QDialog>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace records { class Bitmap; }

namespace bmpdebug {

using records::Bitmap;

// The bitmap inspector: shows one symbol modally, records a CSV line per inspection ended
// with Next or OK, exports the symbol as library text, and writes its CSV table, named after
// the main window's caption, when it is destroyed.
class TfrmBmpDebug : public QDialog {
    Q_OBJECT
public:
    // `mainForm` is the program's main window, whose caption names the CSV table.
    explicit TfrmBmpDebug(QWidget* mainForm, QWidget* parent = nullptr);
    ~TfrmBmpDebug() override;

    // Shows `symbol` and returns when the window closes. The symbol is only borrowed.
    void Inspect(const Bitmap& symbol);
    // Fills the window and the pending line from `symbol` without showing it.
    void LoadSymbol(const Bitmap& symbol);

    void btnCloseClick();  // Next
    void btnOkClick();
    void btnExportClick();

    // The table so far, heading line first.
    const std::vector<std::string>& CsvLines() const { return mCsvLines; }
    // Writes the table to the CSV file named after the main window's caption (in the current
    // directory), replacing any file of that name. Throws tk::FileError.
    void SaveCsvLines() const;

    QGroupBox* GroupBox1;
    tk::TImage* Image1;
    QGroupBox* gbData;
    tk::TLabeledEdit* leDesig;
    tk::TLabeledEdit* leValue;
    tk::TLabeledEdit* lePackage;
    tk::TLabeledEdit* leStrange;
    QCheckBox* cbVflip;
    QCheckBox* cbHflip;
    QGroupBox* rgAngle;
    std::vector<QRadioButton*> rgAngleItems;
    tk::TLabeledEdit* leComment;
    QPushButton* btnExport;
    QPushButton* btnOk;
    QPushButton* btnClose;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    // Ends the inspection: the pending line with its last item goes to the table.
    void EndWith(const std::string& lastItem);

    QString mMainCaption;               // follows the main window's caption
    std::vector<std::string> mCsvLines; // heading line, then one line per inspection
    std::vector<std::string> mCsvRow;   // items of the line for the symbol on show
    const Bitmap* mSymbol = nullptr;    // the symbol on show, borrowed from the object list
};

} // namespace bmpdebug
