#include "CiftiOnDiskImpl.h"

#include <cstring>
#include <exception>
#include <new>
#include <utility>

#include <QByteArray>
#include <QRegularExpression>

#include "CiftiSeriesMap.h"
#include "DataFileException.h"
#include "FileInformation.h"
#include "NiftiExtension.h"
#include "NiftiHeader.h"
#include "PelioLogger.h"

using namespace pelio;

namespace {

const int32_t CIFTI_EXTENSION_CODE = 32;

// Data begin at dim[5]: dimensions 1 to 4 of a CIFTI file are always 1.
const int CIFTI_ROW_FULL_DIMS = 5;
const int CIFTI_VALUE_FULL_DIMS = 4;
const int CIFTI_ALL_FULL_DIMS = 6;

std::vector<int64_t> niftiDimsFor(const std::vector<int64_t>& xmlDims)
{
    std::vector<int64_t> ret(4, 1);
    ret.insert(ret.end(), xmlDims.begin(), xmlDims.end());
    return ret;
}

} // namespace

CiftiOnDiskImpl::CiftiOnDiskImpl(const AString& fileName)
{
    const AString path = FileInformation(fileName).getAbsoluteFilePath();
    m_fileName = path;
    m_nifti.openRead(path);
    const NiftiHeader& header = m_nifti.getHeader();
    if (m_nifti.getNumComponents() != 1) {
        throw DataFileException("complex or rgb datatype found in file '" + path +
                                "', these are not supported in cifti");
    }
    const NiftiExtension* xmlExtension = nullptr;
    for (const auto& ext : header.m_extensions) {
        if (ext && ext->m_ecode == CIFTI_EXTENSION_CODE) {
            xmlExtension = ext.getPointer();
            break;
        }
    }
    if (xmlExtension == nullptr) {
        throw DataFileException("no cifti extension found in file '" + path + "'");
    }
    // The extension is padded with zero bytes, which are no part of the XML.
    int64_t xmlLength = static_cast<int64_t>(xmlExtension->m_bytes.size());
    while (xmlLength > 0 && xmlExtension->m_bytes[static_cast<size_t>(xmlLength - 1)] == '\0') {
        --xmlLength;
    }
    m_xml.reset(new CiftiXML());
    try {
        m_xml->readXML(QByteArray(xmlExtension->m_bytes.data(), static_cast<int>(xmlLength)));
    } catch (const PelioException& e) {
        throw DataFileException("XML parsing error in cifti file '" + path + "': " + e.whatString());
    } catch (const std::bad_alloc&) {
        throw; // reported as memory exhaustion for the file by the caller
    } catch (const std::exception& e) {
        throw DataFileException("error while parsing XML in cifti file '" + path + "': " + AString(e.what()));
    } catch (...) {
        throw DataFileException("unknown error while parsing XML in cifti file '" + path + "'");
    }

    std::vector<int64_t> dims = m_nifti.getDimensions();
    const CiftiVersion versionRead = m_xml->getVersionRead();
    if (dims.size() < 5) {
        if (versionRead == CiftiVersion(1, 0) && dims.size() == 2) {
            PelioLogWarning("invalid dimensions in cifti file '" + path + "', attempting recovery");
            dims = {1, 1, 1, 1, dims[0], dims[1]};
            setNiftiDimensions(dims);
        } else {
            throw DataFileException("invalid dimensions in cifti file '" + path + "'");
        }
    }
    for (int i = 0; i < 4; ++i) {
        if (dims[static_cast<size_t>(i)] != 1) {
            throw DataFileException("non-singular dimension #" + AString::number(i + 1) + " in cifti file '" + path +
                                    "'");
        }
    }
    if (versionRead.hasReversedFirstDims()) {
        while (dims.size() < 6) {
            dims.push_back(1);
        }
        std::swap(dims[4], dims[5]);
        // A one-dimensional matrix is written with a padding length of 1, which is no dimension of its own.
        if (m_xml->getNumberOfDimensions() == 1 && dims.size() == 6 && dims[5] == 1) {
            dims.pop_back();
        }
        setNiftiDimensions(dims);
    }
    const int numXmlDims = m_xml->getNumberOfDimensions();
    if (numXmlDims + 4 != static_cast<int>(dims.size())) {
        throw DataFileException("XML does not match number of nifti dimensions in file " + path + "'");
    }
    for (int j = 0; j < numXmlDims; ++j) {
        const int64_t niftiLength = dims[static_cast<size_t>(j + 4)];
        if (m_xml->getDimensionLength(j) < 0) {
            // Older files leave a series without a length; the header has it.
            m_xml->getSeriesMap(j).setLength(niftiLength);
        } else if (m_xml->getDimensionLength(j) != niftiLength) {
            throw DataFileException("xml and nifti header disagree on matrix dimensions");
        }
    }
    m_dims = m_xml->getDimensions();
}

