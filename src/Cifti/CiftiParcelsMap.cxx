#include "CiftiParcelsMap.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "DataFileException.h"
#include "PelioLogger.h"

using namespace pelio;

namespace {

/// Voxel bounds are lifted only while a CIFTI-1 read runs; this puts them
/// back however the read ends.
class IgnoreVolumeSpaceGuard
{
public:
    IgnoreVolumeSpaceGuard(bool& flag, bool value) : m_flag(flag) { m_flag = value; }
    ~IgnoreVolumeSpaceGuard() { m_flag = false; }
    IgnoreVolumeSpaceGuard(const IgnoreVolumeSpaceGuard&) = delete;
    IgnoreVolumeSpaceGuard& operator=(const IgnoreVolumeSpaceGuard&) = delete;

private:
    bool& m_flag;
};

} // namespace

bool CiftiParcelsMap::Parcel::operator==(const Parcel& rhs) const
{
    return m_name == rhs.m_name && m_voxelIndices == rhs.m_voxelIndices && m_surfaceNodes == rhs.m_surfaceNodes;
}

bool CiftiParcelsMap::Parcel::approximateMatch(const Parcel& rhs, AString* explanation) const
{
    const bool sameName = (m_name == rhs.m_name);
    auto explain = [&](const char* what) {
        if (explanation == nullptr) {
            return;
        }
        if (sameName) {
            *explanation = "parcel '" + m_name + "' uses different " + what + " than parcel in other map";
        } else {
            *explanation = "parcel '" + m_name + "' uses different " + what + " than same-index parcel '" + rhs.m_name +
                           "' in other map";
        }
    };
    if (m_voxelIndices != rhs.m_voxelIndices) {
        explain("voxels");
        return false;
    }
    if (m_surfaceNodes != rhs.m_surfaceNodes) {
        explain("surface vertices");
        return false;
    }
    return true;
}

CiftiParcelsMap::CiftiParcelsMap() = default;

int64_t CiftiParcelsMap::getIndexFromNumberOrName(const AString& numberOrName) const
{
    bool ok = false;
    const int64_t number = numberOrName.toLongLong(&ok, 10);
    if (ok) {
        // A number is always a position, even when some parcel is named like one.
        if (number < 1 || number > getLength()) {
            return -1;
        }
        return number - 1;
    }
    return m_parcelIndexByName.value(numberOrName, -1);
}

AString CiftiParcelsMap::getIndexName(int64_t index) const
{
    if (index < 0 || index >= getLength()) {
        throw DataFileException("parcel index " + AString::number(index) + " is outside the parcels mapping of " +
                                AString::number(getLength()) + " parcels");
    }
    return m_parcels[static_cast<std::size_t>(index)].m_name;
}

void CiftiParcelsMap::addSurface(int64_t numberOfNodes, StructureEnum::Enum structure)
{
    if (m_surfaceInfo.find(structure) != m_surfaceInfo.end()) {
        throw DataFileException("parcel surface structures may not be used more than once");
    }
    if (numberOfNodes < 0) {
        throw DataFileException("parcel surface " + StructureEnum::toName(structure) +
                                " cannot have a negative number of vertices: " + AString::number(numberOfNodes));
    }
    SurfaceInfo info;
    info.m_numNodes = numberOfNodes;
    m_surfaceInfo.emplace(structure, std::move(info));
}

void CiftiParcelsMap::setVolumeSpace(const VolumeSpace& space)
{
    const int64_t* dims = space.getDims();
    for (const Parcel& parcel : m_parcels) {
        for (const VoxelIJK& voxel : parcel.m_voxelIndices) {
            if (voxel.m_ijk[0] >= dims[0] || voxel.m_ijk[1] >= dims[1] || voxel.m_ijk[2] >= dims[2]) {
                throw DataFileException("parcels may not contain voxel indices outside the volume space");
            }
        }
    }
    m_volumeSpace = space;
    m_haveVolumeSpace = true;
    m_ignoreVolumeSpace = false;
}

