/*
 * Edits five line pens in place. Picking a type row makes it the current type and loads its width,
 * colour and style into the controls; a change of style or colour, and of width in Edits mode,
 * goes through ChangeCurrentType back into that row's pen and repaints the main window. The six
 * style rows double as previews, taking on the chosen width and colour. LoadLines and SaveLines
 * move the type pens between the rows and the settings file, so an edit stays in the rows until
 * SaveLines runs.
 */
#include "LineFrame.h"
#include "FormLook.h"
#include "LineChoiceRow.h"
#include "MainWindowLink.h"
#include "ColourFrame.h"
#include "UpDown.h"
#include "toolkit/IniFile.h"
#include "toolkit/StringList.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <iterator>

namespace settings {

namespace {

const QString kSection = QStringLiteral("Lines");
constexpr QRect kFrameGeometry(0, 0, 483, 203);
constexpr QRect kTypeGroup(0, 0, 121, 202);
constexpr QRect kStyleGroup(120, 0, 361, 202);
constexpr int kTypeRowLeft = 14;
constexpr int kTypeRowTops[] = {32, 66, 100, 134, 168};
constexpr QSize kTypeRowSize(99, 17);
constexpr int kStyleRowLeft = 16;
constexpr int kStyleRowTops[] = {24, 54, 84, 114, 144, 174};
constexpr QSize kStyleRowSize(190, 17);
const char* const kStyleCaptions[] = {"Solid", "Dash", "Dot", "DashDot", "DashDotDot", "Clear"};
constexpr QPoint kWidthLabel(216, 32);
constexpr QRect kWidthEdit(272, 32, 41, tk::kEditHeight);
constexpr int kUpDownWidth = 16;
constexpr QRect kWidthUpDown(313, 32, kUpDownWidth, tk::kEditHeight);
constexpr int kMinWidth = 1;   // pen widths offered by the up-down
constexpr int kMaxWidth = 10;
constexpr QRect kColourGroup(208, 72, 145, 121);
constexpr QPoint kColourFrame(10, 22);
// Styles that can be picked at any width.
const QString kAnyWidthStyles[] = {QStringLiteral("Solid"), QStringLiteral("Clear")};

// The key comes from the visible caption, so row 3 is stored as "Type 3"; changing a caption would
// cut the row off from its stored pen.
QString TypeKey(const TfraLineChoice* row)
{
    return QStringLiteral("Type %1").arg(row->GetCaption());
}

// Fields stand in the order colour, style, width, which LoadLines relies on: colour 0xff, style 2
// and width 1 give 0x000000ff,2,1.
QString PenText(tk::Colour colour, int style, int width)
{
    return QString::asprintf("0x%08x,%d,%d", colour, style, width);
}

// Direct children come in the order they were created, and callers number rows by that order; the
// type filter skips the label, edit box and colour group that share the style group.
std::vector<TfraLineChoice*> RowsOf(const QWidget* group)
{
    const auto rows = group->findChildren<TfraLineChoice*>(Qt::FindDirectChildrenOnly);
    return {rows.begin(), rows.end()};
}

} // namespace

TfraLine::TfraLine(QString settingsPath, WidthBox widthBox, QWidget* parent)
    : QWidget(parent)
    , mSettingsPath(std::move(settingsPath))
{
    setGeometry(kFrameGeometry);
    tk::ApplyFormFont(*this, tk::DesignFormFont(), tk::DisabledText::Greyed);

    gbType = tk::MakeGroupBox(this, QStringLiteral("gbType"), QStringLiteral("Line Type"), kTypeGroup);
    TfraLineChoice** typeRows[] = {&lcType1, &lcType2, &lcType3, &lcType4, &lcType5};
    for (int i = 0; i < static_cast<int>(std::size(kTypeRowTops)); ++i) {
        const QString caption = QString::number(i + 1);
        auto* row = new TfraLineChoice(QStringLiteral("lcType") + caption, caption, gbType);
        row->setGeometry(QRect(QPoint(kTypeRowLeft, kTypeRowTops[i]), kTypeRowSize));
        row->OnClick = [this](TfraLineChoice* sender) { lcTypeClick(sender); };
        *typeRows[i] = row;
    }

    gbStyle = tk::MakeGroupBox(this, QStringLiteral("gbStyle"), QStringLiteral("Line Style"), kStyleGroup);
    TfraLineChoice** styleRows[] = {&lcStyle0, &lcStyle1, &lcStyle2, &lcStyle3, &lcStyle4, &lcStyle5};
    for (int i = 0; i < static_cast<int>(std::size(kStyleRowTops)); ++i) {
        auto* row = new TfraLineChoice(QStringLiteral("lcStyle%1").arg(i), QString::fromLatin1(kStyleCaptions[i]),
                                       gbStyle);
        row->setGeometry(QRect(QPoint(kStyleRowLeft, kStyleRowTops[i]), kStyleRowSize));
        row->OnClick = [this](TfraLineChoice* sender) { lcStyleClick(sender); };
        *styleRows[i] = row;
    }
    for (TfraLineChoice* dashed : {lcStyle1, lcStyle2, lcStyle3, lcStyle4})
        dashed->SetEnabled(false);

    lbWidth = tk::MakeLabel(gbStyle, QStringLiteral("lbWidth"), QStringLiteral("Width"), kWidthLabel);
    efWidth = new QLineEdit(QStringLiteral("1"), gbStyle);
    efWidth->setObjectName(QStringLiteral("efWidth"));
    efWidth->setGeometry(kWidthEdit);
    udWidth = new UpDown(efWidth, kMinWidth, kMaxWidth, 1, gbStyle);
    udWidth->setObjectName(QStringLiteral("udWidth"));
    udWidth->setGeometry(kWidthUpDown);
    for (QWidget* control : std::initializer_list<QWidget*>{lbWidth, efWidth, udWidth})
        control->setEnabled(false);
    if (widthBox == WidthBox::Edits)
        connect(efWidth, &QLineEdit::textChanged, this, &TfraLine::efWidthChange);

    gbColour = tk::MakeGroupBox(gbStyle, QStringLiteral("gbColour"), QStringLiteral("Line Colour"), kColourGroup);
    gbColour->setEnabled(false);
    fraColour1 = new TfraColour(mSettingsPath, gbColour);
    fraColour1->setObjectName(QStringLiteral("fraColour1"));
    fraColour1->move(kColourFrame);

    // A style row's position is its pen style number, 0 for Solid to 5 for Clear; lcTypeClick
    // finds the row to check by comparing these numbers.
    int style = 0;
    for (TfraLineChoice* row : StyleRows())
        row->SetLineStyle(style++);
    fraColour1->OnSelect = [this](TfraColour*) { fraColour1Select(); };
}

std::vector<TfraLineChoice*> TfraLine::TypeRows() const
{
    return RowsOf(gbType);
}

std::vector<TfraLineChoice*> TfraLine::StyleRows() const
{
    return RowsOf(gbStyle);
}

void TfraLine::LoadLines()
{
    const tk::IniFile ini(mSettingsPath);
    int n = 0;
    for (TfraLineChoice* row : TypeRows()) {
        ++n;
        // Row n defaults to a solid black pen n wide, so an absent entry for type 3 gives width 3.
        const QString defaultValue = PenText(tk::clBlack, tk::psSolid, n);
        QStringList items = tk::SplitCommaText(ini.ReadString(kSection, TypeKey(row), defaultValue));
        // A wrong number of fields discards the whole entry, whereas one unreadable number below
        // falls back on its own: abc as the width of type 4 gives 4 and keeps the stored colour
        // and style.
        if (items.size() != 3)
            items = tk::SplitCommaText(defaultValue);
        tk::Pen pen = row->GetPen();
        pen.colour = static_cast<tk::Colour>(tk::IniFile::ParseInteger(items[0]).value_or(tk::clBlack));
        pen.style = tk::IniFile::ParseInteger(items[1]).value_or(tk::psSolid);
        pen.width = tk::IniFile::ParseInteger(items[2]).value_or(n);
        row->SetPen(pen);
        row->DrawSample();
    }
    NoteSettingsChanged();
}

void TfraLine::SaveLines() const
{
    tk::IniFile ini(mSettingsPath);
    for (const TfraLineChoice* row : TypeRows())
        ini.WriteString(kSection, TypeKey(row), PenText(row->GetLineColour(), row->GetLineStyle(), row->GetLineWidth()));
}

TfraLineChoice* TfraLine::FindLineType(int n) const
{
    // Asked once per line drawn: the rows themselves, not a search by name.
    const std::array<TfraLineChoice*, 5> rows = {lcType1, lcType2, lcType3, lcType4, lcType5};
    // Types count from 1 and the array from 0, so 1 gives lcType1, 5 gives lcType5, and 0 or 6
    // gives null.
    return n >= 1 && n <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(n - 1)] : nullptr;
}

