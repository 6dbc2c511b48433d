#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace tk {

// The settings file: case-insensitive sections and keys, trimmed values, decimal or 0x/0X
// integers, the caller's default for anything missing or unreadable. Every call reads the
// file afresh; every write keeps all other lines and replaces the file atomically.
class IniFile {
public:
    explicit IniFile(QString path) : mPath(std::move(path)) {}

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    // Key names of the section in file order.
    QStringList ReadSection(const QString& section) const;

    // Throw tk::FileError when the file cannot be written; the old file then stays whole.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void EraseSection(const QString& section);

    // Integer parsing shared with other settings readers: decimal, or hexadecimal behind 0x/0X.
    static std::optional<int> ParseInteger(const QString& text);

private:
    QString mPath;
};

} // namespace tk
