#pragma once
#include "core/ReaderTable.h"
#include <memory>

namespace records {

// The viewer's reader table: every record type with its split files; a header also sets the
// page state and restores the window colour as the page colour.
core::ReaderTable StandardReaders();

// The reader table of a split: the standard one, but every record other than the header is
// only walked past, making no object (and no symbol image), as the split needs none.
core::ReaderTable SplitReaders();

// The symbol inserter's header reader: no page state, no preview.
std::unique_ptr<core::NorvexObject> ReadStandaloneHeader(core::ByteCursor& cursor);

} // namespace records
