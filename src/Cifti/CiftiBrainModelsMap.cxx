#include "CiftiBrainModelsMap.h"

#include <algorithm>
#include <cmath>

#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "DataFileException.h"

using namespace pelio;

namespace {

// A CIFTI-1 surface model without NodeIndices stands for vertices 0 .. IndexCount - 1,
// which no text in the file backs; bound what one read may conjure up that way.
const int64_t MAX_IMPLICIT_VERTICES_PER_READ = int64_t(1) << 25;

// A dense vertex table may be this much larger than the vertex list.
const int64_t DENSE_TABLE_SLACK = 65536;
const int64_t DENSE_TABLE_FACTOR = 4;

/// Restores the flag however a scope ends.
class FlagGuard
{
public:
    FlagGuard(bool& flag, const bool value) : m_flag(flag), m_old(flag) { m_flag = value; }
    ~FlagGuard() { m_flag = m_old; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

bool parseInt64(const QString& text, int64_t& valueOut)
{
    bool ok = false;
    valueOut = text.toLongLong(&ok, 10);
    return ok;
}

} // namespace

CiftiBrainModelsMap::CiftiBrainModelsMap() = default;

// ---------------------------------------------------------------- models

int64_t CiftiBrainModelsMap::BrainModelPriv::lookupVertex(const int64_t& vertex) const
{
    if (vertex < 0 || vertex >= m_numberOfVertices) {
        return -1;
    }
    if (m_sparseVertexToIndex.empty()) {
        if (vertex >= static_cast<int64_t>(m_vertexToIndex.size())) {
            return -1;
        }
        return m_vertexToIndex[vertex];
    }
    const int64_t* found = m_sparseVertexToIndex.find(vertex);
    return found != nullptr ? *found : -1;
}

void CiftiBrainModelsMap::BrainModelPriv::setupSurface()
{
    m_vertexToIndex.clear();
    m_sparseVertexToIndex.clear();
    const int64_t listSize = static_cast<int64_t>(m_vertexIndices.size());
    int64_t maxVertex = -1;
    for (const int64_t vertex : m_vertexIndices) {
        if (vertex < 0) {
            throw DataFileException("vertex list contains negative index");
        }
        if (vertex >= m_numberOfVertices) {
            throw DataFileException("vertex list contains an index that don't exist in the surface");
        }
        maxVertex = std::max(maxVertex, vertex);
    }
    const bool dense = maxVertex < DENSE_TABLE_FACTOR * listSize + DENSE_TABLE_SLACK;
    if (dense) {
        m_vertexToIndex.assign(maxVertex + 1, -1);
    }
    for (int64_t position = 0; position < listSize; ++position) {
        const int64_t vertex = m_vertexIndices[position];
        int64_t* entry = nullptr;
        if (dense) {
            entry = &m_vertexToIndex[vertex];
            if (*entry != -1) {
                entry = nullptr;
            }
        } else if (m_sparseVertexToIndex.find(vertex) == nullptr) {
            entry = &m_sparseVertexToIndex[vertex];
        }
        if (entry == nullptr) {
            throw DataFileException("vertex list contains reused index");
        }
        *entry = m_indexStart + position;
    }
}

bool CiftiBrainModelsMap::BrainModelPriv::operator==(const BrainModelPriv& rhs) const
{
    if (m_structure != rhs.m_structure || m_modelType != rhs.m_modelType || m_indexStart != rhs.m_indexStart ||
        m_indexEnd != rhs.m_indexEnd) {
        return false;
    }
    if (m_modelType == VOXELS) {
        return m_voxelList == rhs.m_voxelList;
    }
    return m_numberOfVertices == rhs.m_numberOfVertices && m_vertexIndices == rhs.m_vertexIndices;
}

int64_t CiftiBrainModelsMap::nextStart() const
{
    return m_models.empty() ? 0 : m_models.back().m_indexEnd;
}

int64_t CiftiBrainModelsMap::getLength() const
{
    return nextStart();
}

void CiftiBrainModelsMap::addSurfaceModel(const int64_t& numberOfVertices, const StructureEnum::Enum& structure,
                                          const float* roi)
{
    if (numberOfVertices < 1) {
        throw DataFileException("surface must have at least 1 vertex");
    }
    std::vector<int64_t> vertexList;
    if (roi == nullptr) {
        vertexList.resize(numberOfVertices);
        for (int64_t vertex = 0; vertex < numberOfVertices; ++vertex) {
            vertexList[vertex] = vertex;
        }
    } else {
        vertexList.reserve(numberOfVertices);
        for (int64_t vertex = 0; vertex < numberOfVertices; ++vertex) {
            if (roi[vertex] > 0.0f) { // NaN selects nothing
                vertexList.push_back(vertex);
            }
        }
    }
    addSurfaceModel(numberOfVertices, structure, vertexList);
}

void CiftiBrainModelsMap::addSurfaceModel(const int64_t& numberOfVertices, const StructureEnum::Enum& structure,
                                          const std::vector<int64_t>& vertexList)
{
    if (m_surfaceStructures.find(structure) != m_surfaceStructures.end()) {
        throw DataFileException("surface structures cannot be repeated in a brain models map");
    }
    BrainModelPriv model;
    model.m_modelType = SURFACE;
    model.m_structure = structure;
    model.m_numberOfVertices = numberOfVertices;
    model.m_vertexIndices = vertexList;
    model.m_indexStart = nextStart();
    if (numberOfVertices < 1) {
        throw DataFileException("surface must have at least 1 vertex");
    }
    if (vertexList.empty()) {
        throw DataFileException("vertex list must have nonzero length");
    }
    model.m_indexEnd = model.m_indexStart + static_cast<int64_t>(vertexList.size());
    model.setupSurface();
    m_models.push_back(std::move(model));
    m_surfaceStructures[structure] = static_cast<int32_t>(m_models.size() - 1);
}

void CiftiBrainModelsMap::addVolumeModel(const StructureEnum::Enum& structure, const std::vector<int64_t>& ijkList)
{
    if (m_volumeStructures.find(structure) != m_volumeStructures.end()) {
        throw DataFileException("volume structures cannot be repeated in a brain models map");
    }
    if (ijkList.empty()) {
        throw DataFileException("voxel list must have nonzero length");
    }
    if (ijkList.size() % 3 != 0) {
        throw DataFileException("voxel list must have a length that is a multiple of 3");
    }
    if (!m_ignoreVolumeSpace && !m_haveVolumeSpace) {
        throw DataFileException("you must set the volume space before adding volume models");
    }
    const int64_t start = nextStart();
    const int64_t numVoxels = static_cast<int64_t>(ijkList.size() / 3);
    const int64_t* dims = m_volumeSpace.getDims();
    PelioCompact3DLookup<std::pair<int64_t, StructureEnum::Enum>> lookup = m_voxelLookup;
    for (int64_t voxel = 0; voxel < numVoxels; ++voxel) {
        const int64_t* ijk = ijkList.data() + voxel * 3;
        if (ijk[0] < 0 || ijk[1] < 0 || ijk[2] < 0) {
            throw DataFileException("found negative index in voxel list");
        }
        if (!m_ignoreVolumeSpace && (ijk[0] >= dims[0] || ijk[1] >= dims[1] || ijk[2] >= dims[2])) {
            throw DataFileException("found invalid index triple in voxel list: (" + AString::number(ijk[0]) + ", " +
                                    AString::number(ijk[1]) + ", " + AString::number(ijk[2]) + ")");
        }
        if (lookup.find(ijk[0], ijk[1], ijk[2]) != nullptr) {
            throw DataFileException("volume models may not reuse voxels, either internally or from other structures");
        }
        lookup.at(ijk[0], ijk[1], ijk[2]) = std::make_pair(start + voxel, structure);
    }
    BrainModelPriv model;
    model.m_modelType = VOXELS;
    model.m_structure = structure;
    model.m_voxelList = ijkList;
    model.m_indexStart = start;
    model.m_indexEnd = start + numVoxels;
    m_voxelLookup = std::move(lookup);
    m_models.push_back(std::move(model));
    m_volumeStructures[structure] = static_cast<int32_t>(m_models.size() - 1);
}

void CiftiBrainModelsMap::setVolumeSpace(const VolumeSpace& space)
{
    for (const auto& entry : m_volumeStructures) {
        const std::vector<int64_t>& voxels = m_models[entry.second].m_voxelList;
        for (std::size_t base = 0; base + 2 < voxels.size(); base += 3) {
            if (!space.indexValid(voxels.data() + base)) {
                throw DataFileException("invalid voxel found for volume space");
            }
        }
    }
    m_volumeSpace = space;
    m_haveVolumeSpace = true;
    m_ignoreVolumeSpace = false;
}

void CiftiBrainModelsMap::clear()
{
    m_models.clear();
    m_surfaceStructures.clear();
    m_volumeStructures.clear();
    m_voxelLookup.clear();
    m_haveVolumeSpace = false;
    m_ignoreVolumeSpace = false;
}

// ---------------------------------------------------------------- queries

int64_t CiftiBrainModelsMap::getIndexForNode(const int64_t& node, const StructureEnum::Enum& structure) const
{
    const auto found = m_surfaceStructures.find(structure);
    if (found == m_surfaceStructures.end()) {
        return -1;
    }
    return m_models[found->second].lookupVertex(node);
}

int64_t CiftiBrainModelsMap::getIndexForVoxel(const int64_t* ijk, StructureEnum::Enum* structureOut) const
{
    return getIndexForVoxel(ijk[0], ijk[1], ijk[2], structureOut);
}

int64_t CiftiBrainModelsMap::getIndexForVoxel(const int64_t& i, const int64_t& j, const int64_t& k,
                                              StructureEnum::Enum* structureOut) const
{
    const auto* found = m_voxelLookup.find(i, j, k);
    if (found == nullptr) {
        return -1;
    }
    if (structureOut != nullptr) {
        *structureOut = found->second;
    }
    return found->first;
}

CiftiBrainModelsMap::BrainordinateInfo CiftiBrainModelsMap::getInfoForIndex(const int64_t index) const
{
    if (index < 0 || index >= getLength()) {
        throw DataFileException("getInfoForIndex called with index " + AString::number(index) +
                                " outside the brain models map of length " + AString::number(getLength()));
    }
    int64_t lo = 0, hi = static_cast<int64_t>(m_models.size()) - 1;
    while (lo != hi) {
        const int64_t mid = (lo + hi) / 2;
        if (index < m_models[mid].m_indexEnd) {
            if (index < m_models[mid].m_indexStart) {
                hi = mid - 1;
            } else {
                lo = hi = mid;
            }
        } else {
            lo = mid + 1;
        }
    }
    const BrainModelPriv& model = m_models[hi];
    BrainordinateInfo info;
    info.m_modelType = model.m_modelType;
    info.m_structure = model.m_structure;
    const int64_t offset = index - model.m_indexStart;
    if (model.m_modelType == SURFACE) {
        info.m_vertex = model.m_vertexIndices[offset];
    } else {
        for (int axis = 0; axis < 3; ++axis) {
            info.m_ijk[axis] = model.m_voxelList[offset * 3 + axis];
        }
    }
    return info;
}

std::vector<CiftiBrainModelsMap::ModelInfo> CiftiBrainModelsMap::getModelInfo() const
{
    std::vector<ModelInfo> out;
    out.reserve(m_models.size());
    for (const BrainModelPriv& model : m_models) {
        ModelInfo info;
        info.m_modelType = model.m_modelType;
        info.m_structure = model.m_structure;
        info.m_indexStart = model.m_indexStart;
        info.m_indexCount = model.m_indexEnd - model.m_indexStart;
        out.push_back(info);
    }
    return out;
}

const std::vector<int64_t>& CiftiBrainModelsMap::getNodeList(const StructureEnum::Enum& structure) const
{
    const auto found = m_surfaceStructures.find(structure);
    if (found == m_surfaceStructures.end()) {
        throw DataFileException("getNodeList called for nonexistant structure");
    }
    return m_models[found->second].m_vertexIndices;
}

const std::vector<int64_t>& CiftiBrainModelsMap::getVoxelList(const StructureEnum::Enum& structure) const
{
    const auto found = m_volumeStructures.find(structure);
    if (found == m_volumeStructures.end()) {
        throw DataFileException("getVoxelList called for nonexistant structure");
    }
    return m_models[found->second].m_voxelList;
}

std::vector<CiftiBrainModelsMap::SurfaceMap>
CiftiBrainModelsMap::getSurfaceMap(const StructureEnum::Enum& structure) const
{
    const auto found = m_surfaceStructures.find(structure);
    if (found == m_surfaceStructures.end()) {
        throw DataFileException("getSurfaceMap called for nonexistant structure");
    }
    const BrainModelPriv& model = m_models[found->second];
    std::vector<SurfaceMap> out(model.m_vertexIndices.size());
    for (std::size_t position = 0; position < out.size(); ++position) {
        out[position].m_index = model.m_indexStart + static_cast<int64_t>(position);
        out[position].m_vertex = model.m_vertexIndices[position];
    }
    return out;
}

namespace {

template <typename VolumeMap>
void appendVolumeMap(std::vector<VolumeMap>& out, const std::vector<int64_t>& voxels, const int64_t start)
{
    const std::size_t count = voxels.size() / 3;
    out.reserve(out.size() + count);
    for (std::size_t voxel = 0; voxel < count; ++voxel) {
        VolumeMap entry;
        entry.m_index = start + static_cast<int64_t>(voxel);
        for (int axis = 0; axis < 3; ++axis) {
            entry.m_ijk[axis] = voxels[voxel * 3 + axis];
        }
        out.push_back(entry);
    }
}

} // namespace

std::vector<CiftiBrainModelsMap::VolumeMap>
CiftiBrainModelsMap::getVolumeStructureMap(const StructureEnum::Enum& structure) const
{
    const auto found = m_volumeStructures.find(structure);
    if (found == m_volumeStructures.end()) {
        throw DataFileException("getVolumeStructureMap called for nonexistant structure");
    }
    std::vector<VolumeMap> out;
    appendVolumeMap(out, m_models[found->second].m_voxelList, m_models[found->second].m_indexStart);
    return out;
}

std::vector<CiftiBrainModelsMap::VolumeMap> CiftiBrainModelsMap::getFullVolumeMap() const
{
    std::vector<VolumeMap> out;
    for (const BrainModelPriv& model : m_models) {
        if (model.m_modelType == VOXELS) {
            appendVolumeMap(out, model.m_voxelList, model.m_indexStart);
        }
    }
    return out;
}

int64_t CiftiBrainModelsMap::getSurfaceNumberOfNodes(const StructureEnum::Enum& structure) const
{
    const auto found = m_surfaceStructures.find(structure);
    if (found == m_surfaceStructures.end()) {
        return -1;
    }
    return m_models[found->second].m_numberOfVertices;
}

std::vector<StructureEnum::Enum> CiftiBrainModelsMap::getSurfaceStructureList() const
{
    std::vector<StructureEnum::Enum> out;
    for (const BrainModelPriv& model : m_models) {
        if (model.m_modelType == SURFACE) {
            out.push_back(model.m_structure);
        }
    }
    return out;
}

std::vector<StructureEnum::Enum> CiftiBrainModelsMap::getVolumeStructureList() const
{
    std::vector<StructureEnum::Enum> out;
    for (const BrainModelPriv& model : m_models) {
        if (model.m_modelType == VOXELS) {
            out.push_back(model.m_structure);
        }
    }
    return out;
}

bool CiftiBrainModelsMap::hasSurfaceData(const StructureEnum::Enum& structure) const
{
    return m_surfaceStructures.find(structure) != m_surfaceStructures.end();
}

bool CiftiBrainModelsMap::hasVolumeData(const StructureEnum::Enum& structure) const
{
    return m_volumeStructures.find(structure) != m_volumeStructures.end();
}

bool CiftiBrainModelsMap::hasVolumeData() const
{
    return !m_volumeStructures.empty();
}

const VolumeSpace& CiftiBrainModelsMap::getVolumeSpace() const
{
    if (!m_haveVolumeSpace) {
        throw DataFileException("getVolumeSpace called when no volume space exists");
    }
    return m_volumeSpace;
}

// ---------------------------------------------------------------- comparisons

bool CiftiBrainModelsMap::modelsMatch(const CiftiBrainModelsMap& rhs, AString* explanation) const
{
    if (m_haveVolumeSpace != rhs.m_haveVolumeSpace) {
        if (explanation != nullptr) {
            *explanation = "one of the mappings has no volume data";
        }
        return false;
    }
    if (m_haveVolumeSpace && !(m_volumeSpace == rhs.m_volumeSpace)) {
        if (explanation != nullptr) {
            *explanation = "mappings have a different volume space";
        }
        return false;
    }
    if (m_models.size() != rhs.m_models.size()) {
        if (explanation != nullptr) {
            *explanation = "mappings include different brainordinates";
        }
        return false;
    }
    for (std::size_t model = 0; model < m_models.size(); ++model) {
        if (m_models[model] != rhs.m_models[model]) {
            if (explanation != nullptr) {
                *explanation = "mappings include different brainordinates";
            }
            return false;
        }
    }
    return true;
}

bool CiftiBrainModelsMap::operator==(const CiftiMappingType& rhs) const
{
    if (rhs.getType() != getType()) {
        return false;
    }
    return modelsMatch(dynamic_cast<const CiftiBrainModelsMap&>(rhs), nullptr);
}

bool CiftiBrainModelsMap::approximateMatch(const CiftiMappingType& rhs, AString* explanation) const
{
    if (rhs.getType() != getType()) {
        if (explanation != nullptr) {
            *explanation = CiftiMappingType::mappingTypeToName(rhs.getType()) + " mapping never matches " +
                           CiftiMappingType::mappingTypeToName(getType());
        }
        return false;
    }
    return modelsMatch(dynamic_cast<const CiftiBrainModelsMap&>(rhs), explanation);
}

int CiftiBrainModelsMap::testMatch(const CiftiMappingType& rhs) const
{
    if (rhs.getType() != getType()) {
        return 1;
    }
    const CiftiBrainModelsMap& other = dynamic_cast<const CiftiBrainModelsMap&>(rhs);
    if (m_haveVolumeSpace && (!other.m_haveVolumeSpace || !(m_volumeSpace == other.m_volumeSpace))) {
        return 1;
    }
    if (m_models.empty()) {
        return other.m_models.empty() ? 0 : 2;
    }
    if (other.m_models.empty()) {
        return 1;
    }
    for (const BrainModelPriv& model : m_models) {
        if (std::find(other.m_models.begin(), other.m_models.end(), model) == other.m_models.end()) {
            return 1;
        }
    }
    return m_models.size() == other.m_models.size() ? 0 : 2;
}

// ---------------------------------------------------------------- reading

bool CiftiBrainModelsMap::ParseHelperModel::operator<(const ParseHelperModel& rhs) const
{
    if (m_indexOffset != rhs.m_indexOffset) {
        return m_indexOffset < rhs.m_indexOffset;
    }
    return m_indexCount < rhs.m_indexCount;
}

std::vector<int64_t> CiftiBrainModelsMap::ParseHelperModel::readIndexArray(QXmlStreamReader& xml)
{
    std::vector<int64_t> out;
    const QString text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (xml.hasError()) {
        return out;
    }
    static const QRegularExpression whitespace("\\s+");
    const QStringList pieces = text.split(whitespace, Qt::SkipEmptyParts);
    out.reserve(pieces.size());
    for (const QString& piece : pieces) {
        int64_t value = 0;
        if (!parseInt64(piece, value)) {
            throw DataFileException("found noninteger in index array: " + piece);
        }
        if (value < 0) {
            throw DataFileException("found negative integer in index array: " + piece);
        }
        out.push_back(value);
    }
    out.shrink_to_fit();
    return out;
}

void CiftiBrainModelsMap::ParseHelperModel::parseBrainModel1(QXmlStreamReader& xml, int64_t& implicitVertices)
{
    parseBrainModel(xml, false, implicitVertices);
}

void CiftiBrainModelsMap::ParseHelperModel::parseBrainModel2(QXmlStreamReader& xml)
{
    int64_t implicitVertices = 0;
    parseBrainModel(xml, true, implicitVertices);
}

void CiftiBrainModelsMap::ParseHelperModel::parseBrainModel(QXmlStreamReader& xml, const bool cifti2,
                                                            int64_t& implicitVertices)
{
    const QXmlStreamAttributes attributes = xml.attributes();

    if (!attributes.hasAttribute("ModelType")) {
        throw DataFileException("BrainModel missing required attribute ModelType");
    }
    const QString modelType = attributes.value("ModelType").toString();
    if (modelType == "CIFTI_MODEL_TYPE_SURFACE") {
        m_modelType = SURFACE;
    } else if (modelType == "CIFTI_MODEL_TYPE_VOXELS") {
        m_modelType = VOXELS;
    } else {
        throw DataFileException("invalid value for ModelType: " + modelType);
    }

    if (!attributes.hasAttribute("BrainStructure")) {
        throw DataFileException("BrainModel missing required attribute BrainStructure");
    }
    const QString structureName = attributes.value("BrainStructure").toString();
    bool structureOk = false;
    m_structure = StructureEnum::fromCiftiName(structureName, &structureOk);
    if (!structureOk) {
        throw DataFileException("invalid value for BrainStructure: " + structureName);
    }

    if (!attributes.hasAttribute("IndexOffset")) {
        throw DataFileException("BrainModel missing required attribute IndexOffset");
    }
    if (!parseInt64(attributes.value("IndexOffset").toString(), m_indexOffset) || m_indexOffset < 0) {
        throw DataFileException("IndexOffset must be a non-negative integer");
    }

    if (!attributes.hasAttribute("IndexCount")) {
        throw DataFileException("BrainModel missing required attribute IndexCount");
    }
    if (!parseInt64(attributes.value("IndexCount").toString(), m_indexCount) || m_indexCount < 1) {
        throw DataFileException("IndexCount must be a positive integer");
    }

    if (m_modelType == SURFACE) {
        const QString attributeName = cifti2 ? "SurfaceNumberOfVertices" : "SurfaceNumberOfNodes";
        if (!attributes.hasAttribute(attributeName)) {
            throw DataFileException("BrainModel missing required attribute " + attributeName);
        }
        if (!parseInt64(attributes.value(attributeName).toString(), m_numberOfVertices) || m_numberOfVertices < 1) {
            throw DataFileException(attributeName + " must be a positive integer");
        }
    }

    const bool haveChild = xml.readNextStartElement();
    if (xml.hasError()) {
        return;
    }
    if (m_modelType == VOXELS) {
        if (!haveChild) {
            throw DataFileException("BrainModel requires a child element");
        }
        if (xml.name() != QLatin1String("VoxelIndicesIJK")) {
            throw DataFileException("unexpected element in BrainModel of VOXELS type: " + xml.name().toString());
        }
        m_voxelList = readIndexArray(xml);
        if (xml.hasError()) {
            return;
        }
        if (m_voxelList.size() % 3 != 0) {
            throw DataFileException("number of voxel indices is not a multiple of 3");
        }
        if (static_cast<int64_t>(m_voxelList.size() / 3) != m_indexCount) {
            throw DataFileException("number of voxel indices does not match IndexCount");
        }
    } else {
        if (haveChild) {
            if (xml.name() != QLatin1String(cifti2 ? "VertexIndices" : "NodeIndices")) {
                throw DataFileException("unexpected element in BrainModel of SURFACE type: " + xml.name().toString());
            }
            m_vertexIndices = readIndexArray(xml);
            if (xml.hasError()) {
                return;
            }
        } else if (cifti2) {
            throw DataFileException("BrainModel requires a child element");
        } else {
            // readNextStartElement stopped on the BrainModel end: the list is implied
            if (m_indexCount > m_numberOfVertices) {
                throw DataFileException("vertex list contains an index that don't exist in the surface");
            }
            if (m_indexCount > MAX_IMPLICIT_VERTICES_PER_READ - implicitVertices) {
                throw DataFileException("BrainModel without NodeIndices is too large, IndexCount " +
                                        AString::number(m_indexCount));
            }
            implicitVertices += m_indexCount;
            m_vertexIndices.resize(m_indexCount);
            for (int64_t vertex = 0; vertex < m_indexCount; ++vertex) {
                m_vertexIndices[vertex] = vertex;
            }
            return;
        }
        if (static_cast<int64_t>(m_vertexIndices.size()) != m_indexCount) {
            throw DataFileException("number of vertex indices does not match IndexCount");
        }
    }
    // now on the child's end element
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.hasError()) {
            return;
        }
        if (xml.isStartElement()) {
            throw DataFileException("unexpected second element in BrainModel: " + xml.name().toString());
        }
        if (xml.isEndElement()) {
            return; // the BrainModel end
        }
    }
}

