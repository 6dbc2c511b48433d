#pragma once
#include "Command.h"
#include "toolkit/Colour.h"
#include <optional>

namespace s01 {

// `s01 render DRAWING -o OUT [--page NAME] [--background #RRGGBB] [--settings INI] [--preview PNG]
// [--vector]`.
struct RenderJob {
    QString drawing;
    QString output;                        // ends in ".png", ".pdf" or ".svg"
    bool vector = false;                   // a PDF of vector elements (an SVG always is)
    std::optional<QString> page;           // a name of the page table
    std::optional<tk::Colour> background;
    QString settings;                      // the settings file the settings windows read
    QString preview;                       // empty: no preview picture
};

// Throws UsageError for an output that is not PNG, PDF or SVG, --vector with PNG, an unknown
// page name and a colour not written #RRGGBB. Without --settings, the viewer's own settings file.
RenderJob RenderJobFrom(const ParsedArguments& arguments);
// Loads the drawing as the viewer does, with its settings windows made hidden, applies the
// page and background, paints it once and writes the canvas or the vector page (and the
// half-size preview).
int RunRender(const RenderJob& job);
Command RenderCommand();

} // namespace s01
