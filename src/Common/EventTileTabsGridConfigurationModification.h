#pragma once

#include <cstdint>

#include "Event.h"

namespace pelio {

class TileTabsLayoutGridConfiguration;

/// Asks the browser window with the given index to change one row or column
/// of its tile-tabs grid. The configuration is borrowed.
class EventTileTabsGridConfigurationModification : public Event
{
public:
    enum class RowColumnType
    {
        ROW_COLUMN_TYPE_COLUMN = 0,
        ROW_COLUMN_TYPE_ROW = 1
    };

    enum class Operation
    {
        OPERATION_DELETE = 0,
        OPERATION_DUPLICATE_AFTER = 1,
        OPERATION_DUPLICATE_BEFORE = 2,
        OPERATION_INSERT_SPACER_BEFORE = 3,
        OPERATION_INSERT_SPACER_AFTER = 4,
        OPERATION_MOVE_AFTER = 5,
        OPERATION_MOVE_BEFORE = 6
    };

    EventTileTabsGridConfigurationModification(TileTabsLayoutGridConfiguration* tileTabsConfiguration,
                                               const int32_t rowColumnIndex, const RowColumnType rowColumnType,
                                               const Operation operation)
        : Event(EventTypeEnum::EVENT_TILE_TABS_MODIFICATION), m_tileTabsConfiguration(tileTabsConfiguration),
          m_rowColumnIndex(rowColumnIndex), m_rowColumnType(rowColumnType), m_operation(operation)
    {
    }
    ~EventTileTabsGridConfigurationModification() override = default;

    TileTabsLayoutGridConfiguration* getTileTabsConfiguration() const { return m_tileTabsConfiguration; }
    int32_t getRowColumnIndex() const { return m_rowColumnIndex; }
    RowColumnType getRowColumnType() const { return m_rowColumnType; }
    Operation getOperation() const { return m_operation; }
    int32_t getWindowIndex() const { return m_windowIndex; }
    void setWindowIndex(const int32_t windowIndex) { m_windowIndex = windowIndex; }

private:
    TileTabsLayoutGridConfiguration* m_tileTabsConfiguration;
    int32_t m_rowColumnIndex;
    RowColumnType m_rowColumnType;
    Operation m_operation;
    int32_t m_windowIndex = -1;
};

} // namespace pelio
