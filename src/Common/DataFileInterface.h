#pragma once

#include "AString.h"
#include "TracksModificationInterface.h"

namespace pelio {

/// What every data file offers, reachable without knowing its base class.
class DataFileInterface : public TracksModificationInterface
{
public:
    ~DataFileInterface() override {}
    void setModified() override = 0;
    void clearModified() override = 0;
    bool isModified() const override = 0;
    virtual bool isEmpty() const = 0;
    virtual AString getFileName() const = 0;
    virtual void setFileName(const AString& filename) = 0;
    virtual void readFile(const AString& filename) = 0;
    virtual void writeFile(const AString& filename) = 0;
};

} // namespace pelio
