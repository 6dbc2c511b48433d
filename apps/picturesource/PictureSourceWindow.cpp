/*
 * Keeps one working picture between two clicks: importing loads it and shows a copy, and the
 * library click appends it to a chosen file together with the two typed texts as Windows-1252
 * bytes. The library button follows the name alone, so an entry can also be made while the working
 * picture is empty. Showing and closing the window both drop the working picture. On a resize the
 * group box and the image grow with the window and keep their gaps.
 */
#include "PictureSourceWindow.h"
#include "LibraryEntry.h"
#include "toolkit/Cp1252.h"
#include "toolkit/Errors.h"
#include "toolkit/FormFont.h"
#include "toolkit/ImageWidget.h"
#include "toolkit/LabeledEdit.h"
#include "toolkit/Picture.h"
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QShowEvent>

namespace picturesource {

namespace {

constexpr QSize kFormSize(364, 235);
constexpr QRect kImageGroup(176, 8, 172, 184);
constexpr QRect kImageArea(8, 24, 156, 152); // inside the group box
constexpr int kEditWidth = 145;

// The space that the image group keeps to the window's right and bottom edges, and the image
// to the group's, while they grow with the window.
constexpr int kGroupRightGap = kFormSize.width() - kImageGroup.right() - 1;
// QRect::bottom() is top + height - 1, hence the extra - 1: the bottom is 8 + 184 - 1 = 191 and
// the gap 235 - 191 - 1 = 43.
constexpr int kGroupBottomGap = kFormSize.height() - kImageGroup.bottom() - 1;
constexpr int kImageRightGap = kImageGroup.width() - kImageArea.right() - 1;
constexpr int kImageBottomGap = kImageGroup.height() - kImageArea.bottom() - 1;

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      btnImport(new QPushButton(QStringLiteral("Import"), this)),
      btnLibrary(new QPushButton(QStringLiteral("Library"), this)),
      gbImage(new QGroupBox(QStringLiteral("Image"), this)),
      Image1(new tk::TImage(gbImage)),
      leName(new tk::TLabeledEdit(QStringLiteral("Name"), this)),
      lePackage(new tk::TLabeledEdit(QStringLiteral("Package"), this))
{
    setWindowTitle(QStringLiteral("picturesource"));
    tk::ApplyFormFont(*this);

    OpenPictureDialog1.filter = tk::PictureFilter();

    btnImport->setGeometry(16, 32, 75, 25);
    btnLibrary->setGeometry(96, 32, 75, 25);
    // The name starts empty and textChanged comes only with a change, so the matching state must
    // be set here.
    btnLibrary->setEnabled(false);
    gbImage->setGeometry(kImageGroup);
    Image1->autoSize = false;
    Image1->setGeometry(kImageArea);
    leName->setGeometry(16, 88, kEditWidth, leName->sizeHint().height());
    lePackage->setGeometry(16, 152, kEditWidth, lePackage->sizeHint().height());
    resize(kFormSize);

    connect(btnImport, &QPushButton::clicked, this, [this] { tk::Guarded([this] { btnImportClick(); }); });
    connect(btnLibrary, &QPushButton::clicked, this, [this] { tk::Guarded([this] { btnLibraryClick(); }); });
    connect(leName, &QLineEdit::textChanged, this, [this] { tk::Guarded([this] { leNameChange(); }); });
}

void TForm1::FormShow() { mPicture = QImage(); }

void TForm1::FormClose() { mPicture = QImage(); }

void TForm1::btnImportClick()
{
    const std::optional<QString> chosen = tk::Services().OpenPicture(OpenPictureDialog1);
    if (!chosen)
        return;
    // If loading throws, the former working picture stays.
    mPicture = tk::LoadPicture(*chosen);
    // The canvas gets a deep copy, so it shares no pixels with the working picture.
    Image1->canvas().Image() = mPicture.copy();
    Image1->Changed();
}

void TForm1::leNameChange() { btnLibrary->setEnabled(!leName->text().isEmpty()); }

void TForm1::btnLibraryClick()
{
    const std::optional<QString> chosen = tk::Services().SaveFile(SaveDialog1);
    if (!chosen)
        return;
    AddToLibrary(*chosen, mPicture, tk::ToCp1252(leName->text()), tk::ToCp1252(lePackage->text()));
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; they must not drop an imported picture.
    if (!event->spontaneous())
        FormShow();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // At the form's own size this gives back 364 - 176 - 16 = 172 by 235 - 8 - 43 = 184.
    gbImage->resize(width() - kImageGroup.left() - kGroupRightGap, height() - kImageGroup.top() - kGroupBottomGap);
    // Measured from the group's new size, so the group has to be resized first.
    Image1->resize(gbImage->width() - kImageArea.left() - kImageRightGap,
                   gbImage->height() - kImageArea.top() - kImageBottomGap);
}

} // namespace picturesource
