#include "KyQMacroShortCutKeyEnum.h"

using namespace pelio;

const KyQMacroShortCutKeyEnum::Table& KyQMacroShortCutKeyEnum::table()
{
    static const Table t = Table::counted({
        {Key_None, "Key_None", "None"}, {Key_A, "Key_A", "A"}, {Key_B, "Key_B", "B"}, {Key_C, "Key_C", "C"},
        {Key_D, "Key_D", "D"},          {Key_E, "Key_E", "E"}, {Key_F, "Key_F", "F"}, {Key_G, "Key_G", "G"},
        {Key_H, "Key_H", "H"},          {Key_I, "Key_I", "I"}, {Key_J, "Key_J", "J"}, {Key_K, "Key_K", "K"},
        {Key_L, "Key_L", "L"},          {Key_M, "Key_M", "M"}, {Key_N, "Key_N", "N"}, {Key_O, "Key_O", "O"},
        {Key_P, "Key_P", "P"},          {Key_Q, "Key_Q", "Q"}, {Key_R, "Key_R", "R"}, {Key_S, "Key_S", "S"},
        {Key_T, "Key_T", "T"},          {Key_U, "Key_U", "U"}, {Key_V, "Key_V", "V"}, {Key_W, "Key_W", "W"},
        {Key_X, "Key_X", "X"},          {Key_Y, "Key_Y", "Y"}, {Key_Z, "Key_Z", "Z"}, {Key_0, "Key_0", "0"},
        {Key_1, "Key_1", "1"},          {Key_2, "Key_2", "2"}, {Key_3, "Key_3", "3"}, {Key_4, "Key_4", "4"},
        {Key_5, "Key_5", "5"},          {Key_6, "Key_6", "6"}, {Key_7, "Key_7", "7"}, {Key_8, "Key_8", "8"},
        {Key_9, "Key_9", "9"},
    });
    return t;
}

KyQMacroShortCutKeyEnum::Enum KyQMacroShortCutKeyEnum::fromQtKeyEnum(const int32_t qtKeyCode)
{
    // Letters and digits have consecutive codes both in the toolkit and in this table.
    int32_t code = toIntegerCode(Key_None);
    if ((qtKeyCode >= 65) && (qtKeyCode <= 90)) {
        code = toIntegerCode(Key_A) + (qtKeyCode - 65);
    } else if ((qtKeyCode >= 48) && (qtKeyCode <= 57)) {
        code = toIntegerCode(Key_0) + (qtKeyCode - 48);
    }
    return fromIntegerCode(code);
}