CiftiOnDiskImpl::CiftiOnDiskImpl(const AString& fileName, const CiftiXML& xml, const CiftiVersion& version,
                                 const bool& swapEndian, const int16_t& dataType, const bool& rescale,
                                 const double& minval, const double& maxval, const AString& createPath,
                                 const bool& withRead)
{
    warnForBadExtension(fileName, xml);
    NiftiHeader header;
    if (rescale) {
        header.setDataTypeAndScaleRange(dataType, minval, maxval);
    } else {
        header.setDataType(dataType);
    }
    if (header.getNumComponents() != 1) {
        throw DataFileException("cifti cannot be written with multi-component nifti datatypes (i.e., complex, RGB)");
    }
    char intentName[16];
    std::memset(intentName, 0, sizeof(intentName));
    const int32_t intentCode = xml.getIntentInfo(version, intentName);
    header.setIntent(intentCode, intentName);

    const QByteArray xmlBytes = xml.writeXMLToQByteArray(version);
    PelioPointer<NiftiExtension> extension(new NiftiExtension());
    extension->m_ecode = CIFTI_EXTENSION_CODE;
    extension->m_bytes.assign(xmlBytes.constData(), xmlBytes.constData() + xmlBytes.size());
    header.m_extensions.push_back(extension);

    const std::vector<int64_t> xmlDims = xml.getDimensions();
    const std::vector<int64_t> dataDims = niftiDimsFor(xmlDims);
    if (version.hasReversedFirstDims()) {
        std::vector<int64_t> headerDims = dataDims;
        while (headerDims.size() < 6) {
            headerDims.push_back(1);
        }
        std::swap(headerDims[4], headerDims[5]);
        header.setDimensions(headerDims);
    } else {
        header.setDimensions(dataDims);
    }
    m_nifti.writeNew(createPath.isEmpty() ? fileName : createPath, header, 2, withRead, swapEndian);
    // Values go in CIFTI order whatever the header says.
    setNiftiDimensions(dataDims);
    m_dims = xmlDims;
    m_fileName = fileName;
}

CiftiOnDiskImpl::~CiftiOnDiskImpl() = default;

void CiftiOnDiskImpl::setNiftiDimensions(const std::vector<int64_t>& dims)
{
    m_nifti.setDimensions(dims);
}

const CiftiXML& CiftiOnDiskImpl::getCiftiXML() const
{
    if (!m_xml) {
        throw DataFileException("cifti XML of '" + m_fileName + "' was already handed over");
    }
    return *m_xml;
}

void CiftiOnDiskImpl::releaseXML()
{
    m_xml.reset();
    // The extension bytes duplicate the XML, which can be large for dense files.
    m_nifti.clearExtensions();
}

bool CiftiOnDiskImpl::isSwapped() const
{
    return m_nifti.getHeader().m_isSwapped;
}

void CiftiOnDiskImpl::getRow(float* dataOut, const std::vector<int64_t>& indexSelect,
                             const bool& tolerateShortRead) const
{
    m_nifti.readData(dataOut, CIFTI_ROW_FULL_DIMS, indexSelect, tolerateShortRead);
}

