#include "StructureEnum.h"

#include "EnumLookupHelper.h"

using namespace pelio;

StructureEnum::StructureEnum(Enum enumValue, int32_t integerCode, const AString& name, const AString& guiName)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName)
{
}

StructureEnum::~StructureEnum() = default;

// Built once, on first use, by whichever thread gets there first.
const std::vector<StructureEnum>& StructureEnum::enumData()
{
    static const std::vector<StructureEnum> table = [] {
        std::vector<StructureEnum> rows;
        int32_t integerCodeCounter = 0;
        rows.push_back(StructureEnum(CORTEX_LEFT, integerCodeCounter++, "CORTEX_LEFT", "CortexLeft"));
        rows.push_back(StructureEnum(CORTEX_RIGHT, integerCodeCounter++, "CORTEX_RIGHT", "CortexRight"));
        rows.push_back(StructureEnum(CEREBELLUM, integerCodeCounter++, "CEREBELLUM", "Cerebellum"));
        rows.push_back(StructureEnum(ACCUMBENS_LEFT, integerCodeCounter++, "ACCUMBENS_LEFT", "AccumbensLeft"));
        rows.push_back(StructureEnum(ACCUMBENS_RIGHT, integerCodeCounter++, "ACCUMBENS_RIGHT", "AccumbensRight"));
        rows.push_back(StructureEnum(ALL, integerCodeCounter++, "ALL", "All"));
        rows.push_back(StructureEnum(ALL_GREY_MATTER, integerCodeCounter++, "ALL_GREY_MATTER", "AllGreyMatter"));
        rows.push_back(StructureEnum(ALL_WHITE_MATTER, integerCodeCounter++, "ALL_WHITE_MATTER", "AllWhiteMatter"));
        rows.push_back(StructureEnum(AMYGDALA_LEFT, integerCodeCounter++, "AMYGDALA_LEFT", "AmygdalaLeft"));
        rows.push_back(StructureEnum(AMYGDALA_RIGHT, integerCodeCounter++, "AMYGDALA_RIGHT", "AmygdalaRight"));
        rows.push_back(StructureEnum(BRAIN_STEM, integerCodeCounter++, "BRAIN_STEM", "BrainStem"));
        rows.push_back(StructureEnum(CAUDATE_LEFT, integerCodeCounter++, "CAUDATE_LEFT", "CaudateLeft"));
        rows.push_back(StructureEnum(CAUDATE_RIGHT, integerCodeCounter++, "CAUDATE_RIGHT", "CaudateRight"));
        rows.push_back(StructureEnum(CEREBELLAR_WHITE_MATTER_LEFT, integerCodeCounter++, "CEREBELLAR_WHITE_MATTER_LEFT",
                                     "CerebellarWhiteMatterLeft"));
        rows.push_back(StructureEnum(CEREBELLAR_WHITE_MATTER_RIGHT, integerCodeCounter++,
                                     "CEREBELLAR_WHITE_MATTER_RIGHT", "CerebellarWhiteMatterRight"));
        rows.push_back(StructureEnum(CEREBELLUM_LEFT, integerCodeCounter++, "CEREBELLUM_LEFT", "CerebellumLeft"));
        rows.push_back(StructureEnum(CEREBELLUM_RIGHT, integerCodeCounter++, "CEREBELLUM_RIGHT", "CerebellumRight"));
        rows.push_back(StructureEnum(CEREBRAL_WHITE_MATTER_LEFT, integerCodeCounter++, "CEREBRAL_WHITE_MATTER_LEFT",
                                     "CerebralWhiteMatterLeft"));
        rows.push_back(StructureEnum(CEREBRAL_WHITE_MATTER_RIGHT, integerCodeCounter++, "CEREBRAL_WHITE_MATTER_RIGHT",
                                     "CerebralWhiteMatterRight"));
        rows.push_back(StructureEnum(CORTEX, integerCodeCounter++, "CORTEX", "Cortex"));
        rows.push_back(StructureEnum(DIENCEPHALON_VENTRAL_LEFT, integerCodeCounter++, "DIENCEPHALON_VENTRAL_LEFT",
                                     "DiencephalonVentralLeft"));
        rows.push_back(StructureEnum(DIENCEPHALON_VENTRAL_RIGHT, integerCodeCounter++, "DIENCEPHALON_VENTRAL_RIGHT",
                                     "DiencephalonVentralRight"));
        rows.push_back(StructureEnum(HIPPOCAMPUS_LEFT, integerCodeCounter++, "HIPPOCAMPUS_LEFT", "HippocampusLeft"));
        rows.push_back(StructureEnum(HIPPOCAMPUS_RIGHT, integerCodeCounter++, "HIPPOCAMPUS_RIGHT", "HippocampusRight"));
        rows.push_back(StructureEnum(HIPPOCAMPUS_DENTATE_LEFT, integerCodeCounter++, "HIPPOCAMPUS_DENTATE_LEFT",
                                     "HippocampusDentateLeft"));
        rows.push_back(StructureEnum(HIPPOCAMPUS_DENTATE_RIGHT, integerCodeCounter++, "HIPPOCAMPUS_DENTATE_RIGHT",
                                     "HippocampusDentateRight"));
        rows.push_back(StructureEnum(INVALID, integerCodeCounter++, "INVALID", "Invalid"));
        rows.push_back(StructureEnum(OTHER, integerCodeCounter++, "OTHER", "Other"));
        rows.push_back(StructureEnum(OTHER_GREY_MATTER, integerCodeCounter++, "OTHER_GREY_MATTER", "OtherGreyMatter"));
        rows.push_back(
            StructureEnum(OTHER_WHITE_MATTER, integerCodeCounter++, "OTHER_WHITE_MATTER", "OtherWhiteMatter"));
        rows.push_back(StructureEnum(PALLIDUM_LEFT, integerCodeCounter++, "PALLIDUM_LEFT", "PallidumLeft"));
        rows.push_back(StructureEnum(PALLIDUM_RIGHT, integerCodeCounter++, "PALLIDUM_RIGHT", "PallidumRight"));
        rows.push_back(StructureEnum(PUTAMEN_LEFT, integerCodeCounter++, "PUTAMEN_LEFT", "PutamenLeft"));
        rows.push_back(StructureEnum(PUTAMEN_RIGHT, integerCodeCounter++, "PUTAMEN_RIGHT", "PutamenRight"));
        rows.push_back(StructureEnum(THALAMUS_LEFT, integerCodeCounter++, "THALAMUS_LEFT", "ThalamusLeft"));
        rows.push_back(StructureEnum(THALAMUS_RIGHT, integerCodeCounter++, "THALAMUS_RIGHT", "ThalamusRight"));
        return rows;
    }();
    return table;
}

