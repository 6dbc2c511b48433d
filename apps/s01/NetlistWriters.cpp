/*
 * Turns a finished netlist into bytes, either as an s-expression or as JSON. Both writers take
 * components and nets in the order they arrive and do no sorting or checking, so ordering is the
 * job of whoever builds the netlist. Strings come in as Windows-1252 bytes, are decoded to QString
 * on the way and leave as UTF-8.
 */
#include "NetlistWriters.h"
#include "toolkit/Cp1252.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace s01 {

namespace {

// Decoding has to happen before any text is joined: the byte B5 becomes the micro sign here and
// leaves as the two bytes C2 B5 in UTF-8.
QString Text(const std::string& bytes) { return tk::FromCp1252(bytes); }

// A quoted s-expression string: backslashes and double quotes escaped.
QString Quoted(const QString& text)
{
    // Backslashes must be doubled first, because escaping the quotes adds backslashes of its own.
    // 5"\x becomes 5"\\x and then 5\"\\x; the other order would give 5\\"\\x, where the quote ends
    // the string early.
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString Quoted(const std::string& bytes) { return Quoted(Text(bytes)); }

} // namespace

QByteArray KicadNetlist(const Netlist& netlist, const QString& source)
{
    // Leaves the export and components lists open; the pieces appended below close them. With an
    // empty netlist the text ends in "(components)", then "(nets))".
    QString text = QStringLiteral("(export (version \"E\")\n"
                                  "  (design\n"
                                  "    (source %1)\n"
                                  "    (tool \"s01 netlist\"))\n"
                                  "  (components")
                       .arg(Quoted(source));
    // The three texts go into a single arg call, which fills the markers in one pass. With chained
    // calls, a value that contains "%3" would be taken for a marker.
    for (const Component& component : netlist.components) {
        text += QStringLiteral("\n    (comp (ref %1)\n      (value %2)\n      (footprint %3))")
                    .arg(Quoted(component.reference), Quoted(component.value), Quoted(component.package));
    }
    text += QStringLiteral(")\n  (nets");
    // Raised before use, so the nets are numbered from 1 in list order.
    int code = 0;
    for (const Net& net : netlist.nets) {
        // Chaining works here because the number goes in first and cannot contain a marker, and
        // the name goes in last.
        text += QStringLiteral("\n    (net (code \"%1\") (name %2)").arg(++code).arg(Quoted(net.name));
        for (const NetNode& node : net.nodes)
            text += QStringLiteral("\n      (node (ref %1) (pin %2))").arg(Quoted(node.reference), Quoted(node.pin));
        text += QLatin1Char(')');
    }
    // Closes the nets list and then the export.
    text += QStringLiteral("))\n");
    return text.toUtf8();
}

QByteArray JsonNetlist(const Netlist& netlist)
{
    QJsonArray components;
    for (const Component& component : netlist.components) {
        components.append(QJsonObject{{QStringLiteral("reference"), Text(component.reference)},
                                      {QStringLiteral("value"), Text(component.value)},
                                      {QStringLiteral("package"), Text(component.package)}});
    }
    QJsonArray nets;
    for (const Net& net : netlist.nets) {
        QJsonArray nodes;
        for (const NetNode& node : net.nodes)
            nodes.append(QJsonObject{{QStringLiteral("reference"), Text(node.reference)},
                                     {QStringLiteral("pin"), Text(node.pin)}});
        nets.append(QJsonObject{{QStringLiteral("name"), Text(net.name)}, {QStringLiteral("nodes"), nodes}});
    }
    // QJsonObject keeps its keys sorted, so a component comes out as package, reference, value
    // whatever order is used above; arrays keep the netlist's order.
    return QJsonDocument(QJsonObject{{QStringLiteral("components"), components}, {QStringLiteral("nets"), nets}})
        .toJson(QJsonDocument::Indented);
}

} // namespace s01
