/*
 * Keeps five text fonts in radio buttons, which serve as both the selector and the storage.
 * Loading parses the settings section into the buttons, saving writes their fonts back, and
 * ApplySizeFont hands a copy to drawing code. Clicks make a button current and raise OnSelect. A
 * list of live frames lets an edit made in one reach the same button in the others, in memory
 * only; SaveFonts makes it last.
 */
#include "FontFrame.h"
#include "FontText.h"
#include "FormLook.h"
#include "MainWindowLink.h"
#include "RadioButton.h"
#include "toolkit/IniFile.h"
#include "toolkit/StringList.h"
#include <QGroupBox>
#include <algorithm>
#include <array>

namespace settings {

namespace {

constexpr QRect kFrameGeometry(0, 0, 130, 202);
constexpr QRect kGroupGeometry(0, 0, 129, 201);

// A size button as designed: where it sits and the character height of its font (0: the
// group box's font).
struct SizeButtonDesign {
    QRect geometry;
    int fontPixels;
};
// Rows are in button order: row i describes "rb" + i.
constexpr SizeButtonDesign kSizeButtons[TfraFont::kSizeCount] = {
    {{16, 24, 97, 33}, 0},
    {{16, 58, 89, 33}, 13},
    {{16, 92, 97, 33}, 16},
    {{16, 126, 89, 33}, 19},
    {{16, 160, 105, 33}, 24},
};

const QString kDefaultFontName = QStringLiteral("Arial Narrow");
// Point sizes of "Size 1" to "Size 5" when the settings file has none.
constexpr int kDefaultPointSizes[TfraFont::kSizeCount] = {6, 8, 10, 16, 19};

std::vector<TfraFont*> sFontFrames;

tk::Font DesignedButtonFont(const SizeButtonDesign& design)
{
    tk::Font font = tk::DesignFormFont();
    if (design.fontPixels != 0) {
        // Rounded to whole points: 13 pixels give (13 * 72 + 48) / 96 = 10.
        font.size = PointsFromPixels(design.fontPixels);
        font.colour = tk::clWindowText;
        font.bold = false;
    }
    return font;
}

} // namespace

const std::vector<TfraFont*>& FontFrames()
{
    return sFontFrames;
}

TfraFont::TfraFont(QString settingsPath, QWidget* parent)
    : QWidget(parent)
    , mSettingsPath(std::move(settingsPath))
    , mFont(tk::DesignFormFont())
{
    setGeometry(kFrameGeometry);
    tk::ApplyFormFont(*this, mFont, tk::DisabledText::Greyed);
    gbFont = tk::MakeGroupBox(this, QStringLiteral("gbFont"), QStringLiteral("Font"), kGroupGeometry);
    // Pointers to the members, so the loop can fill rb0 to rb4; the order must match
    // FindSizeButton.
    RadioButton** buttons[kSizeCount] = {&rb0, &rb1, &rb2, &rb3, &rb4};
    for (int i = 0; i < kSizeCount; ++i) {
        // Both strings are more than decoration: the caption is the key in the settings file, and
        // the object name is how rbDblClick finds the twin in another frame.
        auto* button = new RadioButton(QStringLiteral("rb%1").arg(i), QStringLiteral("Size %1").arg(i + 1), gbFont);
        button->setGeometry(kSizeButtons[i].geometry);
        button->SetTkFont(DesignedButtonFont(kSizeButtons[i]));
        // Selecting one button also toggles the previous one off; only the one going on counts as
        // a click.
        connect(button, &QRadioButton::toggled, this, [this, button](bool on) {
            if (on)
                rbClick(button);
        });
        connect(button, &RadioButton::doubleClicked, this, [this, button] { rbDblClick(button); });
        *buttons[i] = button;
    }
    sFontFrames.push_back(this);
}

TfraFont::~TfraFont()
{
    // A frame left in the list would be a dangling pointer for the next double click's loop.
    sFontFrames.erase(std::remove(sFontFrames.begin(), sFontFrames.end(), this), sFontFrames.end());
}

void TfraFont::SetSectionName(const QString& name)
{
    mSectionName = name;
    LoadFonts();
}

void TfraFont::SetItemIndex(int i)
{
    if (i < 0)
        return;
    mItemIndex = i;
    // Set here as well as in rbClick, because setChecked sends no signal when the button is
    // already checked. An index of 5 or more leaves no current button, and EditFont then does
    // nothing.
    mCurrentButton = FindSizeButton(i);
    if (mCurrentButton)
        mCurrentButton->setChecked(true);
}

RadioButton* TfraFont::FindSizeButton(int index) const
{
    // Asked on every text drawn: the buttons by number, not by name.
    const std::array<RadioButton*, kSizeCount> buttons = {rb0, rb1, rb2, rb3, rb4};
    return index >= 0 && index < kSizeCount ? buttons[static_cast<std::size_t>(index)] : nullptr;
}

void TfraFont::ApplySizeFont(tk::Font& font, int index) const
{
    if (const RadioButton* button = FindSizeButton(index))
        font = button->TkFont();
}

void TfraFont::LoadFonts()
{
    ReadFonts(tk::IniFile(mSettingsPath));
}

void TfraFont::ReadFonts(const tk::IniFile& ini)
{
    for (int i = 0; i < kSizeCount; ++i) {
        RadioButton* button = FindSizeButton(i);
        if (!button)
            continue;
        const QString defaultValue = tk::CommaText(QStringList{kDefaultFontName, QString::number(kDefaultPointSizes[i])});
        StoredFont stored = ParseFontText(ini.ReadString(mSectionName, button->text(), defaultValue));
        // Name and size fall back separately, so a value with a readable name but no valid size
        // keeps its name and takes the default size.
        stored.name = stored.name.value_or(kDefaultFontName);
        stored.size = stored.size.value_or(kDefaultPointSizes[i]);
        // Starts from the button's present font, so a value without a colour, such as the default
        // one, keeps the colour it had.
        tk::Font font = button->TkFont();
        ApplyStoredFont(stored, font);
        button->SetTkFont(font);
    }
    NoteSettingsChanged();
}

void TfraFont::SaveFonts() const
{
    tk::IniFile ini(mSettingsPath);
    WriteFonts(ini);
}

void TfraFont::WriteFonts(tk::IniFile& ini) const
{
    for (int i = 0; i < kSizeCount; ++i) {
        if (const RadioButton* button = FindSizeButton(i))
            ini.WriteString(mSectionName, button->text(), FontText(button->TkFont()));
    }
}

bool TfraFont::EditFont()
{
    // With no current button the result is the same as a cancel.
    if (!mCurrentButton)
        return true;
    FontDialog1.Font = mCurrentButton->TkFont();
    if (!FontDialog1.Execute())
        return true;
    mCurrentButton->SetTkFont(FontDialog1.Font);
    RepaintMainWindow();
    return false;
}

void TfraFont::rbClick(RadioButton* sender)
{
    mCurrentButton = sender;
    // A copy, so later changes to the button's font do not show in Font() until the next
    // selection.
    mFont = sender->TkFont();
    if (OnSelect)
        OnSelect(this);
}

void TfraFont::rbDblClick(RadioButton* sender)
{
    mCurrentButton = sender;
    if (EditFont())
        return;
    // Each frame's buttons carry their own fonts, so the edit has to be copied to the button of
    // the same name.
    for (TfraFont* other : sFontFrames) {
        if (other == this)
            continue;
        if (RadioButton* twin = other->gbFont->findChild<RadioButton*>(sender->objectName(), Qt::FindDirectChildrenOnly))
            twin->SetTkFont(sender->TkFont());
    }
    if (OnSelect)
        OnSelect(this);
}

} // namespace settings
