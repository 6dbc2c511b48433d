/*
 * Uses a command's CommandSyntax in two ways: ParseArguments checks a command line against it, and
 * HelpText and Synopsis print it, so a change to a syntax shows in both. Parsing lets Qt split the
 * line, then adds checks for options given twice, required options and the number of positional
 * arguments. The help is made of terms, spelled with Dashed and the Term functions and laid out in
 * two columns by TermAndDescription on top of Wrapped.
 */
#include "CommandSyntax.h"
#include "ExitCodes.h"
#include <QCommandLineParser>

namespace s01 {

namespace {

constexpr int kLineWidth = 79;     // help lines fit a standard terminal
constexpr int kTermColumn = 24;    // where the description of an argument or option starts
constexpr int kTermIndent = 2;

const QString kEndOfOptions = QStringLiteral("--");

QString Dashed(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace

QString OptionTerm(const OptionSyntax& option)
{
    QStringList dashed;
    for (const QString& name : option.names)
        dashed << Dashed(name);
    QString term = dashed.join(QStringLiteral(", "));
    if (!option.valueName.isEmpty())
        term += QLatin1Char(' ') + option.valueName;
    return term;
}

QString ArgumentTerm(const ArgumentSyntax& argument)
{
    return argument.repeated ? argument.name + QStringLiteral("...") : argument.name;
}

// Single line breaks and runs of blanks within a paragraph become one blank, as simplified() folds
// them. The result ends with a line break, and empty text still gives one line, of `indent`
// blanks.
QString Wrapped(const QString& text, int indent)
{
    QStringList lines;
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    for (const QString& paragraph : paragraphs) {
        if (!lines.isEmpty())
            lines << QString();
        QString line(indent, QLatin1Char(' '));
        bool lineHasWord = false;
        for (const QString& word : paragraph.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // The 1 is the blank before the word: a line of 70 characters takes a word of 8 (79 in
            // all) but not one of 9. The first word of a line is not tested, so a word too long
            // for the width overruns its line instead of leaving an empty one above it.
            if (lineHasWord && line.size() + 1 + word.size() > kLineWidth) {
                lines << line;
                line = QString(indent, QLatin1Char(' '));
                lineHasWord = false;
            }
            line += (lineHasWord ? QStringLiteral(" ") : QString()) + word;
            lineHasWord = true;
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString TermAndDescription(const QString& term, const QString& description)
{
    QString head = QString(kTermIndent, QLatin1Char(' ')) + term;
    // At least one blank must remain between the columns. With the indent of 2, a term of 21
    // characters makes a head of 23 and fits; one of 22 makes 24 and gets its own line.
    if (head.size() + 1 > kTermColumn)
        return head + QLatin1Char('\n') + Wrapped(description, kTermColumn);
    // Wrapped indents its first line by kTermColumn too; mid() cuts those blanks off, as the
    // padded head takes their place.
    return head.leftJustified(kTermColumn) + Wrapped(description, kTermColumn).mid(kTermColumn);
}

namespace {

QCommandLineOption ParserOption(const OptionSyntax& option)
{
    return option.valueName.isEmpty() ? QCommandLineOption(option.names, option.description)
                                      : QCommandLineOption(option.names, option.description, option.valueName);
}

void CheckPositionalCount(const CommandSyntax& syntax, const QStringList& positional)
{
    const qsizetype wanted = static_cast<qsizetype>(syntax.arguments.size());
    // Only the last argument's `repeated` flag is read, so a repeated argument has to be the last
    // of its syntax.
    const bool repeated = !syntax.arguments.empty() && syntax.arguments.back().repeated;
    if (positional.size() < wanted) {
        // Arguments fill up in order, so the number given is the index of the first missing one:
        // with two wanted and one given, arguments[1] is named.
        throw UsageError(QStringLiteral("missing argument %1")
                             .arg(ArgumentTerm(syntax.arguments[static_cast<std::size_t>(positional.size())])));
    }
    if (!repeated && positional.size() > wanted)
        throw UsageError(QStringLiteral("unexpected argument '%1'").arg(positional[wanted]));
}

} // namespace

QString ParsedArguments::Value(const QString& name) const
{
    // An absent option and a switch both give an empty string; Has() tells them apart.
    const auto found = options.find(name);
    return found == options.end() ? QString() : found->second;
}

bool IsHelpOption(const QString& argument)
{
    return argument == QStringLiteral("-h") || argument == QStringLiteral("--help");
}

bool AsksForHelp(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        // After "--" a --help is a positional argument, such as a file of that name. Before it,
        // --help asks for help even where it would be the value of an option.
        if (argument == kEndOfOptions)
            return false;
        if (IsHelpOption(argument))
            return true;
    }
    return false;
}

ParsedArguments ParseArguments(const CommandSyntax& syntax, const QStringList& arguments)
{
    QCommandLineParser parser;
    for (const OptionSyntax& option : syntax.options)
        parser.addOption(ParserOption(option));
    // The parser skips its first item, the program.
    if (!parser.parse(QStringList{QStringLiteral("s01")} + arguments)) {
        // Qt's sentence ("Unknown option 'x'.") in the form of the other usage errors.
        QString message = parser.errorText();
        message.chop(message.endsWith(QLatin1Char('.')) ? 1 : 0);
        if (!message.isEmpty())
            message[0] = message[0].toLower();
        throw UsageError(message);
    }

    ParsedArguments parsed;
    for (const OptionSyntax& option : syntax.options) {
        const QString& name = option.names.first();
        const QStringList values = parser.values(name);
        // values() gathers what was given under all names of the option, so `-o a --output b`
        // counts as two. A switch counts at most once, so repeating it is no error.
        const qsizetype timesGiven = option.valueName.isEmpty() ? (parser.isSet(name) ? 1 : 0) : values.size();
        if (timesGiven > 1)
            throw UsageError(QStringLiteral("option %1 given more than once").arg(Dashed(name)));
        if (timesGiven == 1)
            parsed.options[name] = option.valueName.isEmpty() ? QString() : values.first();
        else if (option.required)
            throw UsageError(QStringLiteral("missing option %1").arg(OptionTerm(option)));
    }
    // Positional arguments are counted last, so a faulty option is reported before a missing
    // argument.
    parsed.positional = parser.positionalArguments();
    CheckPositionalCount(syntax, parsed.positional);
    return parsed;
}

QString Synopsis(const CommandSyntax& syntax)
{
    QStringList parts{QStringLiteral("s01"), syntax.name};
    for (const ArgumentSyntax& argument : syntax.arguments)
        parts << ArgumentTerm(argument);
    for (const OptionSyntax& option : syntax.options) {
        const QString term = Dashed(option.names.first()) +
                             (option.valueName.isEmpty() ? QString() : QLatin1Char(' ') + option.valueName);
        parts << (option.required ? term : QLatin1Char('[') + term + QLatin1Char(']'));
    }
    return parts.join(QLatin1Char(' '));
}

QString ExitStatusText()
{
    return QStringLiteral("Exit status: %1 success, %2 the job failed (the reason is on standard error), "
                          "%3 bad usage (the usage is on standard error).")
        .arg(kExitSuccess)
        .arg(kExitJobFailed)
        .arg(kExitBadUsage);
}

QString HelpText(const CommandSyntax& syntax)
{
    QString text = QStringLiteral("Usage: %1\n\n").arg(Synopsis(syntax));
    text += Wrapped(syntax.summary) + QLatin1Char('\n') + Wrapped(syntax.description);
    if (!syntax.arguments.empty()) {
        text += QStringLiteral("\nArguments:\n");
        for (const ArgumentSyntax& argument : syntax.arguments)
            text += TermAndDescription(ArgumentTerm(argument), argument.description);
    }
    text += QStringLiteral("\nOptions:\n");
    for (const OptionSyntax& option : syntax.options)
        text += TermAndDescription(OptionTerm(option), option.description);
    // Added by hand because AsksForHelp handles it outside the syntax; the heading above thus has
    // an entry even for a command without options.
    text += TermAndDescription(QStringLiteral("-h, --help"), QStringLiteral("Show this help and exit."));
    if (!syntax.examples.isEmpty()) {
        text += QStringLiteral("\nExamples:\n");
        for (const QString& example : syntax.examples)
            text += QString(kTermIndent, QLatin1Char(' ')) + example + QLatin1Char('\n');
    }
    text += QLatin1Char('\n') + Wrapped(ExitStatusText());
    return text;
}

} // namespace s01
