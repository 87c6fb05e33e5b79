#pragma once

#include "EnumTable.h"

namespace pelio {

/// Anatomical structures of surfaces, CIFTI brain models, borders, foci and annotations.
class StructureEnum
{
public:
    enum Enum
    {
        CORTEX_LEFT = 0,
        CORTEX_RIGHT = 1,
        CEREBELLUM = 2,
        ACCUMBENS_LEFT = 3,
        ACCUMBENS_RIGHT = 4,
        ALL = 5,
        ALL_GREY_MATTER = 6,
        ALL_WHITE_MATTER = 7,
        AMYGDALA_LEFT = 8,
        AMYGDALA_RIGHT = 9,
        BRAIN_STEM = 10,
        CAUDATE_LEFT = 11,
        CAUDATE_RIGHT = 12,
        CEREBELLAR_WHITE_MATTER_LEFT = 13,
        CEREBELLAR_WHITE_MATTER_RIGHT = 14,
        CEREBELLUM_LEFT = 15,
        CEREBELLUM_RIGHT = 16,
        CEREBRAL_WHITE_MATTER_LEFT = 17,
        CEREBRAL_WHITE_MATTER_RIGHT = 18,
        CORTEX = 19,
        DIENCEPHALON_VENTRAL_LEFT = 20,
        DIENCEPHALON_VENTRAL_RIGHT = 21,
        HIPPOCAMPUS_LEFT = 22,
        HIPPOCAMPUS_RIGHT = 23,
        HIPPOCAMPUS_DENTATE_LEFT = 24,
        HIPPOCAMPUS_DENTATE_RIGHT = 25,
        PALLIDUM_LEFT = 26,
        PALLIDUM_RIGHT = 27,
        INVALID = 28,
        OTHER = 29,
        OTHER_GREY_MATTER = 30,
        OTHER_WHITE_MATTER = 31,
        PUTAMEN_LEFT = 32,
        PUTAMEN_RIGHT = 33,
        THALAMUS_LEFT = 34,
        THALAMUS_RIGHT = 35,
    };

    PELIO_ENUM_TABLE(EnumTable<Enum>)
    PELIO_ENUM_NAME_OPERATIONS
    PELIO_ENUM_GUI_NAME_OPERATIONS
    PELIO_ENUM_CODE_OPERATIONS

    /// Every row but ALL, which fromName accepts but listings never offer.
    static void getAllEnums(std::vector<Enum>& allEnums);
    static AString toCiftiName(Enum enumValue);
    static Enum fromCiftiName(const AString& ciftiName, bool* isValidOut = nullptr);
    static bool isLeft(Enum enumValue);
    static bool isRight(Enum enumValue);
    static bool isSingleStructure(Enum enumValue);
    static bool isCortexContralateral(Enum enumA, Enum enumB);
    static Enum getContralateralStructure(Enum enumValue);
};

} // namespace pelio
