#pragma once
#include "NorvexObject.h"
#include "LargeBlocks.h"
#include "ObjectArena.h"
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace core {

// The ordered, owning list of drawing objects in file order. Objects the loader reads are
// built in the list's own storage (Emplace), not one heap block each; objects made elsewhere
// are handed over whole (Append).
class ObjectList {
public:
    // One object of the list as iteration gives it: a borrowed pointer.
    class Entry {
    public:
        explicit Entry(NorvexObject* object) : mObject(object) {}
        NorvexObject* get() const { return mObject; }
        NorvexObject* operator->() const { return mObject; }
        NorvexObject& operator*() const { return *mObject; }

    private:
        NorvexObject* mObject;
    };

    ObjectList() = default;
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;
    ~ObjectList() { ClearObjects(); }

    // Builds a T from `args` in the list's storage and appends it. When the construction
    // throws, nothing is appended.
    template <class T, class... Args>
    T& Emplace(Args&&... args)
    {
        static_assert(std::is_base_of_v<NorvexObject, T>);
        void* room = mArena.Allocate(sizeof(T), alignof(T));
        T* object = nullptr;
        try {
            object = new (room) T(std::forward<Args>(args)...);
            mObjects.emplace_back(object);
        } catch (...) {
            if (object)
                object->~T();
            mArena.TakeBack(room);
            throw;
        }
        return *object;
    }
    void Append(std::unique_ptr<NorvexObject> object);
    // Destroys the last object and takes it off the list.
    void RemoveLast();
    // Makes room for `count` objects in all, so that appending them moves no entry.
    void Reserve(std::size_t count) { mObjects.reserve(count); }
    // Destroys the objects first to last.
    void ClearObjects();

    std::size_t Count() const { return mObjects.size(); }
    bool Empty() const { return mObjects.empty(); }
    NorvexObject& operator[](std::size_t i) const { return *mObjects[i]; }
    auto begin() const { return mObjects.cbegin(); }
    auto end() const { return mObjects.cend(); }

private:
    ObjectArena mArena;
    std::vector<Entry, LargeBlockAllocator<Entry>> mObjects;
    std::vector<std::size_t> mHandedOver; // ascending indices of the objects Append took over
};

} // namespace core
