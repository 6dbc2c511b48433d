/*
 * Reads and edits an INI file as a list of physical lines. Each call reads the file afresh and
 * keeps no copy; the writing methods change only the lines concerned and save the whole list
 * through WriteFileAtomically. SectionBodies finds the sections and EntryOf splits their lines,
 * for reading and writing alike. Reading, replacing and adding entries use the first section of a
 * name, whereas EraseSection removes every one.
 */
#include "IniFile.h"
#include "Errors.h"
#include "FileIO.h"
#include <QFile>
#include <vector>

namespace tk {

namespace {

const QByteArray kNewLine = QByteArrayLiteral("\r\n");

// One physical line of the file, kept byte for byte with its terminator.
struct Line {
    QByteArray text;       // without terminator
    QByteArray terminator; // "\r\n", "\n", or empty for a last line without one
};

std::vector<Line> ReadLines(const QString& path)
{
    std::vector<Line> lines;
    QFile file(path);
    // A missing file counts as one without lines: reads give defaults and WriteString starts the
    // file.
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    const QByteArray content = file.readAll();
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = content.indexOf('\n', start);
        if (end < 0) {
            lines.push_back({content.mid(start), {}});
            break;
        }
        // For "a=1\r\n" the newline is at 4 and the carriage return at 3, so 3 bytes of text
        // remain. Storing the terminator apart lets mixed line ends survive a save.
        const bool crlf = end > start && content[end - 1] == '\r';
        lines.push_back({content.mid(start, end - start - (crlf ? 1 : 0)), crlf ? kNewLine : QByteArrayLiteral("\n")});
        start = end + 1;
    }
    return lines;
}

QString Decode(const QByteArray& bytes) { return QString::fromUtf8(bytes).trimmed(); }

// The section name of a "[name]" line, or nothing.
std::optional<QString> SectionName(const Line& line)
{
    const QByteArray trimmed = line.text.trimmed();
    if (trimmed.size() < 2 || trimmed.front() != '[')
        return std::nullopt;
    // Text behind the bracket is ignored, so "[Main] ; note" is section Main.
    const qsizetype close = trimmed.indexOf(']');
    if (close < 0)
        return std::nullopt;
    return Decode(trimmed.mid(1, close - 1));
}

struct Entry {
    QString key;
    QString value;
};

// The key and value of a "key=value" line, or nothing for comments and other lines.
std::optional<Entry> EntryOf(const Line& line)
{
    const qsizetype equals = line.text.indexOf('=');
    // The first '=' splits, so "a=b=c" is key a with value "b=c"; a line starting with '=' has no
    // key.
    if (equals <= 0 || line.text.trimmed().startsWith(';'))
        return std::nullopt;
    Entry entry{Decode(line.text.left(equals)), Decode(line.text.mid(equals + 1))};
    if (entry.key.isEmpty())
        return std::nullopt;
    return entry;
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Line ranges [first, end) of the bodies of every section called `section`, in file order.
std::vector<std::pair<std::size_t, std::size_t>> SectionBodies(const std::vector<Line>& lines, const QString& section)
{
    std::vector<std::pair<std::size_t, std::size_t>> bodies;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i]);
        if (!name || !SameName(*name, section))
            continue;
        std::size_t end = i + 1;
        while (end < lines.size() && !SectionName(lines[end]))
            ++end;
        bodies.emplace_back(i + 1, end);
        i = end - 1;
    }
    return bodies;
}

std::optional<QString> FindValue(const std::vector<Line>& lines, const QString& section, const QString& key)
{
    const auto bodies = SectionBodies(lines, section);
    if (bodies.empty())
        return std::nullopt;
    // The first matching key wins; a repeated one further down is not reached.
    for (std::size_t i = bodies.front().first; i < bodies.front().second; ++i)
        if (const auto entry = EntryOf(lines[i]); entry && SameName(entry->key, key))
            return entry->value;
    return std::nullopt;
}

void SaveLines(const QString& path, const std::vector<Line>& lines)
{
    QByteArray content;
    for (const Line& line : lines)
        content += line.text + line.terminator;
    WriteFileAtomically(path, content);
}

} // namespace

