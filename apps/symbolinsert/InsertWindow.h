#pragma once
#include "DrawingImage.h"
#include "toolkit/Canvas.h"
#include "toolkit/Services.h"
#include <QWidget>

class QAction;
class QMenu;
class QMenuBar;
namespace tk {
class TImage;
class TStatusBar;
} // namespace tk

namespace symbolinsert {

class FormSurface;

// The main window "Append Bitmap": opens a drawing, appends symbols built from pictures to its
// bytes, saves the bytes, outlines where the drawing's symbols lie and shows the texts of the
// symbol under the mouse in the status bar.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Status bar panels: captions in 0, 2 and 4, the hovered symbol's texts in 1, 3 and 5.
    enum Panel { pnNameCaption, pnName, pnValueCaption, pnValue, pnPackageCaption, pnPackage };

    explicit TForm1(QWidget* parent = nullptr);

    void miFileOpenClick();
    // Opens the drawing at `path` as File > Open does once the dialog has chosen it.
    void OpenDrawingFile(const QString& path);
    void miFileSaveClick();
    void miFileSaveAsClick();
    void miFileExitClick();
    void miInsertBitmapClick();
    void MouseMove(int x, int y);
    void FormPaint(tk::Canvas& canvas);
    void FormClose();

    const DrawingImage& Drawing() const { return mDrawing; }
    const QString& DrawingPath() const { return mDrawingPath; }
    const QString& PicturePath() const { return mPicturePath; }

    QMenuBar* MainMenu1;
    QMenu* miFile;
    QAction* miFileOpen;
    QAction* miFileSave;
    QAction* miFileSaveAs;
    QAction* N1;
    QAction* miFileExit;
    QMenu* miInsert;
    QAction* miInsertBitmap;
    tk::TImage* Image1;            // fills the client area above the status bar; holds no picture
    tk::TStatusBar* StatusBar1;
    tk::FileDialogOptions OpenDialog1;
    tk::FileDialogOptions SaveDialog1;
    tk::FileDialogOptions OpenPictureDialog1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void BuildDialogs();

    FormSurface* mSurface;
    QString mDrawingPath;
    QString mPicturePath;
    DrawingImage mDrawing;
    tk::DialogMessageSink mMessages;
};

} // namespace symbolinsert
