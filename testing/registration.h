#pragma once
// The registration at the start of every test: surname and name, then class,
// echoed for confirmation and asked again until the pupil says Yes.

#include "platform/variant.h"

#include <QString>
#include <cstdint>

namespace exam {

// The working values of one registration; they live with the test screen.
struct Registration {
    platform::Variant soobshenie; // the first two lines of the confirmation
    std::uint8_t knopka = 0;      // the confirmation's answer: 6 Yes, 7 No
};

// Writes fio and klass of the pupil record with the confirmed entries.
void registerPupil(Registration& r);
// Sets ochki to the 16-bit integer 0, then werno to 0.
void resetScores();

} // namespace exam
