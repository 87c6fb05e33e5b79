#pragma once

#include <vector>

#include <QDateTime>

#include "DataFileInterface.h"
#include "PelioObject.h"

namespace pelio {

class DataFileContentInformation;

/// Base of every kind of file that is read and written.
class DataFile : public PelioObject, public DataFileInterface
{
public:
    DataFile();
    DataFile(const DataFile& df);
    DataFile& operator=(const DataFile& df);
    ~DataFile() override;

    AString toString() const override;
    AString getFileName() const override;
    virtual AString getFilePath() const;
    virtual AString getFileNameNoPath() const;
    void setFileName(const AString& filename) override;
    virtual void addToDataFileContentInformation(DataFileContentInformation& dataFileInformation) const;
    virtual void setPreferOnDiskReading(const bool& preferOnDiskReading);
    void readFile(const AString& filename) override = 0;
    void writeFile(const AString& filename) override = 0;
    void setModified() override;
    void clearModified() override;
    bool isModified() const override;
    virtual void clear();
    virtual std::vector<AString> getChildDataFilePathNames() const;

    bool exists() const;
    AString getFileReadWarnings() const;
    QDateTime getLastModifiedTime() const;
    bool isModifiedSinceTimeOfLastReadOrWrite() const;

    static bool isFileOnNetwork(const AString& filename);
    static void checkFileReadability(const AString& filename);
    static void checkFileWritability(const AString& filename);

protected:
    void setFileNameProtected(const AString& filename);
    void addFileReadWarning(const AString& warning);
    void setTimeOfLastReadOrWrite();

private:
    AString m_filename;
    mutable AString m_fileReadWarnings;
    bool m_modifiedFlag = false;
    QDateTime m_timeOfLastReadOrWrite;
};

} // namespace pelio
