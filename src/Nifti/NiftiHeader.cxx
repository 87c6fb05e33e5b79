#include "NiftiHeader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "ByteSwapping.h"
#include "DataFileException.h"
#include "MathFunctions.h"
#include "PelioBinaryFile.h"
#include "PelioException.h"
#include "PelioLogger.h"
#include "Vector3D.h"
#include "VolumeSpace.h"

using namespace pelio;

namespace {

const char NIFTI1_MAGIC[4] = {0x6E, 0x2B, 0x31, 0x00};
const char NIFTI2_MAGIC[8] = {0x6E, 0x2B, 0x32, 0x00, 0x0D, 0x0A, 0x1A, 0x0A};

// Extension bytes are read in pieces so that a size field claiming more than the
// file holds fails on the short read instead of on a huge allocation.
const int64_t EXTENSION_READ_PIECE = 1 << 20;

// A compressed stream does not tell its length, and a few megabytes of it can inflate to gigabytes: extensions
// of such a file stop here in total. Real extensions (XML documents) stay far below.
const int64_t COMPRESSED_EXTENSION_CEILING = int64_t(256) << 20;

/// Whether a double converts to a finite float; the conversion itself is undefined beyond float's range.
bool fitsFloat(const double value)
{
    return std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max());
}

/// Narrowing for writing: beyond float's range the value becomes an infinity of its sign, as IEEE rounding does.
float toFloat(const double value)
{
    if (std::isnan(value) || fitsFloat(value)) {
        return static_cast<float>(value);
    }
    return value > 0.0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}

template <typename T> void swapValue(T& value)
{
    ByteSwapping::swap(value);
}

template <typename T, size_t N> void swapArray(T (&values)[N])
{
    ByteSwapping::swapArray(values);
}

int32_t reversedInt32(const int32_t value)
{
    return ByteSwapping::swapped(value);
}

int64_t paddedExtensionSize(const NiftiExtension& ext)
{
    const int64_t raw = static_cast<int64_t>(ext.m_bytes.size()) + 8;
    return ((raw + 15) / 16) * 16;
}

bool isFloatType(const int16_t datatype)
{
    switch (datatype) {
    case 16:   // NIFTI_TYPE_FLOAT32
    case 32:   // NIFTI_TYPE_COMPLEX64
    case 64:   // NIFTI_TYPE_FLOAT64
    case 1536: // NIFTI_TYPE_FLOAT128
    case 1792: // NIFTI_TYPE_COMPLEX128
    case 2048: // NIFTI_TYPE_COMPLEX256
        return true;
    default:
        return false;
    }
}

/// Bounded copy: at most size bytes, zero-filled after a shorter text, no terminator when it fills the field.
void boundedCopy(char* dest, const char* src, const size_t size)
{
    size_t i = 0;
    if (src != nullptr) {
        for (; i < size && src[i] != '\0'; ++i) {
            dest[i] = src[i];
        }
    }
    for (; i < size; ++i) {
        dest[i] = '\0';
    }
}

} // namespace

NiftiHeader::NiftiHeader()
{
    std::memset(&m_header, 0, sizeof(m_header));
    m_header.datatype = 16;
    m_header.bitpix = 32;
    for (int i = 0; i < 8; ++i) {
        m_header.dim[i] = 1;
        m_header.pixdim[i] = 1.0;
    }
    m_header.scl_slope = 1.0;
    m_header.xyzt_units = 10;
}

NiftiHeader::NiftiHeader(const NiftiHeader& rhs)
    : AbstractHeader(rhs), m_header(rhs.m_header), m_version(rhs.m_version), m_isSwapped(rhs.m_isSwapped),
      m_fileName(rhs.m_fileName)
{
    copyExtensions(rhs);
}

NiftiHeader& NiftiHeader::operator=(const NiftiHeader& rhs)
{
    if (this == &rhs) {
        return *this;
    }
    m_header = rhs.m_header;
    m_version = rhs.m_version;
    m_isSwapped = rhs.m_isSwapped;
    m_fileName = rhs.m_fileName;
    copyExtensions(rhs);
    return *this;
}

void NiftiHeader::copyExtensions(const NiftiHeader& rhs)
{
    std::vector<PelioPointer<NiftiExtension>> copies;
    copies.reserve(rhs.m_extensions.size());
    for (const auto& ext : rhs.m_extensions) {
        NiftiExtension* copy = new NiftiExtension();
        copy->m_ecode = ext->m_ecode;
        copy->m_bytes = ext->m_bytes;
        copies.push_back(PelioPointer<NiftiExtension>(copy));
    }
    m_extensions = copies;
}

bool NiftiHeader::operator==(const NiftiHeader& rhs) const
{
    return m_version == rhs.m_version && m_isSwapped == rhs.m_isSwapped &&
           std::memcmp(&m_header, &rhs.m_header, sizeof(m_header)) == 0;
}

NiftiHeader::~NiftiHeader() = default;

NiftiHeader* NiftiHeader::clone() const
{
    return new NiftiHeader(*this);
}

bool NiftiHeader::hasGoodSpatialInformation() const
{
    return m_header.sform_code != 0 || m_header.qform_code != 0;
}

