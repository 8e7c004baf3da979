#pragma once
// Places and sizes of the screens are kept in twips: 15 to a pixel at 96 dpi.

#include <QRect>
#include <QSize>

namespace platform {

inline constexpr int kTwipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
    // Rounds to the nearest pixel, also for negative places.
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

struct Twips {
    int left, top, width, height;
    constexpr QRect pixels() const {
        return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                     twipsToPixels(height));
    }
};

constexpr QSize twipsSize(int width, int height) {
    return QSize(twipsToPixels(width), twipsToPixels(height));
}

// A font's point size as pixels at 96 dpi, so that the layout holds on a
// screen of any resolution.
constexpr int pointsToPixels(double points) {
    return int(points * 96.0 / 72.0 + 0.5);
}

} // namespace platform
