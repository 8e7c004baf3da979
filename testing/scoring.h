#pragma once
// Judging an answer and adding its points.

#include "platform/variant.h"

namespace testing {

// The score after a right answer to question `question` of the bank. Points
// the teacher wrote as a word stop the program with a message that names
// the question and the field as written, so the file can be mended.
platform::Variant addPoints(const platform::Variant& ochki, const platform::Variant& points,
                            int question, const platform::Variant& questionText);

} // namespace testing
