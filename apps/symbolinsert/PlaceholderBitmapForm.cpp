/*
 * Gives the otherwise empty window a fixed title, left untranslated.
 */
#include "PlaceholderBitmapForm.h"

namespace symbolinsert {

TfrmBitmap::TfrmBitmap(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("frmBitmap"));
}

} // namespace symbolinsert
