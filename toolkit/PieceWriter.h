#pragma once
#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

class QFileDevice;

namespace tk {

// Writes an open file in large pieces and asks the system to start putting them on the disk
// every few megabytes, so the sync that ends a safe write finds little left to do.
class PieceWriter {
public:
    // Small enough that the one buffer costs few page faults, large enough for few system calls.
    static constexpr std::size_t kPieceSize = std::size_t{256} << 10;
    static constexpr long long kWritebackSize = 8 << 20; // bytes written before their writeback is started

    explicit PieceWriter(QFileDevice& file);

    // Appends `bytes`. False when a piece could not be written: FailureReason then tells why, and
    // the file holds an unknown part of what was given.
    bool Write(std::string_view bytes);
    // Writes all that is gathered; false as Write.
    bool Finish();
    // The system's reason for the last failed write. Qt gives none for a write cut short (a full
    // device), so it is taken from errno right after the failing call.
    QString FailureReason() const;

private:
    // Writes `bytes` at the end of the file and starts their writeback when enough have gathered.
    bool WriteAtEnd(std::string_view bytes);

    QFileDevice& mFile;
    std::string mPending;          // the piece being filled
    long long mWritten = 0;        // bytes written so far
    long long mWritebackFrom = 0;  // the first byte whose writeback has not been started
    int mFailure = 0;              // errno of the last failed write
};

} // namespace tk
