#pragma once
#include "Font.h"
#include <QDialog>

class QComboBox;
class QFontDialog;

namespace tk {

// The font dialog of the programs: Qt's font choice with a colour list beside it, as the
// system font dialog of the drawings' platform offers the colour of a font too.
class FontColourDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontColourDialog(const Font& initial, QWidget* parent = nullptr);

    // The font as chosen so far: name, size, style and colour.
    Font ChosenFont() const;
    // Selects the entry of `colour` in the colour list, adding it when the list has none.
    void SelectColour(Colour colour);

    QFontDialog* fontChoice;
    QComboBox* colourChoice;

private:
    Font mInitial;
};

} // namespace tk
