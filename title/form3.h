#pragma once
// The about screen: the pupils' introduction, and behind the teacher's
// password the teacher's instructions on the question file and the journal.
// It always leads on to the test screen, by its next area or its close button.

#include "app/frame.h"
#include "platform/variant.h"
#include "platform/widgets.h"

#include <QString>

namespace title {

class Form3 : public app::Screen {
    Q_OBJECT
public:
    explicit Form3(app::Frame& frame);

    void load() override;
    void unload() override;

    void Image1_Click(); // exit area
    void Image5_Click(); // next area
    void Label1_Click(); // the teacher's entry

    // Controls, front to back as they are stacked.
    platform::TextBox* Text2;
    platform::TextBox* Text1;
    platform::Label* Label1;
    platform::Picture* Image1;
    platform::Picture* Image5;
    platform::Picture* Image3;
    platform::Picture* Image6;

    // The teacher's page: the last typed password and the last answer to
    // "try again?" as the text of the button's number.
    platform::Variant parol;
    QString powtor;
};

} // namespace title
