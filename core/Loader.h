#pragma once
#include "toolkit/MessageSink.h"
#include "ObjectList.h"
#include "ReaderTable.h"
#include <QString>
#include <functional>
#include <optional>

namespace core {

// What a load asks of its caller besides the path and the readers.
struct LoadOptions {
    // Split every record into the per-type files of "<path without extension>/".
    bool exportMode = false;
    // Called once the file is known to exist, before the list is cleared: the window puts the
    // drawing on show into its recent files here.
    std::function<void()> beforeClear;
    // Called once the file is open and its first piece read, before any record is walked: the
    // window takes the new file name here.
    std::function<void()> afterRead;
    // What the objects of one drawing may hold beyond their records (symbol images) in all: a
    // record that would take them past it ends the load, so no file can ask for unbounded memory.
    std::size_t heldBytesLimit = kDefaultHeldBytesLimit;

    static constexpr std::size_t kDefaultHeldBytesLimit = std::size_t{2} << 30; // 2 GiB
};

// What a load gives back to the window or the batch command.
struct LoadResult {
    bool found = false;            // false: the file did not exist, nothing changed
    bool completed = false;        // false: the load ended early at an unknown or cut-short record
    std::optional<int> pageIndex;  // the page index of the last header read, if any
    QString exportDir;             // the directory of the split files (export mode), no trailing '/'
};

// Loads the drawing at `path` into `objects`, in file order, with the readers of `readers`;
// in export mode also writes the split files. Messages the user must see go to `messages`:
// "File '<path>' not found", "0x40" for each skipped record, "<offset> : Type XX" for an
// unknown type and a message naming offset and type for a record cut short by the end of
// the file or one whose object would take the drawing past options.heldBytesLimit. A file that cannot be read and split files that cannot be made throw tk::FileError;
// the objects read by then stay in the list.
LoadResult LoadDrawingFile(const QString& path, const ReaderTable& readers, tk::MessageSink& messages,
                           ObjectList& objects, const LoadOptions& options = {});

// "0x" and the offset in 16 upper-case hexadecimal digits: where a record starts, in the
// pointer-like form of the unknown-type message.
QString FormatRecordOffset(std::size_t offset);
// A record's type code as the messages show it: two upper-case hexadecimal digits ("7F").
QString FormatTypeCode(std::uint8_t type);

} // namespace core
