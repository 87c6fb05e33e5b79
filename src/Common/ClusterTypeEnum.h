#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"

namespace pelio {

/// Which clusters of a label a selection takes: the label alone or with its children, all clusters or one side.
class ClusterTypeEnum
{
public:
    enum Enum
    {
        LABEL_AND_CHILDREN_ALL,
        LABEL_AND_CHILDREN_CENTRAL,
        LABEL_AND_CHILDREN_LEFT,
        LABEL_AND_CHILDREN_RIGHT,
        LABEL_ALL,
        LABEL_CENTRAL,
        LABEL_LEFT,
        LABEL_RIGHT
    };

    ~ClusterTypeEnum();

    static AString toName(Enum enumValue);
    static Enum fromName(const AString& name, bool* isValidOut = nullptr);
    static AString toGuiName(Enum enumValue);
    static Enum fromGuiName(const AString& guiName, bool* isValidOut = nullptr);
    static int32_t toIntegerCode(Enum enumValue);
    static Enum fromIntegerCode(const int32_t integerCode, bool* isValidOut = nullptr);
    static void getAllEnums(std::vector<Enum>& allEnums);
    static void getAllNames(std::vector<AString>& allNames, const bool isSorted);
    static void getAllGuiNames(std::vector<AString>& allGuiNames, const bool isSorted);

private:
    ClusterTypeEnum(const Enum enumValue, const AString& name, const AString& guiName);

    static const ClusterTypeEnum* findData(const Enum enumValue);
    static void initialize();

    static std::vector<ClusterTypeEnum> enumData;
    static int32_t integerCodeCounter;

    Enum enumValue;
    int32_t integerCode;
    AString name;
    AString guiName;
};

} // namespace pelio
