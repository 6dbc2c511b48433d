// s01-manpage: writes the manual page of s01 on standard output, made from the same command
// descriptions as `s01 --help` and `s01 COMMAND --help`, so that the two cannot drift apart.
#include "apps/s01/Command.h"
#include "apps/s01/CommandLine.h"
#include "toolkit/ToolArguments.h"
#include "toolkit/Version.h"
#include <QRegularExpression>
#include <cstdio>

namespace {

// Text in troff: backslashes kept, a dash that starts an option is a minus sign, and a line
// that would start with a control character is not taken as a request.
QString Escaped(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A space stands in before the first character, so a dash that opens the text counts as
        // the start of an option.
        const QChar before = i > 0 ? text[i - 1] : QChar(' ');
        // In "--help" the first dash follows a space and the second follows a dash, so both become
        // minus signs; in "read-only" the dash follows a letter and stays a plain hyphen.
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\e");
        else if (c == QLatin1Char('-') && (before.isSpace() || QStringLiteral("-[(|\"'").contains(before)))
            out += QStringLiteral("\\-");
        else
            out += c;
    }
    // troff takes a line starting with a dot or an apostrophe as a request; the zero-width \& in
    // front makes it ordinary text.
    out.replace(QStringLiteral("\n."), QStringLiteral("\n\\&.")).replace(QStringLiteral("\n'"), QStringLiteral("\n\\&'"));
    // The replacements above need a newline before the character, so the very start of the text is
    // handled here.
    if (out.startsWith(QLatin1Char('.')) || out.startsWith(QLatin1Char('\'')))
        out.prepend(QStringLiteral("\\&"));
    return out;
}

// Paragraphs separated by an empty line, each on one line of its own, the later ones started
// with `request` (".PP" in running text, ".IP" inside a list item).
QString Paragraphs(const QString& text, const QString& request)
{
    QStringList paragraphs;
    // simplified() also turns single line breaks into spaces, so the wrapping of the source text
    // is lost and troff fills the lines itself. It runs before Escaped, which therefore sees one
    // line per paragraph.
    for (const QString& paragraph : text.split(QRegularExpression(QStringLiteral("\\n\\s*\\n")), Qt::SkipEmptyParts))
        paragraphs << Escaped(paragraph.simplified());
    // The request goes only between paragraphs, so the caller must have opened the first one
    // itself. An empty text gives just a newline.
    return paragraphs.join(QLatin1Char('\n') + request + QLatin1Char('\n')) + QLatin1Char('\n');
}

// "Environment: S01_CONFIG_DIR ..." without the heading word, which the page has as a section.
QString WithoutLead(const QString& text)
{
    // Only the first ": " counts: in "Environment: S01_CONFIG_DIR" it is at 11, so the text from
    // 13 on is kept. A text without one comes back whole.
    const qsizetype colon = text.indexOf(QStringLiteral(": "));
    return colon < 0 ? text : text.mid(colon + 2);
}

QString Item(const QString& term, const QString& description)
{
    // .TP takes the line after it as the item's tag, so the term must follow directly. Later
    // paragraphs use .IP because .PP would drop the item's indent.
    return QStringLiteral(".TP\n.B %1\n").arg(Escaped(term)) + Paragraphs(description, QStringLiteral(".IP"));
}

QString CommandSection(const s01::CommandSyntax& syntax)
{
    QString page = QStringLiteral(".SS %1\n").arg(syntax.name);
    page += QStringLiteral(".B %1\n.PP\n").arg(Escaped(s01::Synopsis(syntax)));
    // The empty line between summary and description makes Paragraphs set them apart; the .PP
    // written above opens the first of them.
    page += Paragraphs(syntax.summary + QStringLiteral("\n\n") + syntax.description, QStringLiteral(".PP"));
    for (const s01::ArgumentSyntax& argument : syntax.arguments)
        page += Item(s01::ArgumentTerm(argument), argument.description);
    for (const s01::OptionSyntax& option : syntax.options)
        page += Item(s01::OptionTerm(option), option.description);
    return page;
}