std::vector<int64_t> NiftiHeader::getDimensions() const
{
    std::vector<int64_t> ret;
    const int64_t count = std::max<int64_t>(0, std::min<int64_t>(7, m_header.dim[0]));
    for (int64_t i = 0; i < count; ++i) {
        ret.push_back(m_header.dim[i + 1]);
    }
    return ret;
}

int NiftiHeader::typeToNumBits(const int64_t& type)
{
    switch (type) {
    case 1:
        return 1;
    case 2:
    case 256:
        return 8;
    case 4:
    case 512:
        return 16;
    case 8:
    case 16:
    case 768:
        return 32;
    case 32:
    case 64:
    case 1024:
    case 1280:
        return 64;
    case 128:
        return 24;
    case 1536:
    case 1792:
        return 128;
    case 2048:
        return 256;
    default:
        throw DataFileException("incorrect nifti datatype code");
    }
}

int NiftiHeader::getNumComponents() const
{
    switch (m_header.datatype) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
    case 64:
    case 256:
    case 512:
    case 768:
    case 1024:
    case 1280:
    case 1536:
        return 1;
    case 32:
    case 1792:
    case 2048:
        return 2;
    case 128:
        return 3;
    default:
        throw PelioException("internal error, report what you did to the developers");
    }
}

bool NiftiHeader::getDataScaling(double& mult, double& offset) const
{
    const double slope = m_header.scl_slope;
    const double inter = m_header.scl_inter;
    // The header's own doubles decide: a NIfTI-2 slope beyond float's range is still a slope.
    if (m_header.datatype == 128 || slope == 0.0 || (slope == 1.0 && inter == 0.0) || !std::isfinite(slope) ||
        !std::isfinite(inter)) {
        mult = 1.0;
        offset = 0.0;
        return false;
    }
    mult = slope;
    offset = inter;
    return true;
}

void NiftiHeader::setDataScaling(const double& mult, const double& offset)
{
    m_header.scl_slope = mult;
    m_header.scl_inter = offset;
}

void NiftiHeader::clearDataScaling()
{
    m_header.scl_slope = 1.0;
    m_header.scl_inter = 0.0;
}

void NiftiHeader::setDataType(const int16_t& type)
{
    m_header.bitpix = static_cast<int16_t>(typeToNumBits(type));
    m_header.datatype = type;
}

void NiftiHeader::setDataTypeAndScaleRange(const int16_t& type, const double& minval, const double& maxval)
{
    double low = 0.0, high = 0.0;
    switch (type) {
    case 1: // binary: no range test
        setDataType(type);
        m_header.scl_slope = maxval - minval;
        m_header.scl_inter = minval;
        return;
    case 128:
        setDataType(type);
        clearDataScaling();
        return;
    case 2:
        low = 0.0;
        high = 255.0;
        break;
    case 4:
        low = -32768.0;
        high = 32767.0;
        break;
    case 8:
        low = -2147483648.0;
        high = 2147483647.0;
        break;
    case 16:
    case 32:
        low = -static_cast<double>(std::numeric_limits<float>::max());
        high = static_cast<double>(std::numeric_limits<float>::max());
        break;
    case 64:
    case 1792:
        low = -std::numeric_limits<double>::max();
        high = std::numeric_limits<double>::max();
        break;
    case 256:
        low = -128.0;
        high = 127.0;
        break;
    case 512:
        low = 0.0;
        high = 65535.0;
        break;
    case 768:
        low = 0.0;
        high = 4294967295.0;
        break;
    case 1024:
        low = static_cast<double>(std::numeric_limits<int64_t>::min());
        high = static_cast<double>(std::numeric_limits<int64_t>::max());
        break;
    case 1280:
        low = 0.0;
        high = static_cast<double>(std::numeric_limits<uint64_t>::max());
        break;
    case 1536:
    case 2048:
        low = -std::numeric_limits<double>::infinity();
        high = std::numeric_limits<double>::infinity();
        break;
    default:
        throw PelioException("internal error, report what you did to the developers");
    }
    setDataType(type);
    double slope = (maxval - minval) / (high - low);
    double inter = minval - low * slope;
    if (!fitsFloat(slope) || !fitsFloat(inter)) {
        slope = 1.0;
        inter = 0.0;
    }
    m_header.scl_slope = slope;
    m_header.scl_inter = inter;
}

void NiftiHeader::setDimensions(const std::vector<int64_t>& dimsIn)
{
    if (dimsIn.empty() || dimsIn.size() > 7) {
        throw DataFileException("Unable to put " + AString::number(dimsIn.size()) +
                                " dimensions into a nifti header, maximum is 7");
    }
    m_header.dim[0] = static_cast<int64_t>(dimsIn.size());
    for (size_t i = 0; i < dimsIn.size(); ++i) {
        if (dimsIn[i] < 1) {
            throw DataFileException("all dimension lengths must be positive");
        }
        m_header.dim[i + 1] = dimsIn[i];
    }
    for (size_t i = dimsIn.size() + 1; i < 8; ++i) {
        m_header.dim[i] = 1;
    }
}

void NiftiHeader::setIntent(const int32_t& code, const char name[16])
{
    m_header.intent_code = code;
    boundedCopy(m_header.intent_name, name, 16);
}

