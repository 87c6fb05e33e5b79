#include "YokingGroupEnum.h"

using namespace pelio;

const YokingGroupEnum::Table& YokingGroupEnum::table()
{
    static const Table t = Table::counted({
        {YOKING_GROUP_OFF, "YOKING_GROUP_OFF", "Off"}, {YOKING_GROUP_A, "YOKING_GROUP_A", "Group A"},
        {YOKING_GROUP_B, "YOKING_GROUP_B", "Group B"}, {YOKING_GROUP_C, "YOKING_GROUP_C", "Group C"},
        {YOKING_GROUP_D, "YOKING_GROUP_D", "Group D"}, {YOKING_GROUP_E, "YOKING_GROUP_E", "Group E"},
        {YOKING_GROUP_F, "YOKING_GROUP_F", "Group F"}, {YOKING_GROUP_G, "YOKING_GROUP_G", "Group G"},
        {YOKING_GROUP_H, "YOKING_GROUP_H", "Group H"}, {YOKING_GROUP_I, "YOKING_GROUP_I", "Group I"},
        {YOKING_GROUP_J, "YOKING_GROUP_J", "Group J"}, {YOKING_GROUP_K, "YOKING_GROUP_K", "Group K"},
        {YOKING_GROUP_L, "YOKING_GROUP_L", "Group L"}, {YOKING_GROUP_M, "YOKING_GROUP_M", "Group M"},
        {YOKING_GROUP_N, "YOKING_GROUP_N", "Group N"}, {YOKING_GROUP_O, "YOKING_GROUP_O", "Group O"},
        {YOKING_GROUP_P, "YOKING_GROUP_P", "Group P"}, {YOKING_GROUP_Q, "YOKING_GROUP_Q", "Group Q"},
        {YOKING_GROUP_R, "YOKING_GROUP_R", "Group R"}, {YOKING_GROUP_S, "YOKING_GROUP_S", "Group S"},
        {YOKING_GROUP_T, "YOKING_GROUP_T", "Group T"}, {YOKING_GROUP_U, "YOKING_GROUP_U", "Group U"},
        {YOKING_GROUP_V, "YOKING_GROUP_V", "Group V"}, {YOKING_GROUP_W, "YOKING_GROUP_W", "Group W"},
        {YOKING_GROUP_X, "YOKING_GROUP_X", "Group X"}, {YOKING_GROUP_Y, "YOKING_GROUP_Y", "Group Y"},
        {YOKING_GROUP_Z, "YOKING_GROUP_Z", "Group Z"},
    });
    return t;
}
