#pragma once
#include "core/ReaderTable.h"
#include <memory>

namespace records {

// The viewer's reader table: every record type with its split files; a header also sets the
// page state and restores the window colour as the page colour.
core::ReaderTable StandardReaders();

// The symbol inserter's header reader: no page state, no preview.
std::unique_ptr<core::NorvexObject> ReadStandaloneHeader(core::ByteCursor& cursor);

} // namespace records
