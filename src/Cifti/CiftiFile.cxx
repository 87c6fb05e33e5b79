#include "CiftiFile.h"

#include <exception>
#include <new>

#include "CiftiMemoryImpl.h"
#include "CiftiOnDiskImpl.h"
#include "CiftiRemoteImpl.h"
#include "CiftiSeriesMap.h"
#include "CiftiXMLOldBridge.h"
#include "DataFileException.h"
#include "FileInformation.h"
#include "NiftiIO.h"
#include "PelioHttpManager.h"
#include "PelioLogger.h"

using namespace pelio;

CiftiFile::ReadImplInterface::~ReadImplInterface() = default;

namespace {

/// Whether two names reach the same file, also when it does not exist yet (a file still being written).
bool sameTarget(const AString& first, const AString& second)
{
    const FileInformation a(first), b(second);
    const AString canonicalA = a.getCanonicalFilePath();
    const AString canonicalB = b.getCanonicalFilePath();
    if (!canonicalA.isEmpty() && !canonicalB.isEmpty()) {
        return canonicalA == canonicalB;
    }
    return a.getAbsoluteFilePath() == b.getAbsoluteFilePath();
}

CiftiOnDiskImpl* onDisk(const PelioPointer<CiftiFile::ReadImplInterface>& impl)
{
    return dynamic_cast<CiftiOnDiskImpl*>(impl.getPointer());
}

AString indexText(const int64_t& value)
{
    return AString::number(static_cast<qlonglong>(value));
}

} // namespace

CiftiFile::CiftiFile() = default;

CiftiFile::CiftiFile(const AString& fileName)
{
    openFile(fileName);
}

CiftiFile::~CiftiFile() = default;

void CiftiFile::openFile(const AString& fileName)
{
    close();
    PelioPointer<CiftiOnDiskImpl> newImpl;
    try {
        newImpl.grabNew(new CiftiOnDiskImpl(fileName));
        m_xml = newImpl->getCiftiXML();
    } catch (const std::bad_alloc&) {
        m_xml = CiftiXML();
        throw NiftiIO::outOfMemoryError(fileName);
    }
    newImpl->releaseXML();
    m_readingImpl = newImpl;
    m_mappingsForgotten = false;
    m_dims = m_xml.getDimensions();
    m_onDiskVersion = m_xml.getVersionRead();
    m_fileName = fileName;
    invalidateDataRange();
}

void CiftiFile::close()
{
    std::exception_ptr closeError;
    if (m_writingImpl) {
        try {
            m_writingImpl->close();
        } catch (...) {
            // Finish closing; the caller still learns that the file did not end cleanly.
            closeError = std::current_exception();
        }
    }
    m_writingImpl = PelioPointer<WriteImplInterface>();
    m_readingImpl = PelioPointer<ReadImplInterface>();
    m_dims.clear();
    m_xml = CiftiXML();
    m_mappingsForgotten = false;
    m_writingFile = AString();
    m_fileName = AString();
    m_onDiskVersion = CiftiVersion();
    m_endianPref = NATIVE;
    m_doWriteScaling = false;
    m_writingDataType = 16;
    m_minScalingVal = -1.0;
    m_maxScalingVal = 1.0;
    invalidateDataRange();
    if (closeError) {
        std::rethrow_exception(closeError);
    }
}

void CiftiFile::checkRowIndices(const std::vector<int64_t>& indexSelect) const
{
    if (indexSelect.size() + 1 != m_dims.size()) {
        throw DataFileException("row of a " + indexText(static_cast<int64_t>(m_dims.size())) +
                                "-dimensional cifti file asked for with " +
                                indexText(static_cast<int64_t>(indexSelect.size())) + " indices");
    }
    for (size_t i = 0; i < indexSelect.size(); ++i) {
        if (indexSelect[i] < 0 || indexSelect[i] >= m_dims[i + 1]) {
            throw DataFileException("index " + indexText(indexSelect[i]) + " is out of range for dimension " +
                                    indexText(static_cast<int64_t>(i + 1)) + " of length " + indexText(m_dims[i + 1]) +
                                    " in cifti file '" + m_fileName + "'");
        }
    }
}

void CiftiFile::checkColumnIndex2D(const int64_t& index) const
{
    if (index < 0 || index >= m_dims[0]) {
        throw DataFileException("column index " + indexText(index) + " is out of range for " + indexText(m_dims[0]) +
                                " columns in cifti file '" + m_fileName + "'");
    }
}

