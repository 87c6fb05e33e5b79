#include "StructureEnum.h"

using namespace pelio;

const StructureEnum::Table& StructureEnum::table()
{
    static const Table t = Table::counted(
        {
            {CORTEX_LEFT, "CORTEX_LEFT", "CortexLeft"},
            {CORTEX_RIGHT, "CORTEX_RIGHT", "CortexRight"},
            {CEREBELLUM, "CEREBELLUM", "Cerebellum"},
            {ACCUMBENS_LEFT, "ACCUMBENS_LEFT", "AccumbensLeft"},
            {ACCUMBENS_RIGHT, "ACCUMBENS_RIGHT", "AccumbensRight"},
            {ALL, "ALL", "All"},
            {ALL_GREY_MATTER, "ALL_GREY_MATTER", "AllGreyMatter"},
            {ALL_WHITE_MATTER, "ALL_WHITE_MATTER", "AllWhiteMatter"},
            {AMYGDALA_LEFT, "AMYGDALA_LEFT", "AmygdalaLeft"},
            {AMYGDALA_RIGHT, "AMYGDALA_RIGHT", "AmygdalaRight"},
            {BRAIN_STEM, "BRAIN_STEM", "BrainStem"},
            {CAUDATE_LEFT, "CAUDATE_LEFT", "CaudateLeft"},
            {CAUDATE_RIGHT, "CAUDATE_RIGHT", "CaudateRight"},
            {CEREBELLAR_WHITE_MATTER_LEFT, "CEREBELLAR_WHITE_MATTER_LEFT", "CerebellarWhiteMatterLeft"},
            {CEREBELLAR_WHITE_MATTER_RIGHT, "CEREBELLAR_WHITE_MATTER_RIGHT", "CerebellarWhiteMatterRight"},
            {CEREBELLUM_LEFT, "CEREBELLUM_LEFT", "CerebellumLeft"},
            {CEREBELLUM_RIGHT, "CEREBELLUM_RIGHT", "CerebellumRight"},
            {CEREBRAL_WHITE_MATTER_LEFT, "CEREBRAL_WHITE_MATTER_LEFT", "CerebralWhiteMatterLeft"},
            {CEREBRAL_WHITE_MATTER_RIGHT, "CEREBRAL_WHITE_MATTER_RIGHT", "CerebralWhiteMatterRight"},
            {CORTEX, "CORTEX", "Cortex"},
            {DIENCEPHALON_VENTRAL_LEFT, "DIENCEPHALON_VENTRAL_LEFT", "DiencephalonVentralLeft"},
            {DIENCEPHALON_VENTRAL_RIGHT, "DIENCEPHALON_VENTRAL_RIGHT", "DiencephalonVentralRight"},
            {HIPPOCAMPUS_LEFT, "HIPPOCAMPUS_LEFT", "HippocampusLeft"},
            {HIPPOCAMPUS_RIGHT, "HIPPOCAMPUS_RIGHT", "HippocampusRight"},
            {HIPPOCAMPUS_DENTATE_LEFT, "HIPPOCAMPUS_DENTATE_LEFT", "HippocampusDentateLeft"},
            {HIPPOCAMPUS_DENTATE_RIGHT, "HIPPOCAMPUS_DENTATE_RIGHT", "HippocampusDentateRight"},
            {INVALID, "INVALID", "Invalid"},
            {OTHER, "OTHER", "Other"},
            {OTHER_GREY_MATTER, "OTHER_GREY_MATTER", "OtherGreyMatter"},
            {OTHER_WHITE_MATTER, "OTHER_WHITE_MATTER", "OtherWhiteMatter"},
            {PALLIDUM_LEFT, "PALLIDUM_LEFT", "PallidumLeft"},
            {PALLIDUM_RIGHT, "PALLIDUM_RIGHT", "PallidumRight"},
            {PUTAMEN_LEFT, "PUTAMEN_LEFT", "PutamenLeft"},
            {PUTAMEN_RIGHT, "PUTAMEN_RIGHT", "PutamenRight"},
            {THALAMUS_LEFT, "THALAMUS_LEFT", "ThalamusLeft"},
            {THALAMUS_RIGHT, "THALAMUS_RIGHT", "ThalamusRight"},
        },
        INVALID);
    return t;
}

