/*
 * Paints one drawing to a PNG, PDF or SVG file, with a half-size preview picture on request.
 * RenderJobFrom turns the arguments into a checked RenderJob and raises UsageError before a
 * drawing is loaded; RunRender then loads it, settles the canvas size, sets the background and
 * writes the files. The page name and background act on the page state held by the LoadedDrawing,
 * so they come after the load and before the paint. RenderCommand joins the two steps in a
 * callback and wraps the command with Batched.
 */
#include "RenderCommand.h"
#include "BatchCommand.h"
#include "ExitCodes.h"
#include "LoadedDrawing.h"
#include "apps/schematic/DrawingExport.h"
#include "apps/schematic/DrawingRender.h"
#include "apps/schematic/Preview.h"
#include "apps/schematic/SettingsWindows.h"
#include "records/Header.h"
#include "toolkit/App.h"
#include "toolkit/Canvas.h"
#include "toolkit/FileIO.h"
#include "toolkit/Picture.h"
#include "toolkit/Services.h"
#include <QColor>
#include <QRegularExpression>

namespace s01 {

namespace {

const QString kViewerProgram = QStringLiteral("schematic"); // whose settings file is the default
const QString kPngSuffix = QStringLiteral(".png");
const QString kPdfSuffix = QStringLiteral(".pdf");
const QString kSvgSuffix = QStringLiteral(".svg");
const QString kOutput = QStringLiteral("o");
const QString kFormat = QStringLiteral("format");
const QString kVector = QStringLiteral("vector");
// The first entry is the default in OutDirFormat. Each entry must also work as a file ending,
// since a dot is put in front of it to build or compare output names.
const QStringList kFormats{QStringLiteral("png"), QStringLiteral("pdf"), QStringLiteral("svg")};

// The kind of file each drawing becomes in --out-dir.
QString OutDirFormat(const ParsedArguments& arguments)
{
    // The format is compared with its letter case: `--format PNG` is refused, although an output
    // named board.PNG is accepted by RenderJobFrom.
    const QString format = arguments.Has(kFormat) ? arguments.Value(kFormat) : kFormats.first();
    if (!kFormats.contains(format))
        throw UsageError(QStringLiteral("unknown format '%1'; the formats are %2").arg(format, kFormats.join(QStringLiteral(", "))));
    return format;
}

tk::Colour ParseBackground(const QString& text)
{
    // The pattern is tested first because QColor also takes colour names and other lengths. So
    // `red` and `#FFF` are refused here, while `#FFFFE0` passes and becomes 255, 255, 224.
    static const QRegularExpression rrggbb(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!rrggbb.match(text).hasMatch())
        throw UsageError(QStringLiteral("the background must be written #RRGGBB, not '%1'").arg(text));
    return tk::FromQRgb(QColor::fromString(text).rgb());
}

QString CheckedPage(const QString& name)
{
    // The name is matched in any letter case but returned as typed: `a3` passes and reaches
    // SetPageByName as `a3`, so the lookup there has to ignore case as well.
    if (!records::PageNames().contains(name, Qt::CaseInsensitive)) {
        throw UsageError(QStringLiteral("unknown page '%1'; the pages are %2")
                             .arg(name, records::PageNames().join(QStringLiteral(", "))));
    }
    return name;
}

// The canvas size the viewer ends up with: the page of the drawing's last header, then the
// page chosen by name. Empty when neither gives one.
QSize CanvasSize(LoadedDrawing& drawing, const std::optional<QString>& page)
{
    // A page chosen by name wins, and the header's page index is then not consulted for the size.
    if (page)
        return drawing.Page().SetPageByName(*page);
    // When the page table has no size for the index, value_or gives a default QSize, whose sides
    // are -1. RunRender sees that as empty, just as it does a drawing without a header.
    if (drawing.PageIndex())
        return records::GetPageSize(*drawing.PageIndex()).value_or(QSize());
    return QSize();
}

} // namespace

RenderJob RenderJobFrom(const ParsedArguments& arguments)
{
    RenderJob job;
    job.drawing = arguments.positional.first();
    // The syntax declares -o as not required, because a run with --out-dir has none, so a single
    // job without it has to be caught here.
    if (!arguments.Has(kOutput))
        throw UsageError(QStringLiteral("missing option -o OUT"));
    job.output = arguments.Value(kOutput);
    // Endings are compared without letter case, so board.PDF is a PDF. Whatever passes the next
    // test is PNG, PDF or SVG, which lets RunRender treat a raster output that is not a PDF as a
    // PNG.
    const bool png = job.output.endsWith(kPngSuffix, Qt::CaseInsensitive);
    if (!png && !job.output.endsWith(kPdfSuffix, Qt::CaseInsensitive) && !job.output.endsWith(kSvgSuffix, Qt::CaseInsensitive))
        throw UsageError(QStringLiteral("the output must end in .png, .pdf or .svg, not '%1'").arg(job.output));
    job.vector = arguments.Has(kVector);
    // With an .svg output --vector is accepted and changes nothing, since an SVG is written as
    // vector elements either way.
    if (job.vector && png)
        throw UsageError(QStringLiteral("--vector goes with a .pdf or .svg output, not '%1'").arg(job.output));
    // With -o, --format may only repeat what the ending says: `--format pdf -o a.pdf` passes and
    // `--format svg -o a.pdf` does not. An unknown format is refused by OutDirFormat before the
    // endings are compared.
    if (arguments.Has(kFormat) && !job.output.endsWith(QLatin1Char('.') + OutDirFormat(arguments), Qt::CaseInsensitive))
        throw UsageError(QStringLiteral("--format %1 does not match '%2'").arg(arguments.Value(kFormat), job.output));
    if (arguments.Has(QStringLiteral("page")))
        job.page = CheckedPage(arguments.Value(QStringLiteral("page")));
    if (arguments.Has(QStringLiteral("background")))
        job.background = ParseBackground(arguments.Value(QStringLiteral("background")));
    job.settings = arguments.Has(QStringLiteral("settings")) ? arguments.Value(QStringLiteral("settings"))
                                                             : tk::App::SettingsPath(kViewerProgram);
    // An empty path is how RunRender knows that no preview is wanted, so the job has no separate
    // flag for it.
    job.preview = arguments.Value(QStringLiteral("preview"));
    return job;
}

int RunRender(const RenderJob& job)
{
    // Declared first and so destroyed last: the settings windows made from the job's file exist
    // during the load and every paint below.
    const schematic::SettingsWindows settingsWindows(job.settings);
    // Every page header read replaces the preview by a new, blank one of half the page size;
    // without --preview no preview is made at all.
    std::optional<tk::Canvas> preview;
    // The lambda keeps a reference to `preview`, which is therefore declared before `drawing` and
    // outlives it. The halves are whole numbers: an 800 x 600 page gives 400 x 300, and an odd
    // side is rounded down. Without --preview the function stays empty.
    std::function<void(QSize)> replacePreview;
    if (!job.preview.isEmpty())
        replacePreview = [&preview](QSize page) { preview.emplace(page.width() / 2, page.height() / 2); };
    LoadedDrawing drawing(job.drawing, replacePreview);
    // Asked only after the load, because the page index comes from the header records.
    const QSize canvasSize = CanvasSize(drawing, job.page);
    // isEmpty() holds when either side is zero or less, so no canvas is made and no file written
    // for such a size.
    if (canvasSize.isEmpty()) {
        tk::Services().ShowMessage(QStringLiteral("'%1' has no page header that gives a page size: choose one with --page").arg(job.drawing));
        return kExitJobFailed;
    }
    // Reached when --page gave the canvas size but no header record made a preview. The test
    // stands before the first write, so no output appears without its preview, and it makes the
    // dereference of `preview` below valid.
    if (!job.preview.isEmpty() && !preview) {
        tk::Services().ShowMessage(QStringLiteral("'%1' has no page header, so there is no preview").arg(job.drawing));
        return kExitJobFailed;
    }
    // Has to precede all the writing below, which paints the objects; a colour set later would
    // miss the output.
    if (job.background)
        drawing.Page().background = *job.background;

    const QString title = tk::ExtractFileName(job.drawing);
    const bool svg = job.output.endsWith(kSvgSuffix, Qt::CaseInsensitive);
    // SVG is tested before the flag, so `-o a.svg --vector` still gives an SVG. In the second
    // branch the output can only be a PDF, because RenderJobFrom refuses --vector with PNG.
    if (svg)
        schematic::WriteSvg(drawing.Objects(), canvasSize, job.output, title);
    else if (job.vector)
        schematic::WriteVectorPdf(drawing.Objects(), canvasSize, job.output, title);
    const bool raster = !svg && !job.vector;
    // A vector file is painted straight from the objects, so the job is finished here unless a
    // preview is wanted, which is made from a painted canvas.
    if (!raster && job.preview.isEmpty())
        return kExitSuccess;

    // One canvas serves both the raster output and the preview. For a vector output with --preview
    // this is a second pass over the objects, made after the vector file has been written.
    const tk::Canvas canvas = schematic::RenderToCanvas(drawing.Objects(), canvasSize);
    if (raster && job.output.endsWith(kPdfSuffix, Qt::CaseInsensitive))
        schematic::WritePdf(canvas, job.output, title);
    else if (raster)
        tk::SavePicture(canvas.Image(), job.output);
    // The main output is already in place by now, so an exception while the preview is saved
    // leaves that file behind.
    if (!job.preview.isEmpty()) {
        schematic::RefreshPreview(canvas, *preview);
        tk::SavePicture(preview->Image(), job.preview);
    }
    return kExitSuccess;
}

Command RenderCommand()
{
    CommandSyntax syntax;
    syntax.name = QStringLiteral("render");
    syntax.summary = QStringLiteral("Paint a drawing to PNG, PDF or SVG as the viewer paints it.");
    syntax.description = QStringLiteral(
        "Loads DRAWING as the viewer does, with the viewer's drawing settings (pens, fonts, colours, "
        "visibility) read from its settings file, applies View > Page NAME and then View > Background "
        "when given, and paints the drawing once as the viewer paints its canvas: on a white canvas of "
        "the page size, every record in file order.\n\n"
        "OUT ending in .png receives the canvas image, page size. OUT ending in .pdf receives what File "
        "> Print produces: one landscape page with the canvas scaled to fit, titled with the drawing's "
        "file name; with --vector the page holds the drawing's lines, rectangles, ellipses and texts as "
        "vector elements instead of the canvas picture. OUT ending in .svg is always vector, one SVG unit "
        "per page pixel. Vector texts are real text in the face the screen shows, searchable and "
        "copyable; each symbol body is one embedded one-bit picture with its pin texts as text over it. "
        "--preview also writes the viewer's half-size preview image after that one paint.\n\n"
        "A missing drawing prints \"File 'DRAWING' not found\"; a record of an unknown type prints its "
        "file offset and \"Type XX\"; either way nothing is written and the exit status is 1. A drawing "
        "without a page header needs --page.");
    syntax.arguments = {{QStringLiteral("DRAWING"), QStringLiteral("The .s01 drawing to paint."), false}};
    syntax.options = {
        {{QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("OUT"),
         QStringLiteral("The picture to write, ending in .png, .pdf or .svg; replaced whole. Needed unless "
                        "--out-dir is given."),
         false},
        {{QStringLiteral("page")}, QStringLiteral("NAME"),
         QStringLiteral("The page size by name, as View > Page: A4, A3, A2, A1, A0, B, C, D or E (also "
                        "Page_0 and Page_6, 800 x 600), in any letter case."),
         false},
        {{QStringLiteral("background")}, QStringLiteral("#RRGGBB"),
         QStringLiteral("The page colour inside the frame, as View > Background; default white."), false},
        {{QStringLiteral("settings")}, QStringLiteral("INI"),
         QStringLiteral("The settings file to draw with; a file that does not exist gives every default. "
                        "Default: the viewer's own schematic.ini, in $S01_CONFIG_DIR when set, else beside "
                        "the programs, else in $XDG_CONFIG_HOME (~/.config)."),
         false},
        {{QStringLiteral("preview")}, QStringLiteral("PNG"),
         QStringLiteral("Also write the half-size preview picture; needs a page header in the drawing."), false},
        {{kVector}, QString(),
         QStringLiteral("Write the PDF as vector elements with real text rather than the painted canvas."), false},
        {{kFormat}, kFormats.join(QLatin1Char('|')),
         QStringLiteral("With --out-dir, the kind of file each drawing becomes. Default: png."), false},
    };
    syntax.examples = {QStringLiteral("s01 render board.s01 -o board.png"),
                     QStringLiteral("s01 render board.s01 -o board.pdf --page A3 --background '#FFFFE0'"),
                     QStringLiteral("s01 render board.s01 -o board.png --settings plain.ini --preview half.png"),
                     QStringLiteral("s01 render board.s01 -o board.svg"),
                     QStringLiteral("s01 render board.s01 -o board.pdf --vector")};
    return Batched(Command{syntax, [](const ParsedArguments& arguments) { return RunRender(RenderJobFrom(arguments)); }},
                   BatchOutput{{kOutput, QStringLiteral("preview")},
                               [](const ParsedArguments& arguments) { return QLatin1Char('.') + OutDirFormat(arguments); },
                               true, [](const ParsedArguments& arguments) {
                                   // RenderJobFrom refuses a job without -o, so the check works on
                                   // a copy given a made-up output name that fits the format: with
                                   // `--format pdf` it is drawing.pdf. The caller's arguments stay
                                   // unchanged.
                                   ParsedArguments oneDrawing = arguments;
                                   oneDrawing.options[kOutput] = QStringLiteral("drawing.") + OutDirFormat(arguments);
                                   // The job is thrown away; only a UsageError matters. This finds
                                   // an unknown page, a badly written colour, or --vector with the
                                   // default png, under the same rules as a single job.
                                   RenderJobFrom(oneDrawing);
                               }});
}

} // namespace s01
