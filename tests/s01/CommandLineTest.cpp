// The command line of s01: help, version, usage errors, the platform it picks by itself and a
// standard error that carries only the suite's messages.
#include "S01Fixture.h"
#include "recordbuilder/RecordBuilder.h"
#include <QDir>
#include <QFile>
#include <QImage>

namespace {

// General help on standard output begins with this text, and the errors for a missing or unknown
// command repeat it on standard error, so a change to the usage is made here once for both tests.
const QByteArray kGeneralUsage = "Usage: s01 COMMAND [ARGUMENTS...]\n"
                                 "       s01 COMMAND --help\n"
                                 "       s01 --help | --version\n";

class CommandLine : public S01Test {};

TEST_F(CommandLine, GeneralHelpListsEveryCommandOnStandardOutput)
{
    const Outcome help = Run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
    EXPECT_TRUE(help.out.startsWith(kGeneralUsage)) << help.out.toStdString();
    for (const char* command : {"split", "render", "dump", "symbols", "bom", "netlist", "export-symbol", "insert", "pack",
                                "library-entry"})
        EXPECT_TRUE(help.out.contains(QByteArray("\n  ") + command + ' ')) << command;
    EXPECT_TRUE(help.out.contains("Exit status: 0 success, 1 the job failed"));
    // The short spelling must print exactly the same bytes as --help.
    EXPECT_EQ(Run({QStringLiteral("-h")}).out, help.out);
}

TEST_F(CommandLine, VersionNamesTheProgramAndItsVersion)
{
    const Outcome version = Run({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    // S01_VERSION is a string literal that the compiler joins to its neighbours, so the version
    // expected here is fixed when the test is built.
    EXPECT_EQ(version.out, QByteArray("s01 " S01_VERSION "\n"));
    EXPECT_TRUE(version.err.isEmpty());
}

struct HelpCase {
    const char* command;
    // The complete first line of the command's help, not just its beginning.
    const char* synopsis;
};

TEST_F(CommandLine, EachCommandHasItsOwnHelpWhateverElseIsGiven)
{
    const std::vector<HelpCase> cases = {
        {"split", "Usage: s01 split DRAWING... [-j N]"},
        {"render", "Usage: s01 render DRAWING... [-o OUT] [--page NAME] [--background #RRGGBB] [--settings INI] "
                   "[--preview PNG] [--vector] [--format png|pdf|svg] [--out-dir DIR] [-j N]"},
        {"dump", "Usage: s01 dump DRAWING... [-o CSV] [--preview PNG] [--out-dir DIR] [-j N]"},
        {"symbols", "Usage: s01 symbols DRAWING... [-o CSV] [--comment TEXT] [--out-dir DIR] [-j N]"},
        {"bom", "Usage: s01 bom DRAWING... [-o FILE] [--format csv|json] [--out-dir DIR] [-j N]"},
        {"netlist", "Usage: s01 netlist DRAWING... [-o FILE] [--format kicad|json] [--out-dir DIR] [-j N]"},
        {"export-symbol", "Usage: s01 export-symbol DRAWING N -o FILE"},
        {"insert", "Usage: s01 insert DRAWING PICTURE... -o OUT"},
        {"pack", "Usage: s01 pack PICTURE -o OUT"},
        {"library-entry", "Usage: s01 library-entry PICTURE --name NAME [--package PKG] -o LIBRARY"},
    };
    for (const HelpCase& c : cases) {
        const QString command = QString::fromLatin1(c.command);
        const Outcome help = Run({command, QStringLiteral("--help")});
        EXPECT_EQ(help.exitCode, 0) << c.command;
        EXPECT_TRUE(help.err.isEmpty()) << c.command;
        // The empty line after the synopsis makes this a check of the whole line: an option added
        // to the program but not to the table above fails here.
        EXPECT_TRUE(help.out.startsWith(QByteArray(c.synopsis) + "\n\n")) << help.out.toStdString();
        EXPECT_TRUE(help.out.contains("\nOptions:\n")) << c.command;
        EXPECT_TRUE(help.out.contains("\nExamples:\n  s01 " + QByteArray(c.command) + ' ')) << c.command;
        // Help wins over the rest of the line, even a line that could not run.
        EXPECT_EQ(Run({command, QStringLiteral("no-such-file"), QStringLiteral("-h")}).out, help.out) << c.command;
    }
}

TEST_F(CommandLine, HelpLinesFitAStandardTerminal)
{
    for (const char* command : {"split", "render", "insert", "library-entry", "bom", "netlist"}) {
        const Outcome help = Run({QString::fromLatin1(command), QStringLiteral("--help")});
        for (const QByteArray& line : help.out.split('\n')) {
            // The synopsis is printed as one line whatever its length, and that of render is far
            // longer than 79 characters, so it is exempt.
            if (!line.startsWith("Usage:")) {
                // 79 leaves the last column of an 80-column terminal free. The size is counted in
                // bytes, so a character outside ASCII counts more than once.
                EXPECT_LE(line.size(), 79) << command << ": " << line.toStdString();
            }
        }
    }
}

TEST_F(CommandLine, WithoutOrWithAnUnknownCommandItPrintsTheGeneralUsage)
{
    const Outcome none = Run({});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_TRUE(none.out.isEmpty());
    EXPECT_EQ(none.err, "s01: no command given\n" + kGeneralUsage + "Run 's01 --help' for the list of commands.\n");

    // a.s01 is never made, and the error must still be about the command, which is looked at
    // first.
    const Outcome unknown = Run({QStringLiteral("frobnicate"), QStringLiteral("a.s01")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.err,
              "s01: unknown command 'frobnicate'\n" + kGeneralUsage + "Run 's01 --help' for the list of commands.\n");
}

struct UsageCase {
    QStringList arguments;
    // The text after "s01 COMMAND: " on the first line of standard error. It owns its bytes
    // because some cases build it from paths known only at run time.
    QByteArray problem;
};

TEST_F(CommandLine, BadUsageNamesTheProblemAndTheSynopsisAndRunsNoJob)
{
    // The picture and the drawing really exist, so a missing input cannot be what stops a case;
    // the problem listed beside it has to be.
    const QString picture = SavePicture(QStringLiteral("p.bmp"), Picture(3, 2));
    const QString drawing = SaveDrawing(QStringLiteral("d.s01"), support::HeaderRecord(0));
    const QString out = Path(QStringLiteral("out"));
    const std::vector<UsageCase> cases = {
        {{"split"}, "missing argument DRAWING..."},
        {{"pack", picture}, "missing option -o, --output OUT"},
        {{"pack", picture, "-o"}, "missing value after '-o'"},
        {{"pack", picture, "-o", out, "--output", out}, "option -o given more than once"},
        {{"dump", drawing, "--colour"}, "unknown option 'colour'"},
        {{"dump", drawing, drawing}, QByteArray("'" + drawing.toUtf8() + "' is given twice")},
        {{"render", drawing}, "missing option -o OUT"},
        {{"insert", drawing, "-o", out}, "missing argument PICTURE..."},
        {{"export-symbol", drawing, "two", "-o", out}, "N must be a whole number, not 'two'"},
        {{"library-entry", picture, "--name", "", "-o", out}, "the name must not be empty"},
        {{"library-entry", picture, "-o", out}, "missing option --name NAME"},
        {{"render", drawing, "-o", Path("d.jpg")}, QByteArray("the output must end in .png, .pdf or .svg, not '" +
                                                                 Path("d.jpg").toUtf8() + "'")},
        {{"render", drawing, "-o", out + ".png", "--page", "A"},
         "unknown page 'A'; the pages are Page_0, A4, A3, A2, A1, A0, Page_6, B, C, D, E"},
        {{"render", drawing, "-o", out + ".png", "--background", "yellow"},
         "the background must be written #RRGGBB, not 'yellow'"},
        {{"render", drawing, "-o", out + ".png", "--vector"},
         QByteArray("--vector goes with a .pdf or .svg output, not '" + out.toUtf8() + ".png'")},
    };
    for (const UsageCase& c : cases) {
        // The command is the first argument in each case, and the error must name it both in its
        // first line and in its closing hint.
        const QString command = c.arguments.first();
        const Outcome outcome = Run(c.arguments);
        const QByteArray what = c.arguments.join(QLatin1Char(' ')).toUtf8();
        EXPECT_EQ(outcome.exitCode, 2) << what.toStdString();
        EXPECT_TRUE(outcome.out.isEmpty()) << what.toStdString();
        // The line break at the end pins the whole line. For the unknown page, for example, the
        // list of pages must match to its last entry.
        const QByteArray firstLine = "s01 " + command.toUtf8() + ": " + c.problem + "\n";
        EXPECT_TRUE(outcome.err.startsWith(firstLine)) << what.toStdString() << "\n" << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.endsWith("\nRun 's01 " + command.toUtf8() + " --help' for more.\n")) << what.toStdString();
        // Some cases name `out` as their output and others `out` with .png added, so both are
        // checked: a refused command must not leave a file behind.
        EXPECT_FALSE(QFile::exists(out)) << what.toStdString();
        EXPECT_FALSE(QFile::exists(out + ".png")) << what.toStdString();
    }
}

TEST_F(CommandLine, RendersWithoutADisplayWhenNoPlatformIsSet)
{
    const QString drawing = SaveDrawing(QStringLiteral("d.s01"), support::HeaderRecord(0));
    QProcessEnvironment bare = Environment();
    // The first variable would choose Qt's platform plugin and the other two name a display
    // server. Without all three, s01 has to settle on a platform that needs no display.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        bare.remove(QString::fromLatin1(name));
    const Outcome outcome = Run({QStringLiteral("render"), drawing, QStringLiteral("-o"), Path(QStringLiteral("d.png"))}, bare);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    // An image that cannot be loaded has size 0 x 0, so this also shows that the file was written
    // and can be read.
    EXPECT_EQ(QImage(Path(QStringLiteral("d.png"))).size(), QSize(1110, 720));
}

// Split, dump without its preview and pack draw no text: they start without a platform plugin,
// so even one that cannot be loaded does not stop them. The dump's preview draws texts and
// needs the plugin named.
TEST_F(CommandLine, JobsThatDrawNoTextNeedNoPlatform)
{
    const QString drawing = SaveDrawing(QStringLiteral("d.s01"), support::HeaderRecord(0));
    QImage picture(12, 3, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QString bitmap = SavePicture(QStringLiteral("p.bmp"), picture);
    QProcessEnvironment broken = Environment();
    // insert replaces any value that the environment already holds, so the name of a plugin that
    // does not exist is certain to reach each job.
    broken.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    const std::vector<QStringList> jobs = {
        {QStringLiteral("split"), drawing},
        {QStringLiteral("dump"), drawing, QStringLiteral("-o"), Path(QStringLiteral("d.csv"))},
        {QStringLiteral("pack"), bitmap, QStringLiteral("-o"), Path(QStringLiteral("p.bin"))},
    };
    for (const QStringList& job : jobs) {
        const Outcome outcome = Run(job, broken);
        EXPECT_EQ(outcome.exitCode, 0) << job.join(QLatin1Char(' ')).toStdString() << ": " << outcome.err.toStdString();
    }
    // Split writes into a directory named after the drawing, so d.s01 gives d/. Line.s01 is
    // expected there even though the drawing holds nothing but its header record.
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("d/Line.s01"))));
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("d.csv"))));
    // That is 1 + 33 = 34 bytes for this picture of 12 by 3. QFile reports size 0 for a file that
    // does not exist, so a job that wrote nothing fails here too.
    EXPECT_EQ(QFile(Path(QStringLiteral("p.bin"))).size(), 1 + 3 * 11);

    const Outcome preview = Run({QStringLiteral("dump"), drawing, QStringLiteral("--preview"), Path(QStringLiteral("d.png"))}, broken);
    // No exact status is expected, because Qt itself ends a program whose platform plugin cannot
    // be loaded.
    EXPECT_NE(preview.exitCode, 0);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("d.png"))));
}

