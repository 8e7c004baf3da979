#pragma once
// The results screen (to be built).

#include "app/frame.h"

namespace results {

class Form4 : public app::Screen {
    Q_OBJECT
public:
    explicit Form4(app::Frame& frame);
    void unload() override;
};

} // namespace results
