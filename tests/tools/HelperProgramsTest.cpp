// The helper programs (sample and seed writers, benchmark drawing and picture generators, manual
// page writer, screenshot tool) run as
// processes: --help prints the usage and exits 0, an unknown option is refused with the usage
// line and exit code 2, and neither writes anything.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <ostream>

namespace {

// Starts each helper program twice as a real process, once with --help and once with an unknown
// option, and checks exit code, both output streams and the working directory. A table pairs the
// name expected in the usage line with the path of the executable. RunIn collects a run's results
// into a ProgramRun, and the tests then list the temporary directory to see that nothing was left
// in it.
struct HelperProgram {
    const char* name;
    const char* path;
};

void PrintTo(const HelperProgram& program, std::ostream* out) { *out << program.name; }

// The exit code starts at -1, which neither test expects, so a run that never finished properly
// cannot pass for a result.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs `program` with `argument` in `dir`, as its working directory.
ProgramRun RunIn(const QTemporaryDir& dir, const HelperProgram& program, const QString& argument)
{
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(QString::fromUtf8(program.path), {argument});
    ProgramRun run;
    // This is false when the program could not start or is still running after 60 seconds. A crash
    // does finish, so the exit status is looked at as well; in each case the caller gets the
    // default ProgramRun.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QStringList Entries(const QTemporaryDir& dir)
{
    // Hidden entries count, so a dot file left behind is noticed too. Without NoDotAndDotDot the
    // list would never be empty.
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

class HelperProgramTest : public ::testing::TestWithParam<HelperProgram> {
protected:
    // Built from the case's own name, hyphens included, for example "usage: make-samples ". The
    // trailing blank keeps a longer program name from matching.
    QString UsageStart() const { return QStringLiteral("usage: %1 ").arg(QString::fromUtf8(GetParam().name)); }
    QTemporaryDir mDir;
};

TEST_P(HelperProgramTest, HelpPrintsTheUsageAndExitsZero)
{
    ASSERT_TRUE(mDir.isValid());
    const ProgramRun run = RunIn(mDir, GetParam(), QStringLiteral("--help"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith(UsageStart())) << run.out.toStdString();
    // More than one line end means there is text after the usage line.
    EXPECT_GT(run.out.count(u'\n'), 1) << "a description follows the usage line";
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_EQ(Entries(mDir), QStringList());
}

TEST_P(HelperProgramTest, UnknownOptionIsRefusedWithTheUsageLine)
{
    ASSERT_TRUE(mDir.isValid());
    const ProgramRun run = RunIn(mDir, GetParam(), QStringLiteral("--bogus"));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("--bogus"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(UsageStart())) << run.err.toStdString();
    // The refusal belongs on standard error alone, so a caller reading standard output gets
    // nothing.
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_EQ(Entries(mDir), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Every, HelperProgramTest,
                         ::testing::Values(HelperProgram{"make-samples", S01_MAKE_SAMPLES},
                                           HelperProgram{"make-large-drawing", S01_MAKE_LARGE_DRAWING},
                                           HelperProgram{"viewer-shots", S01_VIEWER_SHOTS},
                                           HelperProgram{"fuzz_make_seeds", S01_FUZZ_MAKE_SEEDS},
                                           HelperProgram{"make-bench-picture", S01_MAKE_BENCH_PICTURE},
                                           HelperProgram{"s01-manpage", S01_MANPAGE}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest does not accept hyphens in test names, so
                             // make-large-drawing runs as make_large_drawing. The change is made
                             // on a copy, and the usage check still sees the hyphens.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
