// The font dialog of the programs: Qt's font choice with the font's colour beside it.
#include "toolkit/FontColourDialog.h"
#include "toolkit/Services.h"
#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

const tk::Font kInitial{QStringLiteral("DejaVu Sans"), 10, tk::clWindowText, true, false};

// Opens the font dialog of the Qt dialog service on `initial`; `answer` acts on the dialog
// once it is shown and closes it.
std::optional<tk::Font> RunFontDialog(const tk::Font& initial, std::function<void(tk::FontColourDialog&)> answer)
{
    // ChooseFont blocks until its dialog closes, so the answer has to be queued first; the zero
    // timer fires once the dialog's own event loop runs. A modal widget of another type is closed,
    // so that the test fails on its result and does not hang.
    QTimer::singleShot(0, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<tk::FontColourDialog*>(modal))
            answer(*dialog);
        else if (modal)
            modal->close();
    });
    tk::QtDialogService service;
    return service.ChooseFont(initial);
}

TEST(FontColourDialog, ReturnsTheColourChosenBesideTheFont)
{
    const std::optional<tk::Font> chosen = RunFontDialog(kInitial, [](tk::FontColourDialog& dialog) {
        // The entry is found by its text, so the test does not depend on the order of the list.
        dialog.colourChoice->setCurrentIndex(dialog.colourChoice->findText(QStringLiteral("Red")));
        dialog.accept();
    });
    // An assertion that ends the test here, because the lines below dereference the optional.
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->colour, tk::clRed);
    EXPECT_EQ(chosen->name, kInitial.name);
    EXPECT_EQ(chosen->size, kInitial.size);
    EXPECT_TRUE(chosen->bold);
}

TEST(FontColourDialog, OpensOnTheFontsColourAndKeepsOneOutsideTheList)
{
    // Stays empty if the answer never runs, so the comparison below then fails.
    std::optional<tk::Colour> shown;
    const std::optional<tk::Font> kept = RunFontDialog(kInitial, [&](tk::FontColourDialog& dialog) {
        shown = dialog.colourChoice->currentData().value<tk::Colour>();
        dialog.accept();
    });
    EXPECT_EQ(shown, tk::clWindowText);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->colour, tk::clWindowText);

    tk::Font navy = kInitial;
    // Blue sits in the third byte from the low end: 0x800000 is half-strength blue with no green
    // or red, which the list shows as Navy.
    navy.colour = 0x00800000;
    const std::optional<tk::Font> cancelled = RunFontDialog(navy, [&](tk::FontColourDialog& dialog) {
        shown = dialog.colourChoice->currentData().value<tk::Colour>();
        EXPECT_EQ(dialog.colourChoice->currentText(), QStringLiteral("Navy"));
        dialog.reject();
    });
    EXPECT_EQ(shown, 0x00800000u);
    EXPECT_FALSE(cancelled.has_value());
}

} // namespace
