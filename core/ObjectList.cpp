/*
 * Destroys arena objects in place and deletes handed-over ones, telling them apart by the
 * ascending indices in mHandedOver.
 */
#include "ObjectList.h"

namespace core {

namespace {

void Destroy(NorvexObject* object, bool handedOver)
{
    if (handedOver)
        delete object;
    else
        object->~NorvexObject(); // the arena's block is freed with the others
}

} // namespace

void ObjectList::Append(std::unique_ptr<NorvexObject> object)
{
    // Reserved first so that the push_back below cannot throw: if emplace_back does, the
    // unique_ptr still owns the object and no index is left behind.
    mHandedOver.reserve(mHandedOver.size() + 1);
    mObjects.emplace_back(object.get());
    mHandedOver.push_back(mObjects.size() - 1);
    object.release(); // owned by the list from here
}

void ObjectList::RemoveLast()
{
    // The list must hold an object, or the subtraction wraps around.
    const std::size_t last = mObjects.size() - 1;
    const bool handedOver = !mHandedOver.empty() && mHandedOver.back() == last;
    Destroy(mObjects[last].get(), handedOver);
    if (handedOver)
        mHandedOver.pop_back();
    mObjects.pop_back();
}

void ObjectList::ClearObjects()
{
    auto nextHandedOver = mHandedOver.cbegin();
    for (std::size_t i = 0; i < mObjects.size(); ++i) {
        const bool handedOver = nextHandedOver != mHandedOver.cend() && *nextHandedOver == i;
        if (handedOver)
            ++nextHandedOver;
        Destroy(mObjects[i].get(), handedOver);
    }
    mObjects.clear();
    mHandedOver.clear();
    // The blocks go last, since the destructors above still work on objects inside them.
    mArena.Release();
}

} // namespace core
