#pragma once
// The random order of the 16 questions: numbers are drawn until each of 1 to
// 16 has been taken once, a number already taken being dropped.

#include "bank.h"
#include "platform/services.h"
#include "platform/variant.h"

namespace exam {

struct Order {
    Rows porjadok;               // entries 1 to 16: the order
    platform::Variant schetchik; // the next position to fill
    platform::Variant poisk;     // the scan index
    platform::Variant kandidat;  // the candidate
};

// The integer part of r × 16 + 1 for the generator's next r, as a single.
platform::Variant drawnNumber(platform::Random& random);

// Seeds the generator from the time of day and draws entries 1 to 16.
void drawOrder(Order& order, platform::Random& random);

} // namespace exam
