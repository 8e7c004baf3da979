#include "order.h"

#include <cmath>

namespace exam {

using platform::Variant;

Variant drawnNumber(platform::Random& random) {
    // r × 16 is exact in double precision, so its floor plus one is the exact
    // integer part: never 17, even for an r just below 1.
    const double r = random.next();
    return Variant::single(static_cast<float>(std::floor(r * kQuestions) + 1.0));
}

void drawOrder(Order& order, platform::Random& random) {
    random.seed(platform::secondsSinceMidnight());
    order.porjadok(1) = drawnNumber(random);
    order.schetchik = Variant::integer(2);
    const Variant one = Variant::integer(1);
    while (order.schetchik.toDouble() <= kQuestions) {
        order.kandidat = drawnNumber(random);
        order.poisk = Variant::integer(1);
        while (order.poisk.toDouble() < order.schetchik.toDouble() &&
               !(order.porjadok(order.poisk.toIndex()) == order.kandidat))
            order.poisk = order.poisk + one;
        if (order.poisk == order.schetchik) {
            order.porjadok(order.schetchik.toIndex()) = order.kandidat;
            order.schetchik = order.schetchik + one;
        }
    }
}

} // namespace exam