void CiftiFile::getRow(float* dataOut, const std::vector<int64_t>& indexSelect, const bool& tolerateShortRead) const
{
    if (m_dims.empty()) {
        throw DataFileException("getRow called on uninitialized CiftiFile");
    }
    if (!m_readingImpl) {
        return;
    }
    checkRowIndices(indexSelect);
    m_readingImpl->getRow(dataOut, indexSelect, tolerateShortRead);
}

void CiftiFile::getRow(float* dataOut, const int64_t& index, const bool& tolerateShortRead) const
{
    if (m_dims.empty()) {
        throw DataFileException("getRow called on uninitialized CiftiFile");
    }
    if (m_dims.size() != 2) {
        throw DataFileException("getRow with single index called on non-2D CiftiFile");
    }
    getRow(dataOut, std::vector<int64_t>{index}, tolerateShortRead);
}

void CiftiFile::getRow(float* dataOut, const int64_t& index) const
{
    getRow(dataOut, index, false);
}

void CiftiFile::getColumn(float* dataOut, const int64_t& index) const
{
    if (m_dims.empty()) {
        throw DataFileException("getColumn called on uninitialized CiftiFile");
    }
    if (m_dims.size() != 2) {
        throw DataFileException("getColumn called on non-2D CiftiFile");
    }
    if (!m_readingImpl) {
        return;
    }
    checkColumnIndex2D(index);
    m_readingImpl->getColumn(dataOut, index);
}

int64_t CiftiFile::getNumberOfRows() const
{
    if (m_dims.empty()) {
        throw DataFileException("getNumberOfRows called on uninitialized CiftiFile");
    }
    if (m_dims.size() != 2) {
        throw DataFileException("getNumberOfRows called on non-2D CiftiFile");
    }
    return m_dims[1];
}

int64_t CiftiFile::getNumberOfColumns() const
{
    if (m_dims.empty()) {
        throw DataFileException("getNumberOfColumns called on uninitialized CiftiFile");
    }
    if (m_dims.size() != 2) {
        throw DataFileException("getNumberOfColumns called on non-2D CiftiFile");
    }
    return m_dims[0];
}

MultiDimIterator CiftiFile::getIteratorOverRows() const
{
    if (m_dims.empty()) {
        throw DataFileException("getIteratorOverRows called on uninitialized CiftiFile");
    }
    return MultiDimIterator(std::vector<int64_t>(m_dims.begin() + 1, m_dims.end()));
}

bool CiftiFile::isInMemory() const
{
    if (m_readingImpl) {
        return m_readingImpl->isInMemory();
    }
    return m_writingFile.isEmpty();
}

void CiftiFile::setCiftiXML(const CiftiXML& xml, const bool& useOldMetadata)
{
    if (xml.getNumberOfDimensions() == 0) {
        throw DataFileException("setCiftiXML called with 0-dimensional CiftiXML");
    }
    const std::vector<int64_t> newDims = xml.getDimensions();
    for (const int64_t length : newDims) {
        if (length < 1) {
            throw DataFileException("cifti xml dimensions must be greater than zero");
        }
    }
    CiftiXML newXml(xml);
    if (useOldMetadata) {
        const GiftiMetaData savedMetaData = *m_xml.getFileMetaData();
        *newXml.getFileMetaData() = savedMetaData;
    }
    m_writingImpl = PelioPointer<WriteImplInterface>();
    m_readingImpl = PelioPointer<ReadImplInterface>();
    m_xml = newXml;
    m_xml.clearMutablesModified();
    m_dims = newDims;
    m_mappingsForgotten = false;
    invalidateDataRange();
}

void CiftiFile::setRow(const float* dataIn, const std::vector<int64_t>& indexSelect)
{
    // A bad index must not set anything up (file creation, copies) before it is refused.
    if (!m_dims.empty()) {
        checkRowIndices(indexSelect);
    }
    verifyWriteImpl();
    m_writingImpl->setRow(dataIn, indexSelect);
}

void CiftiFile::setRow(const float* dataIn, const int64_t& index)
{
    verifyWriteImpl();
    if (m_dims.size() != 2) {
        throw DataFileException("setRow with single index called on non-2D CiftiFile");
    }
    const std::vector<int64_t> indexSelect{index};
    checkRowIndices(indexSelect);
    m_writingImpl->setRow(dataIn, indexSelect);
}

