#pragma once

#include <cstdint>
#include <vector>

#include "Event.h"

namespace pelio {

/// Collects the indices of the tabs shown in the windows, window after window.
/// Indices are kept in the order listeners add them, repeats included.
class EventBrowserTabIndicesGetAllViewed : public Event
{
public:
    EventBrowserTabIndicesGetAllViewed();
    ~EventBrowserTabIndicesGetAllViewed() override;

    void addBrowserTabIndex(const int32_t tabIndex) { m_tabIndices.push_back(tabIndex); }
    std::vector<int32_t> getAllBrowserTabIndices() const { return m_tabIndices; }
    bool isValidBrowserTabIndex(const int32_t tabIndex) const;

private:
    std::vector<int32_t> m_tabIndices;
};

} // namespace pelio
