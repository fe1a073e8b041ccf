/*
 * Names the numbers by which the conversion window asks for its captions, messages and tooltips,
 * so that no call site carries a bare number. The window's code hands one to text(), or to
 * message() for a box, and puts the returned string on a bar or in the box. The numbers are keys
 * into the language texts and not an order, so gaps and jumps mean nothing. Each value occurs once
 * here, and a new one must not reuse a number listed under another heading.
 */
#pragma once

// The language texts of the conversion window (step 2), by what they are for.
namespace zaduduzi::step2_texts {

// Progress captions.
inline constexpr int Adjusting_Tones = 3; // grouping tones, the level thresholds
// Accepting shows this caption first, while the stitch picture is turned into slots, and the next
// one while the design is written.
inline constexpr int Reading_Stitches = 4;
inline constexpr int Writing_Design = 5;
inline constexpr int Removing_Colour = 6;
inline constexpr int Converting_Selection = 7;
inline constexpr int Sweeping = 8;
inline constexpr int Discarding = 9;
inline constexpr int Giving_All_Back = 10;
inline constexpr int Filtering = 11;
inline constexpr int Painting = 12;
inline constexpr int Restarting = 13;
inline constexpr int Measuring_Mean = 14;
inline constexpr int Applying_Mean = 15;
inline constexpr int Merging = 17;
inline constexpr int Moving_Colour = 18;
inline constexpr int Undoing = 19;
inline constexpr int Giving_Back = 26;
// Stays on the bar after an automatic run has ended, stopped or not, until another tool sets its
// own caption.
inline constexpr int Conversion_Done = 27;
inline constexpr int Finding_Card_Colours = 28;
inline constexpr int Counting_Colours = 29;
inline constexpr int Cleaning = 30;
// The count is joined after two added spaces, so the text itself needs none at its end.
inline constexpr int Cleaned = 31; // followed by the changes so far
inline constexpr int Converting_Colours = 32;
inline constexpr int Reducing = 185;

// Messages.
inline constexpr int Work_Picture_Unreadable = 16;
// Passed to message() together with the next number, which is the title of the same box.
inline constexpr int Card_Empty = 300;
inline constexpr int Card_Empty_Title = 301;
inline constexpr int Design_Not_Written = 302;
// The calling code adds one space and then the path.
inline constexpr int Designer_Not_Started = 303; // followed by the design's path

// The picked-colour box: red, green and blue before " -" (nothing picked) and before a value.
inline constexpr int No_Red = 20;
inline constexpr int No_Green = 21;
inline constexpr int No_Blue = 22;
inline constexpr int Red = 23;
inline constexpr int Green = 24;
inline constexpr int Blue = 25;
inline constexpr int Red_Label = 59;
inline constexpr int Green_Label = 60;
inline constexpr int Blue_Label = 61;

// Window, pages and frames.
inline constexpr int Caption = 33;
inline constexpr int Page_Remaining = 37;
inline constexpr int Page_Stitches = 39;
inline constexpr int Page_Selection = 45;
inline constexpr int Page_By_Colour = 46;
inline constexpr int Page_Levels = 47;
inline constexpr int Page_Automatic = 48;
inline constexpr int Selection_Frame = 36;  // Frame1
inline constexpr int Retouch_Frame = 38;    // Frame3
// In its second role the number of colours follows at once with no space added, so any gap between
// them has to come from the text.
inline constexpr int Card_Frame = 180;      // Frame2; also the count of colours found
inline constexpr int By_Colour_Frame = 181; // Frame4
inline constexpr int Levels_Frame = 182;    // Frame5
inline constexpr int Palette_Frame = 183;   // Frame6
inline constexpr int Automatic_Frame = 255; // Frame8
inline constexpr int Clean_Up_Frame = 257;  // Frame7

// Tooltips.
inline constexpr int View_Tip = 34;
inline constexpr int Centre_Tip = 35;
inline constexpr int Card_List_Tip = 40;
inline constexpr int Zoom_Out_Tip = 41;
inline constexpr int Zoom_In_Tip = 42;
inline constexpr int Undo_Tip = 43;
inline constexpr int Restart_Tip = 44;
inline constexpr int Paint_Tip = 49;
inline constexpr int Mean_Tip = 50;
inline constexpr int Grow_Tip = 51;
inline constexpr int Invert_Tip = 52;
inline constexpr int Convert_Selection_Tip = 53;
inline constexpr int Discard_Tip = 54;
inline constexpr int Shrink_Tip = 55;
inline constexpr int Sweep_Tip = 56;
inline constexpr int Group_Tones_Tip = 57;
inline constexpr int Move_Colour_Tip = 58;
inline constexpr int Level_Filter_Tip = 62;
inline constexpr int Automatic_Tip = 63;
inline constexpr int Magic_Tip = 64;
inline constexpr int Tolerance_Tip = 65;
inline constexpr int Filter_Strength_Tip = 66;
inline constexpr int Colour_Count_Tip = 67;
inline constexpr int Progress_Tip = 68;
inline constexpr int Give_All_Back_Tip = 175;
inline constexpr int Remove_Colour_Tip = 176;
inline constexpr int Give_Back_Tip = 177;
inline constexpr int Clean_Up_Tip = 178;
inline constexpr int Accept_Tip = 179;
inline constexpr int Dark_Tip = 250;
inline constexpr int Light_Tip = 251;
inline constexpr int Dark_Entry_Tip = 252;
inline constexpr int Light_Entry_Tip = 253;
inline constexpr int Histogram_Tip = 254;
inline constexpr int Automatic_Current_Tip = 256;

} // namespace zaduduzi::step2_texts
