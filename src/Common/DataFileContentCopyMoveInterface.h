#pragma once

namespace pelio {

class DataFile;
class DataFileContentCopyMoveParameters;

/// A file whose content can be copied or moved into another file of the same kind.
class DataFileContentCopyMoveInterface
{
public:
    virtual ~DataFileContentCopyMoveInterface() {}
    virtual DataFile* getAsDataFile() = 0;
    virtual void appendContentFromDataFile(const DataFileContentCopyMoveParameters& copyMoveParameters) = 0;
    /// A new, empty file of the same kind, owned by the caller.
    virtual DataFileContentCopyMoveInterface* newInstanceOfDataFile() const = 0;
};

} // namespace pelio
