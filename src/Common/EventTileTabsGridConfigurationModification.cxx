#include "EventTileTabsGridConfigurationModification.h"

using namespace pelio;

EventTileTabsGridConfigurationModification::EventTileTabsGridConfigurationModification(
    TileTabsLayoutGridConfiguration* tileTabsConfiguration, const int32_t rowColumnIndex,
    const RowColumnType rowColumnType, const Operation operation)
    : Event(EventTypeEnum::EVENT_TILE_TABS_MODIFICATION), m_tileTabsConfiguration(tileTabsConfiguration),
      m_rowColumnIndex(rowColumnIndex), m_rowColumnType(rowColumnType), m_operation(operation)
{
}

EventTileTabsGridConfigurationModification::~EventTileTabsGridConfigurationModification() = default;
