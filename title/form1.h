#pragma once
// The title screen (to be built): the cycle's start.

#include "app/frame.h"

namespace title {

class Form1 : public app::Screen {
    Q_OBJECT
public:
    explicit Form1(app::Frame& frame);
    void load() override;
    void unload() override;
};

} // namespace title
