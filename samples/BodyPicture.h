#pragma once
#include "recordbuilder/RecordBuilder.h"
#include <string>
#include <vector>

namespace samples {

constexpr int kPixelsPerUnit = 10; // bodies are 10 x k + 1 pixels, pins every 10 pixels

// A symbol body picture of 10 x w + 1 by 10 x h + 1 pixels, drawn pixel by pixel and stored
// the way a Bitmap record keeps it.
class BodyPicture {
public:
    BodyPicture(int widthUnits, int heightUnits);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

    void Set(int x, int y); // outside the body: ignored
    void Line(int x0, int y0, int x1, int y1);
    // Outline of columns left..right and rows top..bottom, both inclusive.
    void Frame(int left, int top, int right, int bottom);
    // The part of a circle between two angles in degrees (0 = right, counted clockwise on screen).
    void Arc(int centreX, int centreY, int radius, int fromDegrees, int toDegrees);

    support::Bytes Bytes() const;

private:
    int mWidth, mHeight;
    std::vector<std::string> mRows;
};

} // namespace samples