void CiftiParcelsMap::addParcel(const Parcel& parcel)
{
    const int64_t newIndex = getLength();
    if (m_parcelIndexByName.contains(parcel.m_name)) {
        throw DataFileException("cannot add parcel with duplicate name '" + parcel.m_name + "'");
    }
    // Everything is checked before anything changes. Each set holds a voxel or
    // vertex once, so clashes can only be with parcels already added.
    if (!parcel.m_voxelIndices.empty()) {
        if (!m_ignoreVolumeSpace && !m_haveVolumeSpace) {
            throw DataFileException("you must set the volume space before adding "
                                    "parcels that use voxels");
        }
        const int64_t* dims = m_volumeSpace.getDims();
        for (const VoxelIJK& voxel : parcel.m_voxelIndices) {
            const int64_t* ijk = voxel.m_ijk;
            if (ijk[0] < 0 || ijk[1] < 0 || ijk[2] < 0) {
                throw DataFileException("found negative index triple in voxel list");
            }
            if (!m_ignoreVolumeSpace && (ijk[0] >= dims[0] || ijk[1] >= dims[1] || ijk[2] >= dims[2])) {
                throw DataFileException("found invalid index triple in voxel list");
            }
            if (m_volumeLookup.find(ijk[0], ijk[1], ijk[2]) != nullptr) {
                throw DataFileException("parcels may not overlap in voxels");
            }
        }
    }
    if (!parcel.m_surfaceNodes.empty()) {
        if (m_surfaceInfo.empty()) {
            throw DataFileException("you must set surfaces before adding parcels that use them");
        }
        for (const auto& entry : parcel.m_surfaceNodes) {
            const auto found = m_surfaceInfo.find(entry.first);
            if (found == m_surfaceInfo.end()) {
                throw DataFileException("you must set surfaces before adding parcels that use them");
            }
            if (entry.second.empty()) {
                throw DataFileException("parcels may not include empty node lists");
            }
            const SurfaceInfo& info = found->second;
            for (const int64_t node : entry.second) {
                if (node < 0) {
                    throw DataFileException("found negative vertex in parcel");
                }
                if (node >= info.m_numNodes) {
                    throw DataFileException("found invalid vertex in parcel");
                }
                if (info.m_lookup.find(node) != info.m_lookup.end()) {
                    throw DataFileException("parcels may not overlap in vertices");
                }
            }
        }
    }
    for (const VoxelIJK& voxel : parcel.m_voxelIndices) {
        m_volumeLookup.at(voxel.m_ijk[0], voxel.m_ijk[1], voxel.m_ijk[2]) = newIndex;
    }
    for (const auto& entry : parcel.m_surfaceNodes) {
        SurfaceInfo& info = m_surfaceInfo[entry.first];
        for (const int64_t node : entry.second) {
            info.m_lookup[node] = newIndex;
        }
    }
    m_parcels.push_back(parcel);
    m_parcelIndexByName.insert(parcel.m_name, newIndex);
}

void CiftiParcelsMap::clear()
{
    m_parcels.clear();
    m_parcelIndexByName.clear();
    m_surfaceInfo.clear();
    m_volumeLookup.clear();
    m_haveVolumeSpace = false;
    m_ignoreVolumeSpace = false;
}

int64_t CiftiParcelsMap::getIndexForNode(int64_t node, StructureEnum::Enum structure) const
{
    const auto found = m_surfaceInfo.find(structure);
    if (found == m_surfaceInfo.end()) {
        return -1;
    }
    const SurfaceInfo& info = found->second;
    if (node < 0 || node >= info.m_numNodes) {
        return -1;
    }
    const auto entry = info.m_lookup.find(node);
    return (entry == info.m_lookup.end()) ? -1 : entry->second;
}

int64_t CiftiParcelsMap::getIndexForVoxel(const int64_t* ijk) const
{
    return getIndexForVoxel(ijk[0], ijk[1], ijk[2]);
}

int64_t CiftiParcelsMap::getIndexForVoxel(int64_t i, int64_t j, int64_t k) const
{
    const int64_t* found = m_volumeLookup.find(i, j, k);
    return (found == nullptr) ? -1 : *found;
}

std::vector<StructureEnum::Enum> CiftiParcelsMap::getParcelSurfaceStructures() const
{
    std::vector<StructureEnum::Enum> ret;
    ret.reserve(m_surfaceInfo.size());
    for (const auto& entry : m_surfaceInfo) {
        ret.push_back(entry.first);
    }
    return ret;
}