void NiftiHeader::setDescription(const char descrip[80])
{
    boundedCopy(m_header.descrip, descrip, 80);
}

int64_t NiftiHeader::computeVoxOffset(const int& version) const
{
    int64_t total = 0;
    if (version == 1) {
        total = 348 + 4;
    } else if (version == 2) {
        total = 540 + 4;
    } else {
        return -1;
    }
    for (const auto& ext : m_extensions) {
        const int64_t padded = paddedExtensionSize(*ext);
        if (padded > 2147483647) {
            return -1;
        }
        total += padded;
    }
    if (version == 1 && static_cast<int64_t>(static_cast<float>(total)) != total) {
        return -1;
    }
    return total;
}

bool NiftiHeader::canWriteVersion(const int& version) const
{
    if (computeVoxOffset(version) < 0) {
        return false;
    }
    if (version == 1) {
        const int64_t numDims = std::max<int64_t>(0, std::min<int64_t>(7, m_header.dim[0]));
        for (int64_t i = 1; i <= numDims; ++i) {
            if (m_header.dim[i] > 32767) {
                return false;
            }
        }
        auto fits16 = [](int64_t v) { return v >= -32768 && v <= 32767; };
        auto fits8 = [](int64_t v) { return v >= -128 && v <= 127; };
        if (!fits16(m_header.intent_code) || !fits16(m_header.qform_code) || !fits16(m_header.sform_code)) {
            return false;
        }
        if (!fits8(m_header.slice_code) || !fits8(m_header.xyzt_units)) {
            return false;
        }
        // Narrowed to infinity, scaling would silently be dropped on reading.
        if ((std::isfinite(m_header.scl_slope) && !fitsFloat(m_header.scl_slope)) ||
            (std::isfinite(m_header.scl_inter) && !fitsFloat(m_header.scl_inter))) {
            return false;
        }
    }
    return true;
}

void NiftiHeader::read(PelioBinaryFile& inFile)
{
    const AString filename = inFile.getFilename();
    union {
        nifti_1_header n1;
        nifti_2_header n2;
        char bytes[sizeof(nifti_2_header)];
    } buffer;
    std::memset(&buffer, 0, sizeof(buffer));
    inFile.read(buffer.bytes, sizeof(nifti_1_header));

    int version = 0;
    bool swapped = false;
    Quirks quirks;
    try {
        int32_t first;
        std::memcpy(&first, buffer.bytes, 4);
        if (first == 348) {
            version = 1;
        } else if (reversedInt32(first) == 348) {
            version = 1;
            swapped = true;
            swapHeaderBytes(buffer.n1);
        } else if (first == 540 || reversedInt32(first) == 540) {
            version = 2;
            swapped = (first != 540);
            inFile.read(buffer.bytes + sizeof(nifti_1_header), sizeof(nifti_2_header) - sizeof(nifti_1_header));
            if (swapped) {
                swapHeaderBytes(buffer.n2);
            }
        } else {
            throw DataFileException(filename + " is not a valid NIfTI file");
        }
        quirks = (version == 1) ? setupFrom(buffer.n1, filename) : setupFrom(buffer.n2, filename);
    } catch (const DataFileException& e) {
        throw DataFileException("error reading NIfTI file " + filename + ": " + e.whatString());
    }

    m_extensions.clear();
    const int64_t headerSize = (version == 1) ? 348 : 540;
    const int64_t voxOffset = m_header.vox_offset;
    if (quirks.noExtender) {
        PelioLogWarning("in file '" + filename + "', vox_offset is " + AString::number(voxOffset) +
                        ", nifti standard specifies that it should be at least " + AString::number(352) +
                        ", assuming malformed file with no extender");
    } else {
        unsigned char extender[4];
        inFile.read(extender, 4);
        bool hasExtensions = false;
        if (version == 1) {
            hasExtensions = (extender[0] != 0);
        } else {
            hasExtensions = (extender[0] == 1 && extender[1] == 0 && extender[2] == 0 && extender[3] == 0);
        }
        if (hasExtensions && voxOffset >= headerSize + 4 + 8) {
            // A plain file's size bounds the extension area, so a corrupt size never reaches an allocation.
            int64_t fileSize = -1;
            try {
                fileSize = inFile.size();
            } catch (const PelioException&) {
                fileSize = -1;
            }
            int64_t offset = headerSize + 4;
            int64_t totalBytes = 0;
            do {
                int32_t esizeAndCode[2];
                inFile.read(esizeAndCode, 8);
                int32_t esize = esizeAndCode[0];
                int32_t ecode = esizeAndCode[1];
                if (swapped) {
                    swapValue(esize);
                    swapValue(ecode);
                }
                if (esize < 8 || offset + esize > voxOffset) {
                    break;
                }
                const int64_t payload = static_cast<int64_t>(esize) - 8;
                if (fileSize >= 0 && offset + 8 + payload > fileSize) {
                    throw DataFileException("premature end of file in '" + filename + "'");
                }
                totalBytes += payload;
                if (fileSize < 0 && totalBytes > COMPRESSED_EXTENSION_CEILING) {
                    throw DataFileException(filename, "header extensions of a compressed NIfTI file may hold at most " +
                                                          AString::number(COMPRESSED_EXTENSION_CEILING >> 20) +
                                                          " MiB in total, this file announces more");
                }
                NiftiExtension* ext = new NiftiExtension();
                PelioPointer<NiftiExtension> holder(ext);
                ext->m_ecode = ecode;
                int64_t done = 0;
                while (done < payload) {
                    const int64_t piece = std::min(EXTENSION_READ_PIECE, payload - done);
                    ext->m_bytes.resize(static_cast<size_t>(done + piece));
                    inFile.read(ext->m_bytes.data() + done, piece);
                    done += piece;
                }
                m_extensions.push_back(holder);
                offset += esize;
            } while (offset + 8 <= voxOffset);
        }
    }
    m_isSwapped = swapped;
    m_version = version;
    m_fileName = filename;
}

