/*
 * The submenu itself is the list: each action carries its full path as data, and Files, ChosenFile
 * and the duplicate check read it from there. Load fills the menu through AddFile, so stored
 * entries obey the same limit and duplicate rule as new ones. A click records the entry in mChosen
 * and then calls OnClick.
 */
#include "RecentFiles.h"
#include "toolkit/Errors.h"
#include "toolkit/FileIO.h"
#include "toolkit/IniFile.h"
#include <QAction>
#include <QMenu>

namespace schematic {

namespace {

const QString kSection = QStringLiteral("Recent Files");
const QString kKeyFormat = QStringLiteral("File%1");

// Menus treat '&' as the mark of a shortcut; a file name shows it as it is.
QString MenuCaption(const QString& text)
{
    // "R&D.sch" becomes "R&&D.sch", which the menu shows with a single '&'.
    QString caption = text;
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString EntryPath(const QAction* entry) { return entry->data().toString(); }

} // namespace

TRecentFiles::TRecentFiles(QMenu* parentItem, QString settingsPath)
    : mParent(parentItem), mSection(kSection), mSettingsPath(std::move(settingsPath))
{
    Load();
    // Loading goes through AddFile, which sets the flag; cleared here, it reports only later
    // additions.
    mChanged = false;
}

TRecentFiles::~TRecentFiles()
{
    // An exception leaving a destructor would end the program, so the write runs inside Guarded.
    if (mChanged)
        tk::Guarded([this] { Save(); });
}

void TRecentFiles::AddFile(const QString& path)
{
    const QList<QAction*> entries = mParent->actions();
    for (const QAction* entry : entries) {
        // A known path keeps its place; it is not moved to the top.
        if (EntryPath(entry) == path)
            return;
    }
    auto* entry = new QAction(MenuCaption(tk::ExtractFileName(path)), mParent);
    entry->setData(path);
    entry->setStatusTip(path);
    entry->setToolTip(path);
    connect(entry, &QAction::triggered, this, [this, entry] { EntryChosen(entry); });
    // `entries` was copied before the insertion, so its front is the old top. A null position
    // appends, which suits an empty menu.
    mParent->insertAction(entries.isEmpty() ? nullptr : entries.front(), entry);
    mParent->menuAction()->setEnabled(true);
    mChanged = true;
    while (mParent->actions().size() > kMaxEntries) {
        // With a limit of 6, index 6 is the seventh and lowest entry.
        QAction* oldest = mParent->actions().at(kMaxEntries);
        mParent->removeAction(oldest);
        // Clears the pointer before the action dies. ChosenFile is empty from then on, so an
        // OnClick handler should read it before adding a file.
        if (oldest == mChosen)
            mChosen = nullptr;
        // The entry may be the one whose click is running (the chosen file's load adds the
        // shown one): it goes once the click is over.
        oldest->deleteLater();
    }
}

QString TRecentFiles::ChosenFile() const { return mChosen ? EntryPath(mChosen) : QString(); }

QStringList TRecentFiles::Files() const
{
    QStringList files;
    for (const QAction* entry : mParent->actions())
        files.append(EntryPath(entry));
    return files;
}

void TRecentFiles::EntryChosen(QAction* entry)
{
    // Set before the callback, so the handler can already ask for ChosenFile.
    mChosen = entry;
    if (OnClick)
        OnClick(this);
}

void TRecentFiles::Load()
{
    const tk::IniFile ini(mSettingsPath);
    if (!ini.SectionExists(mSection)) {
        mParent->menuAction()->setEnabled(false);
        return;
    }
    const QStringList keys = ini.ReadSection(mSection);
    // Read backwards because AddFile puts each path on top: the first key goes in last and ends up
    // first.
    for (auto key = keys.crbegin(); key != keys.crend(); ++key)
        AddFile(ini.ReadString(mSection, *key, QString()));
    mParent->menuAction()->setEnabled(!keys.isEmpty());
}

void TRecentFiles::Save() const
{
    tk::IniFile ini(mSettingsPath);
    // Erased first, so keys beyond the present number of entries do not survive.
    ini.EraseSection(mSection);
    const QStringList files = Files();
    for (int i = 0; i < files.size(); ++i)
        ini.WriteString(mSection, kKeyFormat.arg(i + 1), files[i]);
}

} // namespace schematic