tk::Pen TfraLine::GetTypePen(int n) const
{
    if (const TfraLineChoice* row = FindLineType(n))
        return row->GetPen();
    return MainWindowPen();
}

void TfraLine::ChangeCurrentType(const std::function<void(TfraLineChoice&)>& change)
{
    // Solid and Clear can be clicked before a type is picked; the click then changes no pen and
    // asks for no repaint.
    if (!mCurrentType)
        return;
    change(*mCurrentType);
    RepaintMainWindow();
}

void TfraLine::lcTypeClick(TfraLineChoice* sender)
{
    for (QWidget* control : std::initializer_list<QWidget*>{udWidth, efWidth, lbWidth, gbColour})
        control->setEnabled(true);
    // Set before SetPosition, whose text change runs efWidthChange on the current type in Edits
    // mode. Going from type 2 at width 2 to type 5 at width 5, a late assignment would write 5
    // into type 2.
    mCurrentType = sender;
    udWidth->SetPosition(sender->GetLineWidth());
    fraColour1->SetColour(sender->GetLineColour());
    for (TfraLineChoice* row : StyleRows()) {
        // Checking an unchecked match runs lcStyleClick, which writes the type's own style back
        // unchanged and repaints.
        if (row->GetLineStyle() == sender->GetLineStyle())
            row->SetChecked(true);
    }
}