namespace {

/// The dimension rules both header versions share.
template <typename HEADER> void checkDimensions(const HEADER& header, const AString& filename)
{
    if (header.dim[0] < 1 || header.dim[0] > 7) {
        throw DataFileException(filename, "incorrect dim[0]");
    }
    for (int i = 1; i <= header.dim[0]; ++i) {
        if (header.dim[i] < 1) {
            throw DataFileException(filename, "dim[" + AString::number(i) + "] < 1");
        }
    }
}

} // namespace

NiftiHeader::Quirks NiftiHeader::setupFrom(const nifti_1_header& header, const AString& filename)
{
    Quirks quirks;
    if (header.sizeof_hdr != 348) {
        throw DataFileException(filename, "incorrect sizeof_hdr");
    }
    if (std::memcmp(header.magic, NIFTI1_MAGIC, 4) != 0) {
        throw DataFileException(filename, "incorrect magic");
    }
    checkDimensions(header, filename);
    // NaN or a value no file can reach would otherwise become an undefined integer offset.
    if (!(header.vox_offset >= 348.0f) || header.vox_offset >= 9.2e18f) {
        throw DataFileException(filename, "invalid vox_offset: " +
                                              AString::number(static_cast<double>(header.vox_offset), 'g', 6));
    }
    if (header.vox_offset < 352.0f) {
        quirks.noExtender = true;
    }
    if (typeToNumBits(header.datatype) != header.bitpix) {
        PelioLogWarning("datatype disagrees with bitpix in file '" + filename + "'");
    }

    m_header.sizeof_hdr = header.sizeof_hdr;
    std::memcpy(m_header.magic, header.magic, 4);
    m_header.dim_info = header.dim_info;
    for (int i = 0; i < 8; ++i) {
        m_header.dim[i] = header.dim[i];
        m_header.pixdim[i] = header.pixdim[i];
    }
    m_header.intent_p1 = header.intent_p1;
    m_header.intent_p2 = header.intent_p2;
    m_header.intent_p3 = header.intent_p3;
    m_header.intent_code = header.intent_code;
    m_header.datatype = header.datatype;
    m_header.bitpix = header.bitpix;
    m_header.slice_start = header.slice_start;
    m_header.vox_offset = static_cast<int64_t>(header.vox_offset);
    m_header.scl_slope = header.scl_slope;
    m_header.scl_inter = header.scl_inter;
    m_header.slice_end = header.slice_end;
    m_header.slice_code = static_cast<signed char>(header.slice_code);
    m_header.xyzt_units = static_cast<signed char>(header.xyzt_units);
    m_header.cal_max = header.cal_max;
    m_header.cal_min = header.cal_min;
    m_header.slice_duration = header.slice_duration;
    m_header.toffset = header.toffset;
    std::memcpy(m_header.descrip, header.descrip, 80);
    std::memcpy(m_header.aux_file, header.aux_file, 24);
    m_header.qform_code = header.qform_code;
    m_header.sform_code = header.sform_code;
    m_header.quatern_b = header.quatern_b;
    m_header.quatern_c = header.quatern_c;
    m_header.quatern_d = header.quatern_d;
    m_header.qoffset_x = header.qoffset_x;
    m_header.qoffset_y = header.qoffset_y;
    m_header.qoffset_z = header.qoffset_z;
    for (int i = 0; i < 4; ++i) {
        m_header.srow_x[i] = header.srow_x[i];
        m_header.srow_y[i] = header.srow_y[i];
        m_header.srow_z[i] = header.srow_z[i];
    }
    std::memcpy(m_header.intent_name, header.intent_name, 16);
    return quirks;
}

NiftiHeader::Quirks NiftiHeader::setupFrom(const nifti_2_header& header, const AString& filename)
{
    if (header.sizeof_hdr != 540) {
        throw DataFileException(filename, "incorrect sizeof_hdr");
    }
    if (std::memcmp(header.magic, NIFTI2_MAGIC, 8) != 0) {
        throw DataFileException(filename, "incorrect magic");
    }
    checkDimensions(header, filename);
    if (header.vox_offset < 544) {
        throw DataFileException(filename, "incorrect vox_offset");
    }
    if (typeToNumBits(header.datatype) != header.bitpix) {
        PelioLogWarning("datatype disagrees with bitpix in file '" + filename + "'");
    }
    m_header = header;
    return Quirks();
}

