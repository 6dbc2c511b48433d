#pragma once
#include "NorvexObject.h"
#include <memory>
#include <vector>

namespace core {

// The ordered, owning list of drawing objects in file order.
class ObjectList {
public:
    void Append(std::unique_ptr<NorvexObject> object) { mObjects.push_back(std::move(object)); }
    // Destroys the objects first to last.
    void ClearObjects()
    {
        for (auto& object : mObjects)
            object.reset();
        mObjects.clear();
    }
    ~ObjectList() { ClearObjects(); }

    std::size_t Count() const { return mObjects.size(); }
    bool Empty() const { return mObjects.empty(); }
    NorvexObject& operator[](std::size_t i) const { return *mObjects[i]; }
    auto begin() const { return mObjects.begin(); }
    auto end() const { return mObjects.end(); }

private:
    std::vector<std::unique_ptr<NorvexObject>> mObjects;
};

} // namespace core