QString ExampleLines(const QStringList& examples)
{
    // .nf keeps each example on its own line. Both .nf and .RS stay in force until .fi and .RE, so
    // the closing pair below must be written too, or the text after it would stay unfilled and
    // indented.
    QString lines = QStringLiteral(".PP\n.RS 4\n.nf\n");
    for (const QString& example : examples)
        lines += Escaped(example) + QLatin1Char('\n');
    return lines + QStringLiteral(".fi\n.RE\n");
}

QString ManPage()
{
    QString page = QStringLiteral(".TH S01 1 \"\" \"s01suite %1\" \"User Commands\"\n").arg(QLatin1String(tk::SuiteVersion()));
    // The form "name \- description" on one line is what whatis and apropos look for in this
    // section.
    page += QStringLiteral(".SH NAME\ns01 \\- the jobs of the s01 suite from the shell, without a window\n");

    page += QStringLiteral(".SH SYNOPSIS\n.nf\n");
    // Whatever stands before the first "s01" of a line, such as a lead word or an indent, is cut;
    // a line without "s01" stays whole.
    for (const QString& line : s01::GeneralSynopsis().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        page += Escaped(line.mid(line.indexOf(QStringLiteral("s01")))) + QLatin1Char('\n');
    page += QStringLiteral(".fi\n");

    page += QStringLiteral(".SH DESCRIPTION\n") + Paragraphs(s01::GeneralDescription(), QStringLiteral(".PP"));

    page += QStringLiteral(".SH COMMANDS\n");
    for (const s01::Command& command : s01::Commands())
        page += CommandSection(command.syntax);

    page += QStringLiteral(".SH OPTIONS\n");
    page += Item(QStringLiteral("-h, --help"), QStringLiteral("Before a command: list the commands and exit. After a "
                                                             "command: show its arguments, options and examples and exit."));
    page += Item(QStringLiteral("--version"), QStringLiteral("Print the name and version of the program and exit."));

    page += QStringLiteral(".SH ENVIRONMENT\n") + Paragraphs(WithoutLead(s01::EnvironmentText()), QStringLiteral(".PP"));
    // This is a second call to Paragraphs, which puts no request before its first paragraph, so
    // the .PP is written by hand.
    page += QStringLiteral(".PP\n") + Paragraphs(QStringLiteral(
        "QT_QPA_PLATFORM chooses Qt's platform; when it is not set s01 uses the offscreen platform, so "
        "no display is needed."), QStringLiteral(".PP"));

    page += QStringLiteral(".SH FILES\n") + Paragraphs(QStringLiteral(
        "schematic.ini, the viewer's settings file, read by 's01 render': in $S01_CONFIG_DIR when that is set; "
        "otherwise beside the programs when that file exists or their directory is writable; otherwise in "
        "$XDG_CONFIG_HOME (default ~/.config)."), QStringLiteral(".PP"));

    page += QStringLiteral(".SH EXIT STATUS\n") + Paragraphs(WithoutLead(s01::ExitStatusText()), QStringLiteral(".PP"));

    page += QStringLiteral(".SH EXAMPLES\n");
    for (const s01::Command& command : s01::Commands()) {
        // A command without examples is passed over, so that no empty indented block is left on
        // the page.
        if (!command.syntax.examples.isEmpty())
            page += ExampleLines(command.syntax.examples);
    }

    page += QStringLiteral(".SH SEE ALSO\n.BR schematic (1),\n.BR symbolinsert (1),\n.BR recorddump (1),\n"
                           ".BR picturesource (1),\n.BR monopack (1),\n.BR stringbench (1)\n");
    return page;
}

} // namespace

int main(int argc, char** argv)
{
    const tk::ToolSyntax syntax{QStringLiteral("s01-manpage"), QString(),
                                QStringLiteral("Writes the manual page of s01, made from its command descriptions, to standard output."),
                                0, 0};
    const tk::ToolArguments arguments(syntax, argc, argv);
    // When handling the arguments already settles the run, its exit code is passed on and no page
    // is written.
    if (arguments.Finished())
        return arguments.ExitCode();
    const QByteArray page = ManPage().toUtf8();
    // The size is counted in UTF-8 bytes, not characters; if fwrite takes fewer, the program exits
    // with 1.
    return std::fwrite(page.constData(), 1, static_cast<std::size_t>(page.size()), stdout) == static_cast<std::size_t>(page.size()) ? 0 : 1;
}
