#pragma once
#include "FaultPlaces.h"
#include "toolkit/Services.h"
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

// Every file the suite writes, each saved the way its program saves it: through the window's
// handler with scripted dialogs, so that a failure reaches the user as it would in the program.
namespace reliability {

// What the saves of one test share: a scratch directory holding a picture, and the dialogs.
struct Scene {
    Scene();
    QString Path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    QString picture;                 // a small picture with some ink, for the tools that take one
    tk::ScriptedDialogService dialogs;
    tk::ServiceOverride services{dialogs};
};

// One file the suite writes.
class SavedFile {
public:
    virtual ~SavedFile() = default;
    // Where the file goes when `fault` stands in the way (the test builds the obstacle).
    virtual QString Target(Fault fault) const;
    // Puts in place what the program reads before it writes to `target` (a drawing beside it).
    virtual void Prepare(const QString& /*target*/) {}
    // Makes the program write its file at `target` as the user would.
    virtual void Save(const QString& target) = 0;
    // The path the error of a failed save to `target` must name.
    virtual QString NamedInError(const QString& target) const { return target; }
    // The files at `target` that must keep their old content when the device fills up.
    virtual QStringList KeptFiles(const QString& target) const { return {target}; }

protected:
    SavedFile(Scene& scene, QString fileName) : mScene(scene), mFileName(std::move(fileName)) {}

    Scene& mScene;
    QString mFileName;
};

// A kind of saved file with the faults it can be pointed at.
struct SavedFileKind {
    const char* name;
    std::vector<Fault> faults;
    std::function<std::unique_ptr<SavedFile>(Scene&)> make;
};

const std::vector<SavedFileKind>& SavedFileKinds();

} // namespace reliability
