#pragma once
#include <QString>
#include <QStringList>
#include <map>
#include <stdexcept>
#include <vector>

namespace s01 {

// One option of a command: its names ("o", "output"), the name of its value (empty for a
// switch) and the sentence its help gives.
struct OptionSyntax {
    QStringList names;
    QString valueName;
    QString description;
    bool required = false;
};

// One positional argument; a repeated one takes every remaining argument (at least one).
struct ArgumentSyntax {
    QString name;
    QString description;
    bool repeated = false;
};

// What a command takes and says about itself: parsing and both help texts come from it.
struct CommandSyntax {
    QString name;
    QString summary;      // one line for the command list
    QString description;  // paragraphs for `s01 COMMAND --help`
    std::vector<ArgumentSyntax> arguments;
    std::vector<OptionSyntax> options;
    QStringList examples;
};

// The command line of one command after parsing: positional arguments in order, and the value
// of each option given, by its first name ("" for a switch).
struct ParsedArguments {
    QStringList positional;
    std::map<QString, QString> options;

    bool Has(const QString& name) const { return options.count(name) != 0; }
    QString Value(const QString& name) const;
};

// A command line that does not fit its command; the message says what is wrong.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()), mMessage(message) {}
    const QString& Message() const { return mMessage; }

private:
    QString mMessage;
};

// Parses `arguments` (without the command name) against `syntax`; throws UsageError for an
// unknown option, a missing value or required option, an option given twice, and a wrong
// number of positional arguments. "--" ends the options.
ParsedArguments ParseArguments(const CommandSyntax& syntax, const QStringList& arguments);

// True for -h and --help.
bool IsHelpOption(const QString& argument);
// True when `arguments` ask for help (-h or --help before any "--").
bool AsksForHelp(const QStringList& arguments);

// "-o, --output FILE": how the help names an option and its value.
QString OptionTerm(const OptionSyntax& option);
// "PICTURE...": how the help names a positional argument.
QString ArgumentTerm(const ArgumentSyntax& argument);
// "s01 NAME ARGUMENTS -o OUT [--option VALUE]": the synopsis line of a command, required options
// bare and the others in brackets.
QString Synopsis(const CommandSyntax& syntax);
// The sentence on exit statuses that every help ends with.
QString ExitStatusText();
// `text` broken into lines that fit a terminal, each starting with `indent` blanks; paragraphs
// separated by an empty line stay apart.
QString Wrapped(const QString& text, int indent = 0);
// An indented term and its description in two columns, wrapped; a long term puts the
// description on the next line.
QString TermAndDescription(const QString& term, const QString& description);
// The whole help of a command, for `s01 COMMAND --help`.
QString HelpText(const CommandSyntax& syntax);

} // namespace s01