std::optional<int> IniFile::ParseInteger(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool ok = false;
    if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const QString digits = trimmed.mid(2);
        constexpr int kMaxHexDigits = 8; // a 32-bit value
        // Only bare digits may follow the prefix, so "0x+1" and a lone "0x" are no numbers.
        if (digits.isEmpty() || digits.size() > kMaxHexDigits || digits.startsWith('-') || digits.startsWith('+'))
            return std::nullopt;
        // Read unsigned so that the top bit may be set: 0xFFFFFFFF becomes -1, where toInt would
        // refuse it.
        const uint value = digits.toUInt(&ok, 16);
        return ok ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
    }
    const int value = trimmed.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return FindValue(ReadLines(mPath), section, key).value_or(defaultValue);
}

int IniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    const auto value = FindValue(ReadLines(mPath), section, key);
    if (!value)
        return defaultValue;
    // Text that is no integer gives the default, just as a missing key does.
    return ParseInteger(*value).value_or(defaultValue);
}

bool IniFile::SectionExists(const QString& section) const
{
    return !SectionBodies(ReadLines(mPath), section).empty();
}

bool IniFile::ValueExists(const QString& section, const QString& key) const
{
    // A key with nothing behind its '=' exists too, with an empty value.
    return FindValue(ReadLines(mPath), section, key).has_value();
}

QStringList IniFile::ReadSection(const QString& section) const
{
    const auto lines = ReadLines(mPath);
    const auto bodies = SectionBodies(lines, section);
    QStringList keys;
    if (bodies.empty())
        return keys;
    // Keys come in file order, and a repeated key is listed again.
    for (std::size_t i = bodies.front().first; i < bodies.front().second; ++i)
        if (const auto entry = EntryOf(lines[i]))
            keys.append(entry->key);
    return keys;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    auto lines = ReadLines(mPath);
    const Line newEntry{(key + QLatin1Char('=') + value).toUtf8(), kNewLine};
    const auto bodies = SectionBodies(lines, section);
    if (bodies.empty()) {
        // Otherwise the new header would run on in the last line of the file.
        if (!lines.empty() && lines.back().terminator.isEmpty())
            lines.back().terminator = kNewLine;
        lines.push_back({(QLatin1Char('[') + section + QLatin1Char(']')).toUtf8(), kNewLine});
        lines.push_back(newEntry);
        SaveLines(mPath, lines);
        return;
    }
    const auto [first, end] = bodies.front();
    for (std::size_t i = first; i < end; ++i) {
        if (const auto entry = EntryOf(lines[i]); entry && SameName(entry->key, key)) {
            // Only the text is replaced, so the line keeps its own terminator.
            lines[i].text = newEntry.text;
            SaveLines(mPath, lines);
            return;
        }
    }
    // Behind the section's last non-blank line.
    std::size_t insertAt = end;
    // Blank lines before the next section stay there: for [A], x=1, a blank line and [B], the
    // range is [1, 3) and the entry goes in at 2. In an empty section it follows the header
    // directly.
    while (insertAt > first && lines[insertAt - 1].text.trimmed().isEmpty())
        --insertAt;
    // The line before may be the header itself, when it ends the file without a newline.
    if (insertAt > 0 && lines[insertAt - 1].terminator.isEmpty())
        lines[insertAt - 1].terminator = kNewLine;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), newEntry);
    SaveLines(mPath, lines);
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void IniFile::EraseSection(const QString& section)
{
    auto lines = ReadLines(mPath);
    // The ranges start behind the header, so the erase below begins at first - 1 to take the
    // header too.
    const auto bodies = SectionBodies(lines, section);
    if (bodies.empty())
        return;
    // Erase every section of that name, last first so that earlier ranges stay valid.
    for (auto it = bodies.rbegin(); it != bodies.rend(); ++it)
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(it->first - 1),
                    lines.begin() + static_cast<std::ptrdiff_t>(it->second));
    SaveLines(mPath, lines);
}

} // namespace tk
