#pragma once

#include "AString.h"
#include "DataFileTypeEnum.h"

namespace pelio {

class PelioDataFile;

/// Makes data-file objects by kind and reads into them.
class PelioDataFileHelper
{
public:
    /// New empty file of the kind, owned by the caller; null for kinds without an object.
    static PelioDataFile* createPelioDataFileForFileType(const DataFileTypeEnum::Enum dataFileType);

    static void readPelioDataFile(PelioDataFile* pelioDataFile, const AString& filename,
                                  const bool preferOnDiskReadingFlag);

    static AString createBadAllocExceptionMessage(const AString& filename);

private:
    PelioDataFileHelper() = delete;
};

} // namespace pelio
