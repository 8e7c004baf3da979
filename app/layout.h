/*
 * Holds the four windows as compile-time data that nothing changes at run time. Each namespace
 * pairs its rows with an array of pointers to them, so a row must be declared before `kControls`,
 * and a walk over the array misses a row that is not listed there. Row names repeat between
 * namespaces with different roles: Image1 carries the tooltip for the about screen in form1 but
 * the exit tooltip in the other three. Places may lie beyond the window's design size, because
 * Frame::show() maximises each screen.
 */
#pragma once
// The control table of the four screens: for each screen its window, one row
// per control with everything the control is when the screen is made, and
// `kControls`, every row in the order the controls are stacked, front first.
// Places are in twips from the top left of the client area. The screens build
// their controls from these rows; the artwork tool draws the buttons and
// panels under them from the same rows, and the tests walk them.

#include "platform/controlrow.h"

#include <array>

namespace layout {

using platform::ControlKind;
using platform::ControlRow;
using platform::kLightGrey;
using platform::kMaroon;
using platform::kNavy;
using platform::kRed;
using platform::WindowRow;

namespace form1 {
// Screen's constructor passes this size to resize() and Frame::show() then maximises the window,
// so it matters once the window is restored. At 15 twips to the pixel it is 759 × 640 pixels.
inline constexpr WindowRow kWindow{.title = "", .clientWidth = 11385, .clientHeight = 9600};
// Designated initialisers must follow the order in which ControlRow declares its members, or the
// row does not compile. A member left out, such as the alignment here, takes its default.
inline constexpr ControlRow Label1{.name = "Label1",
                                   .kind = ControlKind::Label,
                                   .place = {3600, 6480, 1575, 735},
                                   .font = {.family = "Tahoma", .points = 14.25},
                                   .colour = kMaroon,
                                   .caption = "Набери 86 очков!"};
// A click area has no picture or caption of its own: what the user sees there belongs to Image3,
// which lies behind it. Its place has to match the button drawn in that picture, or the button no
// longer answers where it is seen.
inline constexpr ControlRow Image4{.name = "Image4",
                                   .kind = ControlKind::ClickArea,
                                   .place = {8520, 8040, 1695, 975},
                                   .tooltip = "Выход из программы"};
inline constexpr ControlRow Image2{.name = "Image2",
                                   .kind = ControlKind::ClickArea,
                                   .place = {1800, 8040, 1815, 1095},
                                   .tooltip = "Запуск теста"};
inline constexpr ControlRow Image1{.name = "Image1",
                                   .kind = ControlKind::ClickArea,
                                   .place = {5160, 8040, 1575, 975},
                                   .tooltip = "О программе"};
// Leaves 240 twips, 16 pixels, free at the left and ends at 240 + 14640 = 14880, past the design
// width of 11385. Its right part shows only in a wider window, such as the maximised one.
inline constexpr ControlRow Image3{.name = "Image3",
                                   .kind = ControlKind::Picture,
                                   .place = {240, 0, 14640, 11175},
                                   .picture = ":/pictures/title.jpg",
                                   .opaque = true};
// Behind the artwork, so that neither it nor its tooltip is ever seen.
inline constexpr ControlRow Image5{.name = "Image5",
                                   .kind = ControlKind::Picture,
                                   .place = {12000, 9960, 855, 735},
                                   .picture = ":/pictures/title-decoration.emf",
                                   .tooltip = "Выход из программы"};
// Image3 has to stay behind the label and the click areas, whose places lie inside its own. Moved
// further forward, it would cover the ones listed after it.
inline constexpr std::array kControls{&Label1, &Image4, &Image2, &Image1, &Image3, &Image5};
} // namespace form1

namespace form2 {
inline constexpr WindowRow kWindow{.title = "Form2", .clientWidth = 11475, .clientHeight = 9105};
inline constexpr ControlRow Label1{.name = "Label1", // the question line
                                   .kind = ControlKind::Label,
                                   .place = {1800, 1440, 12495, 1575},
                                   .font = {.points = 18},
                                   .colour = kMaroon,
                                   .alignment = Qt::AlignCenter};
// The answer boxes, one control array: box n shows answer n + 1.
constexpr ControlRow answerBox(const char* name, platform::Twips place) {
    // The function is constexpr because the constexpr array below calls it. Font, colours and
    // alignment are set here once, so a change reaches all four boxes; only the name and place
    // differ.
    return {.name = name,
            .kind = ControlKind::TextBox,
            .place = place,
            .font = {.points = 12},
            .colour = kNavy,
            .background = kLightGrey,
            .alignment = Qt::AlignHCenter};
}
// A box's position in this list is its index, and its name repeats that index, so the lines cannot
// be reordered without renaming. The columns are 8280 twips apart and the rows 2280, which leaves
// 2280 - 855 = 1425 twips, 95 pixels, between upper and lower boxes.
inline constexpr std::array Text2{
    answerBox("Text2(0)", {1560, 3480, 4575, 855}), // top left
    answerBox("Text2(1)", {9840, 3480, 4575, 855}), // top right
    answerBox("Text2(2)", {1560, 5760, 4575, 855}), // bottom left
    answerBox("Text2(3)", {9840, 5760, 4575, 855}), // bottom right
};
// Centred in the gap between the two columns of answer boxes: the gap runs from 1560 + 4575 = 6135
// to 9840, and its middle, 7987.5, equals 6960 + 2055 / 2.
inline constexpr ControlRow Image4{.name = "Image4", // right-answer picture
                                   .kind = ControlKind::Picture,
                                   .place = {6960, 3720, 2055, 1815},
                                   .picture = ":/pictures/right.jpg",
                                   .keepShownSize = true,
                                   .visible = false};
// Overlaps Image4: left edge and width are the same, and both end at 5535 (3840 + 1695 and 3720 +
// 1815). Both start hidden; if both were visible, this one would lie in front, being earlier in
// `kControls`.
inline constexpr ControlRow Image5{.name = "Image5", // wrong-answer picture
                                   .kind = ControlKind::Picture,
                                   .place = {6960, 3840, 2055, 1695},
                                   .picture = ":/pictures/wrong.jpg",
                                   .keepShownSize = true,
                                   .visible = false};
inline constexpr ControlRow Label2{.name = "Label2", // the verdict, on its oval
                                   .kind = ControlKind::Label,
                                   .place = {7440, 6360, 1215, 735},
                                   .font = {.points = 18},
                                   .colour = kMaroon};
inline constexpr ControlRow Label3{.name = "Label3", // the running score, on its oval
                                   .kind = ControlKind::Label,
                                   .place = {11880, 8040, 855, 615},
                                   .font = {.points = 24},
                                   .colour = kMaroon};
inline constexpr ControlRow Text3{.name = "Text3", // the closing prompt
                                  .kind = ControlKind::TextBox,
                                  .place = {6720, 8040, 2775, 675},
                                  .font = {.points = 13.5},
                                  .colour = kMaroon,
                                  .background = kLightGrey,
                                  .alignment = Qt::AlignHCenter,
                                  .visible = false};
inline constexpr ControlRow Image1{.name = "Image1",
                                   .kind = ControlKind::ClickArea,
                                   .place = {1680, 7920, 1455, 975},
                                   .tooltip = "Выход из программы"};
inline constexpr ControlRow Image3{.name = "Image3",
                                   .kind = ControlKind::ClickArea,
                                   .place = {4680, 7800, 1575, 1095},
                                   .tooltip = "Ваши результаты"};
// The negative top puts the first 16 pixels of the picture above the client area, where they are
// cut off. Its lower edge is therefore at -240 + 11175 = 10935 twips, 729 pixels.
inline constexpr ControlRow Image2{.name = "Image2",
                                   .kind = ControlKind::Picture,
                                   .place = {0, -240, 16080, 11175},
                                   .picture = ":/pictures/test.jpg",
                                   .opaque = true};
// The large picture comes last because the other controls lie on it. Pointers to the elements of
// Text2 are allowed in a constexpr array because Text2, at namespace scope, has static storage.
inline constexpr std::array kControls{&Text3,  &Text2[3], &Text2[2], &Text2[1], &Text2[0],
                                      &Image5, &Image4,   &Label3,   &Label2,   &Image3,
                                      &Image1, &Label1,   &Image2};
// The feedback pause after an answer.
inline constexpr int kTimer1Interval = 2000; // ms

// What the screen's handlers show.
inline constexpr char kRight[] = "Да!";
inline constexpr char kWrong[] = "Нет!";
inline constexpr char kClosingPrompt[] = "Нажми на Итоги";
} // namespace form2

namespace form3 {
// The only window in the table with a background. readBackground() keeps just what opaque pictures
// leave uncovered: Image6 reaches x = 1024 and y = 737 in pixels, so of the 1024 × 768 wallpaper
// painted by aboutWallpaper() a strip 31 pixels high remains, drawn from (0, 737).
inline constexpr WindowRow kWindow{.title = "Form3",
                                   .clientWidth = 10575,
                                   .clientHeight = 8745,
                                   .background = ":/pictures/about-wallpaper.jpg"};
// Starts hidden, yet aboutArtwork() paints a panel for this box as well as for Text1, so the panel
// is in view before the box is. Text1 ends at 1560 + 4695 = 6255, which leaves 105 twips, 7
// pixels, above this box; the rims of both panels are worked out from that gap.
inline constexpr ControlRow Text2{.name = "Text2", // the teacher's instructions, lower oval
                                  .kind = ControlKind::TextBox,
                                  .place = {8160, 6360, 6495, 3015},
                                  .font = {.points = 12},
                                  .colour = kNavy,
                                  .background = kLightGrey,
                                  .alignment = Qt::AlignLeft,
                                  .scrollBar = true,
                                  .visible = false};
inline constexpr ControlRow Text1{.name = "Text1", // the pupils' introduction, upper oval
                                  .kind = ControlKind::TextBox,
                                  .place = {8160, 1560, 6495, 4695},
                                  .font = {.points = 13.5},
                                  .colour = kMaroon,
                                  .background = kLightGrey,
                                  .alignment = Qt::AlignHCenter,
                                  .scrollBar = true};
inline constexpr ControlRow Label1{.name = "Label1", // the teacher's entry, on its oval
                                   .kind = ControlKind::Label,
                                   .place = {3480, 6480, 1575, 615},
                                   .font = {.points = 18},
                                   .colour = kMaroon,
                                   .caption = "Пароль",
                                   .tooltip = "Информация для преподавателя"};
// aboutArtwork() paints the buttons for this row and for Image5 around the places given here.
// After a change of place the picture must be painted again, or the visible button and the area
// that takes the click come apart.
inline constexpr ControlRow Image1{.name = "Image1",
                                   .kind = ControlKind::ClickArea,
                                   .place = {5040, 7920, 1935, 1095},
                                   .tooltip = "Выход из программы"};
inline constexpr ControlRow Image5{.name = "Image5",
                                   .kind = ControlKind::ClickArea,
                                   .place = {1680, 8040, 1815, 855},
                                   .tooltip = "Перейти к тесту"};
inline constexpr ControlRow Image3{.name = "Image3", // the metallic bar
                                   .kind = ControlKind::Picture,
                                   .place = {13320, 10320, 1215, 495},
                                   .picture = ":/pictures/about-bar.jpg",
                                   .keepShownSize = true};
// Begins 8 pixels left of the window and ends at -120 + 15480 = 15360 twips, 1024 pixels.
// aboutArtwork() positions the other rows relative to this place, so changing it shifts what is
// painted for them.
inline constexpr ControlRow Image6{.name = "Image6",
                                   .kind = ControlKind::Picture,
                                   .place = {-120, 0, 15480, 11055},
                                   .picture = ":/pictures/about.jpg",
                                   .opaque = true};
inline constexpr std::array kControls{&Text2, &Text1, &Label1, &Image1, &Image5, &Image3, &Image6};
} // namespace form3

namespace form4 {
inline constexpr WindowRow kWindow{.title = "Form4", .clientWidth = 10050, .clientHeight = 8790};
// Joins one horizontal and one vertical flag, for labels whose text starts in the top left corner.
// Text3 needs the vertical centre instead and spells out its own pair.
inline constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;
inline constexpr ControlRow Label1{.name = "Label1",
                                   .kind = ControlKind::Label,
                                   .place = {1440, 4560, 855, 495},
                                   .font = {.points = 13.5},
                                   .colour = kNavy,
                                   .alignment = kLeft,
                                   .caption = "ФИО: "};
inline constexpr ControlRow Label6{.name = "Label6", // fio
                                   .kind = ControlKind::Label,
                                   .place = {2400, 4560, 4575, 375},
                                   .font = {.points = 12},
                                   .colour = kMaroon,
                                   .alignment = kLeft};
inline constexpr ControlRow Label2{.name = "Label2",
                                   .kind = ControlKind::Label,
                                   .place = {1440, 5040, 855, 375},
                                   .font = {.points = 12},
                                   .colour = kNavy,
                                   .alignment = kLeft,
                                   .caption = "Класс"};
inline constexpr ControlRow Label7{.name = "Label7", // klass
                                   .kind = ControlKind::Label,
                                   .place = {2400, 5040, 1095, 375},
                                   .font = {.points = 12},
                                   .colour = kMaroon,
                                   .alignment = kLeft};
// Overlaps its neighbours by 15 twips, one pixel, on each side: Label7 ends at 3495 and Text3
// begins at 4440, while this label runs from 3480 to 4455. Both come earlier in `kControls` and so
// lie in front of it.
inline constexpr ControlRow Label3{.name = "Label3",
                                   .kind = ControlKind::Label,
                                   .place = {3480, 5040, 975, 375},
                                   .font = {.points = 12},
                                   .colour = kNavy,
                                   .caption = "Дата"};
// The only LineBox in the table. It is taller than the labels on its line but shares their lower
// edge: 4995 + 420 and 5040 + 375 are both 5415.
inline constexpr ControlRow Text3{.name = "Text3", // data
                                  .kind = ControlKind::LineBox,
                                  .place = {4440, 4995, 2655, 420},
                                  .font = {.points = 12},
                                  .colour = kMaroon,
                                  .background = kLightGrey,
                                  .alignment = Qt::AlignLeft | Qt::AlignVCenter};
inline constexpr ControlRow Label8{.name = "Label8",
                                   .kind = ControlKind::Label,
                                   .place = {2400, 6720, 735, 375},
                                   .font = {.points = 13.5},
                                   .colour = kNavy,
                                   .alignment = kLeft,
                                   .caption = "Очки"};
// Taller than Label8 beside it, but centred on the same line: 6600 + 615 / 2 and 6720 + 375 / 2
// both give 6907.5. Changing one height alone would break that.
inline constexpr ControlRow Label5{.name = "Label5", // ochki, on its oval
                                   .kind = ControlKind::Label,
                                   .place = {3720, 6600, 1095, 615},
                                   .font = {.points = 24},
                                   .colour = kRed,
                                   .caption = "Label5"};
inline constexpr ControlRow Label4{.name = "Label4",
                                   .kind = ControlKind::Label,
                                   .place = {5160, 7200, 1815, 735},
                                   .font = {.points = 13.5},
                                   .colour = kNavy,
                                   .caption = "Правильных ответов"};
inline constexpr ControlRow Label9{.name = "Label9", // werno, on its oval
                                   .kind = ControlKind::Label,
                                   .place = {5400, 8280, 1095, 615},
                                   .font = {.points = 24},
                                   .colour = kRed,
                                   .caption = "Label9"};
inline constexpr ControlRow Image4{.name = "Image4", // the cat, on its oval
                                   .kind = ControlKind::Picture,
                                   .place = {9480, 2760, 4335, 4215},
                                   .picture = ":/pictures/results-cat.jpg"};
inline constexpr ControlRow Image2{.name = "Image2",
                                   .kind = ControlKind::ClickArea,
                                   .place = {1680, 8040, 1815, 1095},
                                   .tooltip = "Начать тест сначала"};
inline constexpr ControlRow Image1{.name = "Image1",
                                   .kind = ControlKind::ClickArea,
                                   .place = {8520, 8040, 1815, 1095},
                                   .tooltip = "Выход из программы"};
// Starts 120 twips, 8 pixels, below the top of the window. The window row names no background, so
// Screen::paintEvent() has no picture to draw in the strip above.
inline constexpr ControlRow Image3{.name = "Image3",
                                   .kind = ControlKind::Picture,
                                   .place = {0, 120, 15255, 11055},
                                   .picture = ":/pictures/results.jpg",
                                   .opaque = true};
inline constexpr std::array kControls{&Text3,  &Label9, &Label5, &Image4, &Image1,
                                      &Image2, &Label8, &Label7, &Label6, &Label4,
                                      &Label3, &Label2, &Label1, &Image3};
} // namespace form4

} // namespace layout
