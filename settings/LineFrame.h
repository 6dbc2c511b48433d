#pragma once
#include "toolkit/App.h"
#include "toolkit/Canvas.h"
#include <QWidget>
#include <functional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace settings {

class TfraColour;
class TfraLineChoice;
class UpDown;

// The line editor: five line-type rows whose pens are edited with six style rows, a width box
// and a colour grid. The pens live in the settings file's section "Lines".
class TfraLine : public QWidget {
    Q_OBJECT
public:
    // Whether a change of the width box changes the pens (the Doc Box window's editor only
    // shows a picked type's width).
    enum class WidthBox { Edits, ShowsOnly };

    explicit TfraLine(QString settingsPath = tk::App::SettingsPath(), WidthBox widthBox = WidthBox::Edits,
                      QWidget* parent = nullptr);

    QGroupBox* gbType;
    TfraLineChoice* lcType1;
    TfraLineChoice* lcType2;
    TfraLineChoice* lcType3;
    TfraLineChoice* lcType4;
    TfraLineChoice* lcType5;
    QGroupBox* gbStyle;
    TfraLineChoice* lcStyle0;
    TfraLineChoice* lcStyle1;
    TfraLineChoice* lcStyle2;
    TfraLineChoice* lcStyle3;
    TfraLineChoice* lcStyle4;
    TfraLineChoice* lcStyle5;
    QLabel* lbWidth;
    QLineEdit* efWidth;
    UpDown* udWidth;
    QGroupBox* gbColour;
    TfraColour* fraColour1;

    void LoadLines();
    void SaveLines() const;
    // The pen of type row n; the main window's current pen when there is no such row.
    tk::Pen GetTypePen(int n) const;
    TfraLineChoice* FindLineType(int n) const;

    TfraLineChoice* CurrentType() const { return mCurrentType; }
    TfraLineChoice* CurrentStyle() const { return mCurrentStyle; }

public slots:
    void lcTypeClick(TfraLineChoice* sender);
    void lcStyleClick(TfraLineChoice* sender);
    void fraColour1Select();
    void efWidthChange();

private:
    std::vector<TfraLineChoice*> TypeRows() const;
    std::vector<TfraLineChoice*> StyleRows() const;
    // Applies `change` to the current type row (if any), then repaints the main window.
    void ChangeCurrentType(const std::function<void(TfraLineChoice&)>& change);

    QString mSettingsPath;
    TfraLineChoice* mCurrentType = nullptr;
    TfraLineChoice* mCurrentStyle = nullptr;
};

} // namespace settings