void CiftiFile::setColumn(const float* dataIn, const int64_t& index)
{
    verifyWriteImpl();
    if (m_dims.size() != 2) {
        throw DataFileException("setColumn called on non-2D CiftiFile");
    }
    checkColumnIndex2D(index);
    m_writingImpl->setColumn(dataIn, index);
}

void CiftiFile::verifyWriteImpl()
{
    if (m_writingImpl) {
        return;
    }
    if (m_dims.empty()) {
        throw DataFileException("setRow or setColumn attempted on uninitialized CiftiFile");
    }
    if (!m_writingFile.isEmpty()) {
        if (m_mappingsForgotten) {
            throw DataFileException("can't write file when XML mappings have been forgotten");
        }
        const CiftiOnDiskImpl* reading = onDisk(m_readingImpl);
        if (reading != nullptr) {
            if (sameTarget(reading->getFilename(), m_writingFile)) {
                // Creating the file would truncate what is being read: keep the values in memory first.
                const AString writingFile = m_writingFile;
                convertToInMemory();
                m_writingFile = writingFile;
            }
        }
        PelioPointer<WriteImplInterface> newImpl(new CiftiOnDiskImpl(
            m_writingFile, m_xml, m_onDiskVersion, m_endianPref == BIG, m_writingDataType, m_doWriteScaling,
            m_minScalingVal, m_maxScalingVal, AString(), !m_writingFile.endsWith(".gz")));
        m_xml.clearMutablesModified();
        if (m_readingImpl) {
            copyImplData(m_readingImpl.getPointer(), newImpl.getPointer(), m_dims);
        }
        m_writingImpl = newImpl;
    } else if (m_readingImpl) {
        if (m_readingImpl->isInMemory()) {
            // The memory values lost their writing role to a settings change; carry them into a writable copy.
            PelioPointer<WriteImplInterface> memory(new CiftiMemoryImpl(m_dims));
            copyImplData(m_readingImpl.getPointer(), memory.getPointer(), m_dims);
            m_writingImpl = memory;
        } else {
            convertToInMemory();
        }
    } else {
        m_writingImpl = PelioPointer<WriteImplInterface>(new CiftiMemoryImpl(m_dims));
    }
    m_readingImpl = m_writingImpl;
}

void CiftiFile::copyImplData(const ReadImplInterface* from, WriteImplInterface* to, const std::vector<int64_t>& dims)
{
    if (dims.size() == 2 && dims[0] == 1) {
        std::vector<float> column(static_cast<size_t>(dims[1]));
        from->getColumn(column.data(), 0);
        to->setColumn(column.data(), 0);
        return;
    }
    std::vector<float> row(static_cast<size_t>(dims[0]));
    for (MultiDimIterator it(std::vector<int64_t>(dims.begin() + 1, dims.end())); !it.atEnd(); ++it) {
        from->getRow(row.data(), *it, false);
        to->setRow(row.data(), *it);
    }
}

void CiftiFile::convertToInMemory()
{
    if (m_readingImpl ? m_readingImpl->isInMemory() : m_writingFile.isEmpty()) {
        return;
    }
    m_writingFile = AString();
    if (m_readingImpl) {
        PelioPointer<WriteImplInterface> memory;
        try {
            memory.grabNew(new CiftiMemoryImpl(m_dims));
        } catch (const std::bad_alloc&) {
            throw NiftiIO::outOfMemoryError(m_fileName);
        }
        copyImplData(m_readingImpl.getPointer(), memory.getPointer(), m_dims);
        m_writingImpl = memory;
        m_readingImpl = memory;
    }
}

void CiftiFile::setWritingFile(const AString& fileName, const CiftiVersion& writingVersion, const ENDIAN& endian)
{
    if (!fileName.isEmpty() && m_mappingsForgotten) {
        throw DataFileException("can't set cifti writing file when XML mappings have been forgotten");
    }
    m_writingFile = fileName.isEmpty() ? AString() : FileInformation(fileName).getAbsoluteFilePath();
    // A memory writer stays valid when writes keep going to memory.
    if (!(fileName.isEmpty() && m_writingImpl && m_writingImpl->isInMemory())) {
        m_writingImpl = PelioPointer<WriteImplInterface>();
    }
    m_onDiskVersion = writingVersion;
    m_fileName = fileName;
    m_endianPref = endian;
}