namespace {
const char* const CIFTI_PREFIX = "CIFTI_STRUCTURE_";

struct ContralateralPair
{
    StructureEnum::Enum left;
    StructureEnum::Enum right;
};

const ContralateralPair CONTRALATERAL_PAIRS[] = {
    {StructureEnum::CORTEX_LEFT, StructureEnum::CORTEX_RIGHT},
    {StructureEnum::ACCUMBENS_LEFT, StructureEnum::ACCUMBENS_RIGHT},
    {StructureEnum::AMYGDALA_LEFT, StructureEnum::AMYGDALA_RIGHT},
    {StructureEnum::CAUDATE_LEFT, StructureEnum::CAUDATE_RIGHT},
    {StructureEnum::CEREBELLAR_WHITE_MATTER_LEFT, StructureEnum::CEREBELLAR_WHITE_MATTER_RIGHT},
    {StructureEnum::CEREBELLUM_LEFT, StructureEnum::CEREBELLUM_RIGHT},
    {StructureEnum::CEREBRAL_WHITE_MATTER_LEFT, StructureEnum::CEREBRAL_WHITE_MATTER_RIGHT},
    {StructureEnum::DIENCEPHALON_VENTRAL_LEFT, StructureEnum::DIENCEPHALON_VENTRAL_RIGHT},
    {StructureEnum::HIPPOCAMPUS_LEFT, StructureEnum::HIPPOCAMPUS_RIGHT},
    {StructureEnum::HIPPOCAMPUS_DENTATE_LEFT, StructureEnum::HIPPOCAMPUS_DENTATE_RIGHT},
    {StructureEnum::PALLIDUM_LEFT, StructureEnum::PALLIDUM_RIGHT},
    {StructureEnum::PUTAMEN_LEFT, StructureEnum::PUTAMEN_RIGHT},
    {StructureEnum::THALAMUS_LEFT, StructureEnum::THALAMUS_RIGHT},
};
} // namespace

void StructureEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    allEnums.clear();
    for (const Table::Row& row : table().rows()) {
        if (row.value != ALL) {
            allEnums.push_back(row.value);
        }
    }
}

AString StructureEnum::toCiftiName(Enum enumValue)
{
    return CIFTI_PREFIX + toName(enumValue);
}

StructureEnum::Enum StructureEnum::fromCiftiName(const AString& ciftiName, bool* isValidOut)
{
    const AString prefix(CIFTI_PREFIX);
    Enum result = INVALID;
    bool valid = false;
    if (ciftiName.startsWith(prefix)) {
        result = fromName(AString(ciftiName.mid(prefix.length())), &valid);
    }
    if (isValidOut != nullptr) {
        *isValidOut = valid;
    }
    return result;
}

bool StructureEnum::isLeft(Enum enumValue)
{
    for (const ContralateralPair& pair : CONTRALATERAL_PAIRS) {
        if (pair.left == enumValue) {
            return true;
        }
    }
    return false;
}

bool StructureEnum::isRight(Enum enumValue)
{
    for (const ContralateralPair& pair : CONTRALATERAL_PAIRS) {
        if (pair.right == enumValue) {
            return true;
        }
    }
    return false;
}

bool StructureEnum::isSingleStructure(Enum enumValue)
{
    switch (enumValue) {
    case ALL:
    case ALL_GREY_MATTER:
    case ALL_WHITE_MATTER:
    case INVALID:
    case OTHER:
    case OTHER_GREY_MATTER:
    case OTHER_WHITE_MATTER:
        return false;
    default:
        return true;
    }
}

bool StructureEnum::isCortexContralateral(Enum enumA, Enum enumB)
{
    return ((enumA == CORTEX_LEFT) && (enumB == CORTEX_RIGHT)) || ((enumA == CORTEX_RIGHT) && (enumB == CORTEX_LEFT));
}

StructureEnum::Enum StructureEnum::getContralateralStructure(Enum enumValue)
{
    for (const ContralateralPair& pair : CONTRALATERAL_PAIRS) {
        if (pair.left == enumValue) {
            return pair.right;
        }
        if (pair.right == enumValue) {
            return pair.left;
        }
    }
    return INVALID;
}
