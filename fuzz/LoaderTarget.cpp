#include "FuzzTargets.h"
#include "PlainSettings.h"
#include "ScratchDir.h"
#include "SmallCanvas.h"
#include "core/Bytes.h"
#include "core/Loader.h"
#include "records/Header.h"
#include "records/Readers.h"
#include "toolkit/FileIO.h"

namespace fuzz {

namespace {

// Keeps nothing: the messages of a load are no result of the fuzz target.
class DiscardingSink final : public tk::MessageSink {
public:
    void Message(const QString&) override {}
};

} // namespace

void LoadDrawing(Input input)
{
    const PlainSettingsInstalled settings;
    records::PageState page;
    const core::ReaderTable readers = records::StandardReaders(page);
    DiscardingSink messages;
    core::ObjectList objects;
    const QString path = WriteScratchFile(QStringLiteral("drawing.s01"), input);
    core::LoadOptions split;
    split.exportMode = true;
    const core::LoadResult result = core::LoadDrawingFile(path, readers, messages, objects, split);
    Check(result.found, "the written drawing is not found");

    tk::Canvas canvas = SmallCanvas();
    for (const auto& object : objects) {
        core::Rect extent;
        object->Extent(extent);
        object->Draw(canvas);
    }

    // Every split file is a drawing of whole records that loads to its end.
    for (core::SplitFile file : core::kSplitFileOrder) {
        const QString splitPath = core::SplitFilePath(result.exportDir, file);
        const QByteArray split = tk::ReadWholeFile(splitPath);
        Check(split.size() % static_cast<qsizetype>(core::kBlockSize) == 0, "a split file holds a partial block");
        core::ObjectList again;
        Check(core::LoadDrawingFile(splitPath, readers, messages, again).completed, "a split file does not load whole");
    }
}

} // namespace fuzz
