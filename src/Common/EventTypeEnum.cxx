#include "EventTypeEnum.h"

#include <cstddef>

#include "PelioLogger.h"

using namespace pelio;

namespace {
constexpr int EVENT_NUMBERS[] = {
#define PELIO_EVENT_TYPE(identifier, number, guiName) number,
#include "EventTypeList.h"
#undef PELIO_EVENT_TYPE
};
constexpr size_t EVENT_ROW_COUNT = sizeof(EVENT_NUMBERS) / sizeof(EVENT_NUMBERS[0]);

// The manager sizes its arrays by EVENT_COUNT, so the numbers must be exactly
// 0 to EVENT_COUNT, each once.
constexpr bool numbersRunFromZeroWithoutGaps()
{
    bool seen[EVENT_ROW_COUNT] = {};
    for (size_t i = 0; i < EVENT_ROW_COUNT; ++i) {
        const int number = EVENT_NUMBERS[i];
        if ((number < 0) || (static_cast<size_t>(number) >= EVENT_ROW_COUNT) || seen[number]) {
            return false;
        }
        seen[number] = true;
    }
    return true;
}
static_assert(numbersRunFromZeroWithoutGaps(), "event type numbers must run from 0 to EVENT_COUNT without gaps");
static_assert(static_cast<size_t>(EventTypeEnum::EVENT_COUNT) + 1 == EVENT_ROW_COUNT,
              "EVENT_COUNT must be the largest event type number");
static_assert(EventTypeEnum::EVENT_INVALID == 0, "EVENT_INVALID must be 0");
} // namespace

const EventTypeEnum::Table& EventTypeEnum::table()
{
    static const Table t({
#define PELIO_EVENT_TYPE(identifier, number, guiName) {identifier, -1, #identifier, guiName},
#include "EventTypeList.h"
#undef PELIO_EVENT_TYPE
    });
    return t;
}

// Never returns null: an unknown value is reported and mapped to EVENT_INVALID,
// so the manager's messages always have a name to print.
const EventTypeEnum::Table::Row* EventTypeEnum::findData(const Enum enumValue)
{
    const Table::Row* row = table().find(enumValue);
    if (row == nullptr) {
        if (PelioLogIsSevere()) {
            PelioLogger::logger->log(LogLevelEnum::SEVERE,
                                     "static const EventTypeEnum *pelio::EventTypeEnum::findData(const Enum)",
                                     "src/Common/EventTypeEnum", __LINE__,
                                     "Failed to find EventTypeEnum for an enumerated value.  The most likely causes is "
                                     "a failure to add the enumerated value in EventTypeEnum::initialize()");
        }
        row = &table().rows().front();
    }
    return row;
}
