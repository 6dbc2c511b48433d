#pragma once
#include "Connectivity.h"
#include <QByteArray>
#include <QString>

namespace s01 {

// The s-expression netlist that KiCad's PCB editor imports (export version "E"): each part
// with its reference, value and the package text as footprint, each net with its pins. UTF-8.
QByteArray KicadNetlist(const Netlist& netlist, const QString& source);
// {"components": [{"reference", "value", "package"}], "nets": [{"name", "nodes": [{"reference",
// "pin"}]}]} in UTF-8.
QByteArray JsonNetlist(const Netlist& netlist);

} // namespace s01
