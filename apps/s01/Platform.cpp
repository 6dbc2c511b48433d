/*
 * Makes offscreen the default of a variable that Qt reads while constructing its GUI application.
 */
#include "Platform.h"
#include <QByteArray>
#include <QtGlobal>

namespace s01 {

void SelectOffscreenPlatform()
{
    // A variable set to an empty string counts as unset and is replaced too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
}

} // namespace s01
