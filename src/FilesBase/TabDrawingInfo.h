#pragma once

#include <cstdint>

#include "DisplayGroupEnum.h"
#include "LabelViewModeEnum.h"
#include "PelioObject.h"

namespace pelio {

class PelioMappableDataFile;

/// What drawing one map of one file in one tab needs to know: file, map, tab, the tab's display group
/// and label view mode. Built for one drawing call and passed by constant reference.
class TabDrawingInfo : public PelioObject
{
public:
    TabDrawingInfo(PelioMappableDataFile* mapFile, const int32_t mapIndex, const DisplayGroupEnum::Enum displayGroup,
                   const LabelViewModeEnum::Enum labelViewMode, const int32_t tabIndex);
    TabDrawingInfo(const TabDrawingInfo& obj);
    TabDrawingInfo& operator=(const TabDrawingInfo& obj);
    ~TabDrawingInfo() override;

    PelioMappableDataFile* getMapFile() const { return m_mapFile; }
    int32_t getMapIndex() const { return m_mapIndex; }
    DisplayGroupEnum::Enum getDisplayGroup() const { return m_displayGroup; }
    LabelViewModeEnum::Enum getLabelViewMode() const { return m_labelViewMode; }
    int32_t getTabIndex() const { return m_tabIndex; }

    AString toString() const override;

private:
    void copyHelperTabDrawingInfo(const TabDrawingInfo& obj);

    PelioMappableDataFile* m_mapFile;
    int32_t m_mapIndex;
    DisplayGroupEnum::Enum m_displayGroup;
    LabelViewModeEnum::Enum m_labelViewMode;
    int32_t m_tabIndex;
};

} // namespace pelio
