#pragma once
// The pupil record: the only state that outlives a screen. The test screen
// writes the name, class, score and count; the results screen stamps the
// moment of its visit and reads all five.

#include "platform/variant.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace Модуль1 {

inline platform::Variant fio;   // surname and name as typed (a text after registration)
inline QString klass;           // class as typed
inline QDateTime data;          // the moment the results screen opened
inline platform::Variant ochki; // score: the sum of the points of the right answers
inline std::int16_t werno = 0;  // count of right answers

} // namespace Модуль1