int64_t CiftiParcelsMap::getSurfaceNumberOfNodes(StructureEnum::Enum structure) const
{
    const auto found = m_surfaceInfo.find(structure);
    return (found == m_surfaceInfo.end()) ? -1 : found->second.m_numNodes;
}

bool CiftiParcelsMap::hasSurface(StructureEnum::Enum structure) const
{
    return m_surfaceInfo.find(structure) != m_surfaceInfo.end();
}

bool CiftiParcelsMap::hasSurfaceData(StructureEnum::Enum structure) const
{
    if (!hasSurface(structure)) {
        return false;
    }
    for (const Parcel& parcel : m_parcels) {
        const auto found = parcel.m_surfaceNodes.find(structure);
        if (found != parcel.m_surfaceNodes.end() && !found->second.empty()) {
            return true;
        }
    }
    return false;
}

bool CiftiParcelsMap::hasVolumeData() const
{
    for (const Parcel& parcel : m_parcels) {
        if (!parcel.m_voxelIndices.empty()) {
            return true;
        }
    }
    return false;
}

const VolumeSpace& CiftiParcelsMap::getVolumeSpace() const
{
    if (!m_haveVolumeSpace) {
        throw DataFileException("getVolumeSpace called when no volume space exists");
    }
    return m_volumeSpace;
}

bool CiftiParcelsMap::operator==(const CiftiMappingType& rhs) const
{
    if (rhs.getType() != getType()) {
        return false;
    }
    const CiftiParcelsMap& other = dynamic_cast<const CiftiParcelsMap&>(rhs);
    if (m_haveVolumeSpace != other.m_haveVolumeSpace) {
        return false;
    }
    if (m_haveVolumeSpace && !(m_volumeSpace == other.m_volumeSpace)) {
        return false;
    }
    if (m_surfaceInfo.size() != other.m_surfaceInfo.size()) {
        return false;
    }
    for (const auto& entry : m_surfaceInfo) {
        const auto found = other.m_surfaceInfo.find(entry.first);
        if (found == other.m_surfaceInfo.end() || found->second.m_numNodes != entry.second.m_numNodes) {
            return false;
        }
    }
    return m_parcels == other.m_parcels;
}

bool CiftiParcelsMap::approximateMatch(const CiftiMappingType& rhs, AString* explanation) const
{
    auto fail = [explanation](const AString& why) {
        if (explanation != nullptr) {
            *explanation = why;
        }
        return false;
    };
    if (rhs.getType() != getType()) {
        return fail(CiftiMappingType::mappingTypeToName(rhs.getType()) + " mapping never matches " +
                    CiftiMappingType::mappingTypeToName(getType()));
    }
    const CiftiParcelsMap& other = dynamic_cast<const CiftiParcelsMap&>(rhs);
    if (m_haveVolumeSpace != other.m_haveVolumeSpace) {
        return fail("one of the mappings has no volume data");
    }
    if (m_haveVolumeSpace && !(m_volumeSpace == other.m_volumeSpace)) {
        return fail("mappings have a different volume space");
    }
    if (m_surfaceInfo.size() != other.m_surfaceInfo.size()) {
        return fail("mappings have a different number of surfaces used");
    }
    for (const auto& entry : m_surfaceInfo) {
        const auto found = other.m_surfaceInfo.find(entry.first);
        if (found == other.m_surfaceInfo.end()) {
            return fail(StructureEnum::toName(entry.first) + " surface expected but not found");
        }
        if (found->second.m_numNodes != entry.second.m_numNodes) {
            return fail("different number of vertices for surface " + StructureEnum::toName(entry.first));
        }
    }
    if (m_parcels.size() != other.m_parcels.size()) {
        return fail("different number of parcels");
    }
    for (std::size_t i = 0; i < m_parcels.size(); ++i) {
        if (!m_parcels[i].approximateMatch(other.m_parcels[i], explanation)) {
            return false;
        }
    }
    return true;
}

void CiftiParcelsMap::readXML1(QXmlStreamReader& xml)
{
    PelioLogFiner("parsing nonstandard parcels mapping type in cifti-1");
    readXML(xml, false);
}

