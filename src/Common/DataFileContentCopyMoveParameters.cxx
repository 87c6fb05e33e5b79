#include "DataFileContentCopyMoveParameters.h"

using namespace pelio;

DataFileContentCopyMoveParameters::DataFileContentCopyMoveParameters(
    const DataFileContentCopyMoveInterface* dataFileCopyMoveInterfaceToCopy, const int32_t windowIndex)
    : m_dataFileCopyMoveInterfaceToCopy(dataFileCopyMoveInterfaceToCopy), m_windowIndex(windowIndex)
{
}

DataFileContentCopyMoveParameters::~DataFileContentCopyMoveParameters() {}
