// Every fuzz target over its seeds and over the inputs kept in inputs/<target>/: the inputs
// that once crashed a reader or broke one of its promises stay as regression tests here.
#include "fuzz/FuzzTargets.h"
#include "fuzz/Seeds.h"
#include "toolkit/FileIO.h"
#include <QDir>
#include <gtest/gtest.h>

namespace {

QString KeptInputs(std::string_view target)
{
    return QDir(qEnvironmentVariable("S01_TEST_DATA")).filePath(QStringLiteral("inputs/") + QString::fromUtf8(target.data(), static_cast<qsizetype>(target.size())));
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

TEST_P(FuzzReplayTest, SeedsKeepEveryPromise)
{
    const std::vector<support::Bytes> seeds = fuzz::SeedsFor(GetParam().name);
    ASSERT_FALSE(seeds.empty());
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        SCOPED_TRACE("seed " + std::to_string(i + 1));
        Replay(GetParam(), seeds[i]);
    }
}

TEST_P(FuzzReplayTest, KeptInputsKeepEveryPromise)
{
    const QDir dir(KeptInputs(GetParam().name));
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        const QByteArray input = tk::ReadWholeFile(dir.filePath(name));
        SCOPED_TRACE(name.toStdString());
        Replay(GetParam(), fuzz::Input(reinterpret_cast<const std::uint8_t*>(input.constData()), static_cast<std::size_t>(input.size())));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTarget, FuzzReplayTest, ::testing::ValuesIn(fuzz::Targets().begin(), fuzz::Targets().end()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
