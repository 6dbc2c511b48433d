#include "SavedFiles.h"
#include "apps/monopack/MonoPackWindow.h"
#include "apps/picturesource/PictureSourceWindow.h"
#include "apps/recorddump/RecordDumpWindow.h"
#include "apps/s01/CommandLine.h"
#include "apps/schematic/SchematicApp.h"
#include "apps/schematic/SchematicWin.h"
#include "apps/symbolinsert/InsertWindow.h"
#include "core/Loader.h"
#include "records/Bitmap.h"
#include "records/Header.h"
#include "records/Readers.h"
#include "bmpdebug/BmpDebugWindow.h"
#include "settings/JunctionWin.h"
#include "recordbuilder/RecordBuilder.h"
#include "tests/support/TempWorkDir.h"
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include "toolkit/LabeledEdit.h"
#include "toolkit/Services.h"
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>

namespace reliability {

namespace {

constexpr int kPictureSide = 30; // enlarged to 31 x 31: a body of 3 x 3 grid units

QString ParentOf(const QString& path) { return QFileInfo(path).path(); }

// A drawing with a record of every kind that goes to a split file, so that each split file
// grows past the old content of a file that is kept.
support::Bytes EveryKindDrawing()
{
    support::BitmapFields symbol;
    symbol.pins = {{1, 0, "1", "IN", 0, 1}};
    return support::Concat({support::HeaderRecord(1), support::LineRecord(1, 2, 30, 2, 1), support::JunctionRecord(4, 4),
                            support::AnnotateRecord(5, 40, 0, "text"), support::DocBoxRecord(0, 0, 50, 20, "box\r"),
                            support::BitmapRecord(symbol)});
}

std::unique_ptr<records::Bitmap> InspectedSymbol()
{
    support::BitmapFields fields;
    fields.designation = "U3";
    fields.pictureArea = support::PictureBytes(31, 21, {"###"});
    const support::Bytes bytes = support::BitmapRecord(fields);
    core::ByteCursor cursor(bytes);
    return std::make_unique<records::Bitmap>(cursor);
}

// The Junction window's Save: the settings file named at start-up. Handlers called directly run
// under tk::Guarded, as the application runs every event handler.
class SettingsFile final : public SavedFile {
public:
    explicit SettingsFile(Scene& scene) : SavedFile(scene, QStringLiteral("schematic.ini")) {}
    void Save(const QString& target) override
    {
        settings::TfrmJunction window(target);
        tk::Guarded([&] { window.btnSaveClick(); });
    }
};

// The split files of a load in export mode: the drawing "<dir>/drawing.s01" splits into
// "<dir>/drawing/", and the target is its "Line.s01".
class SplitFiles final : public SavedFile {
public:
    explicit SplitFiles(Scene& scene) : SavedFile(scene, QStringLiteral("drawing/Line.s01")) {}
    QString Target(Fault) const override { return mScene.Path(mFileName); }
    void Prepare(const QString& target) override { support::WriteFile(Drawing(target), EveryKindDrawing()); }
    void Save(const QString& target) override
    {
        tk::Guarded([&] {
            records::PageState page;
            core::ObjectList objects;
            tk::DialogMessageSink messages;
            core::LoadOptions split;
            split.exportMode = true;
            core::LoadDrawingFile(Drawing(target), records::StandardReaders(page), messages, objects, split);
        });
    }
    QString NamedInError(const QString& target) const override { return ParentOf(target); }
    QStringList KeptFiles(const QString& target) const override
    {
        QStringList files;
        for (core::SplitFile file : core::kSplitFileOrder)
            files.append(core::SplitFilePath(ParentOf(target), file));
        return files;
    }

private:
    static QString Drawing(const QString& target) { return ParentOf(target) + QStringLiteral(".s01"); }
};

// The inspector's CSV table, written when it is destroyed, into the current directory under
// the main window's caption.
class InspectorTable final : public SavedFile {
public:
    explicit InspectorTable(Scene& scene) : SavedFile(scene, QStringLiteral("drawing.csv")), mSymbol(InspectedSymbol()) {}
    QString Target(Fault fault) const override
    {
        return fault == Fault::ProcDirectory ? QStringLiteral("/proc/") + mFileName : SavedFile::Target(fault);
    }
    void Save(const QString& target) override
    {
        const QString previous = QDir::currentPath();
        QDir::setCurrent(ParentOf(target));
        {
            QWidget mainForm;
            mainForm.setWindowTitle(tk::ChangeFileExt(tk::ExtractFileName(target), QStringLiteral(".s01")));
            bmpdebug::TfrmBmpDebug inspector(&mainForm);
            inspector.LoadSymbol(*mSymbol);
            inspector.btnOk->click();
        }
        QDir::setCurrent(previous);
    }

private:
    std::unique_ptr<records::Bitmap> mSymbol;
};

// The inspector's Export: the symbol as library text, to a file the user picks.
class InspectorExport final : public SavedFile {
public:
    explicit InspectorExport(Scene& scene) : SavedFile(scene, QStringLiteral("symbol.txt")), mSymbol(InspectedSymbol())
    {
        mInspector.LoadSymbol(*mSymbol);
    }
    void Save(const QString& target) override
    {
        mScene.dialogs.saveAnswers.push_back(target);
        mScene.dialogs.yesNoAnswers.push_back(true); // overwrite an existing file
        mInspector.btnExport->click();
    }

private:
    std::unique_ptr<records::Bitmap> mSymbol;
    bmpdebug::TfrmBmpDebug mInspector{nullptr};
};

// recorddump's listing, written beside the drawing it opens.
class RecordListing final : public SavedFile {
public:
    explicit RecordListing(Scene& scene) : SavedFile(scene, QStringLiteral("listing.csv")) {}
    // /proc/version is a readable file in a directory that cannot be written.
    QString Target(Fault fault) const override
    {
        return fault == Fault::ProcDirectory ? QStringLiteral("/proc/version.csv") : SavedFile::Target(fault);
    }
    void Prepare(const QString& target) override
    {
        if (!tk::FileExists(Drawing(target)))
            support::WriteFile(Drawing(target), EveryKindDrawing());
    }
    void Save(const QString& target) override
    {
        mScene.dialogs.openAnswers.push_back(Drawing(target));
        mWindow.btnOpen->click();
    }

private:
    // The drawing beside the listing: the listing's name without extension when such a file
    // exists, else with ".s01".
    static QString Drawing(const QString& target)
    {
        const QString bare = tk::ChangeFileExt(target, QString());
        return tk::FileExists(bare) ? bare : bare + QStringLiteral(".s01");
    }