// A headless run as scripts see it: no display, no XDG_RUNTIME_DIR (Qt warns about it on every
// start) and no QT_LOGGING_RULES.
QProcessEnvironment Headless(QProcessEnvironment environment)
{
    // The environment is taken by value, so the caller's own stays as it was. Dropping
    // QT_LOGGING_RULES keeps the settings of whoever runs the tests from turning Qt's messages on
    // or off.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_LOGGING_RULES"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

TEST_F(CommandLine, StandardErrorCarriesOnlyTheSuitesMessagesUnlessQtsAreAskedFor)
{
    const QString drawing = SaveDrawing(QStringLiteral("sheet.s01"), support::HeaderRecord(0));
    const QString missing = Path(QStringLiteral("missing.s01"));
    QProcessEnvironment headless = Headless(Environment());
    // Both successful runs below use this same list, so the only difference between them is the
    // environment.
    const QStringList render = {QStringLiteral("render"), drawing, QStringLiteral("-o"), Path(QStringLiteral("s.png"))};

    const Outcome rendered = Run(render, headless);
    EXPECT_EQ(rendered.exitCode, 0);
    EXPECT_EQ(rendered.err, QByteArray());
    const Outcome failed = Run({QStringLiteral("render"), missing, QStringLiteral("-o"), Path(QStringLiteral("m.png"))}, headless);
    EXPECT_EQ(failed.exitCode, 1);
    // The comparison is exact, so a failing run must not let a warning from Qt slip in beside the
    // suite's own message.
    EXPECT_EQ(failed.err, "File '" + missing.toUtf8() + "' not found\n");

    // XDG_RUNTIME_DIR is still unset, so Qt still has its reason to warn. The warning that shows
    // up now proves that the silence of the first run came from s01 holding it back, and that a
    // rule set by the user takes precedence.
    headless.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.warning=true"));
    const Outcome asked = Run(render, headless);
    EXPECT_EQ(asked.exitCode, 0);
    EXPECT_TRUE(asked.err.contains("XDG_RUNTIME_DIR")) << "Qt's warnings show when asked for: " << asked.err.toStdString();
}

// `make run` without a display: the demo script makes the samples and renders the demo with s01,
// here from a build directory that holds links to the built programs.
TEST_F(CommandLine, DemoRunWithoutADisplaySaysOnlyWhereTheDemoWent)
{
    const QString build = Path(QStringLiteral("build"));
    ASSERT_TRUE(QDir().mkpath(build + QStringLiteral("/bin")));
    // QFile::link takes the existing file first and the name of the new link second.
    ASSERT_TRUE(QFile::link(QStringLiteral(S01_BINARY), build + QStringLiteral("/bin/s01")));
    ASSERT_TRUE(QFile::link(QStringLiteral(MAKE_SAMPLES_BINARY), build + QStringLiteral("/bin/make-samples")));

    // The script is started directly, with the build directory as its only argument, and it starts
    // the linked programs in turn.
    QProcess demo;
    demo.setProcessEnvironment(Headless(Environment()));
    demo.start(QStringLiteral(RUN_DEMO_SCRIPT), {build});
    // This is also false when the script could not be started at all. The checks below need a
    // finished process, so the test stops here otherwise.
    ASSERT_TRUE(demo.waitForFinished(kProcessTimeoutMs));
    const QString png = build + QStringLiteral("/samples/demo.png");
    EXPECT_EQ(demo.exitCode(), 0);
    // Programs started by the script inherit its standard error unless it redirects them, so a
    // stray warning from one of them would show here.
    EXPECT_EQ(demo.readAllStandardError(), QByteArray());
    EXPECT_EQ(demo.readAllStandardOutput(), "No display: rendered the demo drawing to " + png.toUtf8() + "\n");
    // The message alone does not prove that there is a picture: the image is null if the file is
    // missing or cannot be decoded.
    EXPECT_FALSE(QImage(png).isNull());
}

} // namespace
