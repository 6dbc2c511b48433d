#pragma once
#include "ByteCursor.h"
#include "NorvexObject.h"
#include "ObjectList.h"
#include "RecordTypes.h"
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <vector>

namespace core {

// Builds the object of one record from the cursor standing on its type byte, appends it to the
// list and gives it; leaves the cursor on the first byte after the record. Throws
// TruncatedRecord when the record is cut short, and then appends nothing. A reader that only
// walks past its record (a split keeps no objects) appends nothing and gives null.
using RecordReader = std::function<NorvexObject*(ByteCursor&, ObjectList&)>;

// Builds and appends, in order, the objects of consecutive records of one type and one fixed
// size that `records` holds whole.
using RunReader = void (*)(std::span<const std::uint8_t> records, ObjectList& objects);

// What the loader does with one type code: the reader, the split files that receive the
// record's bytes, and, for the page header, how to get its page index.
//
// A type whose records are all `fixedSize` bytes long is read a run of consecutive records at a
// time by `readRun` instead of `read`, and its runs go to the split files in one write each; a
// null `readRun` only walks past them (a split). Their objects hold nothing beyond the record.
struct RecordHandler {
    RecordReader read;
    std::vector<SplitFile> splitFiles;
    std::function<int(const NorvexObject&)> pageIndex; // set only for the page header
    std::size_t fixedSize = 0;
    RunReader readRun = nullptr;
};

// Type code to handler. Codes without a handler (other than the skipped 0x40) end the load.
using ReaderTable = std::map<std::uint8_t, RecordHandler>;

} // namespace core
