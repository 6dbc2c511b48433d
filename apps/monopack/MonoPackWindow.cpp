/*
 * A click leads through two dialogs: the chosen picture is loaded and packed in memory, and the
 * packed bytes then go to a second chosen path. Cancelling either dialog ends the click with
 * nothing written.
 */
#include "MonoPackWindow.h"
#include "PackPicture.h"
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include "toolkit/FormFont.h"
#include "toolkit/Picture.h"
#include <QPushButton>

namespace monopack {

TForm1::TForm1(QWidget* parent) : QWidget(parent), Button1(new QPushButton(QStringLiteral("Button1"), this))
{
    setWindowTitle(QStringLiteral("Form1"));
    resize(123, 119);
    tk::ApplyFormFont(*this);
    OpenPictureDialog1.filter = tk::PictureFilter();
    Button1->setGeometry(8, 8, 75, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { tk::Guarded([this] { Button1Click(); }); });
}

void TForm1::Button1Click()
{
    const std::optional<QString> picturePath = tk::Services().OpenPicture(OpenPictureDialog1);
    if (!picturePath)
        return;
    // Packing comes before the save dialog, so an exception from loading or packing leaves before
    // a target path is asked for.
    const QByteArray packed = PackPicture(tk::LoadPicture(*picturePath));
    const std::optional<QString> packedPath = tk::Services().SaveFile(SaveDialog1);
    if (!packedPath)
        return;
    tk::WriteFileAtomically(*packedPath, packed);
}

} // namespace monopack
