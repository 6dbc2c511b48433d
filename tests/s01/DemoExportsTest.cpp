// The demo drawing's netlist and bill of materials, checked against the files a person read
// beside the drawing.
#include "S01Fixture.h"
#include "samples/DemoDrawing.h"
#include <QFile>

namespace {

QByteArray Expected(const char* name)
{
    QFile file(QStringLiteral(S01_EXPECTED_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

class DemoExports : public S01Test {
protected:
    void SetUp() override { mDemo = SaveDrawing(QStringLiteral("demo.s01"), samples::DemoDrawing()); }
    QString mDemo;
};

TEST_F(DemoExports, NetlistIsTheCheckedInOneWithTheOpenGateOutputsWarnedAbout)
{
    const Outcome outcome = Run({QStringLiteral("netlist"), mDemo});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.out, Expected("demo.net"));
    // The outputs of the three unused gates are left open on purpose.
    EXPECT_EQ(outcome.err, "warning: pin U2-6 at (340, 450): no wire reaches its tip\n"
                           "warning: pin U2-8 at (450, 480): no wire reaches its tip\n"
                           "warning: pin U2-11 at (660, 510): no wire reaches its tip\n");
}

TEST_F(DemoExports, BillOfMaterialsIsTheCheckedInOne)
{
    const Outcome outcome = Run({QStringLiteral("bom"), mDemo});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.err.isEmpty()) << outcome.err.toStdString();
    EXPECT_EQ(outcome.out, Expected("demo-bom.csv"));
}

} // namespace
