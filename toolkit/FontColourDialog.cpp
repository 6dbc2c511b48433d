/*
 * Embeds Qt's font dialog as a plain child widget and puts a colour list and its own OK and Cancel
 * buttons beneath. The constructor fills the controls from the initial font; ChosenFont reads them
 * back when called, so nothing is stored on accept. Colours travel as the item data of the list,
 * and its texts are only labels.
 */
#include "FontColourDialog.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QPixmap>
#include <QVBoxLayout>
#include <array>

namespace tk {

namespace {

struct NamedColour {
    const char* name;
    // Red sits in the lowest byte: 0x000000FF is Red and 0x00FF0000 is Blue.
    Colour colour;
};

// The sixteen colours of the system font dialog, in its order.
constexpr std::array<NamedColour, 16> kFontColours = {{
    {"Black", 0x00000000}, {"Maroon", 0x00000080}, {"Green", 0x00008000}, {"Olive", 0x00008080},
    {"Navy", 0x00800000},  {"Purple", 0x00800080}, {"Teal", 0x00808000},  {"Gray", 0x00808080},
    {"Silver", 0x00C0C0C0}, {"Red", 0x000000FF},   {"Lime", 0x0000FF00},  {"Yellow", 0x0000FFFF},
    {"Blue", 0x00FF0000},  {"Fuchsia", 0x00FF00FF}, {"Aqua", 0x00FFFF00}, {"White", 0x00FFFFFF},
}};

constexpr int kSwatchSide = 12;
constexpr int kPointsPerInch = 72;
constexpr int kScreenDpi = 96;

QIcon Swatch(Colour colour)
{
    QPixmap swatch(kSwatchSide, kSwatchSide);
    swatch.fill(QColor::fromRgb(ToQRgb(colour)));
    return QIcon(swatch);
}

} // namespace

FontColourDialog::FontColourDialog(const Font& initial, QWidget* parent) : QDialog(parent), mInitial(initial)
{
    setWindowTitle(QStringLiteral("Font"));
    fontChoice = new QFontDialog(initial.ToQFont(), this);
    // A native dialog could not be laid out inside this one, and the buttons below replace its
    // own.
    fontChoice->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // QFontDialog is a window by default; without this change it would not take its place in the
    // layout.
    fontChoice->setWindowFlags(Qt::Widget);
    fontChoice->setSizeGripEnabled(false);

    colourChoice = new QComboBox(this);
    colourChoice->setObjectName(QStringLiteral("colourChoice"));
    for (const NamedColour& entry : kFontColours)
        colourChoice->addItem(Swatch(entry.colour), QString::fromLatin1(entry.name), entry.colour);
    SelectColour(initial.colour);

    auto* colourRow = new QFormLayout;
    colourRow->addRow(QStringLiteral("&Colour:"), colourChoice);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fontChoice);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
}

void FontColourDialog::SelectColour(Colour colour)
{
    int index = colourChoice->findData(colour);
    if (index < 0) {
        // A colour outside the list (a system colour, a colour from the settings file) stays
        // choosable as it is.
        colourChoice->insertItem(0, Swatch(colour), QStringLiteral("Current"), colour);
        index = 0;
    }
    colourChoice->setCurrentIndex(index);
}

Font FontColourDialog::ChosenFont() const
{
    const QFont chosen = fontChoice->currentFont();
    // Starting from the initial font keeps its size when Qt reports neither a point nor a pixel
    // size.
    Font font = mInitial;
    font.name = chosen.family();
    // A font set in pixels, as ToQFont makes it, has a pointSize() of -1. The pixels are then
    // converted back with rounding: 11 * 72 + 48 = 840, and 840 / 96 = 8, the size that gave 11.
    if (chosen.pointSize() > 0)
        font.size = chosen.pointSize();
    else if (chosen.pixelSize() > 0)
        font.size = (chosen.pixelSize() * kPointsPerInch + kScreenDpi / 2) / kScreenDpi;
    font.bold = chosen.bold();
    font.italic = chosen.italic();
    font.colour = colourChoice->currentData().value<Colour>();
    return font;
}

} // namespace tk
