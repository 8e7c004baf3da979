#pragma once
// Where every control of the four screens stands, in twips from the top left
// of the client area. The screens build their controls from these places and
// the artwork tool draws the buttons and panels under them from the same
// places, so the two cannot drift apart.

#include "platform/twips.h"

#include <array>

namespace layout {

using platform::Twips;

namespace form1 {
inline constexpr int kClientWidth = 11385, kClientHeight = 9600;
inline constexpr Twips Label1{3600, 6480, 1575, 735};  // "Набери 86 очков!" on its oval
inline constexpr Twips Image4{8520, 8040, 1695, 975};  // exit area
inline constexpr Twips Image2{1800, 8040, 1815, 1095}; // test area
inline constexpr Twips Image1{5160, 8040, 1575, 975};  // about area
inline constexpr Twips Image3{240, 0, 14640, 11175};   // title artwork
inline constexpr Twips Image5{12000, 9960, 855, 735};  // decoration behind the artwork
} // namespace form1

namespace form2 {
inline constexpr int kClientWidth = 11475, kClientHeight = 9105;
inline constexpr Twips Label1{1800, 1440, 12495, 1575}; // question line
inline constexpr std::array<Twips, 4> Text2{{
    {1560, 3480, 4575, 855}, // answer 1, top left
    {9840, 3480, 4575, 855}, // answer 2, top right
    {1560, 5760, 4575, 855}, // answer 3, bottom left
    {9840, 5760, 4575, 855}, // answer 4, bottom right
}};
inline constexpr Twips Image4{6960, 3720, 2055, 1815}; // right-answer picture
inline constexpr Twips Image5{6960, 3840, 2055, 1695}; // wrong-answer picture
inline constexpr Twips Label2{7440, 6360, 1215, 735};  // verdict, on its oval
inline constexpr Twips Label3{11880, 8040, 855, 615};  // running score, on its oval
inline constexpr Twips Text3{6720, 8040, 2775, 675};   // closing prompt
inline constexpr Twips Image1{1680, 7920, 1455, 975};  // exit area
inline constexpr Twips Image3{4680, 7800, 1575, 1095}; // results area
inline constexpr Twips Image2{0, -240, 16080, 11175};  // test artwork
} // namespace form2

namespace form3 {
inline constexpr int kClientWidth = 10575, kClientHeight = 8745;
inline constexpr Twips Text2{8160, 6360, 6495, 3015}; // teacher's instructions, lower oval
inline constexpr Twips Text1{8160, 1560, 6495, 4695}; // pupils' introduction, upper oval
inline constexpr Twips Label1{3480, 6480, 1575, 615}; // "Пароль" on its oval
inline constexpr Twips Image1{5040, 7920, 1935, 1095}; // exit area
inline constexpr Twips Image5{1680, 8040, 1815, 855};  // next area
inline constexpr Twips Image3{13320, 10320, 1215, 495}; // metallic bar
inline constexpr Twips Image6{-120, 0, 15480, 11055};  // about artwork
} // namespace form3

namespace form4 {
inline constexpr int kClientWidth = 10050, kClientHeight = 8790;
inline constexpr Twips Label1{1440, 4560, 855, 495};   // "ФИО: "
inline constexpr Twips Label6{2400, 4560, 4575, 375};  // fio
inline constexpr Twips Label2{1440, 5040, 855, 375};   // "Класс"
inline constexpr Twips Label7{2400, 5040, 1095, 375};  // klass
inline constexpr Twips Label3{3480, 5040, 975, 375};   // "Дата"
inline constexpr Twips Text3{4440, 4995, 2655, 420};   // data
inline constexpr Twips Label8{2400, 6720, 735, 375};   // "Очки"
inline constexpr Twips Label5{3720, 6600, 1095, 615};  // ochki, on its oval
inline constexpr Twips Label4{5160, 7200, 1815, 735};  // "Правильных ответов"
inline constexpr Twips Label9{5400, 8280, 1095, 615};  // werno, on its oval
inline constexpr Twips Image4{9480, 2760, 4335, 4215}; // decoration, on its oval
inline constexpr Twips Image2{1680, 8040, 1815, 1095}; // test area
inline constexpr Twips Image1{8520, 8040, 1815, 1095}; // exit area
inline constexpr Twips Image3{0, 120, 15255, 11055};   // results artwork
} // namespace form4

} // namespace layout
