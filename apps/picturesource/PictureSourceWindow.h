#pragma once
#include "toolkit/Services.h"
#include <QImage>
#include <QWidget>

class QGroupBox;
class QPushButton;

namespace tk {
class TImage;
class TLabeledEdit;
}

namespace picturesource {

// picturesource's window: Import loads a picture, Library appends it as a symbol entry of the
// library text under the typed name and package.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    void FormShow();
    void FormClose();
    void btnImportClick();
    void btnLibraryClick();
    void leNameChange();

    // The working picture: empty until an import.
    const QImage& WorkingPicture() const { return mPicture; }

    QPushButton* btnImport;
    QPushButton* btnLibrary;
    QGroupBox* gbImage;
    tk::TImage* Image1;
    tk::TLabeledEdit* leName;
    tk::TLabeledEdit* lePackage;
    tk::FileDialogOptions OpenPictureDialog1;
    tk::FileDialogOptions SaveDialog1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage mPicture;
};

} // namespace picturesource