void CiftiBrainModelsMap::readXML1(QXmlStreamReader& xml)
{
    readXML(xml, false);
}

void CiftiBrainModelsMap::readXML2(QXmlStreamReader& xml)
{
    readXML(xml, true);
}

void CiftiBrainModelsMap::readXML(QXmlStreamReader& xml, const bool cifti2)
{
    clear();
    // A CIFTI-1 volume space lives at the Matrix level and arrives after all dimensions.
    FlagGuard ignoreVolume(m_ignoreVolumeSpace, !cifti2);
    std::vector<ParseHelperModel> parsed;
    bool haveVolume = false;
    int64_t implicitVertices = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.hasError()) {
            return;
        }
        if (xml.isEndElement()) {
            break;
        }
        if (!xml.isStartElement()) {
            continue;
        }
        const QStringView name = xml.name();
        if (name == QLatin1String("BrainModel")) {
            ParseHelperModel model;
            if (cifti2) {
                model.parseBrainModel2(xml);
            } else {
                model.parseBrainModel1(xml, implicitVertices);
            }
            if (xml.hasError()) {
                return;
            }
            parsed.push_back(std::move(model));
        } else if (cifti2 && name == QLatin1String("Volume")) {
            if (haveVolume) {
                throw DataFileException("Volume specified more than once in Brain Models mapping type");
            }
            m_volumeSpace.readCiftiXML2(xml);
            if (xml.hasError()) {
                return;
            }
            haveVolume = true;
            m_haveVolumeSpace = true;
        } else {
            throw DataFileException("unexpected element in brain models map: " + name.toString());
        }
    }
    if (xml.hasError()) {
        return;
    }
    std::stable_sort(parsed.begin(), parsed.end());
    int64_t expectedOffset = 0;
    for (std::size_t position = 0; position < parsed.size(); ++position) {
        const ParseHelperModel& model = parsed[position];
        if (model.m_indexOffset < expectedOffset) {
            throw DataFileException("models overlap at index " + AString::number(model.m_indexOffset) + ", model " +
                                    AString::number(static_cast<int64_t>(position)));
        }
        if (model.m_indexOffset > expectedOffset) {
            throw DataFileException("index " + AString::number(expectedOffset) + " is not assigned to any model");
        }
        expectedOffset += model.m_indexCount;
    }
    for (const ParseHelperModel& model : parsed) {
        if (model.m_modelType == SURFACE) {
            addSurfaceModel(model.m_numberOfVertices, model.m_structure, model.m_vertexIndices);
        } else {
            addVolumeModel(model.m_structure, model.m_voxelList);
        }
    }
}