void CiftiParcelsMap::readXML2(QXmlStreamReader& xml)
{
    readXML(xml, true);
}

void CiftiParcelsMap::readXML(QXmlStreamReader& xml, bool cifti2)
{
    clear();
    IgnoreVolumeSpaceGuard guard(m_ignoreVolumeSpace, !cifti2);
    bool haveVolume = false;
    std::vector<Parcel> parcels;
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name == QLatin1String("Parcel")) {
            parcels.push_back(cifti2 ? readParcel2(xml) : readParcel1(xml));
            if (xml.hasError()) {
                return;
            }
        } else if (name == QLatin1String("Surface")) {
            readSurface(xml, cifti2);
        } else if (cifti2 && name == QLatin1String("Volume")) {
            if (haveVolume) {
                throw DataFileException("Volume specified more than once in Parcels mapping type");
            }
            m_volumeSpace.readCiftiXML2(xml);
            if (xml.hasError()) {
                return;
            }
            m_haveVolumeSpace = true;
            haveVolume = true;
        } else {
            throw DataFileException("unexpected element in parcels map: " + name.toString());
        }
    }
    // The XML error, if any, is the document's to report, unless a parcel is
    // refused first.
    for (const Parcel& parcel : parcels) {
        addParcel(parcel);
    }
}

void CiftiParcelsMap::readSurface(QXmlStreamReader& xml, bool cifti2)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    if (!attributes.hasAttribute("BrainStructure")) {
        throw DataFileException("Surface element missing required attribute BrainStructure");
    }
    const AString structureText = attributes.value("BrainStructure").toString();
    bool ok = false;
    const StructureEnum::Enum structure = StructureEnum::fromCiftiName(structureText, &ok);
    if (!ok) {
        throw DataFileException("invalid value for BrainStructure: " + structureText);
    }
    const QLatin1String countName(cifti2 ? "SurfaceNumberOfVertices" : "SurfaceNumberOfNodes");
    if (!attributes.hasAttribute(countName)) {
        throw DataFileException("Surface element missing required attribute " + AString(countName));
    }
    const AString countText = attributes.value(countName).toString();
    const int64_t count = countText.toLongLong(&ok, 10);
    if (!ok || count < 1) {
        throw DataFileException("invalid value for " + AString(countName) + ": " + countText);
    }
    addSurface(count, structure);
    if (xml.readNextStartElement()) {
        throw DataFileException("unexpected element inside Surface: " + xml.name().toString());
    }
}

CiftiParcelsMap::Parcel CiftiParcelsMap::readParcel1(QXmlStreamReader& xml)
{
    return readParcel(xml, QLatin1String("Nodes"));
}

CiftiParcelsMap::Parcel CiftiParcelsMap::readParcel2(QXmlStreamReader& xml)
{
    return readParcel(xml, QLatin1String("Vertices"));
}

CiftiParcelsMap::Parcel CiftiParcelsMap::readParcel(QXmlStreamReader& xml, const QLatin1String& vertexElement)
{
    Parcel ret;
    const QXmlStreamAttributes attributes = xml.attributes();
    if (!attributes.hasAttribute("Name")) {
        throw DataFileException("Parcel element missing required attribute Name");
    }
    ret.m_name = attributes.value("Name").toString();
    const AString vertexName(vertexElement);
    bool haveVoxels = false;
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name == QLatin1String("VoxelIndicesIJK")) {
            if (haveVoxels) {
                throw DataFileException("VoxelIndicesIJK may only appear once in a Parcel");
            }
            haveVoxels = true;
            const std::vector<int64_t> values = readIndexArray(xml);
            if (xml.hasError()) {
                return ret;
            }
            if (values.size() % 3 != 0) {
                throw DataFileException("number of indices in VoxelIndicesIJK must be a multiple of 3");
            }
            for (std::size_t i = 0; i < values.size(); i += 3) {
                if (!ret.m_voxelIndices.insert(VoxelIJK(values[i], values[i + 1], values[i + 2])).second) {
                    throw DataFileException("VoxelIndicesIJK elements may not reuse voxels");
                }
            }
        } else if (name == vertexElement) {
            const QXmlStreamAttributes vertexAttributes = xml.attributes();
            if (!vertexAttributes.hasAttribute("BrainStructure")) {
                throw DataFileException(vertexName + " element missing required attribute BrainStructure");
            }
            const AString structureText = vertexAttributes.value("BrainStructure").toString();
            bool ok = false;
            const StructureEnum::Enum structure = StructureEnum::fromCiftiName(structureText, &ok);
            if (!ok) {
                throw DataFileException("unrecognized value for BrainStructure: " + structureText);
            }
            if (ret.m_surfaceNodes.find(structure) != ret.m_surfaceNodes.end()) {
                throw DataFileException(vertexName + " elements may not reuse a BrainStructure within a Parcel");
            }
            std::set<int64_t>& nodes = ret.m_surfaceNodes[structure];
            const std::vector<int64_t> values = readIndexArray(xml);
            if (xml.hasError()) {
                return ret;
            }
            for (const int64_t value : values) {
                if (!nodes.insert(value).second) {
                    throw DataFileException(vertexName + " elements may not reuse indices");
                }
            }
        } else {
            throw DataFileException("unexpected element in Parcel: " + name.toString());
        }
    }
    return ret;
}

