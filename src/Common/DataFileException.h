#pragma once

#include "PelioException.h"

namespace pelio {

/// The exception of every data-file reader and writer.
class DataFileException : public PelioException
{
public:
    DataFileException();
    DataFileException(const PelioException& e);
    explicit DataFileException(const AString& s);
    DataFileException(const AString& filename, const AString& message);
    DataFileException(const DataFileException& e);
    DataFileException& operator=(const DataFileException& e);
    ~DataFileException() override;

    bool isErrorInvalidStructure() const { return m_errorInvalidStructure; }
    void setErrorInvalidStructure(bool status) { m_errorInvalidStructure = status; }

    /// The message for running out of memory while reading a file, with the file's size
    /// when it is a local file.
    static AString outOfMemoryMessage(const AString& filename);

private:
    bool m_errorInvalidStructure = false;
};

} // namespace pelio