const StructureEnum* StructureEnum::findData(const Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &StructureEnum::enumValue, enumValue);
}

AString StructureEnum::toName(Enum enumValue)
{
    const StructureEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

StructureEnum::Enum StructureEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &StructureEnum::enumValue, &StructureEnum::name, name, INVALID,
                                    isValidOut);
}

AString StructureEnum::toGuiName(Enum enumValue)
{
    const StructureEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiName : AString();
}

StructureEnum::Enum StructureEnum::fromGuiName(const AString& guiName, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &StructureEnum::enumValue, &StructureEnum::guiName, guiName, INVALID,
                                    isValidOut);
}

int32_t StructureEnum::toIntegerCode(Enum enumValue)
{
    const StructureEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

StructureEnum::Enum StructureEnum::fromIntegerCode(const int32_t integerCode, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &StructureEnum::enumValue, &StructureEnum::integerCode, integerCode,
                                    INVALID, isValidOut);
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

// ALL is accepted by fromName but never offered in listings.
void StructureEnum::getAllEnums(std::vector<Enum>& allEnums)
{
    allEnums.clear();
    for (const StructureEnum& row : enumData()) {
        if (row.enumValue != ALL) {
            allEnums.push_back(row.enumValue);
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
        result = EnumLookupHelper::lookup(enumData(), &StructureEnum::enumValue, &StructureEnum::name,
                                          AString(ciftiName.mid(prefix.length())), INVALID, &valid);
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
