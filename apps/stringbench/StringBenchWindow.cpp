/*
 * Lays out a small fixed form and loads its text with the stored form of "Hello"; a click on
 * Button1 formats those bytes through StoredBytesHex into Edit2.
 */
#include "StringBenchWindow.h"
#include "StoredBytes.h"
#include "toolkit/Errors.h"
#include "toolkit/FormFont.h"
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace stringbench {

namespace {
// The stored form of "Hello": the length byte, then the characters.
constexpr std::array<std::uint8_t, 6> kHello = {5, 'H', 'e', 'l', 'l', 'o'};
} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent),
      Button1(new QPushButton(QStringLiteral("Button1"), this)),
      Edit1(new QLineEdit(QStringLiteral("Edit1"), this)),
      Edit2(new QLineEdit(QStringLiteral("Edit2"), this))
{
    setWindowTitle(QStringLiteral("Form1"));
    resize(702, 320);
    tk::ApplyFormFont(*this);
    Button1->setGeometry(32, 48, 75, 25);
    Edit1->setGeometry(176, 48, 121, Edit1->sizeHint().height());
    Edit2->setGeometry(384, 48, 217, Edit2->sizeHint().height());
    connect(Button1, &QPushButton::clicked, this, [this] { tk::Guarded([this] { Button1Click(); }); });

    // kHello already begins with its length byte, so it goes in as raw stored bytes, not as
    // characters to be counted.
    mText.AssignRaw(kHello);
}

void TForm1::Button1Click() { Edit2->setText(StoredBytesHex(mText)); }

} // namespace stringbench
