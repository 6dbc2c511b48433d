#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;

namespace schematic {

// The last drawings shown, newest first, as the entries of a submenu (caption: the file name,
// hint and identity: the full path), kept in the settings file's section "Recent Files". The
// list is read when made and written back when destroyed if an entry was added.
class TRecentFiles : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxEntries = 6;

    // `parentItem` is the submenu (File > Recent Files), which must outlive the list.
    TRecentFiles(QMenu* parentItem, QString settingsPath);
    ~TRecentFiles() override;

    // Puts `path` at the top unless an entry has exactly this path (letter case counts).
    void AddFile(const QString& path);
    // The full path of the entry last chosen.
    QString ChosenFile() const;
    // The full paths of the entries, top to bottom.
    QStringList Files() const;
    bool Changed() const { return mChanged; }

    // Raised with the list as sender when the user chooses an entry.
    std::function<void(TRecentFiles* sender)> OnClick;

private:
    void EntryChosen(QAction* entry);
    void Load();
    void Save() const;

    QMenu* mParent;
    QAction* mChosen = nullptr;
    QString mSection;
    QString mSettingsPath;
    bool mChanged = false;
};

} // namespace schematic
