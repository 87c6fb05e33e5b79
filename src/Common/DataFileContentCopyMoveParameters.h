#pragma once

#include "PelioObject.h"

namespace pelio {

class DataFileContentCopyMoveInterface;

/// What a file needs to know when content of another file is copied or moved into it.
class DataFileContentCopyMoveParameters : public PelioObject
{
public:
    DataFileContentCopyMoveParameters(const DataFileContentCopyMoveInterface* dataFileCopyMoveInterfaceToCopy,
                                      const int32_t windowIndex);
    ~DataFileContentCopyMoveParameters() override;

    const DataFileContentCopyMoveInterface* getDataFileCopyMoveInterfaceToCopy() const
    {
        return m_dataFileCopyMoveInterfaceToCopy;
    }
    int32_t getWindowIndex() const { return m_windowIndex; }
    bool isOptionSelectedItems() const { return m_optionSelectedItems; }
    void setOptionSelectedItems(const bool selectedItems) { m_optionSelectedItems = selectedItems; }

private:
    const DataFileContentCopyMoveInterface* m_dataFileCopyMoveInterfaceToCopy;
    int32_t m_windowIndex;
    bool m_optionSelectedItems = false;
};

} // namespace pelio