std::vector<int64_t> CiftiParcelsMap::readIndexArray(QXmlStreamReader& xml)
{
    std::vector<int64_t> ret;
    const QString text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (xml.hasError()) {
        return ret;
    }
    static const QRegularExpression whitespace("\\s+");
    const QStringList pieces = text.split(whitespace, Qt::SkipEmptyParts);
    ret.reserve(static_cast<std::size_t>(pieces.size()));
    for (const QString& piece : pieces) {
        bool ok = false;
        const int64_t value = piece.toLongLong(&ok, 10);
        if (!ok) {
            throw DataFileException("found noninteger in index array: " + piece);
        }
        ret.push_back(value);
    }
    return ret;
}

void CiftiParcelsMap::writeXML1(QXmlStreamWriter& xml) const
{
    PelioLogFiner("writing nonstandard parcels mapping type in cifti-1");
    writeXML(xml, false);
}

void CiftiParcelsMap::writeXML2(QXmlStreamWriter& xml) const
{
    writeXML(xml, true);
}

void CiftiParcelsMap::writeXML(QXmlStreamWriter& xml, bool cifti2) const
{
    xml.writeAttribute("IndicesMapToDataType", "CIFTI_INDEX_TYPE_PARCELS");
    // In CIFTI-1 the one Volume of the file belongs to the Matrix, written by the
    // document.
    if (cifti2 && hasVolumeData()) {
        m_volumeSpace.writeCiftiXML2(xml);
    }
    const QString countName(cifti2 ? "SurfaceNumberOfVertices" : "SurfaceNumberOfNodes");
    const QString vertexElement(cifti2 ? "Vertices" : "Nodes");
    for (const auto& entry : m_surfaceInfo) {
        xml.writeStartElement("Surface");
        xml.writeAttribute("BrainStructure", StructureEnum::toCiftiName(entry.first));
        xml.writeAttribute(countName, QString::number(entry.second.m_numNodes));
        xml.writeEndElement();
    }
    for (const Parcel& parcel : m_parcels) {
        xml.writeStartElement("Parcel");
        xml.writeAttribute("Name", parcel.m_name);
        if (!parcel.m_voxelIndices.empty()) {
            QString text;
            for (const VoxelIJK& voxel : parcel.m_voxelIndices) {
                text += QString::number(voxel.m_ijk[0]) + ' ' + QString::number(voxel.m_ijk[1]) + ' ' +
                        QString::number(voxel.m_ijk[2]) + '\n';
            }
            xml.writeStartElement("VoxelIndicesIJK");
            xml.writeCharacters(text);
            xml.writeEndElement();
        }
        for (const auto& entry : parcel.m_surfaceNodes) {
            if (entry.second.empty()) {
                continue;
            }
            QString text;
            for (const int64_t node : entry.second) {
                if (!text.isEmpty()) {
                    text += ' ';
                }
                text += QString::number(node);
            }
            xml.writeStartElement(vertexElement);
            xml.writeAttribute("BrainStructure", StructureEnum::toCiftiName(entry.first));
            xml.writeCharacters(text);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
}
