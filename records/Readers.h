#pragma once
#include "core/ReaderTable.h"
#include <memory>

namespace records {

struct PageState;

// The viewer's reader table: every record type with its split files; a header also sets
// `page` and restores the window colour as its colour. The headers read keep `page`.
core::ReaderTable StandardReaders(PageState& page);

// The reader table of a split: the standard one, but every record other than the header is
// only walked past, making no object (and no symbol image), as the split needs none.
core::ReaderTable SplitReaders(PageState& page);

// The symbol inserter's header reader: no page state, no preview.
std::unique_ptr<core::NorvexObject> ReadStandaloneHeader(core::ByteCursor& cursor);

} // namespace records
