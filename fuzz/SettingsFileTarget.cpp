#include "FuzzTargets.h"
#include "ScratchDir.h"
#include "toolkit/IniFile.h"
#include <QStringList>
#include <map>

namespace fuzz {

namespace {

// The sections the programs keep in their settings file.
const QStringList kSections = {QStringLiteral("Main"),  QStringLiteral("Recent Files"), QStringLiteral("Colours"),
                               QStringLiteral("Lines"), QStringLiteral("Font"),         QStringLiteral("Junction Data"),
                               QStringLiteral("Bitmap")};
const QString kWrittenKey = QStringLiteral("FuzzKey");
const QString kWrittenValue = QStringLiteral("written value");
constexpr int kNoDefault = -1;

// What a program can read of one section: whether it exists, and each key with its text and
// number, keys folded to lower case as the file matches them.
struct SectionView {
    bool exists = false;
    std::map<QString, std::pair<QString, int>> values;
    bool operator==(const SectionView&) const = default;
};

SectionView View(const tk::IniFile& ini, const QString& section)
{
    SectionView view{ini.SectionExists(section), {}};
    for (const QString& key : ini.ReadSection(section)) {
        const QString folded = key.toLower();
        if (!view.values.contains(folded))
            view.values[folded] = {ini.ReadString(section, key, QString()), ini.ReadInteger(section, key, kNoDefault)};
    }
    return view;
}

std::map<QString, SectionView> ViewAll(const tk::IniFile& ini)
{
    std::map<QString, SectionView> views;
    for (const QString& section : kSections)
        views[section] = View(ini, section);
    return views;
}

// Every section but `changed` reads as before.
void CheckUntouched(const std::map<QString, SectionView>& before, const std::map<QString, SectionView>& after,
                    const QString& changed, const char* what)
{
    for (const QString& section : kSections)
        if (section != changed)
            Check(before.at(section) == after.at(section), std::string(what) + " changed section " + section.toStdString());
}

} // namespace

void ReadSettingsFile(Input input)
{
    tk::IniFile ini(WriteScratchFile(QStringLiteral("settings.ini"), input));
    const auto original = ViewAll(ini);

    // The input's size picks the section written and the one erased, so both vary.
    const QString written = kSections[static_cast<qsizetype>(input.size() % kSections.size())];
    ini.WriteString(written, kWrittenKey, kWrittenValue);
    const auto afterWrite = ViewAll(ini);
    CheckUntouched(original, afterWrite, written, "writing a key");
    Check(ini.ReadString(written, kWrittenKey, QString()) == kWrittenValue, "the written value does not read back");
    SectionView expected = original.at(written);
    expected.exists = true;
    expected.values[kWrittenKey.toLower()] = {kWrittenValue, kNoDefault};
    Check(afterWrite.at(written) == expected, "writing a key changed another key of its section");

    const QString erased = kSections[static_cast<qsizetype>((input.size() + 1) % kSections.size())];
    ini.EraseSection(erased);
    Check(!ini.SectionExists(erased), "an erased section is still there");
    CheckUntouched(afterWrite, ViewAll(ini), erased, "erasing a section");
}

} // namespace fuzz
