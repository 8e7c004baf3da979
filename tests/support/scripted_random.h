#pragma once
// A generator that yields the numbers it is given, then repeats a cycle that
// fills any order quickly.

#include "platform/services.h"

#include <QQueue>

namespace quiztest {

class ScriptedRandom : public platform::Random {
public:
    QQueue<double> values;
    QList<float> seeds;
    int taken = 0;

    void seed(float s) override { seeds << s; }
    double next() override {
        ++taken;
        if (!values.isEmpty())
            return values.dequeue();
        fallback_ = (fallback_ + 1) % 16;
        return fallback_ / 16.0;
    }

    // Scripts an order: position p gets question order[p - 1].
    static QQueue<double> forOrder(const QList<int>& order) {
        QQueue<double> q;
        for (int n : order)
            q << (n - 1) / 16.0 + 0.01;
        return q;
    }

private:
    int fallback_ = -1;
};

} // namespace quiztest