void CiftiOnDiskImpl::getColumn(float* dataOut, const int64_t& index) const
{
    if (m_dims.size() != 2) {
        throw DataFileException("getColumn called on non-2D CiftiFile");
    }
    if (m_dims[0] == 1) {
        m_nifti.readData(dataOut, CIFTI_ALL_FULL_DIMS, std::vector<int64_t>());
        return;
    }
    PelioLogFine("getColumn called on CiftiOnDiskImpl with multiple columns, this will be slow");
    std::vector<int64_t> indexSelect{index, 0};
    for (int64_t r = 0; r < m_dims[1]; ++r) {
        indexSelect[1] = r;
        m_nifti.readData(dataOut + r, CIFTI_VALUE_FULL_DIMS, indexSelect);
    }
}

void CiftiOnDiskImpl::setRow(const float* dataIn, const std::vector<int64_t>& indexSelect)
{
    m_nifti.writeData(dataIn, CIFTI_ROW_FULL_DIMS, indexSelect);
}

void CiftiOnDiskImpl::setColumn(const float* dataIn, const int64_t& index)
{
    if (m_dims.size() != 2) {
        throw DataFileException("setColumn called on non-2D CiftiFile");
    }
    PelioLogFine("setColumn called on CiftiOnDiskImpl, this will be slow");
    std::vector<int64_t> indexSelect{index, 0};
    for (int64_t r = 0; r < m_dims[1]; ++r) {
        indexSelect[1] = r;
        m_nifti.writeData(dataIn + r, CIFTI_VALUE_FULL_DIMS, indexSelect);
    }
}

void CiftiOnDiskImpl::close()
{
    m_xml.reset();
    m_nifti.close();
}

void CiftiOnDiskImpl::abandon()
{
    m_xml.reset();
    m_nifti.abandon();
}

void CiftiOnDiskImpl::warnForBadExtension(const AString& fileName, const CiftiXML& xml)
{
    struct Ending
    {
        int32_t code;
        std::vector<const char*> endings;
        const char* kind;
    };
    static const std::vector<Ending> table{
        {3001, {".dconn.nii"}, "dense by dense"},
        {3002, {".dtseries.nii"}, "series by dense"},
        {3003, {".pconn.nii"}, "parcels by parcels"},
        {3004, {".ptseries.nii"}, "series by parcels"},
        {3006, {".dscalar.nii", ".dfan.nii", ".fiberTEMP.nii"}, "scalars by dense"},
        {3007, {".dlabel.nii"}, "labels by dense"},
        {3008, {".pscalar.nii"}, "scalars by parcels"},
        {3009, {".pdconn.nii"}, "dense by parcels"},
        {3010, {".dpconn.nii"}, "parcels by dense"},
        {3011, {".pconnseries.nii"}, "parcels by parcels by series"},
        {3012, {".pconnscalar.nii"}, "parcels by parcels by scalar"},
    };
    char intentName[16];
    const int32_t code = xml.getIntentInfo(CiftiVersion(2, 0), intentName);
    for (const Ending& e : table) {
        if (e.code != code) {
            continue;
        }
        for (const char* ending : e.endings) {
            if (fileName.endsWith(QString(ending), Qt::CaseSensitive)) {
                return;
            }
        }
        PelioLogWarning(AString(e.kind) + " cifti file '" + fileName + "' should be saved ending in " + e.endings[0] +
                        ", see qp_command -cifti-help");
        return;
    }
    if (code != 3000) {
        return;
    }
    static const QRegularExpression anyEnding("\\.[^.]*\\.nii$");
    static const QRegularExpression usedEnding("\\.(dconn|dtseries|pconn|ptseries|dscalar|dfan|fiberTEMP|dlabel|"
                                               "pscalar|pdconn|dpconn|pconnseries|pconnscalar)\\.nii$");
    if (!anyEnding.match(fileName).hasMatch()) {
        PelioLogWarning("cifti file of nonstandard mapping combination '" + fileName +
                        "' should be saved ending in .<something>.nii, " +
                        "but not an already used extension (don't use dtseries, dscalar, etc).");
    }
    if (usedEnding.match(fileName).hasMatch()) {
        PelioLogWarning("cifti file of nonstandard mapping combination '" + fileName +
                        "' should NOT be saved using an already-used cifti extension, " +
                        "please choose a different, reasonable cifti extension of the form .<something>.nii");
    }
}
