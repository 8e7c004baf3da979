#pragma once
// A table with fixed index bounds. Every access checks its index; one outside
// the bounds raises a QuizError rather than touching memory it does not own.

#include "error.h"

#include <array>

namespace platform {

template <class T, int Low, int High> class Table {
public:
    T& operator()(int i) { return data_[check(i)]; }
    const T& operator()(int i) const { return data_[check(i)]; }

private:
    static std::size_t check(int i) {
        if (i < Low || i > High)
            throw QuizError(
                QStringLiteral("Индекс %1 вне границ таблицы (%2…%3).").arg(i).arg(Low).arg(High));
        return static_cast<std::size_t>(i - Low);
    }
    std::array<T, High - Low + 1> data_{};
};

// A table of two indexes, each with its own bounds.
template <class T, int Low1, int High1, int Low2, int High2> class Table2 {
public:
    T& operator()(int i, int j) { return rows_(i)(j); }
    const T& operator()(int i, int j) const { return rows_(i)(j); }

private:
    Table<Table<T, Low2, High2>, Low1, High1> rows_;
};

} // namespace platform
