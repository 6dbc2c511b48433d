/*
 * Shows one symbol at a time in a modal dialog and gathers a CSV line for each inspection ended
 * with Next or OK. LoadSymbol fills the controls and the pending row; EndWith adds the last item,
 * moves the row to the table as comma text and closes the dialog. Export writes the symbol on show
 * to a chosen file and leaves the table alone. The table stays in memory until SaveCsvLines, which
 * the destructor calls, writes it out.
 */
#include "bmpdebug/BmpDebugWindow.h"
#include "records/Bitmap.h"
#include "bmpdebug/SymbolReport.h"
#include "toolkit/Cp1252.h"
#include "toolkit/DesignedSize.h"
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include "toolkit/FormControls.h"
#include "toolkit/FormFont.h"
#include "toolkit/Services.h"
#include "toolkit/StringList.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace bmpdebug {

namespace {

// The designed 368 x 456 window less the title bar and frame it was designed with.
constexpr QSize kClientSize = tk::DesignedClientSize(368, 456);
// kImage1 is relative to GroupBox1 and kAngleGroup to gbData. resizeEvent derives its gaps from
// these rectangles too.
constexpr QRect kGroupBox1(168, 8, 185, 257);
constexpr QRect kImage1(8, 24, 169, 185);
constexpr QRect kData(8, 8, 153, 409);
constexpr QRect kAngleGroup(8, 272, 137, 129);
constexpr int kEditWidth = 121;
constexpr int kCommentWidth = 169;
// The position is both the button id and the index LoadSymbol picks by Angle(), so the order
// matters: angle 2 selects "180".
const QStringList kAngleItems = {QStringLiteral("None"), QStringLiteral("90 anticlock"), QStringLiteral("180"),
                                 QStringLiteral("90 clock")};

// Distance of a child from the right and bottom edges of its parent, kept when it resizes.
QSize GapToEdges(const QRect& child, QSize parent)
{
    // QRect::right() is left + width - 1, hence the extra 1: Image1 in its group leaves 185 - 176
    // - 1 = 8 to the right and 257 - 208 - 1 = 48 below.
    return {parent.width() - child.right() - 1, parent.height() - child.bottom() - 1};
}

} // namespace

TfrmBmpDebug::TfrmBmpDebug(QWidget* mainForm, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBmpDebug"));
    setWindowTitle(QStringLiteral("frmBmpDebug"));
    // The dialog is still hidden, so Qt holds the resize event back until it is shown; by then
    // BuildControls has made the GroupBox1 and Image1 that resizeEvent uses.
    resize(kClientSize);
    tk::ApplyFormFont(*this);
    BuildControls();
    mCsvLines.push_back(bmpdebug::HeadingLine());
    if (mainForm) {
        // The caption is kept as a copy, so the destructor can name the file without reaching for
        // the main form.
        mMainCaption = mainForm->windowTitle();
        connect(mainForm, &QWidget::windowTitleChanged, this, [this](const QString& caption) { mMainCaption = caption; });
    }
}

TfrmBmpDebug::~TfrmBmpDebug()
{
    // SaveCsvLines can throw, and an exception leaving a destructor ends the program, so the write
    // goes through tk::Guarded.
    tk::Guarded([this] { SaveCsvLines(); });
}

