#pragma once
#include <QByteArray>
#include <QString>
#include <memory>
#include <string>
#include <string_view>

class QFileDevice;
class QSaveFile;

namespace tk {

class PieceWriter;

bool FileExists(const QString& path);
// Reads the whole file in one read; throws FileError when it cannot be opened or read.
QByteArray ReadWholeFile(const QString& path);
// Writes the file whole or not at all (temporary file beside it, then rename); an existing
// file keeps its old content on failure. Throws FileError.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);
// Writes a file piece by piece, whole or not at all, as WriteFileAtomically does: into a
// temporary file beside it that replaces it on Commit (a device or pipe is written directly).
// Until then the target keeps its old content; a writer dropped uncommitted leaves it so.
// Small pieces are gathered and written in large ones, beside the caller's work. Throws FileError.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const QString& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(std::string_view bytes);
    void Commit();

private:
    QString mPath;
    std::unique_ptr<QFileDevice> mFile;
    QSaveFile* mSaveFile = nullptr; // mFile when it is a temporary file, null for a device
    std::unique_ptr<PieceWriter> mPieces; // writes mFile
};

// Puts a written QSaveFile in place of its target. Flushes first and checks the flush: a flush
// that fails inside QSaveFile::commit() goes unreported (Qt 6.4) and would put a cut-short file
// in place when the device fills up. Throws FileError; the target then keeps its old content.
void CommitSaveFile(QSaveFile& file);
// Appends in one write, creating the file when missing. Throws FileError.
void AppendToFile(const QString& path, const QByteArray& bytes);

// Path helpers as the programs use them.
QString ExtractFileName(const QString& path);   // name with extension, no directory
QString ExtractFilePath(const QString& path);   // directory with trailing '/', or empty
QString ChangeFileExt(const QString& path, const QString& extension); // extension includes '.'

} // namespace tk
