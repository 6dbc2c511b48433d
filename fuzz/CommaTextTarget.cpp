#include "FuzzTargets.h"
#include "toolkit/StringList.h"
#include <QStringList>
#include <string_view>

namespace fuzz {

namespace {

constexpr char kItemSeparator = '\n'; // splits the input into the items of a list

std::vector<std::string> ItemsOf(std::string_view text)
{
    std::vector<std::string> items;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(kItemSeparator, start)) != std::string_view::npos; start = end + 1)
        items.emplace_back(text.substr(start, end - start));
    items.emplace_back(text.substr(start));
    return items;
}

// A list of one empty item is written as nothing, which reads back as no item at all.
template <class List>
bool IsOneEmptyItem(const List& items)
{
    return items.size() == 1 && items.front().size() == 0;
}

} // namespace

void SplitCommaText(Input input)
{
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());

    // Any text reads; writing what was read and reading it again gives the same items.
    const std::vector<std::string> read = tk::SplitCommaText(text);
    if (!IsOneEmptyItem(read))
        Check(tk::SplitCommaText(tk::CommaText(read)) == read, "comma text of read items does not read back");
    tk::SplitDelimited(text, ';', '\'');

    // Any list of byte texts survives writing and reading.
    const std::vector<std::string> items = ItemsOf(text);
    if (!IsOneEmptyItem(items))
        Check(tk::SplitCommaText(tk::CommaText(items)) == items, "a list does not survive comma text");

    // The same for Qt texts.
    QStringList qtItems;
    for (const std::string& item : items)
        qtItems.append(QString::fromStdString(item));
    if (!IsOneEmptyItem(qtItems))
        Check(tk::SplitCommaText(tk::CommaText(qtItems)) == qtItems, "a Qt list does not survive comma text");
}

} // namespace fuzz
