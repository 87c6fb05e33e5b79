#pragma once

#include "EnumTable.h"

namespace pelio {

/// The kinds of event that travel on the event bus. EVENT_COUNT sizes the
/// event manager's per-type arrays and is never sent. Values, names and
/// descriptions all come from EventTypeList.h.
class EventTypeEnum
{
public:
    enum Enum
    {
#define PELIO_EVENT_TYPE(identifier, number, guiName) identifier = number,
#include "EventTypeList.h"
#undef PELIO_EVENT_TYPE
    };

    /// Rows have no integer code.
    PELIO_ENUM_TABLE(EnumTable<Enum>)
    PELIO_ENUM_GET_ALL_ENUMS

    static AString toName(Enum enumValue)
    {
        return findData(enumValue)->name;
    }
    static Enum fromName(const AString& name, bool* isValidOut = nullptr)
    {
        return table().fromName(name, isValidOut);
    }
    static AString toGuiName(Enum enumValue)
    {
        return findData(enumValue)->guiName;
    }
    static Enum fromGuiName(const AString& guiName, bool* isValidOut = nullptr)
    {
        return table().fromGuiName(guiName, isValidOut);
    }

private:
    static const Table::Row* findData(Enum enumValue);
};

} // namespace pelio
