#include "TabDrawingInfo.h"

using namespace pelio;

TabDrawingInfo::TabDrawingInfo(PelioMappableDataFile* mapFile, const int32_t mapIndex,
                               const DisplayGroupEnum::Enum displayGroup, const LabelViewModeEnum::Enum labelViewMode,
                               const int32_t tabIndex)
    : PelioObject(), m_mapFile(mapFile), m_mapIndex(mapIndex), m_displayGroup(displayGroup),
      m_labelViewMode(labelViewMode), m_tabIndex(tabIndex)
{
}

TabDrawingInfo::TabDrawingInfo(const TabDrawingInfo& obj) : PelioObject(obj)
{
    copyHelperTabDrawingInfo(obj);
}

TabDrawingInfo& TabDrawingInfo::operator=(const TabDrawingInfo& obj)
{
    if (this != &obj) {
        PelioObject::operator=(obj);
        copyHelperTabDrawingInfo(obj);
    }
    return *this;
}

TabDrawingInfo::~TabDrawingInfo() {}

void TabDrawingInfo::copyHelperTabDrawingInfo(const TabDrawingInfo& obj)
{
    m_mapFile = obj.m_mapFile;
    m_mapIndex = obj.m_mapIndex;
    m_displayGroup = obj.m_displayGroup;
    m_labelViewMode = obj.m_labelViewMode;
    m_tabIndex = obj.m_tabIndex;
}

AString TabDrawingInfo::toString() const
{
    return "TabDrawingInfo";
}