void TfrmBmpDebug::BuildControls()
{
    GroupBox1 = tk::MakeGroupBox(this, QStringLiteral("GroupBox1"), QStringLiteral("GroupBox1"), kGroupBox1);
    Image1 = new tk::TImage(GroupBox1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->autoSize = false;
    Image1->setGeometry(kImage1);

    gbData = tk::MakeGroupBox(this, QStringLiteral("gbData"), QStringLiteral("Data"), kData);
    leDesig = tk::MakeLabeledEdit(gbData, QStringLiteral("leDesig"), QStringLiteral("Desig"), {16, 48}, kEditWidth);
    leValue = tk::MakeLabeledEdit(gbData, QStringLiteral("leValue"), QStringLiteral("Value"), {16, 104}, kEditWidth);
    lePackage = tk::MakeLabeledEdit(gbData, QStringLiteral("lePackage"), QStringLiteral("Package"), {16, 160}, kEditWidth);
    leStrange = tk::MakeLabeledEdit(gbData, QStringLiteral("leStrange"), QStringLiteral("Strange"), {16, 208}, kEditWidth);
    cbVflip = tk::MakeCheckBox(gbData, QStringLiteral("cbVflip"), QStringLiteral("V Flip"), {16, 240});
    cbHflip = tk::MakeCheckBox(gbData, QStringLiteral("cbHflip"), QStringLiteral("H Flip"), {16, 256});
    rgAngle = tk::MakeGroupBox(gbData, QStringLiteral("rgAngle"), QStringLiteral("Angle"), kAngleGroup);
    auto* angleLayout = new QVBoxLayout(rgAngle);
    auto* angleButtons = new QButtonGroup(rgAngle);
    for (const QString& caption : kAngleItems) {
        auto* item = new QRadioButton(caption, rgAngle);
        angleButtons->addButton(item, static_cast<int>(rgAngleItems.size()));
        angleLayout->addWidget(item);
        rgAngleItems.push_back(item);
    }

    leComment = tk::MakeLabeledEdit(this, QStringLiteral("leComment"), QStringLiteral("Comment"), {176, 296}, kCommentWidth);
    btnExport = tk::MakeButton(this, QStringLiteral("btnExport"), QStringLiteral("Export"), {176, 344});
    btnOk = tk::MakeButton(this, QStringLiteral("btnOk"), QStringLiteral("OK"), {176, 384});
    btnClose = tk::MakeButton(this, QStringLiteral("btnClose"), QStringLiteral("Next"), {264, 384});
    connect(btnExport, &QPushButton::clicked, this, [this] { tk::Guarded([this] { btnExportClick(); }); });
    connect(btnOk, &QPushButton::clicked, this, [this] { tk::Guarded([this] { btnOkClick(); }); });
    connect(btnClose, &QPushButton::clicked, this, [this] { tk::Guarded([this] { btnCloseClick(); }); });
}

void TfrmBmpDebug::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // GroupBox1 follows the window's size and Image1 the group's.
    const QSize groupGap = GapToEdges(kGroupBox1, kClientSize);
    GroupBox1->resize(width() - kGroupBox1.left() - groupGap.width(), height() - kGroupBox1.top() - groupGap.height());
    // Must come after the group's resize, whose new size it reads. A window 40 pixels wider than
    // designed gives a group of 225 and an image of 225 - 8 - 8 = 209.
    const QSize imageGap = GapToEdges(kImage1, kGroupBox1.size());
    Image1->resize(GroupBox1->width() - kImage1.left() - imageGap.width(),
                   GroupBox1->height() - kImage1.top() - imageGap.height());
}

void TfrmBmpDebug::LoadSymbol(const Bitmap& symbol)
{
    mSymbol = &symbol;
    // The edits show what the line records; changes made to them later are not recorded.
    mCsvRow = bmpdebug::SymbolItems(symbol);
    // Indexes into the row built by SymbolItems; a change of order there must be made here too.
    enum Item { Name, Value, Package, Strange, HFlip, VFlip, Angle };
    leDesig->setText(tk::FromCp1252(mCsvRow[Name]));
    leValue->setText(tk::FromCp1252(mCsvRow[Value]));
    lePackage->setText(tk::FromCp1252(mCsvRow[Package]));
    leStrange->setText(QString::fromStdString(mCsvRow[Strange]));
    cbHflip->setChecked(symbol.IsHFlipped());
    cbVflip->setChecked(symbol.IsVFlipped());
    // at() throws std::out_of_range for an angle that has no button.
    rgAngleItems.at(symbol.Angle())->setChecked(true);
    Image1->canvas().Image() = symbol.Image().ToQImage().convertToFormat(QImage::Format_RGB32);
    Image1->Changed();
}

void TfrmBmpDebug::Inspect(const Bitmap& symbol)
{
    LoadSymbol(symbol);
    // Blocks until the dialog closes. Escape or the title bar bypasses EndWith, so such an
    // inspection leaves no line.
    exec();
    mSymbol = nullptr;
}

void TfrmBmpDebug::EndWith(const std::string& lastItem)
{
    // Brings the nine items to the ten of the headings. The row is not cleared here, so each call
    // needs its own LoadSymbol first.
    mCsvRow.push_back(lastItem);
    mCsvLines.push_back(tk::CommaText(mCsvRow));
    accept();
}

void TfrmBmpDebug::btnCloseClick() { EndWith(tk::ToCp1252(leComment->text())); }

void TfrmBmpDebug::btnOkClick() { EndWith(std::string(bmpdebug::kOkEnding)); }

void TfrmBmpDebug::btnExportClick()
{
    if (!mSymbol)
        return;
    const std::optional<QString> chosen = tk::Services().SaveFile(tk::FileDialogOptions{});
    if (!chosen)
        return;
    // The question is put only when the file exists, and a No abandons the export while the dialog
    // stays open.
    if (tk::FileExists(*chosen)
        && !tk::Services().AskYesNo(QStringLiteral("Overwrite existing file '%1' ?").arg(*chosen)))
        return;
    const std::string text = bmpdebug::LibraryText(*mSymbol);
    tk::WriteFileAtomically(*chosen, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

void TfrmBmpDebug::SaveCsvLines() const
{
    // The text is rebuilt from the whole table, so saving twice replaces the file instead of
    // doubling its lines.
    const std::string text = bmpdebug::LinesText(mCsvLines);
    tk::WriteFileAtomically(bmpdebug::TableFileName(mMainCaption),
                            QByteArray(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace bmpdebug