void CiftiFile::setWritingDataTypeNoScaling(const int16_t& type)
{
    m_writingDataType = type;
    m_doWriteScaling = false;
    m_minScalingVal = -1.0;
    m_maxScalingVal = 1.0;
    // The data type only matters to a file still to be created.
    if (!(m_writingImpl && m_writingImpl->isInMemory())) {
        m_writingImpl = PelioPointer<WriteImplInterface>();
    }
}

void CiftiFile::setWritingDataTypeAndScaling(const int16_t& type, const double& minval, const double& maxval)
{
    m_writingDataType = type;
    m_doWriteScaling = true;
    m_minScalingVal = minval;
    m_maxScalingVal = maxval;
    if (!(m_writingImpl && m_writingImpl->isInMemory())) {
        m_writingImpl = PelioPointer<WriteImplInterface>();
    }
}

void CiftiFile::writeFile(const AString& fileName, const CiftiVersion& writingVersion, const ENDIAN& endian)
{
    if (!m_readingImpl || m_dims.empty()) {
        throw DataFileException("writeFile called on uninitialized CiftiFile");
    }
    if (m_mappingsForgotten) {
        throw DataFileException("can't write cifti file when XML mappings have been forgotten");
    }
    const bool writeSwapped = (endian == BIG);
    const AString absolutePath = FileInformation(fileName).getAbsoluteFilePath();
    bool sameFile = false;
    CiftiOnDiskImpl* reading = onDisk(m_readingImpl);
    if (reading != nullptr && sameTarget(reading->getFilename(), absolutePath)) {
        if (m_onDiskVersion == writingVersion && !m_xml.mutablesModified() &&
            (endian == ANY || writeSwapped == reading->isSwapped())) {
            return; // every write already went to this file
        }
        sameFile = true;
    }
    {
        // Written beside the name; it replaces the old file only once complete, so the old one can be read
        // while the new one is written, and a failure leaves it as it was.
        PelioPointer<CiftiOnDiskImpl> newImpl(
            new CiftiOnDiskImpl(absolutePath, m_xml, writingVersion, writeSwapped, m_writingDataType, m_doWriteScaling,
                                m_minScalingVal, m_maxScalingVal, AString(), !absolutePath.endsWith(".gz")));
        copyImplData(m_readingImpl.getPointer(), newImpl.getPointer(), m_dims);
        newImpl->close();
    }
    if (sameFile) {
        if (m_writingImpl.getPointer() == reading) {
            // Its values are in the new file now; finishing it would put the old settings back.
            reading->abandon();
        }
        // The old file is gone from its name: read the new one, which now holds every value.
        PelioPointer<CiftiOnDiskImpl> reread(new CiftiOnDiskImpl(absolutePath));
        reread->releaseXML();
        m_onDiskVersion = writingVersion;
        m_readingImpl = reread;
        m_writingImpl = PelioPointer<WriteImplInterface>();
    }
    m_xml.clearMutablesModified();
}

void CiftiFile::forgetMapping(const int& direction)
{
    if (direction < 0 || direction >= m_xml.getNumberOfDimensions()) {
        PelioLogWarning("forgetMapping called on nonexistant dimension");
        return;
    }
    const CiftiSeriesMap placeholder(m_xml.getDimensionLength(direction), 0.0f, 1.0f, CiftiSeriesMap::SECOND);
    m_xml.setMap(direction, placeholder);
    m_mappingsForgotten = true;
}

void CiftiFile::openURL(const AString& url)
{
    close();
    PelioPointer<CiftiRemoteImpl> newImpl(new CiftiRemoteImpl());
    newImpl->init(url);
    m_xml = newImpl->getCiftiXML();
    m_readingImpl = newImpl;
    m_dims = m_xml.getDimensions();
    m_mappingsForgotten = false;
    m_fileName = url;
    invalidateDataRange();
}

void CiftiFile::openURL(const AString& url, const AString& userName, const AString& password)
{
    close();
    PelioHttpManager::setAuthentication(url, userName, password);
    openURL(url);
}

void CiftiFile::setCiftiXML(const CiftiXMLOld& xml, const bool& useOldMetadata)
{
    setCiftiXML(CiftiXMLOldBridge::toCurrent(xml), useOldMetadata);
}
