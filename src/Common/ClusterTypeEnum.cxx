#include "ClusterTypeEnum.h"

using namespace pelio;

const ClusterTypeEnum::Table& ClusterTypeEnum::table()
{
    static const Table t = Table::counted({
        {LABEL_AND_CHILDREN_ALL, "LABEL_AND_CHILDREN_ALL", "All clusters of label and children"},
        {LABEL_AND_CHILDREN_CENTRAL, "LABEL_AND_CHILDREN_CENTRAL",
         "All central clusters of label and children (clusters that contain both -x and +x)"},
        {LABEL_AND_CHILDREN_LEFT, "LABEL_AND_CHILDREN_LEFT",
         "All left clusters of label and children (clusters contains only -x)"},
        {LABEL_AND_CHILDREN_RIGHT, "LABEL_AND_CHILDREN_RIGHT",
         "All right clusters of label and children (clusters contains only +x)"},
        {LABEL_ALL, "LABEL_ALL", "All label clusters"},
        {LABEL_CENTRAL, "LABEL_CENTRAL", "Central label clusters (cluster contains both -x and +x)"},
        {LABEL_LEFT, "LABEL_LEFT", "Left label clusters (cluster contains only -x)"},
        {LABEL_RIGHT, "LABEL_RIGHT", "Right label clusters (cluster contains only +x)"},
    });
    return t;
}
