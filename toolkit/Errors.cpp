#include "Errors.h"
#include "DialogService.h"

namespace tk {

void ShowCurrentException()
{
    try {
        throw;
    } catch (const Error& error) {
        Services().ShowError(error.Message());
    } catch (...) {
        // Anything else is no error of the toolkit: it has no message to show.
        Services().ShowError(QString());
    }
}

} // namespace tk
