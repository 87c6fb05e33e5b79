#include "PelioDataFileHelper.h"

#include <new>

#include "DataFileException.h"
#include "FileInformation.h"
#include "PaletteFile.h"
#include "PelioDataFile.h"

using namespace pelio;

PelioDataFile* PelioDataFileHelper::createPelioDataFileForFileType(const DataFileTypeEnum::Enum dataFileType)
{
    switch (dataFileType) {
    case DataFileTypeEnum::PALETTE:
        return new PaletteFile();
    default:
        // The other kinds join as their file classes arrive.
        return nullptr;
    }
}

void PelioDataFileHelper::readPelioDataFile(PelioDataFile* pelioDataFile, const AString& filename,
                                            const bool preferOnDiskReadingFlag)
{
    if (preferOnDiskReadingFlag) {
        pelioDataFile->setPreferOnDiskReading(true);
    }
    try {
        pelioDataFile->readFile(filename);
    } catch (const std::bad_alloc&) {
        throw DataFileException(filename, createBadAllocExceptionMessage(filename));
    }
}

AString PelioDataFileHelper::createBadAllocExceptionMessage(const AString& filename)
{
    return DataFileException::outOfMemoryMessage(filename);
}