void TfraLine::lcStyleClick(TfraLineChoice* sender)
{
    mCurrentStyle = sender;
    ChangeCurrentType([sender](TfraLineChoice& type) { type.SetLineStyle(sender->GetLineStyle()); });
}

void TfraLine::fraColour1Select()
{
    const tk::Colour colour = fraColour1->GetColour();
    for (TfraLineChoice* row : StyleRows())
        row->SetLineColour(colour);
    ChangeCurrentType([colour](TfraLineChoice& type) { type.SetLineColour(colour); });
}

void TfraLine::efWidthChange()
{
    // While the text is no number in range, such as an emptied box, Position gives the last valid
    // width, so half-typed text does not reach a pen.
    const int width = udWidth->Position();
    const bool onlyOne = width == 1;
    for (TfraLineChoice* row : StyleRows()) {
        row->SetLineWidth(width);
        const QString caption = row->GetCaption();
        const bool anyWidth = std::any_of(std::begin(kAnyWidthStyles), std::end(kAnyWidthStyles),
                                          [&](const QString& s) { return caption.compare(s, Qt::CaseInsensitive) == 0; });
        // Outside kAnyWidthStyles a style can be picked at width 1 only; at width 3 just Solid and
        // Clear are left enabled.
        if (!anyWidth)
            row->SetEnabled(onlyOne);
    }
    ChangeCurrentType([width](TfraLineChoice& type) { type.SetLineWidth(width); });
}

} // namespace settings