void NiftiHeader::write(PelioBinaryFile& outFile, const int& version, const bool& swapEndian)
{
    if (!canWriteVersion(version)) {
        throw DataFileException("unable to write NIfTI version " + AString::number(version) + " for file " +
                                outFile.getFilename());
    }
    double mult, offset;
    if (getDataScaling(mult, offset) && isFloatType(m_header.datatype)) {
        PelioLogWarning("writing nifti file with scaling factor and floating point datatype");
    }
    int64_t voxOffset = 0;
    if (version == 1) {
        nifti_1_header out;
        prepareHeader(out);
        voxOffset = static_cast<int64_t>(out.vox_offset);
        if (swapEndian) {
            swapHeaderBytes(out);
        }
        outFile.write(&out, sizeof(out));
    } else {
        nifti_2_header out;
        prepareHeader(out);
        voxOffset = out.vox_offset;
        if (swapEndian) {
            swapHeaderBytes(out);
        }
        outFile.write(&out, sizeof(out));
    }
    const char extender[4] = {static_cast<char>(m_extensions.empty() ? 0 : 1), 0, 0, 0};
    outFile.write(extender, 4);
    for (const auto& ext : m_extensions) {
        const int64_t padded = paddedExtensionSize(*ext);
        int32_t esize = static_cast<int32_t>(padded);
        int32_t ecode = ext->m_ecode;
        if (swapEndian) {
            swapValue(esize);
            swapValue(ecode);
        }
        outFile.write(&esize, 4);
        outFile.write(&ecode, 4);
        if (!ext->m_bytes.empty()) {
            outFile.write(ext->m_bytes.data(), static_cast<int64_t>(ext->m_bytes.size()));
        }
        const int64_t padding = padded - 8 - static_cast<int64_t>(ext->m_bytes.size());
        if (padding > 0) {
            const char zeros[16] = {0};
            outFile.write(zeros, padding);
        }
    }
    m_header.vox_offset = voxOffset;
    m_version = version;
    m_isSwapped = swapEndian;
}

void NiftiHeader::prepareHeader(nifti_1_header& header) const
{
    std::memset(&header, 0, sizeof(header));
    header.sizeof_hdr = 348;
    std::memcpy(header.magic, NIFTI1_MAGIC, 4);
    header.dim_info = m_header.dim_info;
    for (int i = 0; i < 8; ++i) {
        header.dim[i] = static_cast<int16_t>(m_header.dim[i]);
        header.pixdim[i] = toFloat(m_header.pixdim[i]);
    }
    header.intent_p1 = toFloat(m_header.intent_p1);
    header.intent_p2 = toFloat(m_header.intent_p2);
    header.intent_p3 = toFloat(m_header.intent_p3);
    header.intent_code = static_cast<int16_t>(m_header.intent_code);
    header.datatype = m_header.datatype;
    header.bitpix = static_cast<int16_t>(typeToNumBits(m_header.datatype));
    header.slice_start = static_cast<int16_t>(m_header.slice_start);
    header.vox_offset = static_cast<float>(computeVoxOffset(1));
    header.scl_slope = toFloat(m_header.scl_slope);
    header.scl_inter = toFloat(m_header.scl_inter);
    header.slice_end = static_cast<int16_t>(m_header.slice_end);
    header.slice_code = static_cast<char>(m_header.slice_code);
    header.xyzt_units = static_cast<char>(m_header.xyzt_units);
    header.cal_max = toFloat(m_header.cal_max);
    header.cal_min = toFloat(m_header.cal_min);
    header.slice_duration = toFloat(m_header.slice_duration);
    header.toffset = toFloat(m_header.toffset);
    std::memcpy(header.descrip, m_header.descrip, 80);
    std::memcpy(header.aux_file, m_header.aux_file, 24);
    header.qform_code = static_cast<int16_t>(m_header.qform_code);
    header.sform_code = static_cast<int16_t>(m_header.sform_code);
    header.quatern_b = toFloat(m_header.quatern_b);
    header.quatern_c = toFloat(m_header.quatern_c);
    header.quatern_d = toFloat(m_header.quatern_d);
    header.qoffset_x = toFloat(m_header.qoffset_x);
    header.qoffset_y = toFloat(m_header.qoffset_y);
    header.qoffset_z = toFloat(m_header.qoffset_z);
    for (int i = 0; i < 4; ++i) {
        header.srow_x[i] = toFloat(m_header.srow_x[i]);
        header.srow_y[i] = toFloat(m_header.srow_y[i]);
        header.srow_z[i] = toFloat(m_header.srow_z[i]);
    }
    std::memcpy(header.intent_name, m_header.intent_name, 16);
}

void NiftiHeader::prepareHeader(nifti_2_header& header) const
{
    header = m_header;
    header.sizeof_hdr = 540;
    std::memcpy(header.magic, NIFTI2_MAGIC, 8);
    header.bitpix = static_cast<int16_t>(typeToNumBits(m_header.datatype));
    header.vox_offset = computeVoxOffset(2);
    std::memset(header.unused_str, 0, sizeof(header.unused_str));
}

