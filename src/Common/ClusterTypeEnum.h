#pragma once

#include "EnumTable.h"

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

    PELIO_ENUM_CLASS(EnumTable<Enum>)
};

} // namespace pelio
