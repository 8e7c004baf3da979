#pragma once
// A device that hands out at most `step` bytes a read, as a pipe may, so
// that a reader meets reads that end anywhere: between a CR and its LF,
// inside a character. Header-only, for the fuzz target as well, which links
// nothing of the tests.

#include <QByteArray>
#include <QIODevice>
#include <algorithm>
#include <cstring>

namespace quiztest {

class Trickle : public QIODevice {
public:
    Trickle(const QByteArray& bytes, qint64 step)
        : bytes_(bytes)
        , step_(step) {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        return bytes_.size() - pos_ + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* out, qint64 max) override {
        const qint64 n = std::min({max, step_, bytes_.size() - pos_});
        std::memcpy(out, bytes_.constData() + pos_, static_cast<std::size_t>(n));
        pos_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 step_;
    qint64 pos_ = 0;
};

} // namespace quiztest