void NiftiHeader::swapHeaderBytes(nifti_1_header& header)
{
    swapValue(header.sizeof_hdr);
    swapArray(header.dim);
    swapValue(header.intent_p1);
    swapValue(header.intent_p2);
    swapValue(header.intent_p3);
    swapValue(header.intent_code);
    swapValue(header.datatype);
    swapValue(header.bitpix);
    swapValue(header.slice_start);
    swapArray(header.pixdim);
    swapValue(header.vox_offset);
    swapValue(header.scl_slope);
    swapValue(header.scl_inter);
    swapValue(header.slice_end);
    swapValue(header.cal_max);
    swapValue(header.cal_min);
    swapValue(header.slice_duration);
    swapValue(header.toffset);
    swapValue(header.qform_code);
    swapValue(header.sform_code);
    swapValue(header.quatern_b);
    swapValue(header.quatern_c);
    swapValue(header.quatern_d);
    swapValue(header.qoffset_x);
    swapValue(header.qoffset_y);
    swapValue(header.qoffset_z);
    swapArray(header.srow_x);
    swapArray(header.srow_y);
    swapArray(header.srow_z);
}

void NiftiHeader::swapHeaderBytes(nifti_2_header& header)
{
    swapValue(header.sizeof_hdr);
    swapValue(header.datatype);
    swapValue(header.bitpix);
    swapArray(header.dim);
    swapValue(header.intent_p1);
    swapValue(header.intent_p2);
    swapValue(header.intent_p3);
    swapArray(header.pixdim);
    swapValue(header.vox_offset);
    swapValue(header.scl_slope);
    swapValue(header.scl_inter);
    swapValue(header.cal_max);
    swapValue(header.cal_min);
    swapValue(header.slice_duration);
    swapValue(header.toffset);
    swapValue(header.slice_start);
    swapValue(header.slice_end);
    swapValue(header.qform_code);
    swapValue(header.sform_code);
    swapValue(header.quatern_b);
    swapValue(header.quatern_c);
    swapValue(header.quatern_d);
    swapValue(header.qoffset_x);
    swapValue(header.qoffset_y);
    swapValue(header.qoffset_z);
    swapArray(header.srow_x);
    swapArray(header.srow_y);
    swapArray(header.srow_z);
    swapValue(header.slice_code);
    swapValue(header.xyzt_units);
    swapValue(header.intent_code);
}

// ---------------------------------------------------------------------------
// Spatial and timing information

namespace {

typedef std::vector<std::vector<float>> FloatRows;

FloatRows baseMatrix()
{
    FloatRows m(4, std::vector<float>(4, 0.0f));
    m[3][3] = 1.0f;
    return m;
}

/// qfac and column lengths of the upper-left block, and its quaternion when it is a rotation.
bool sformToQform(const FloatRows& sform, double pixdimOut[4], double quatOut[4])
{
    Vector3D u[3];
    for (int j = 0; j < 3; ++j) {
        u[j] = Vector3D(sform[0][j], sform[1][j], sform[2][j]);
    }
    pixdimOut[0] = 1.0;
    for (int j = 0; j < 3; ++j) {
        pixdimOut[j + 1] = u[j].length();
        u[j] = u[j].normal();
    }
    if (u[2].dot(u[0].cross(u[1])) < 0.0f) {
        pixdimOut[0] = -1.0;
        u[2] = -u[2];
    }
    float rot[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            rot[i][j] = u[j][i];
        }
    }
    float q[4];
    if (MathFunctions::matrixToQuatern(rot, q)) {
        for (int i = 0; i < 4; ++i) {
            quatOut[i] = q[i];
        }
        return true;
    }
    for (int i = 0; i < 4; ++i) {
        quatOut[i] = 0.0;
    }
    return false;
}

AString reportNumber(const double value)
{
    if (std::isnan(value)) {
        return "nan";
    }
    return AString::number(value, 'g', 6);
}

} // namespace

