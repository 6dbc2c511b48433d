/*
 * Builds a fixed-layout dialog by hand and fills its command line anew each time the program shows
 * it. Showing leads through showEvent to FormShow, and closing through done to FormClose, which
 * open and close Dorlak1 in pairs. Selecting a table row picks the text of the same index for the
 * text box. The dialog is hidden on closing and can be shown again.
 */
#include "Help.h"
#include "toolkit/FormFont.h"
#include <QShowEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace schematic {

namespace {

// The title until ShowHelp replaces it with one made from the program's name.
const QString kCaption = QStringLiteral("Schematic - Command Line Error");
// The designed 489 x 208 window less the title bar and frame it was designed with.
constexpr QSize kClientSize(481, 174);
constexpr QRect kCmdLine(8, 24, 465, 24);
constexpr QPoint kOptionsLabel(8, 56);
constexpr QPoint kPurposeLabel(144, 56);
constexpr QRect kOptionsList(8, 76, 129, 89);
constexpr QRect kMemo(144, 76, 329, 89);

struct OptionRow {
    QString option;
    QString purpose; // carried by the row, not shown by the list
};
// Row order must match kSelectedTexts, which is indexed by the selected row; an option added here
// needs its text there too.
const OptionRow kOptionRows[] = {
    {QStringLiteral("--help"), QStringLiteral("This page")},
    {QStringLiteral("--export"),
     QStringLiteral("Creates a subdirectory with several files containing the objects in any norvex file seperated by "
                    "their type")},
};
// What the text box says for each row when it is selected.
const QString kSelectedTexts[] = {
    QStringLiteral("This Page"),
    QStringLiteral("Creates a subdirectory with several files containing the objects in any norvex file seperated by "
                   "their type."),
};

} // namespace

TfrmHelp::TfrmHelp(QWidget* owner, QString programPath, QStringList arguments)
    : QDialog(owner), mProgramPath(std::move(programPath)), mArguments(std::move(arguments))
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(kCaption);
    tk::ApplyFormFont(*this);
    Dorlak1.OnScreen = false;
    Dorlak1.Timeout = 0;

    leCmdLine = new tk::TLabeledEdit(QStringLiteral("Command Line"), this);
    leCmdLine->setObjectName(QStringLiteral("leCmdLine"));
    leCmdLine->setGeometry(kCmdLine);
    lbOptions = new QLabel(QStringLiteral("Options"), this);
    lbOptions->move(kOptionsLabel);
    lbPurpose = new QLabel(QStringLiteral("Purpose"), this);
    lbPurpose->move(kPurposeLabel);

    lvOptions = new QTableWidget(static_cast<int>(std::size(kOptionRows)), 1, this);
    lvOptions->setObjectName(QStringLiteral("lvOptions"));
    lvOptions->setGeometry(kOptionsList);
    lvOptions->setHorizontalHeaderLabels({QStringLiteral("Option")});
    lvOptions->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lvOptions->horizontalHeader()->setStretchLastSection(true);
    lvOptions->verticalHeader()->hide();
    lvOptions->setShowGrid(true);
    lvOptions->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvOptions->setSelectionMode(QAbstractItemView::SingleSelection);
    lvOptions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < lvOptions->rowCount(); ++row) {
        auto* item = new QTableWidgetItem(kOptionRows[row].option);
        item->setData(Qt::UserRole, kOptionRows[row].purpose);
        lvOptions->setItem(row, 0, item);
    }
    connect(lvOptions, &QTableWidget::itemSelectionChanged, this, &TfrmHelp::lvOptionsSelectItem);

    // Stands until the first selection; clearing the selection later keeps the last text.
    Memo1 = new QPlainTextEdit(QStringLiteral("<Select an option>"), this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(kMemo);
    // Comes after the children are made, because resizeEvent uses leCmdLine and Memo1.
    resize(kClientSize);
}

void TfrmHelp::ShowHelp()
{
    // completeBaseName drops the folder and only the last suffix: "/opt/viewer.v2.exe" gives
    // "viewer.v2".
    setWindowTitle(QStringLiteral("%1 Help Window").arg(QFileInfo(mProgramPath).completeBaseName()));
    // Not modal, so the main window stays usable while the help is open.
    setModal(false);
    show();
    raise();
}

void TfrmHelp::FormShow()
{
    Dorlak1.open();
    // Joined with single spaces for display only: no quotes are added around an argument that
    // contains spaces.
    leCmdLine->setText(mProgramPath + QLatin1Char(' ') + mArguments.join(QLatin1Char(' ')));
    // Setting the text leaves the cursor at its end; moving it back shows the start of a long
    // command line.
    leCmdLine->setCursorPosition(0);
}

void TfrmHelp::FormClose() { Dorlak1.close(); }

void TfrmHelp::lvOptionsSelectItem()
{
    const QList<QTableWidgetItem*> selected = lvOptions->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = selected.front()->row();
    // Guards the index into kSelectedTexts, whose length is separate from the table's row count.
    if (row >= 0 && row < static_cast<int>(std::size(kSelectedTexts)))
        Memo1->setPlainText(kSelectedTexts[row]);
}

void TfrmHelp::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored.
    // Skipping it keeps Dorlak1 from being opened again without a close between.
    if (!event->spontaneous())
        FormShow();
}

void TfrmHelp::done(int result)
{
    // Every way of closing (close button, Escape) ends here; the window is only hidden.
    FormClose();
    QDialog::done(result);
}

void TfrmHelp::resizeEvent(QResizeEvent* event)
{
    // The gaps come from the designed rectangles. QRect's right and bottom are the last pixel
    // inside, hence the extra 1: 481 - 472 - 1 leaves 8 at the right, 174 - 164 - 1 leaves 9
    // below. Both boxes end at 472, so they share rightGap. A window 581 wide gives the text box
    // 581 - 144 - 8 = 429, its designed 329 plus the 100 gained.
    QDialog::resizeEvent(event);
    // The command line grows with the width, the text box in both directions.
    const int rightGap = kClientSize.width() - kCmdLine.right() - 1;
    const int bottomGap = kClientSize.height() - kMemo.bottom() - 1;
    leCmdLine->resize(width() - kCmdLine.left() - rightGap, kCmdLine.height());
    Memo1->resize(width() - kMemo.left() - rightGap, height() - kMemo.top() - bottomGap);
}

} // namespace schematic
