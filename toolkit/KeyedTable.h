#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tk {

// Values by string key, for look-ups far more frequent than changes: open addressing over
// slots of a key's hash and its item's number, so a look-up reads one slot and one item
// instead of walking a chain of nodes spread over the heap. The caller hashes each key once
// and passes the hash along.
template <class Value>
class KeyedTable {
public:
    // Items are numbered from 0 in the order they were inserted; a number stays the item's
    // until EraseIf or Clear.
    static constexpr std::uint32_t kNoItem = std::numeric_limits<std::uint32_t>::max();

    // The number of the item under `key`, kNoItem when there is none.
    std::uint32_t IndexOf(std::string_view key, std::size_t hash) const
    {
        if (mSlots.empty())
            return kNoItem;
        for (std::size_t at = hash & Mask();; at = (at + 1) & Mask()) {
            const Slot& slot = mSlots[at];
            if (slot.item == kEmpty || (slot.hash == hash && mItems[slot.item].key == key))
                return slot.item;
        }
    }
    // Whether item `index` exists and is the one under `key`: a caller that can guess the
    // number checks it without walking the slots.
    bool IsAt(std::uint32_t index, std::string_view key, std::size_t hash) const
    {
        return index < mItems.size() && mItems[index].hash == hash && mItems[index].key == key;
    }
    Value& At(std::uint32_t index) { return mItems[index].value; }

    // The value under `key`, null when there is none.
    Value* Find(std::string_view key, std::size_t hash)
    {
        const std::uint32_t index = IndexOf(key, hash);
        return index == kNoItem ? nullptr : &At(index);
    }

    // Adds `value` under `key`, which the table does not hold yet.
    Value& Insert(std::string key, std::size_t hash, Value value)
    {
        mItems.push_back(Item{std::move(key), hash, std::move(value)});
        if (2 * mItems.size() > mSlots.size())
            Rebuild(std::max<std::size_t>(kFirstSlots, 4 * mItems.size()));
        else
            Place(mItems.size() - 1);
        return mItems.back().value;
    }

    // Drops every item for which `drop(key, value)` is true.
    template <class Drop>
    void EraseIf(Drop drop)
    {
        std::size_t kept = 0;
        for (std::size_t item = 0; item < mItems.size(); ++item) {
            if (drop(std::as_const(mItems[item].key), mItems[item].value))
                continue;
            if (kept != item)
                mItems[kept] = std::move(mItems[item]);
            ++kept;
        }
        mItems.erase(mItems.begin() + static_cast<std::ptrdiff_t>(kept), mItems.end());
        Rebuild(mSlots.size());
    }

    void Clear()
    {
        mItems.clear();
        mSlots.clear();
    }
    std::size_t Size() const { return mItems.size(); }

private:
    static constexpr std::uint32_t kEmpty = kNoItem;
    static constexpr std::size_t kFirstSlots = 64;
    struct Slot {
        std::size_t hash = 0;
        std::uint32_t item = kEmpty;
    };
    struct Item {
        std::string key;
        std::size_t hash = 0;
        Value value{};
    };

    std::size_t Mask() const { return mSlots.size() - 1; }
    void Place(std::size_t item)
    {
        std::size_t at = mItems[item].hash & Mask();
        while (mSlots[at].item != kEmpty)
            at = (at + 1) & Mask();
        mSlots[at] = Slot{mItems[item].hash, static_cast<std::uint32_t>(item)};
    }
    // Lays every item out again over at least `count` slots, a power of two.
    void Rebuild(std::size_t count)
    {
        std::size_t size = kFirstSlots;
        while (size < count)
            size *= 2;
        mSlots.assign(size, Slot{});
        for (std::size_t item = 0; item < mItems.size(); ++item)
            Place(item);
    }

    std::vector<Slot> mSlots; // a power of two of them, at most half in use
    std::vector<Item> mItems;
};

} // namespace tk