std::vector<std::vector<float>> NiftiHeader::getSForm() const
{
    FloatRows sform = baseMatrix();
    FloatRows qform = baseMatrix();
    bool haveSform = false;
    bool haveQform = false;
    if (m_header.sform_code != 0) {
        haveSform = true;
        for (int j = 0; j < 4; ++j) {
            sform[0][j] = toFloat(m_header.srow_x[j]);
            sform[1][j] = toFloat(m_header.srow_y[j]);
            sform[2][j] = toFloat(m_header.srow_z[j]);
        }
    }
    if (m_header.qform_code != 0) {
        const float b = toFloat(m_header.quatern_b);
        const float c = toFloat(m_header.quatern_c);
        const float d = toFloat(m_header.quatern_d);
        const float s = (b * b + c * c) + d * d;
        if (!(s <= 1.01f)) {
            PelioLogWarning("found quaternion with length greater than 1 in file '" + m_fileName + "'");
        } else {
            haveQform = true;
            const float a = (s > 1.0f) ? 0.0f : std::sqrt(1.0f - s);
            const float q[4] = {a, b, c, d};
            float R[3][3];
            MathFunctions::quaternToMatrix(q, R);
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 3; ++j) {
                    qform[i][j] = toFloat(static_cast<double>(R[i][j]) * m_header.pixdim[j + 1]);
                }
            }
            if (m_header.pixdim[0] < 0.0) {
                for (int i = 0; i < 3; ++i) {
                    qform[i][2] = -qform[i][2];
                }
            }
            qform[0][3] = toFloat(m_header.qoffset_x);
            qform[1][3] = toFloat(m_header.qoffset_y);
            qform[2][3] = toFloat(m_header.qoffset_z);
        }
    }

    FloatRows ret;
    bool flipCheck = false;
    if (haveSform) {
        ret = sform;
        flipCheck = haveQform;
    } else if (haveQform) {
        ret = qform;
        flipCheck = true;
    } else {
        PelioLogWarning("no sform or qform code found, using ANALYZE coordinates for file '" + m_fileName + "'");
        ret = baseMatrix();
        ret[0][0] = toFloat(m_header.pixdim[1]);
        ret[1][1] = toFloat(m_header.pixdim[2]);
        ret[2][2] = toFloat(m_header.pixdim[3]);
    }

    double pixdim[4], quat[4];
    sformToQform(ret, pixdim, quat);
    if (flipCheck && ((m_header.pixdim[0] < 0.0) != (pixdim[0] < 0.0))) {
        PelioLogWarning("sform and qform are flipped in file '" + m_fileName + "'");
    }
    bool axisAligned = true;
    for (int j = 0; j < 3 && axisAligned; ++j) {
        int nonzero = 0;
        for (int i = 0; i < 3; ++i) {
            if (ret[i][j] != 0.0f) { // NaN counts as nonzero
                ++nonzero;
            }
        }
        if (nonzero > 1) {
            axisAligned = false;
        }
    }
    const double tolerance = static_cast<double>(1.0001f);
    for (int i = 1; i <= 3; ++i) {
        const double length = pixdim[i];
        const double header = m_header.pixdim[i];
        if (length / header > tolerance || header / length > tolerance) {
            PelioLogWarning("nontrivial mismatch between qform and sform voxel sizes in '" + m_fileName +
                            "', recommend examining and copying the valid spacing info to the other");
            continue;
        }
        if (axisAligned && !(header == length)) {
            PelioLogWarning("recomputed pixdim doesn't exactly match the original header in file '" + m_fileName +
                            "', FSL may complain about output file(s)");
            break;
        }
    }

    switch (m_header.xyzt_units & 7) {
    case 0:
        PelioLogFine("found spatial unit of '0' in file '" + m_fileName + "', assuming millimeters");
        break;
    case 1:
        for (auto& row : ret) {
            for (auto& v : row) {
                v *= 1000.0f;
            }
        }
        ret[3][3] = 1.0f;
        break;
    case 2:
        break;
    case 3:
        for (auto& row : ret) {
            for (auto& v : row) {
                v *= 0.001f;
            }
        }
        ret[3][3] = 1.0f;
        break;
    default:
        PelioLogWarning("unrecognized spatial unit in file '" + m_fileName + "'");
        break;
    }
    return ret;
}

void NiftiHeader::setSForm(const std::vector<std::vector<float>>& sForm)
{
    if (sForm.size() < 3) {
        throw DataFileException("internal error: setSForm matrix badly sized");
    }
    for (const auto& row : sForm) {
        if (row.size() < 4) {
            throw DataFileException("internal error: setSForm matrix badly sized");
        }
    }
    m_fileName = "";
    m_header.xyzt_units = (m_header.xyzt_units & 56) | 2;
    for (int j = 0; j < 4; ++j) {
        m_header.srow_x[j] = sForm[0][j];
        m_header.srow_y[j] = sForm[1][j];
        m_header.srow_z[j] = sForm[2][j];
    }
    m_header.sform_code = 4;
    double pixdim[4], quat[4];
    const bool found = sformToQform(sForm, pixdim, quat);
    for (int i = 0; i < 4; ++i) {
        m_header.pixdim[i] = pixdim[i];
    }
    if (found) {
        m_header.qform_code = 4;
        m_header.quatern_b = quat[1];
        m_header.quatern_c = quat[2];
        m_header.quatern_d = quat[3];
    } else {
        m_header.qform_code = 0;
        m_header.quatern_b = 0.0;
        m_header.quatern_c = 0.0;
        m_header.quatern_d = 0.0;
    }
    m_header.qoffset_x = sForm[0][3];
    m_header.qoffset_y = sForm[1][3];
    m_header.qoffset_z = sForm[2][3];
}

