#pragma once
// A row of a screen's control table: everything a control is when its
// screen is made. The screens build their controls from their rows, the
// artwork tool draws the buttons and panels under them from the same rows,
// and the tests walk them.

#include "twips.h"

#include <QtGlobal>
#include <optional>

namespace platform {

// A colour as red, green and blue from 0 to 255.
struct Rgb {
    int red, green, blue;
};

inline constexpr Rgb kNavy{0, 0, 128};
inline constexpr Rgb kMaroon{128, 0, 0};
inline constexpr Rgb kRed{192, 0, 0};
inline constexpr Rgb kLightGrey{224, 224, 224};

// A font as the screens were designed with it; the controls put a font with
// Cyrillic glyphs of the same size and weight in its place.
struct Font {
    const char* family = "MS Sans Serif";
    double points = 0;
    bool bold = true;
};

enum class ControlKind {
    Picture,   // stretches its picture to its place
    ClickArea, // a picture control without a picture: transparent, takes clicks
    Label,     // transparent background
    TextBox,   // multi-line
    LineBox,   // one line
};

struct ControlRow {
    const char* name; // also the control's objectName: "Label1", "Text2(0)"
    ControlKind kind;
    Twips place;
    const char* picture = ""; // a picture's file, from the resources
    // A small picture is kept only at the size it is shown, a large one (the
    // artwork) as decoded, for its scaled copy would cost more than it saves.
    bool keepShownSize = false;
    bool opaque = false; // a picture that covers its whole place
    Font font{};
    Rgb colour{};                    // of the text
    std::optional<Rgb> background{}; // of a text box
    Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignTop;
    bool scrollBar = false;   // a text box's vertical scroll bar
    const char* caption = ""; // the text it holds when it is made, UTF-8
    const char* tooltip = ""; // UTF-8
    bool visible = true;
};

struct WindowRow {
    const char* title;             // UTF-8; empty for none
    int clientWidth, clientHeight; // twips: the client area of the restored window
    const char* background = "";   // a picture under every control
};

} // namespace platform
