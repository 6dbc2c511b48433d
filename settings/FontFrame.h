#pragma once
#include "CommonDialogs.h"
#include "toolkit/App.h"
#include "toolkit/Font.h"
#include <QWidget>
#include <functional>
#include <vector>

class QGroupBox;

namespace tk {
class IniFile;
}

namespace settings {

class RadioButton;

// The five text sizes "Size 1" to "Size 5" as radio buttons, each shown in and carrying its
// font. A click selects a size; a double click edits its font in every font frame of the
// process. The fonts live in one section of the settings file.
class TfraFont : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSizeCount = 5;

    explicit TfraFont(QString settingsPath = tk::App::SettingsPath(), QWidget* parent = nullptr);
    ~TfraFont() override;

    QGroupBox* gbFont;
    RadioButton* rb0;
    RadioButton* rb1;
    RadioButton* rb2;
    RadioButton* rb3;
    RadioButton* rb4;
    FontDialog FontDialog1;
    // Called with the frame when a size is selected; may be empty.
    std::function<void(TfraFont*)> OnSelect;

    const QString& SectionName() const { return mSectionName; }
    // Sets the section, then loads its fonts.
    void SetSectionName(const QString& name);
    int ItemIndex() const { return mItemIndex; }
    // Makes size i current and checks it (a click when it was unchecked); i < 0 does nothing.
    void SetItemIndex(int i);

    void LoadFonts();
    void ReadFonts(const tk::IniFile& ini);
    void SaveFonts() const;
    void WriteFonts(tk::IniFile& ini) const;
    // True when cancelled.
    bool EditFont();

    // The selected font: a copy of the font of the size last clicked or set.
    const tk::Font& Font() const { return mFont; }
    // The size button "rb" + index, or none.
    RadioButton* FindSizeButton(int index) const;
    RadioButton* CurrentButton() const { return mCurrentButton; }
    // `font` becomes the font of size button "rb" + index; unchanged when there is none.
    void ApplySizeFont(tk::Font& font, int index) const;

public slots:
    void rbClick(RadioButton* sender);
    void rbDblClick(RadioButton* sender);

private:
    QString mSettingsPath;
    QString mSectionName;
    int mItemIndex = -1;
    RadioButton* mCurrentButton = nullptr;
    tk::Font mFont;
};

// Every live font frame of the process, in creation order.
const std::vector<TfraFont*>& FontFrames();

} // namespace settings
