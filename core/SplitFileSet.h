#pragma once
#include "RecordTypes.h"
#include "toolkit/PieceWriter.h"
#include <QSaveFile>
#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace core {

// The five split files of one load. Each is written to a temporary file beside its target and
// replaces the target only on Close, so a split file ends up holding exactly the bytes of this
// load, or, when the load fails, keeps its old content.
class SplitFileSet {
public:
    // Opens the five files in the order Bitmap, Junction, DocBox, Line, Annotate; throws
    // tk::FileError when one cannot be created.
    explicit SplitFileSet(const QString& exportDir);
    SplitFileSet(const SplitFileSet&) = delete;
    SplitFileSet& operator=(const SplitFileSet&) = delete;
    // Unclosed files are discarded.
    ~SplitFileSet() = default;

    void Write(SplitFile file, std::span<const std::uint8_t> bytes);
    // Puts the files in place, each once it is on the disk; throws tk::FileError.
    void Close();

private:
    // Records are gathered per file and written in large pieces, not one write per record.
    struct Target {
        std::unique_ptr<QSaveFile> file;
        std::unique_ptr<tk::PieceWriter> pieces; // writes file
    };
    [[noreturn]] static void ThrowCannotWrite(const Target& target);

    std::array<Target, kSplitFileOrder.size()> mTargets;
};

} // namespace core
