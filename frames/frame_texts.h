/*
 * Names the numbers by which the program's texts are looked up, grouped by the window that shows
 * them. No text is held here, so a constant and the language texts must change together: a number
 * moved on its own fetches a different text. Some constants stand for the first of a run, and the
 * caller adds the index of the control.
 */
#pragma once

// framesmith's language texts (Tramesol), by number.
namespace frames::text {

// The splash.
inline constexpr int Splash_Version = 0;
inline constexpr int Splash_Line = 1;

// The card-colour dialog.
inline constexpr int Colour_Present = 2;
// A title has the number after its message, here 2 and 3. The removal question differs: its two
// parts are 15 and 16, so its title is 17.
inline constexpr int Colour_Present_Title = 3;
inline constexpr int Palette_Full = 4;
inline constexpr int Palette_Full_Title = 5;
inline constexpr int Load_Question = 6;
inline constexpr int Load_Question_Title = 7;
inline constexpr int Load_Dialog = 8;
inline constexpr int Load_Filter = 9;
inline constexpr int Load_Progress = 10;
// The numbers jump from 10 to 13; no constant names 11 or 12.
inline constexpr int Last_Colour = 13;
inline constexpr int Last_Colour_Title = 14;
inline constexpr int Remove_Question = 15;
inline constexpr int Remove_Question_Second = 16;
inline constexpr int Remove_Question_Title = 17;
inline constexpr int Remove_Progress = 18;
inline constexpr int Merge_Dialog = 19;
inline constexpr int Palette_Filter = 20;
inline constexpr int Merge_Progress = 21;
inline constexpr int Merge_Present = 22;
inline constexpr int Merge_Present_Title = 23;
inline constexpr int Clear_Question = 24;
inline constexpr int Clear_Question_Title = 25;
inline constexpr int Save_Palette_Dialog = 26;
inline constexpr int Palette_File_Failed = 27;
inline constexpr int Palette_File_Failed_Title = 28;
// Another jump, from 28 to 35, so a number cannot be found by counting the constants.
inline constexpr int Cards_Caption = 35;
inline constexpr int Tip_Cards = 36;
inline constexpr int Tip_Save_Palette = 37;
inline constexpr int Tip_Load_Palette = 38;
inline constexpr int Tip_Merge_Palette = 39;
inline constexpr int Tip_Remove_Colour = 40;
inline constexpr int Tip_Clear_Palette = 41;
inline constexpr int Tip_Code = 42;
inline constexpr int Tip_Name = 43;

// The measures dialog.
inline constexpr int Measures_Caption = 44;
inline constexpr int Vertical_Side_Label = 45;
inline constexpr int Horizontal_Side_Label = 46;
inline constexpr int Corner_Label = 47;
inline constexpr int Tip_Measures_Accept = 48;
inline constexpr int Tip_Measures_Cancel = 49;
inline constexpr int Tip_Measures_Reset = 50;

// The preview.
inline constexpr int Preview_Caption = 51;
// Corner i takes 52 + i, so Esquina(2) shows text 54. The texts must stay in the order of the
// toggles.
inline constexpr int Tip_First_Corner = 52;    // 52..55, Esquina(0..3)
// Cuartos counts from 0 as well: Cuartos(3) shows 56 + 3 = 59.
inline constexpr int Tip_First_Half_Side = 56; // 56..63, Cuartos(0..7)
// The run of half sides ends at 63, and 64..67 have no name here.
inline constexpr int Tip_Preview_Accept = 68;
inline constexpr int Tip_Preview_Picture = 69;

// The editor window.
inline constexpr int Open_Question = 70;
inline constexpr int Open_Question_Title = 71;
inline constexpr int Open_Dialog = 72;
inline constexpr int Frame_Filter = 73;
inline constexpr int Save_Dialog = 74;
inline constexpr int Save_Filter = 75;
inline constexpr int Copy_Not_Square = 76;
inline constexpr int Copy_Not_Square_Title = 77;
inline constexpr int Copy_Question = 78;
inline constexpr int Copy_Question_Title = 79;
inline constexpr int Editor_Caption = 80;
inline constexpr int Tip_Open = 81;
inline constexpr int Tip_Save = 82;
inline constexpr int Tip_Size = 83;
inline constexpr int Tip_Cell = 84;
// Puntada counts from 1, so stitch n takes 85 + n - 1: Puntada(1) shows 85 and Puntada(9) shows
// 93, just before Tip_Zoom_Out.
inline constexpr int Tip_First_Stitch = 85; // 85..93, Puntada(1..9)
inline constexpr int Tip_Zoom_Out = 94;
inline constexpr int Tip_Zoom_In = 95;
inline constexpr int Tip_Undo = 96;
inline constexpr int Tip_Colour_Cards = 97;
inline constexpr int Tip_Preview = 98;
inline constexpr int Tip_Measures = 99;
inline constexpr int Tip_Paint = 100;
inline constexpr int Tip_Mark = 101;
inline constexpr int Tip_Corner = 102;
inline constexpr int Tip_Horizontal_Side = 103;
inline constexpr int Tip_Vertical_Side = 104;
inline constexpr int Tip_Symmetric = 105;
inline constexpr int Tip_Centre = 106;
inline constexpr int Tip_Side_Copy = 107;
inline constexpr int Close_Question = 108;
inline constexpr int Close_Question_Title = 109;
inline constexpr int Motif_Filter = 110;
// A frame that could not be written or read.
inline constexpr int Save_Failed = 111;
inline constexpr int Save_Failed_Title = 112;
inline constexpr int Open_Failed = 113;
inline constexpr int Open_Failed_Title = 114;

} // namespace frames::text
