/*
 * Keeps the pointer to the dialog service in use and implements the console service it starts
 * with.
 */
#include "DialogService.h"
#include <cstdio>

namespace tk {

namespace {

// Returns the pointer itself by reference, so callers can replace it. Services are not owned and
// must outlive their use.
DialogService*& Current()
{
    static ConsoleDialogService console;
    static DialogService* current = &console;
    return current;
}

void WriteLineToStderr(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fprintf(stderr, "%s\n", bytes.constData());
    std::fflush(stderr);
}

} // namespace

DialogService& Services() { return *Current(); }

void InstallServices(DialogService& service) { Current() = &service; }

// Nested guards must end in reverse order, since each puts back the service it found.
ServiceOverride::ServiceOverride(DialogService& service) : mPrevious(Current()) { Current() = &service; }
ServiceOverride::~ServiceOverride() { Current() = mPrevious; }

void ConsoleDialogService::ShowMessage(const QString& text) { WriteLineToStderr(text); }

bool ConsoleDialogService::AskYesNo(const QString& text)
{
    WriteLineToStderr(text);
    return false;
}

void ConsoleDialogService::ShowError(const QString& text) { WriteLineToStderr(text); }

} // namespace tk
