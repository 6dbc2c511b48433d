#include "Errors.h"
#include "Services.h"
#include <exception>

namespace tk {

void ShowCurrentException()
{
    try {
        throw;
    } catch (const Error& error) {
        Services().ShowError(error.Message());
    } catch (const std::exception& error) {
        Services().ShowError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        Services().ShowError(QStringLiteral("An unspecified error occurred"));
    }
}

} // namespace tk