    recorddump::TForm1 mWindow;
};

// symbolinsert's Save As after a symbol was inserted.
class InsertedDrawing final : public SavedFile {
public:
    explicit InsertedDrawing(Scene& scene) : SavedFile(scene, QStringLiteral("inserted.s01"))
    {
        mScene.dialogs.openAnswers.push_back(mScene.picture);
        mWindow.miInsertBitmap->trigger();
    }
    void Save(const QString& target) override
    {
        mScene.dialogs.saveAnswers.push_back(target);
        mWindow.miFileSaveAs->trigger();
    }

private:
    symbolinsert::TForm1 mWindow;
};

// monopack's packed picture.
class PackedFile final : public SavedFile {
public:
    explicit PackedFile(Scene& scene) : SavedFile(scene, QStringLiteral("packed.bin")) {}
    void Save(const QString& target) override
    {
        mScene.dialogs.openAnswers.push_back(mScene.picture);
        mScene.dialogs.saveAnswers.push_back(target);
        mWindow.Button1->click();
    }

private:
    monopack::TForm1 mWindow;
};

// picturesource's entry, appended to a library file.
class LibraryEntry final : public SavedFile {
public:
    explicit LibraryEntry(Scene& scene) : SavedFile(scene, QStringLiteral("library.txt"))
    {
        mScene.dialogs.openAnswers.push_back(mScene.picture);
        mWindow.btnImport->click();
        mWindow.leName->setText(QStringLiteral("R1"));
        mWindow.lePackage->setText(QStringLiteral("0805"));
    }
    void Save(const QString& target) override
    {
        mScene.dialogs.saveAnswers.push_back(target);
        mWindow.btnLibrary->click();
    }

private:
    picturesource::TForm1 mWindow;
};

// s01 render's picture, PDF or SVG of a drawing beside it.
class RenderedDrawing : public SavedFile {
public:
    void Prepare(const QString&) override
    {
        if (!tk::FileExists(Drawing()))
            support::WriteFile(Drawing(), EveryKindDrawing());
    }
    void Save(const QString& target) override
    {
        s01::RunCommandLine(QStringList{QStringLiteral("render"), Drawing(), QStringLiteral("-o"), target,
                                        QStringLiteral("--settings"), mScene.Path(QStringLiteral("schematic.ini"))} +
                            mOptions);
    }

protected:
    RenderedDrawing(Scene& scene, const QString& fileName, QStringList options = {})
        : SavedFile(scene, fileName), mOptions(std::move(options))
    {
    }

private:
    QString Drawing() const { return mScene.Path(QStringLiteral("drawing.s01")); }
    QStringList mOptions;
};

class RenderedPicture final : public RenderedDrawing {
public:
    explicit RenderedPicture(Scene& scene) : RenderedDrawing(scene, QStringLiteral("rendered.png")) {}
};

class RenderedPdf final : public RenderedDrawing {
public:
    explicit RenderedPdf(Scene& scene) : RenderedDrawing(scene, QStringLiteral("rendered.pdf")) {}
};

class RenderedVectorPdf final : public RenderedDrawing {
public:
    explicit RenderedVectorPdf(Scene& scene)
        : RenderedDrawing(scene, QStringLiteral("vector.pdf"), {QStringLiteral("--vector")})
    {
    }
};

class RenderedSvg final : public RenderedDrawing {
public:
    explicit RenderedSvg(Scene& scene) : RenderedDrawing(scene, QStringLiteral("rendered.svg")) {}
};

// The viewer's File > Print to a PDF file, as the print dialog's "print to file" sets it. The
// viewer runs in a directory of its own, where its inspector leaves its table when it ends.
class PrintedPdf final : public SavedFile {
public:
    explicit PrintedPdf(Scene& scene) : SavedFile(scene, QStringLiteral("printed.pdf")) {}
    void Save(const QString& target) override
    {
        mScene.dialogs.printAnswers.push_back(true);
        mScene.dialogs.printToPdf = target;
        mViewer.Form1->miFilePrint->trigger();
    }

private:
    viewertest::TempWorkDir mViewerDir;
    schematic::SchematicApp mViewer{{}, mViewerDir.Path(QStringLiteral("schematic.ini"))};
};

// The viewer's File > Export of a drawing it shows as SVG.
class ExportedSvg final : public SavedFile {
public:
    explicit ExportedSvg(Scene& scene) : SavedFile(scene, QStringLiteral("exported.svg"))
    {
        support::WriteFile(mDrawing, EveryKindDrawing());
        mViewer.Form1->show();
    }
    void Save(const QString& target) override
    {
        mScene.dialogs.saveAnswers.push_back(target);
        mViewer.Form1->miFileExport->trigger();
    }

private:
    viewertest::TempWorkDir mViewerDir;
    QString mDrawing = mViewerDir.Path(QStringLiteral("drawing.s01"));
    schematic::SchematicApp mViewer{{mDrawing}, mViewerDir.Path(QStringLiteral("schematic.ini"))};
};

template <class File>
std::unique_ptr<SavedFile> Make(Scene& scene)
{
    return std::make_unique<File>(scene);
}

} // namespace

Scene::Scene() : picture(dir.filePath(QStringLiteral("picture.bmp")))
{
    QImage image(kPictureSide, kPictureSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int i = 0; i < kPictureSide; ++i)
        image.setPixel(i, i, qRgb(0, 0, 0));
    if (!image.save(picture, "BMP"))
        throw std::runtime_error("cannot save the test picture");
}

QString SavedFile::Target(Fault fault) const
{
    switch (fault) {
    case Fault::ProcDirectory:
        return QStringLiteral("/proc/") + mFileName;
    case Fault::FileAsDirectory:
        return mScene.Path(QStringLiteral("plain/") + mFileName);
    case Fault::FullDevice:
    case Fault::DirectoryInPlace:
    case Fault::DeviceFillsUp:
        break;
    }
    return mScene.Path(mFileName);
}

const std::vector<SavedFileKind>& SavedFileKinds()
{
    using enum Fault;
    static const std::vector<SavedFileKind> kinds = {
        // A settings file is read before it is written: a device in its place is left out.
        {"SettingsFile", {ProcDirectory, FileAsDirectory, DirectoryInPlace, DeviceFillsUp}, Make<SettingsFile>},
        {"SplitFiles", {FileAsDirectory, DirectoryInPlace, DeviceFillsUp}, Make<SplitFiles>},
        {"InspectorTable", {ProcDirectory, DirectoryInPlace, DeviceFillsUp}, Make<InspectorTable>},
        {"InspectorExport", {ProcDirectory, FileAsDirectory, DirectoryInPlace, FullDevice, DeviceFillsUp}, Make<InspectorExport>},
        {"RecordListing", {ProcDirectory, DirectoryInPlace, DeviceFillsUp}, Make<RecordListing>},
        {"InsertedDrawing", {ProcDirectory, FileAsDirectory, DirectoryInPlace, FullDevice, DeviceFillsUp}, Make<InsertedDrawing>},
        {"PackedFile", {ProcDirectory, FileAsDirectory, DirectoryInPlace, FullDevice, DeviceFillsUp}, Make<PackedFile>},
        {"LibraryEntry", {ProcDirectory, FileAsDirectory, DirectoryInPlace, FullDevice, DeviceFillsUp}, Make<LibraryEntry>},
        {"RenderedPicture", {ProcDirectory, FileAsDirectory, DirectoryInPlace, FullDevice, DeviceFillsUp}, Make<RenderedPicture>},
        {"RenderedPdf", {ProcDirectory, FileAsDirectory, DirectoryInPlace, FullDevice, DeviceFillsUp}, Make<RenderedPdf>},
        {"PrintedPdf", {ProcDirectory, FileAsDirectory, DirectoryInPlace, FullDevice, DeviceFillsUp}, Make<PrintedPdf>},
        {"RenderedVectorPdf", {ProcDirectory, FileAsDirectory, DirectoryInPlace, FullDevice, DeviceFillsUp}, Make<RenderedVectorPdf>},
        {"RenderedSvg", {ProcDirectory, FileAsDirectory, DirectoryInPlace, FullDevice, DeviceFillsUp}, Make<RenderedSvg>},
        {"ExportedSvg", {ProcDirectory, FileAsDirectory, DirectoryInPlace, FullDevice, DeviceFillsUp}, Make<ExportedSvg>},
    };
    return kinds;
}

} // namespace reliability