// ---------------------------------------------------------------- writing

void CiftiBrainModelsMap::writeXML1(QXmlStreamWriter& xml) const
{
    writeXML(xml, false);
}

void CiftiBrainModelsMap::writeXML2(QXmlStreamWriter& xml) const
{
    writeXML(xml, true);
}

void CiftiBrainModelsMap::writeXML(QXmlStreamWriter& xml, const bool cifti2) const
{
    xml.writeAttribute("IndicesMapToDataType", "CIFTI_INDEX_TYPE_BRAIN_MODELS");
    if (cifti2 && hasVolumeData()) {
        m_volumeSpace.writeCiftiXML2(xml);
    }
    for (const BrainModelPriv& model : m_models) {
        xml.writeStartElement("BrainModel");
        xml.writeAttribute("IndexOffset", AString::number(model.m_indexStart));
        xml.writeAttribute("IndexCount", AString::number(model.m_indexEnd - model.m_indexStart));
        xml.writeAttribute("BrainStructure", StructureEnum::toCiftiName(model.m_structure));
        if (model.m_modelType == SURFACE) {
            xml.writeAttribute("ModelType", "CIFTI_MODEL_TYPE_SURFACE");
            xml.writeAttribute(cifti2 ? "SurfaceNumberOfVertices" : "SurfaceNumberOfNodes",
                               AString::number(model.m_numberOfVertices));
            xml.writeStartElement(cifti2 ? "VertexIndices" : "NodeIndices");
            xml.writeCharacters(AString::fromNumbers(model.m_vertexIndices.data(),
                                                     static_cast<int64_t>(model.m_vertexIndices.size()), " "));
            xml.writeEndElement();
        } else {
            xml.writeAttribute("ModelType", "CIFTI_MODEL_TYPE_VOXELS");
            xml.writeStartElement("VoxelIndicesIJK");
            QString text;
            const std::vector<int64_t>& voxels = model.m_voxelList;
            text.reserve(static_cast<qsizetype>(voxels.size() * 4));
            for (std::size_t base = 0; base + 2 < voxels.size(); base += 3) {
                text += QString::number(voxels[base]);
                text += QLatin1Char(' ');
                text += QString::number(voxels[base + 1]);
                text += QLatin1Char(' ');
                text += QString::number(voxels[base + 2]);
                text += QLatin1Char('\n');
            }
            xml.writeCharacters(text);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
}
