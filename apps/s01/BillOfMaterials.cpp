/*
 * Groups components into bill lines and renders those lines as CSV or JSON. BomLines does the
 * grouping and fixes the order; BomCsv and BomJson both take its result and keep that order, with
 * the quantity being the number of references. The CSV passes the Windows-1252 bytes through
 * unchanged, while the JSON converts each text first.
 */
#include "BillOfMaterials.h"
#include "toolkit/Cp1252.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>
#include <utility>

namespace s01 {

namespace {

const QByteArray kCsvHeading = "Reference,Value,Package,Quantity";
const QByteArray kCsvLineEnd = "\r\n";
// Its comma makes CsvField quote every field that holds two or more references.
const std::string kReferenceSeparator = ", ";

// A CSV field, in double quotes (inner quotes doubled) when it holds a comma, a quote, a line
// break or blanks at either end.
QByteArray CsvField(const std::string& text)
{
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    const bool quoted = bytes.contains(',') || bytes.contains('"') || bytes.contains('\r') || bytes.contains('\n') ||
                        bytes.startsWith(' ') || bytes.endsWith(' ');
    if (!quoted)
        return bytes;
    QByteArray doubled = bytes;
    // For example, 3.5" becomes "3.5""" with the outer quotes.
    doubled.replace("\"", "\"\"");
    return '"' + doubled + '"';
}

std::string Joined(const std::vector<std::string>& references)
{
    std::string joined;
    for (const std::string& reference : references)
        joined += (joined.empty() ? std::string() : kReferenceSeparator) + reference;
    return joined;
}

} // namespace

std::vector<BomLine> BomLines(const std::vector<Component>& components)
{
    std::vector<BomLine> lines;
    // Holds indexes into lines, not pointers, since push_back may move the elements. Both texts
    // must match byte for byte, so 10k and 10K stay apart.
    std::map<std::pair<std::string, std::string>, std::size_t> byValueAndPackage;
    for (const Component& component : components) {
        const auto [found, isNew] =
            byValueAndPackage.emplace(std::pair(component.value, component.package), lines.size());
        if (isNew)
            lines.push_back(BomLine{{}, component.value, component.package});
        lines[found->second].references.push_back(component.reference);
    }
    return lines;
}

QByteArray BomCsv(const std::vector<BomLine>& lines)
{
    QByteArray csv = kCsvHeading + kCsvLineEnd;
    for (const BomLine& line : lines) {
        // Two 10k resistors come out as "R1, R2",10k,0805,2
        csv += CsvField(Joined(line.references)) + ',' + CsvField(line.value) + ',' + CsvField(line.package) + ',' +
               QByteArray::number(static_cast<qsizetype>(line.references.size())) + kCsvLineEnd;
    }
    return csv;
}

QByteArray BomJson(const std::vector<BomLine>& lines)
{
    QJsonArray parts;
    for (const BomLine& line : lines) {
        QJsonArray references;
        for (const std::string& reference : line.references)
            references.append(tk::FromCp1252(reference));
        // QJsonObject sorts its keys, so the written order is package, quantity, references,
        // value.
        parts.append(QJsonObject{{QStringLiteral("references"), references},
                                 {QStringLiteral("value"), tk::FromCp1252(line.value)},
                                 {QStringLiteral("package"), tk::FromCp1252(line.package)},
                                 {QStringLiteral("quantity"), static_cast<qint64>(line.references.size())}});
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("parts"), parts}}).toJson(QJsonDocument::Indented);
}

} // namespace s01
