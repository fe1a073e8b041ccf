/*
 * Gives names to the numbers under which the language texts are looked up. Step 1 uses them in two
 * ways: Load_Texts pairs them with captions and tooltips, while Show_Busy and Tell look one up
 * with Idioma.Lee at the moment it is shown. The order follows use and not value, so 341 stands
 * between 138 and 139. A number is a key into the language data, so changing one here makes the
 * window show a different text.
 */
#pragma once

// The language texts of zaduduzi's splash, step 1 and histogram window, by what they are for.
// (Step 2 has numbers of its own.)
namespace zaduduzi::texts {

// Splash.
inline constexpr int Product = 0;     // before the version
inline constexpr int Splash_Line = 1; // the line near the bottom
inline constexpr int Not_Started_By_Designer = 2;

// Step 1 window.
inline constexpr int Step1_Caption = 69;
inline constexpr int Tab_Picture = 70;
inline constexpr int Tab_Adjust = 72;
inline constexpr int Channels = 73; // Frame8, alone or before the three values
inline constexpr int Tab_Masks = 74;
inline constexpr int Fabric_List_Tip = 76;
inline constexpr int Centimetres_Frame = 77;
inline constexpr int Stitches_Frame = 78;
inline constexpr int Width_Cm_Tip = 79;
inline constexpr int Height_Cm_Tip = 80;
inline constexpr int Width_Tip = 81;
inline constexpr int Height_Tip = 82;
inline constexpr int Open_Tip = 83;
inline constexpr int Paste_Tip = 84;
inline constexpr int Proportion_Tip = 85;
inline constexpr int Stitches_Picture_Tip = 86;
inline constexpr int Accept_Tip = 87;
inline constexpr int Brightness_Frame = 88;
inline constexpr int Contrast_Frame = 89;
inline constexpr int Tones_Frame = 90;
inline constexpr int Saturation_Frame = 91;
inline constexpr int Brightness_Reset_Tip = 92;
inline constexpr int Contrast_Reset_Tip = 93;
inline constexpr int Tones_Reset_Tip = 94;
inline constexpr int Auto_Enhance_Tip = 95;
inline constexpr int Saturation_Reset_Tip = 96;
inline constexpr int Reset_All_Tip = 97;
// The first of nine consecutive numbers: Load_Texts adds the button's index, 0 to 8, so the button
// with index 3 takes 101. The number after the run, 107, belongs to Soft_Tip, so a tenth mask
// could not simply extend it.
inline constexpr int First_Mask_Tip = 98; // 98 no mask .. 106 mask 8
inline constexpr int Soft_Tip = 107;
inline constexpr int Masks_Frame = 108;
inline constexpr int Open_Dialog_Title = 109;
// Show_Busy takes a title and a line in that order. The title goes to the larger label at the
// bottom of the busy box, the line to the smaller one above it.
inline constexpr int Opening_Title = 110;
inline constexpr int Opening_Line = 111;
inline constexpr int Cannot_Open = 112;
inline constexpr int Long_Name_Before_Size = 113;
inline constexpr int Long_Name_After_Size = 114;
inline constexpr int Short_Name_Before_Size = 115;
inline constexpr int Short_Name_After_Size = 116;
inline constexpr int Cannot_Save_Working_Copy = 117;
inline constexpr int Brightness_Settled = 118;
inline constexpr int Brightness_Dragged = 119;
inline constexpr int Brightness_Reset = 120;
inline constexpr int Contrast_Reset = 121;
inline constexpr int Tones_Reset = 122;
// Here the line comes before the title, unlike 110 and 111 or 129 and 130. The two have to be
// passed by name, since title + 1 would give 125, an error text.
inline constexpr int Enhancing_Line = 123;
inline constexpr int Enhancing_Title = 124;
inline constexpr int Cannot_Enhance = 125;
inline constexpr int Saturation_Reset = 128;
inline constexpr int Resetting_Title = 129;
inline constexpr int Resetting_Line = 130;
inline constexpr int Cannot_Reset = 131;
inline constexpr int No_Picture_To_Paste = 132;
inline constexpr int Pasting_Title = 133;
inline constexpr int Pasting_Line = 134;
inline constexpr int Cannot_Save_Pasted = 135;
inline constexpr int Pasted_Before_Size = 136;
inline constexpr int Pasted_After_Size = 137;
inline constexpr int Cannot_Save_Pasted_Copy = 138;
inline constexpr int Size_Reduced = 341; // a picture past 1000 pixels a side starts smaller
inline constexpr int Contrast_Settled = 139;
inline constexpr int Contrast_Dragged = 140;
inline constexpr int Tones_Caption = 142;
inline constexpr int Saturation_Caption = 143;
inline constexpr int Adjusting_Title = 144;
inline constexpr int Adjusting_Line = 145;
inline constexpr int Cannot_Adjust = 146;
inline constexpr int Cannot_Preview_Mask = 155;
inline constexpr int Cannot_Apply_Mask = 156;
inline constexpr int Accepting_Title = 157;
inline constexpr int Accepting_Line = 158;
inline constexpr int Cannot_Reload_Picture = 159;
inline constexpr int Cannot_Save_Accepted = 174;
inline constexpr int All_Pictures_Filter = 184;
inline constexpr int Histogram_Tip = 201;
// These three follow the order of Command8, Command9 and Command10, which build_adjustment_page
// puts beside the red, green and blue bars.
inline constexpr int Red_Reset_Tip = 204;
inline constexpr int Green_Reset_Tip = 205;
inline constexpr int Blue_Reset_Tip = 206;

} // namespace zaduduzi::texts
