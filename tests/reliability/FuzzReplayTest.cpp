// Every fuzz target over its seeds and over the inputs kept in inputs/<target>/: the inputs
// that once crashed a reader or broke one of its promises stay as regression tests here.
#include "fuzz/FuzzTargets.h"
#include "fuzz/Seeds.h"
#include "toolkit/FileIO.h"
#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

// Found by argument-dependent lookup, so it lives in the target's namespace.
namespace fuzz {
void PrintTo(const Target& target, std::ostream* os) { *os << "fuzz target " << target.name; }
} // namespace fuzz

namespace {

QString KeptInputs(std::string_view target)
{
    const QString name = QString::fromUtf8(target.data(), static_cast<qsizetype>(target.size()));
    return QDir(qEnvironmentVariable("S01_TEST_DATA")).filePath(QStringLiteral("inputs/") + name);
}

// Runs one input; a broken promise or any other exception fails the test with its text.
void Replay(const fuzz::Target& target, fuzz::Input input)
{
    try {
        target.run(input);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
}

class FuzzReplayTest : public ::testing::TestWithParam<fuzz::Target> {};

// The seeds, then every input kept in inputs/<target>/ (none while the fuzzers have found nothing).
TEST_P(FuzzReplayTest, SeedsAndKeptInputsKeepEveryPromise)
{
    const std::vector<support::Bytes> seeds = fuzz::SeedsFor(GetParam().name);
    ASSERT_FALSE(seeds.empty());
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        SCOPED_TRACE("seed " + std::to_string(i + 1));
        Replay(GetParam(), seeds[i]);
    }

    const QDir dir(KeptInputs(GetParam().name));
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray input = tk::ReadWholeFile(dir.filePath(name));
        Replay(GetParam(), fuzz::Input(reinterpret_cast<const std::uint8_t*>(input.constData()), static_cast<std::size_t>(input.size())));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTarget, FuzzReplayTest,
                         ::testing::ValuesIn(fuzz::Targets().begin(), fuzz::Targets().end()),
                         [](const auto& info) { return std::string(info.param.name); });

// The build makes one libFuzzer executable per name of S01_FUZZ_TARGETS in fuzz/CMakeLists.txt:
// that list must name exactly the targets of the table.
TEST(FuzzTargetList, BuildListNamesEveryTargetOfTheTable)
{
    QStringList table;
    for (const fuzz::Target& target : fuzz::Targets())
        table.append(QString::fromUtf8(target.name.data(), static_cast<qsizetype>(target.name.size())));
    EXPECT_EQ(QString::fromUtf8(S01_FUZZ_TARGETS).split(u','), table);
}

} // namespace