std::vector<std::vector<float>> NiftiHeader::getFSLSpace() const
{
    const std::vector<int64_t> dims = getDimensions();
    if (dims.size() < 3) {
        throw DataFileException("NiftiHeaderIO has less than 3 dimensions, can't generate the FSL space for it");
    }
    const FloatRows sform = getSForm();
    const float det = sform[0][0] * (sform[1][1] * sform[2][2] - sform[1][2] * sform[2][1]) -
                      sform[0][1] * (sform[1][0] * sform[2][2] - sform[1][2] * sform[2][0]) +
                      sform[0][2] * (sform[1][0] * sform[2][1] - sform[1][1] * sform[2][0]);
    FloatRows ret = baseMatrix();
    if (det > 0.0f) {
        ret[0][0] = toFloat(-m_header.pixdim[1]);
        ret[0][3] = toFloat(static_cast<double>(dims[0] - 1) * m_header.pixdim[1]);
    } else {
        ret[0][0] = toFloat(m_header.pixdim[1]);
    }
    ret[1][1] = toFloat(m_header.pixdim[2]);
    ret[2][2] = toFloat(m_header.pixdim[3]);
    const int spaceUnit = m_header.xyzt_units & 7;
    if (spaceUnit == 1 || spaceUnit == 3) {
        const float factor = (spaceUnit == 1) ? 1000.0f : 0.001f;
        for (auto& row : ret) {
            for (auto& v : row) {
                v *= factor;
            }
        }
        ret[3][3] = 1.0f;
    }
    return ret;
}

VolumeSpace NiftiHeader::getVolumeSpace() const
{
    std::vector<int64_t> dims = getDimensions();
    while (dims.size() < 3) {
        dims.push_back(1);
    }
    return VolumeSpace(dims.data(), getSForm());
}

double NiftiHeader::getTimeStep() const
{
    const int timeCode = m_header.xyzt_units & 56;
    switch (timeCode) {
    case 8:
        return m_header.pixdim[4];
    case 16:
        return m_header.pixdim[4] / 1000.0;
    case 24:
        return m_header.pixdim[4] / 1000000.0;
    default:
        PelioLogWarning("non-time units code " + AString::number(timeCode) +
                        " used in nifti header, pretending units are seconds");
        return m_header.pixdim[4];
    }
}

void NiftiHeader::setTimeStep(const double& seconds)
{
    m_header.xyzt_units = (m_header.xyzt_units & 7) | 8;
    m_header.pixdim[4] = seconds;
}

AString NiftiHeader::toString() const
{
    AString ret;
    ret += m_isSwapped ? "native endian: false\n" : "native endian: true\n";
    ret += "sizeof_hdr: " + AString::number(m_header.sizeof_hdr) + "\n";
    ret += "magic: " + AString(QString::fromUtf8(m_header.magic, 8));
    ret += "\ndatatype: " + AString::number(m_header.datatype) + "\n";
    ret += "bitpix: " + AString::number(m_header.bitpix) + "\n";
    const int64_t numDims = std::max<int64_t>(0, std::min<int64_t>(7, m_header.dim[0]));
    for (int64_t i = 0; i <= numDims; ++i) {
        ret += "dim[" + AString::number(i) + "]: " + AString::number(m_header.dim[i]) + "\n";
    }
    for (int64_t i = 0; i <= numDims; ++i) {
        ret += "pixdim[" + AString::number(i) + "]: " + reportNumber(m_header.pixdim[i]) + "\n";
    }
    ret += "vox_offset: " + AString::number(m_header.vox_offset) + "\n";
    ret += "scl_slope: " + reportNumber(m_header.scl_slope) + "\n";
    ret += "scl_inter: " + reportNumber(m_header.scl_inter) + "\n";
    ret += "sform_code: " + AString::number(m_header.sform_code) + "\n";
    if (m_header.sform_code != 0) {
        const double* rows[3] = {m_header.srow_x, m_header.srow_y, m_header.srow_z};
        const char* names[3] = {"srow_x:", "\nsrow_y:", "\nsrow_z:"};
        for (int r = 0; r < 3; ++r) {
            ret += names[r];
            for (int j = 0; j < 4; ++j) {
                ret += " " + reportNumber(rows[r][j]);
            }
        }
        ret += "\n";
    }
    ret += "qform_code: " + AString::number(m_header.qform_code) + "\n";
    if (m_header.qform_code != 0) {
        ret += "quatern_b: " + reportNumber(m_header.quatern_b) + "\n";
        ret += "quatern_c: " + reportNumber(m_header.quatern_c) + "\n";
        ret += "quatern_d: " + reportNumber(m_header.quatern_d) + "\n";
        ret += "qoffset_x: " + reportNumber(m_header.qoffset_x) + "\n";
        ret += "qoffset_y: " + reportNumber(m_header.qoffset_y) + "\n";
        ret += "qoffset_z: " + reportNumber(m_header.qoffset_z) + "\n";
    }
    const FloatRows sform = getSForm();
    ret += "effective sform:\n";
    for (int r = 0; r < 3; ++r) {
        for (int j = 0; j < 4; ++j) {
            ret += " " + reportNumber(sform[r][j]);
        }
        ret += "\n";
    }
    ret += "xyzt_units: " + AString::number(m_header.xyzt_units) + "\n";
    ret += "intent_code: " + AString::number(m_header.intent_code) + "\n";
    ret += "intent_name: " + AString(QString::fromUtf8(m_header.intent_name, 16)) + "\n";
    const size_t numExt = m_extensions.size();
    ret += AString::number(numExt) + " extension" + (numExt == 1 ? "" : "s") + (numExt >= 1 ? ":\n" : "\n");
    for (const auto& ext : m_extensions) {
        ret += "\ncode: " + AString::number(ext->m_ecode) + "\n";
        ret += "length: " + AString::number(ext->m_bytes.size()) + "\n";
    }
    return ret;
}
