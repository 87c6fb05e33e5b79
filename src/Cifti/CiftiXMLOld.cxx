#include "CiftiXMLOld.h"

#include <cmath>
#include <limits>
#include <set>

#include <QXmlStreamReader>

#include "CiftiXMLReader.h"
#include "DataFileContentInformation.h"
#include "DataFileException.h"
#include "GiftiLabelTable.h"
#include "PaletteColorMapping.h"

using namespace pelio;

namespace {

const char OLD_PALETTE_KEY[] = "PaletteColorMapping";
const int32_t OLD_MAX_DIMENSIONS = 7;

/// A stored time value in seconds; false for an unknown unit.
bool timeToSeconds(const double& value, const int32_t& units, float& secondsOut)
{
    double factor = 0.0;
    switch (units) {
    case 8:
        factor = 1.0;
        break;
    case 16:
        factor = static_cast<double>(0.001f);
        break;
    case 24:
        factor = static_cast<double>(0.000001f);
        break;
    default:
        return false;
    }
    secondsOut = static_cast<float>(value * factor);
    return true;
}

/// Scale of the stored transform to millimetres; false for an unknown unit.
bool unitFactor(const uint64_t& units, float& factorOut)
{
    switch (units) {
    case 1:
        factorOut = 1000.0f;
        return true;
    case 2:
        factorOut = 1.0f;
        return true;
    case 3:
        factorOut = 0.001f;
        return true;
    default:
        return false;
    }
}

/// The first transform of the first volume element with its unit factor; null when there is none usable.
const TransformationMatrixVoxelIndicesIJKtoXYZElement* usableTransform(const CiftiRootElement& root, float& factorOut)
{
    if (root.m_matrices.empty())
        return nullptr;
    const CiftiMatrixElement& matrix = root.m_matrices[0];
    if (matrix.m_volume.empty())
        return nullptr;
    const CiftiVolumeElement& volume = matrix.m_volume[0];
    if (volume.m_transformationMatrixVoxelIndicesIJKtoXYZ.empty())
        return nullptr;
    const TransformationMatrixVoxelIndicesIJKtoXYZElement& transform =
        volume.m_transformationMatrixVoxelIndicesIJKtoXYZ[0];
    if (!unitFactor(transform.m_unitsXYZ, factorOut))
        return nullptr;
    return &transform;
}

CiftiMatrixIndicesMapElement newMapRecord(const int& dimension)
{
    CiftiMatrixIndicesMapElement ret;
    ret.m_appliesToMatrixDimension.push_back(dimension);
    ret.m_indicesMapToDataType = 0;
    ret.m_timeStep = -1.0;
    ret.m_timeStart = -1.0;
    ret.m_hasTimeStart = false;
    ret.m_timeStepUnits = -1;
    ret.m_numTimeSteps = -1;
    return ret;
}

/// Appends a model and builds its lookup; a model whose set-up fails is not kept.
void appendModel(CiftiMatrixIndicesMapElement& myMap, const CiftiBrainModelElement& model)
{
    myMap.m_brainModels.push_back(model);
    try {
        myMap.m_brainModels.back().setupLookup(myMap);
    } catch (...) {
        myMap.m_brainModels.pop_back();
        throw;
    }
}

} // namespace

CiftiXMLOld::CiftiXMLOld() : m_dimensionToMap(2, -1) {}

void CiftiXMLOld::readXML(const QString& text)
{
    QXmlStreamReader xml(text);
    CiftiXMLReader reader;
    reader.parseCiftiXML(xml, m_root);
    rootChanged();
}

void CiftiXMLOld::rootChanged()
{
    m_dimensionToMap.assign(2, -1);
    if (!hasMatrix())
        return;
    CiftiMatrixElement& matrix = m_root.m_matrices[0];
    const int numMaps = static_cast<int>(matrix.m_matrixIndicesMap.size());
    for (int p = 0; p < numMaps; ++p) {
        CiftiMatrixIndicesMapElement& myMap = matrix.m_matrixIndicesMap[p];
        // a copy of the list: the set-up may not touch it, but nothing here depends on that
        const std::vector<int32_t> dims(myMap.m_appliesToMatrixDimension.begin(),
                                        myMap.m_appliesToMatrixDimension.end());
        for (const int32_t d : dims) {
            if (d < 0)
                throw DataFileException("negative value in m_appliesToMatrixDimension");
            // the table below is sized by this number, and a NIfTI file holds no more than 7 dimensions
            if (d >= OLD_MAX_DIMENSIONS)
                throw DataFileException("too large value in m_appliesToMatrixDimension");
            if (d >= static_cast<int32_t>(m_dimensionToMap.size()))
                m_dimensionToMap.resize(d + 1, -1);
            m_dimensionToMap[d] = p;
            myMap.setupLookup();
        }
    }
}

int CiftiXMLOld::mapIndexOf(const int& direction) const
{
    if (direction < 0 || direction >= static_cast<int>(m_dimensionToMap.size()))
        return -1;
    return m_dimensionToMap[direction];
}

const CiftiMatrixIndicesMapElement* CiftiXMLOld::getMap(const int& myMapIndex) const
{
    if (myMapIndex < 0 || !hasMatrix())
        return nullptr;
    const CiftiMatrixElement& matrix = m_root.m_matrices[0];
    if (myMapIndex >= static_cast<int>(matrix.m_matrixIndicesMap.size()))
        return nullptr;
    return &matrix.m_matrixIndicesMap[myMapIndex];
}

CiftiMatrixIndicesMapElement* CiftiXMLOld::getMap(const int& myMapIndex)
{
    return const_cast<CiftiMatrixIndicesMapElement*>(static_cast<const CiftiXMLOld*>(this)->getMap(myMapIndex));
}

const CiftiMatrixIndicesMapElement* CiftiXMLOld::getMapForDirection(const int& direction) const
{
    return getMap(mapIndexOf(direction));
}

CiftiMatrixIndicesMapElement* CiftiXMLOld::getMapForDirection(const int& direction)
{
    return getMap(mapIndexOf(direction));
}

// ---------------------------------------------------------------- kinds and sizes

int CiftiXMLOld::getMappingType(const int& direction) const
{
    const CiftiMatrixIndicesMapElement* myMap = getMapForDirection(direction);
    if (myMap == nullptr)
        return KIND_NONE;
    return myMap->m_indicesMapToDataType;
}

int64_t CiftiXMLOld::getDimensionLength(const int& direction) const
{
    const CiftiMatrixIndicesMapElement* myMap = getMapForDirection(direction);
    if (myMap == nullptr)
        throw DataFileException("getDimensionLength called on nonexistant dimension");
    switch (myMap->m_indicesMapToDataType) {
    case KIND_BRAIN_MODELS:
        return getNewRangeStart(mapIndexOf(direction));
    case KIND_PARCELS:
        return static_cast<int64_t>(myMap->m_parcels.size());
    case KIND_TIME_POINTS:
        return myMap->m_numTimeSteps;
    case KIND_SCALARS:
    case KIND_LABELS:
        return static_cast<int64_t>(myMap->m_namedMaps.size());
    default:
        throw DataFileException("unknown cifti mapping type");
    }
}

int CiftiXMLOld::getNumberOfBrainModels(const int& direction) const
{
    const CiftiMatrixIndicesMapElement* myMap = getMapForDirection(direction);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_BRAIN_MODELS)
        return -1;
    return static_cast<int>(myMap->m_brainModels.size());
}

CiftiBrainModelSummary CiftiXMLOld::getBrainModelInfo(const int& direction, const int& whichModel) const
{
    CiftiBrainModelSummary ret;
    const CiftiMatrixIndicesMapElement* myMap = getMapForDirection(direction);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_BRAIN_MODELS)
        return ret;
    if (whichModel < 0 || whichModel >= static_cast<int>(myMap->m_brainModels.size()))
        return ret;
    const CiftiBrainModelElement& model = myMap->m_brainModels[whichModel];
    ret.m_modelType = model.m_modelType;
    ret.m_brainStructure = model.m_brainStructure;
    return ret;
}

bool CiftiXMLOld::getStructureLists(const int& direction, std::vector<StructureEnum::Enum>& surfaceList,
                                    std::vector<StructureEnum::Enum>& volumeList) const
{
    surfaceList.clear();
    volumeList.clear();
    const CiftiMatrixIndicesMapElement* myMap = getMapForDirection(direction);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_BRAIN_MODELS)
        return false;
    for (const CiftiBrainModelElement& model : myMap->m_brainModels) {
        if (model.m_modelType == MODEL_SURFACE) {
            surfaceList.push_back(model.m_brainStructure);
        } else if (model.m_modelType == MODEL_VOXELS) {
            volumeList.push_back(model.m_brainStructure);
        }
    }
    return true;
}

int64_t CiftiXMLOld::getSurfaceNumberOfNodes(const int& direction, const StructureEnum::Enum& structure) const
{
    const CiftiMatrixIndicesMapElement* myMap = getMapForDirection(direction);
    if (myMap == nullptr)
        return -1;
    if (myMap->m_indicesMapToDataType == KIND_BRAIN_MODELS) {
        const CiftiBrainModelElement* model = findSurfaceModel(mapIndexOf(direction), structure);
        if (model == nullptr)
            return -1;
        return model->m_surfaceNumberOfNodes;
    }
    if (myMap->m_indicesMapToDataType == KIND_PARCELS) {
        for (const CiftiParcelSurfaceElement& surface : myMap->m_parcelSurfaces) {
            if (surface.m_structure == structure)
                return surface.m_numNodes;
        }
    }
    return -1;
}

bool CiftiXMLOld::hasSurfaceData(const int& direction, const StructureEnum::Enum& structure) const
{
    const CiftiMatrixIndicesMapElement* myMap = getMapForDirection(direction);
    if (myMap == nullptr)
        return false;
    if (myMap->m_indicesMapToDataType == KIND_BRAIN_MODELS) {
        return findSurfaceModel(mapIndexOf(direction), structure) != nullptr;
    }
    if (myMap->m_indicesMapToDataType == KIND_PARCELS) {
        bool surfaceFound = false;
        for (const CiftiParcelSurfaceElement& surface : myMap->m_parcelSurfaces) {
            if (surface.m_structure == structure) {
                surfaceFound = true;
                break;
            }
        }
        if (!surfaceFound)
            return false;
        for (const CiftiParcelElement& parcel : myMap->m_parcels) {
            for (const CiftiParcelNodesElement& nodes : parcel.m_nodeElements) {
                if (nodes.m_structure == structure && !nodes.m_nodes.empty())
                    return true;
            }
        }
    }
    return false;
}

bool CiftiXMLOld::hasVolumeData(const int& direction) const
{
    const CiftiMatrixIndicesMapElement* myMap = getMapForDirection(direction);
    if (myMap == nullptr)
        return false;
    const CiftiMatrixElement& matrix = m_root.m_matrices[0];
    if (matrix.m_volume.empty())
        return false;
    if (myMap->m_indicesMapToDataType == KIND_BRAIN_MODELS) {
        if (matrix.m_volume[0].m_transformationMatrixVoxelIndicesIJKtoXYZ.empty())
            return false;
        for (const CiftiBrainModelElement& model : myMap->m_brainModels) {
            if (model.m_modelType == MODEL_VOXELS)
                return true;
        }
        return false;
    }
    if (myMap->m_indicesMapToDataType == KIND_PARCELS) {
        for (const CiftiParcelElement& parcel : myMap->m_parcels) {
            if (!parcel.m_voxelIndicesIJK.empty())
                return true;
        }
    }
    return false;
}

bool CiftiXMLOld::getParcels(const int& direction, std::vector<CiftiParcelElement>& parcelsOut) const
{
    const CiftiMatrixIndicesMapElement* myMap = getMapForDirection(direction);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_PARCELS) {
        parcelsOut.clear();
        return false;
    }
    parcelsOut = myMap->m_parcels;
    return true;
}

bool CiftiXMLOld::getParcelSurfaceStructures(const int& direction,
                                             std::vector<StructureEnum::Enum>& structuresOut) const
{
    structuresOut.clear();
    const CiftiMatrixIndicesMapElement* myMap = getMapForDirection(direction);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_PARCELS)
        return false;
    for (const CiftiParcelSurfaceElement& surface : myMap->m_parcelSurfaces) {
        structuresOut.push_back(surface.m_structure);
    }
    return true;
}

int64_t CiftiXMLOld::getNewRangeStart(const int& myMapIndex) const
{
    const CiftiMatrixIndicesMapElement* myMap = getMap(myMapIndex);
    if (myMap == nullptr)
        return 0;
    int64_t ret = 0;
    for (const CiftiBrainModelElement& model : myMap->m_brainModels) {
        const int64_t end = model.m_indexOffset + model.m_indexCount;
        if (end > ret)
            ret = end;
    }
    return ret;
}

const CiftiBrainModelElement* CiftiXMLOld::findSurfaceModel(const int& myMapIndex,
                                                            const StructureEnum::Enum& structure) const
{
    const CiftiMatrixIndicesMapElement* myMap = getMap(myMapIndex);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_BRAIN_MODELS)
        return nullptr;
    for (const CiftiBrainModelElement& model : myMap->m_brainModels) {
        if (model.m_modelType == MODEL_SURFACE && model.m_brainStructure == structure)
            return &model;
    }
    return nullptr;
}

const CiftiBrainModelElement* CiftiXMLOld::findVolumeModel(const int& myMapIndex,
                                                           const StructureEnum::Enum& structure) const
{
    const CiftiMatrixIndicesMapElement* myMap = getMap(myMapIndex);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_BRAIN_MODELS)
        return nullptr;
    for (const CiftiBrainModelElement& model : myMap->m_brainModels) {
        if (model.m_modelType == MODEL_VOXELS && model.m_brainStructure == structure)
            return &model;
    }
    return nullptr;
}

CiftiBrainModelElement* CiftiXMLOld::findModel(CiftiMatrixIndicesMapElement& myMap,
                                               const StructureEnum::Enum& structure, const int32_t& modelType)
{
    for (CiftiBrainModelElement& model : myMap.m_brainModels) {
        if (model.m_modelType == modelType && model.m_brainStructure == structure)
            return &model;
    }
    return nullptr;
}

// ---------------------------------------------------------------- brainordinate maps

bool CiftiXMLOld::getSurfaceMap(const int& direction, std::vector<CiftiSurfaceMap>& mappingOut,
                                const StructureEnum::Enum& structure) const
{
    mappingOut.clear();
    const CiftiBrainModelElement* model = findSurfaceModel(mapIndexOf(direction), structure);
    if (model == nullptr)
        return false;
    const int64_t count = std::max<int64_t>(model->m_indexCount, 0);
    const bool explicitNodes = !model->m_nodeIndices.empty();
    // a vertex list shorter than the count would be read past its end
    if (explicitNodes && static_cast<int64_t>(model->m_nodeIndices.size()) < count)
        return false;
    mappingOut.resize(count);
    for (int64_t t = 0; t < count; ++t) {
        mappingOut[t].m_index = model->m_indexOffset + t;
        mappingOut[t].m_vertex = explicitNodes ? model->m_nodeIndices[t] : t;
    }
    return true;
}

bool CiftiXMLOld::getVolumeMap(const int& direction, std::vector<CiftiVolumeMap>& mappingOut) const
{
    mappingOut.clear();
    const CiftiMatrixIndicesMapElement* myMap = getMapForDirection(direction);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_BRAIN_MODELS)
        return false;
    bool first = true;
    for (const CiftiBrainModelElement& model : myMap->m_brainModels) {
        if (model.m_modelType != MODEL_VOXELS)
            continue;
        const int64_t numVoxels = static_cast<int64_t>(model.m_voxelIndicesIJK.size() / 3);
        if (first) {
            mappingOut.reserve(numVoxels);
            first = false;
        }
        for (int64_t t = 0; t < numVoxels; ++t) {
            CiftiVolumeMap entry;
            entry.m_index = model.m_indexOffset + t;
            entry.m_ijk[0] = model.m_voxelIndicesIJK[t * 3];
            entry.m_ijk[1] = model.m_voxelIndicesIJK[t * 3 + 1];
            entry.m_ijk[2] = model.m_voxelIndicesIJK[t * 3 + 2];
            mappingOut.push_back(entry);
        }
    }
    return true;
}

bool CiftiXMLOld::getVolumeStructureMap(const int& direction, std::vector<CiftiVolumeMap>& mappingOut,
                                        const StructureEnum::Enum& structure) const
{
    mappingOut.clear();
    const CiftiBrainModelElement* model = findVolumeModel(mapIndexOf(direction), structure);
    if (model == nullptr)
        return false;
    const int64_t numVoxels = static_cast<int64_t>(model->m_voxelIndicesIJK.size() / 3);
    mappingOut.resize(numVoxels);
    for (int64_t t = 0; t < numVoxels; ++t) {
        mappingOut[t].m_index = model->m_indexOffset + t;
        for (int c = 0; c < 3; ++c)
            mappingOut[t].m_ijk[c] = model->m_voxelIndicesIJK[t * 3 + c];
    }
    return true;
}

bool CiftiXMLOld::getVolumeModelMappings(std::vector<CiftiVolumeStructureMap>& mappingsOut, const int& myMapIndex) const
{
    mappingsOut.clear();
    const CiftiMatrixIndicesMapElement* myMap = getMap(myMapIndex);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_BRAIN_MODELS)
        return false;
    for (const CiftiBrainModelElement& model : myMap->m_brainModels) {
        if (model.m_modelType != MODEL_VOXELS)
            continue;
        CiftiVolumeStructureMap entry;
        entry.m_structure = model.m_brainStructure;
        // never read past the stored voxels, whatever the count says
        const int64_t count = std::max<int64_t>(
            0, std::min<int64_t>(model.m_indexCount, static_cast<int64_t>(model.m_voxelIndicesIJK.size() / 3)));
        entry.m_map.resize(count);
        for (int64_t t = 0; t < count; ++t) {
            entry.m_map[t].m_index = model.m_indexOffset + t;
            for (int c = 0; c < 3; ++c)
                entry.m_map[t].m_ijk[c] = model.m_voxelIndicesIJK[t * 3 + c];
        }
        mappingsOut.push_back(entry);
    }
    return true;
}

// ---------------------------------------------------------------- index finders

int64_t CiftiXMLOld::getSurfaceIndex(const int64_t& node, const CiftiBrainModelElement* myElement) const
{
    if (myElement == nullptr || myElement->m_modelType != MODEL_SURFACE)
        return -1;
    if (node < 0 || node >= myElement->m_surfaceNumberOfNodes)
        return -1;
    if (node >= static_cast<int64_t>(myElement->m_nodeToIndexLookup.size()))
        return -1;
    return myElement->m_nodeToIndexLookup[node];
}

int64_t CiftiXMLOld::getColumnIndexForNode(const int64_t& node, const StructureEnum::Enum& structure) const
{
    return getSurfaceIndex(node, findSurfaceModel(mapIndexOf(0), structure));
}

int64_t CiftiXMLOld::getRowIndexForNode(const int64_t& node, const StructureEnum::Enum& structure) const
{
    return getSurfaceIndex(node, findSurfaceModel(mapIndexOf(1), structure));
}

int64_t CiftiXMLOld::getVolumeIndex(const int64_t* ijk, const int& myMapIndex) const
{
    const CiftiMatrixIndicesMapElement* myMap = getMap(myMapIndex);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_BRAIN_MODELS)
        return -1;
    const CiftiMatrixElement& matrix = m_root.m_matrices[0];
    if (matrix.m_volume.empty())
        return -1;
    const CiftiVolumeElement& volume = matrix.m_volume[0];
    for (int c = 0; c < 3; ++c) {
        if (ijk[c] < 0 || ijk[c] >= static_cast<int64_t>(volume.m_volumeDimensions[c]))
            return -1;
    }
    const int64_t* found = myMap->m_voxelLookup.find(ijk[0], ijk[1], ijk[2]);
    if (found == nullptr)
        return -1;
    return *found;
}

int64_t CiftiXMLOld::getVolumeIndex(const float* coordinate, const int& myMapIndex) const
{
    float factor = 1.0f;
    const TransformationMatrixVoxelIndicesIJKtoXYZElement* transform = usableTransform(m_root, factor);
    if (transform == nullptr)
        return -1;
    // invert the affine part: rows 0..2 of the scaled transform, last row (0, 0, 0, 1)
    double a[3][3];
    double t[3];
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            a[r][c] = transform->m_transform[r * 4 + c] * factor;
        t[r] = transform->m_transform[r * 4 + 3] * factor;
    }
    const double det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                       a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                       a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    if (det == 0.0 || !std::isfinite(det))
        return -1;
    double inv[3][3];
    inv[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) / det;
    inv[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) / det;
    inv[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) / det;
    inv[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) / det;
    inv[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) / det;
    inv[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) / det;
    inv[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) / det;
    inv[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) / det;
    inv[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) / det;
    const double shifted[3] = {coordinate[0] - t[0], coordinate[1] - t[1], coordinate[2] - t[2]};
    int64_t ijk[3];
    for (int r = 0; r < 3; ++r) {
        const float v = static_cast<float>(inv[r][0] * shifted[0] + inv[r][1] * shifted[1] + inv[r][2] * shifted[2]);
        const float rounded = std::floor(v + 0.5f);
        // keep the conversion to an integer defined
        if (!std::isfinite(rounded) || std::fabs(rounded) > 9.0e15f)
            return -1;
        ijk[r] = static_cast<int64_t>(rounded);
    }
    return getVolumeIndex(ijk, myMapIndex);
}

int64_t CiftiXMLOld::getParcelForNode(const int64_t& node, const StructureEnum::Enum& structure,
                                      const int& myMapIndex) const
{
    const CiftiMatrixIndicesMapElement* myMap = getMap(myMapIndex);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_PARCELS)
        return -1;
    for (const CiftiParcelSurfaceElement& surface : myMap->m_parcelSurfaces) {
        if (surface.m_structure != structure)
            continue;
        if (node < 0 || node >= surface.m_numNodes)
            return -1;
        if (node >= static_cast<int64_t>(surface.m_lookup.size()))
            return -1;
        return surface.m_lookup[node];
    }
    return -1;
}

int64_t CiftiXMLOld::getParcelForVoxel(const int64_t* ijk, const int& myMapIndex) const
{
    const CiftiMatrixIndicesMapElement* myMap = getMap(myMapIndex);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_PARCELS)
        return -1;
    if (ijk[0] < 0 || ijk[1] < 0 || ijk[2] < 0)
        return -1;
    const int64_t* found = myMap->m_voxelLookup.find(ijk[0], ijk[1], ijk[2]);
    if (found == nullptr)
        return -1;
    return *found;
}

int64_t CiftiXMLOld::getTimestepIndex(const float& seconds, const int& myMapIndex) const
{
    const CiftiMatrixIndicesMapElement* myMap = getMap(myMapIndex);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_TIME_POINTS)
        return -1;
    float step = 0.0f;
    if (!timeToSeconds(myMap->m_timeStep, myMap->m_timeStepUnits, step))
        return -1;
    const float rounded = std::floor(seconds / step + 0.5f);
    // a zero step or a huge time gives no index rather than an undefined conversion
    if (!(rounded >= 0.0f) || !(rounded < static_cast<float>(myMap->m_numTimeSteps)))
        return -1;
    const int64_t ret = static_cast<int64_t>(rounded);
    if (ret >= myMap->m_numTimeSteps)
        return -1;
    return ret;
}

// ---------------------------------------------------------------- time points

bool CiftiXMLOld::getTimestep(float& seconds, const int& myMapIndex) const
{
    const CiftiMatrixIndicesMapElement* myMap = getMap(myMapIndex);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_TIME_POINTS)
        return false;
    return timeToSeconds(myMap->m_timeStep, myMap->m_timeStepUnits, seconds);
}

bool CiftiXMLOld::getTimestart(float& seconds, const int& myMapIndex) const
{
    const CiftiMatrixIndicesMapElement* myMap = getMap(myMapIndex);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_TIME_POINTS || !myMap->m_hasTimeStart) {
        return false;
    }
    return timeToSeconds(myMap->m_timeStart, myMap->m_timeStepUnits, seconds);
}

bool CiftiXMLOld::getColumnNumberOfTimepoints(int& numTimepoints) const
{
    const CiftiMatrixIndicesMapElement* myMap = getMapForDirection(1);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_TIME_POINTS)
        return false;
    numTimepoints = myMap->m_numTimeSteps;
    return true;
}

bool CiftiXMLOld::getRowNumberOfTimepoints(int& numTimepoints) const
{
    const CiftiMatrixIndicesMapElement* myMap = getMapForDirection(0);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_TIME_POINTS)
        return false;
    numTimepoints = myMap->m_numTimeSteps;
    return true;
}

// ---------------------------------------------------------------- named maps, metadata, palettes

const CiftiNamedMapElement* CiftiXMLOld::getNamedMap(const int& direction, const int64_t& index) const
{
    const CiftiMatrixIndicesMapElement* myMap = getMapForDirection(direction);
    if (myMap == nullptr)
        return nullptr;
    if (myMap->m_indicesMapToDataType != KIND_SCALARS && myMap->m_indicesMapToDataType != KIND_LABELS)
        return nullptr;
    if (index < 0 || index >= static_cast<int64_t>(myMap->m_namedMaps.size()))
        return nullptr;
    return &myMap->m_namedMaps[index];
}

AString CiftiXMLOld::getMapName(const int& direction, const int64_t& index) const
{
    const CiftiNamedMapElement* named = getNamedMap(direction, index);
    if (named == nullptr)
        return AString();
    return AString(named->m_mapName);
}

int64_t CiftiXMLOld::getMapIndexFromNameOrNumber(const int& direction, const AString& numberOrName) const
{
    const CiftiMatrixIndicesMapElement* myMap = getMapForDirection(direction);
    if (myMap == nullptr)
        return -1;
    bool ok = false;
    const int number = numberOrName.toInt(&ok, 10);
    if (ok) {
        if (number >= 1 && number <= getDimensionLength(direction))
            return number - 1;
        return -1;
    }
    if (myMap->m_indicesMapToDataType != KIND_SCALARS && myMap->m_indicesMapToDataType != KIND_LABELS)
        return -1;
    const int64_t numMaps = static_cast<int64_t>(myMap->m_namedMaps.size());
    for (int64_t i = 0; i < numMaps; ++i) {
        if (myMap->m_namedMaps[i].m_mapName == numberOrName)
            return i;
    }
    return -1;
}

GiftiLabelTable* CiftiXMLOld::getMapLabelTable(const int& direction, const int64_t& index) const
{
    if (getMappingType(direction) != KIND_LABELS)
        return nullptr;
    const CiftiNamedMapElement* named = getNamedMap(direction, index);
    if (named == nullptr || !named->m_labelTable)
        return nullptr;
    return named->m_labelTable.operator->();
}

const CiftiXMLOld::MetaDataMap* CiftiXMLOld::getMapMetadata(const int& direction, const int64_t& index) const
{
    const CiftiNamedMapElement* named = getNamedMap(direction, index);
    if (named == nullptr)
        return nullptr;
    return &named->m_mapMetaData;
}

CiftiXMLOld::MetaDataMap* CiftiXMLOld::getMapMetadata(const int& direction, const int64_t& index)
{
    return const_cast<MetaDataMap*>(static_cast<const CiftiXMLOld*>(this)->getMapMetadata(direction, index));
}

namespace {

/// The held palette, made from the metadata text the first time; stored only once decoding succeeded.
PaletteColorMapping* paletteOnDemand(PelioPointer<PaletteColorMapping>& holder,
                                     const std::map<AString, AString>& metadata)
{
    if (!holder) {
        PelioPointer<PaletteColorMapping> made(new PaletteColorMapping());
        const auto iter = metadata.find(AString(OLD_PALETTE_KEY));
        if (iter != metadata.end())
            made->decodeFromStringXML(iter->second);
        holder = made;
    }
    return holder.operator->();
}

} // namespace

PaletteColorMapping* CiftiXMLOld::getMapPalette(const int& direction, const int64_t& index)
{
    if (getMappingType(direction) != KIND_SCALARS)
        return nullptr;
    CiftiNamedMapElement* named = const_cast<CiftiNamedMapElement*>(getNamedMap(direction, index));
    if (named == nullptr)
        return nullptr;
    return paletteOnDemand(named->m_palette, named->m_mapMetaData);
}

CiftiXMLOld::MetaDataMap* CiftiXMLOld::getFileMetaData()
{
    if (!hasMatrix())
        return nullptr;
    return &m_root.m_matrices[0].m_userMetaData;
}

const CiftiXMLOld::MetaDataMap* CiftiXMLOld::getFileMetaData() const
{
    if (!hasMatrix())
        return nullptr;
    return &m_root.m_matrices[0].m_userMetaData;
}

PaletteColorMapping* CiftiXMLOld::getFilePalette()
{
    if (!hasMatrix())
        return nullptr;
    CiftiMatrixElement& matrix = m_root.m_matrices[0];
    return paletteOnDemand(matrix.m_palette, matrix.m_userMetaData);
}

// ---------------------------------------------------------------- volume space

bool CiftiXMLOld::getVolumeDimsAndSForm(int64_t dimsOut[3], std::vector<std::vector<float>>& sformOut) const
{
    float factor = 1.0f;
    const TransformationMatrixVoxelIndicesIJKtoXYZElement* transform = usableTransform(m_root, factor);
    if (transform == nullptr)
        return false;
    const CiftiVolumeElement& volume = m_root.m_matrices[0].m_volume[0];
    for (int c = 0; c < 3; ++c)
        dimsOut[c] = volume.m_volumeDimensions[c];
    sformOut.assign(3, std::vector<float>(4));
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c)
            sformOut[r][c] = transform->m_transform[r * 4 + c] * factor;
    }
    return true;
}

bool CiftiXMLOld::getVolumeSpace(VolumeSpace& spaceOut) const
{
    int64_t dims[3];
    std::vector<std::vector<float>> sform;
    if (!getVolumeDimsAndSForm(dims, sform))
        return false;
    spaceOut.setSpace(dims, sform);
    return true;
}

bool CiftiXMLOld::getVolumeAttributesForPlumb(VolumeSpace::OrientTypes orientOut[3], int64_t dimsOut[3],
                                              float originOut[3], float spacingOut[3]) const
{
    VolumeSpace space;
    if (!getVolumeSpace(space))
        return false;
    for (int c = 0; c < 3; ++c)
        dimsOut[c] = space.getDims()[c];
    space.getOrientAndSpacingForPlumb(orientOut, spacingOut, originOut);
    return true;
}

void CiftiXMLOld::getVoxelInfoInDataFileContentInformation(const int& direction,
                                                           DataFileContentInformation& dataFileInformation) const
{
    const CiftiMatrixIndicesMapElement* myMap = getMapForDirection(direction);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_BRAIN_MODELS)
        return;
    VolumeSpace space;
    getVolumeSpace(space);
    const int64_t* dims = space.getDims();
    dataFileInformation.addNameAndValue("Dimensions", AString::fromNumbers(dims, 3, ","));
    VolumeSpace::OrientTypes orient[3];
    float spacing[3];
    float origin[3];
    space.getOrientAndSpacingForPlumb(orient, spacing, origin);
    dataFileInformation.addNameAndValue("Spacing", AString::fromNumbers(spacing, 3, ",", 'g', 6));
    dataFileInformation.addNameAndValue("Origin", AString::fromNumbers(origin, 3, ",", 'g', 6));
    const std::vector<std::vector<float>>& sform = space.getSform();
    for (int r = 0; r < static_cast<int>(sform.size()); ++r) {
        dataFileInformation.addNameAndValue("sform row " + AString::number(r),
                                            AString::fromNumbers(sform[r], ",", 'g', 6));
    }
    for (const CiftiBrainModelElement& model : myMap->m_brainModels) {
        if (model.m_modelType != MODEL_VOXELS)
            continue;
        const AString name = StructureEnum::toGuiName(model.m_brainStructure);
        const int64_t numVoxels = static_cast<int64_t>(model.m_voxelIndicesIJK.size() / 3);
        for (int64_t t = 0; t < numVoxels; ++t) {
            const int32_t* ijk = &model.m_voxelIndicesIJK[t * 3];
            float xyz[3];
            for (int r = 0; r < 3; ++r) {
                xyz[r] = ((sform[r][0] * static_cast<float>(ijk[0]) + sform[r][1] * static_cast<float>(ijk[1])) +
                          sform[r][2] * static_cast<float>(ijk[2])) +
                         sform[r][3];
            }
            const AString value = "ijk=(" + AString::fromNumbers(ijk, 3, ",") + "), xyz=(" +
                                  AString::fromNumbers(xyz, 3, ", ", 'g', 6) +
                                  "), row=" + AString::number(model.m_indexOffset + t) + "  ";
            dataFileInformation.addNameAndValue(name, value);
        }
    }
}

// ---------------------------------------------------------------- matching

bool CiftiXMLOld::matchesVolumeSpace(const CiftiXMLOld& other) const
{
    const bool mine = hasVolumeData(1) || hasVolumeData(0);
    const bool theirs = other.hasVolumeData(1) || other.hasVolumeData(0);
    if (!mine)
        return !theirs;
    if (!theirs)
        return false;
    int64_t myDims[3], otherDims[3];
    std::vector<std::vector<float>> mySform, otherSform;
    if (!getVolumeDimsAndSForm(myDims, mySform) || !other.getVolumeDimsAndSForm(otherDims, otherSform)) {
        throw DataFileException("has*VolumeData() and getVolumeDimsAndSForm() disagree");
    }
    for (int r = 0; r < 3; ++r) {
        if (myDims[r] != otherDims[r])
            return false;
        for (int c = 0; c < 4; ++c) {
            const float a = mySform[r][c];
            const float b = otherSform[r][c];
            if (a == b)
                continue;
            if (a == 0.0f || b == 0.0f)
                return false;
            if (a / b < 0.999f || b / a < 0.999f)
                return false;
        }
    }
    return true;
}

bool CiftiXMLOld::mappingMatches(const int& direction, const CiftiXMLOld& other, const int& otherDirection) const
{
    const CiftiMatrixIndicesMapElement* myMap = getMapForDirection(direction);
    const CiftiMatrixIndicesMapElement* otherMap = other.getMapForDirection(otherDirection);
    if (myMap == nullptr)
        return otherMap == nullptr;
    if (hasVolumeData(direction)) {
        if (!other.hasVolumeData(otherDirection) || !matchesVolumeSpace(other))
            return false;
    }
    if (otherMap == nullptr)
        return false;
    return *myMap == *otherMap;
}

bool CiftiXMLOld::operator==(const CiftiXMLOld& other) const
{
    if (this == &other)
        return true;
    auto isSingle2D = [](const CiftiRootElement& root) {
        return root.m_matrices.size() == 1 && root.m_matrices[0].m_matrixIndicesMap.size() == 2;
    };
    if (!isSingle2D(m_root)) {
        throw DataFileException("old CIFTI XML implementation only supports single-matrix, 2D cifti");
    }
    if (!isSingle2D(other.m_root))
        return false;
    return matchesVolumeSpace(other) && mappingMatches(1, other, 1) && mappingMatches(0, other, 0);
}

// ---------------------------------------------------------------- setters

bool CiftiXMLOld::setColumnNumberOfTimepoints(const int& numTimepoints)
{
    CiftiMatrixIndicesMapElement* myMap = getMapForDirection(1);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_TIME_POINTS)
        return false;
    myMap->m_numTimeSteps = numTimepoints;
    return true;
}

bool CiftiXMLOld::setRowNumberOfTimepoints(const int& numTimepoints)
{
    CiftiMatrixIndicesMapElement* myMap = getMapForDirection(0);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_TIME_POINTS)
        return false;
    myMap->m_numTimeSteps = numTimepoints;
    return true;
}

bool CiftiXMLOld::setTimestep(const float& seconds, const int& myMapIndex)
{
    CiftiMatrixIndicesMapElement* myMap = getMap(myMapIndex);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_TIME_POINTS)
        return false;
    if (myMap->m_hasTimeStart) {
        // the start moves to seconds along with the step
        float start = 1.0f;
        if (!timeToSeconds(myMap->m_timeStart, myMap->m_timeStepUnits, start))
            start = 1.0f;
        myMap->m_timeStart = start;
    }
    myMap->m_timeStepUnits = 8;
    myMap->m_timeStep = seconds;
    return true;
}

bool CiftiXMLOld::setTimestart(const float& seconds, const int& myMapIndex)
{
    CiftiMatrixIndicesMapElement* myMap = getMap(myMapIndex);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_TIME_POINTS)
        return false;
    float step = 1.0f;
    if (!timeToSeconds(myMap->m_timeStep, myMap->m_timeStepUnits, step))
        step = 1.0f;
    myMap->m_timeStep = step;
    myMap->m_timeStepUnits = 8;
    myMap->m_timeStart = seconds;
    myMap->m_hasTimeStart = true;
    return true;
}

bool CiftiXMLOld::setMapNameForIndex(const int& direction, const int64_t& index, const AString& name)
{
    CiftiNamedMapElement* named = const_cast<CiftiNamedMapElement*>(getNamedMap(direction, index));
    if (named == nullptr)
        return false;
    named->m_mapName = name;
    return true;
}

bool CiftiXMLOld::setLabelTable(const int64_t& index, const GiftiLabelTable& labelTable, const int& myMapIndex)
{
    CiftiMatrixIndicesMapElement* myMap = getMap(myMapIndex);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_LABELS)
        return false;
    if (index < 0 || index >= static_cast<int64_t>(myMap->m_namedMaps.size()))
        return false;
    CiftiNamedMapElement& named = myMap->m_namedMaps[index];
    if (named.m_labelTable) {
        *named.m_labelTable = labelTable;
    } else {
        named.m_labelTable.grabNew(new GiftiLabelTable(labelTable));
    }
    return true;
}

void CiftiXMLOld::setVolumeDimsAndSForm(const int64_t dims[3], const std::vector<std::vector<float>>& sform)
{
    if (sform.size() < 3 || sform[0].size() < 4 || sform[1].size() < 4 || sform[2].size() < 4) {
        throw DataFileException("setVolumeDimsAndSForm needs at least three sform rows of four numbers");
    }
    std::vector<std::vector<float>> rows(3);
    for (int r = 0; r < 3; ++r)
        rows[r].assign(sform[r].begin(), sform[r].begin() + 4);
    VolumeSpace current;
    if ((hasVolumeData(1) || hasVolumeData(0)) && getVolumeSpace(current)) {
        if (!VolumeSpace(dims, rows).matches(current)) {
            throw DataFileException("cannot change the volume space of cifti xml that already has volume mapping(s)");
        }
        return;
    }
    if (!hasMatrix()) {
        m_root.m_matrices.push_back(CiftiMatrixElement());
        m_root.m_numberOfMatrices = 1;
    }
    CiftiMatrixElement& matrix = m_root.m_matrices[0];
    if (matrix.m_volume.empty())
        matrix.m_volume.push_back(CiftiVolumeElement());
    CiftiVolumeElement& volume = matrix.m_volume[0];
    if (volume.m_transformationMatrixVoxelIndicesIJKtoXYZ.empty()) {
        volume.m_transformationMatrixVoxelIndicesIJKtoXYZ.push_back(TransformationMatrixVoxelIndicesIJKtoXYZElement());
    }
    TransformationMatrixVoxelIndicesIJKtoXYZElement& transform = volume.m_transformationMatrixVoxelIndicesIJKtoXYZ[0];
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c)
            transform.m_transform[r * 4 + c] = rows[r][c];
    }
    transform.m_transform[12] = 0.0f;
    transform.m_transform[13] = 0.0f;
    transform.m_transform[14] = 0.0f;
    transform.m_transform[15] = 1.0f;
    transform.m_unitsXYZ = 2;
    for (int c = 0; c < 3; ++c)
        volume.m_volumeDimensions[c] = static_cast<uint32_t>(dims[c]);
}

// ---------------------------------------------------------------- resets

int CiftiXMLOld::createMap(const int& dimension)
{
    if (!hasMatrix()) {
        m_root.m_matrices.push_back(CiftiMatrixElement());
        m_root.m_numberOfMatrices = 1;
    }
    std::vector<CiftiMatrixIndicesMapElement>& maps = m_root.m_matrices[0].m_matrixIndicesMap;
    maps.push_back(newMapRecord(dimension));
    return static_cast<int>(maps.size()) - 1;
}

void CiftiXMLOld::separateMaps()
{
    if (!hasMatrix())
        return;
    std::vector<CiftiMatrixIndicesMapElement>& maps = m_root.m_matrices[0].m_matrixIndicesMap;
    const int numMaps = static_cast<int>(maps.size());
    for (int p = 0; p < numMaps; ++p) {
        if (maps[p].m_appliesToMatrixDimension.size() < 2)
            continue;
        const CiftiMatrixIndicesMapElement original = maps[p];
        for (size_t e = 1; e < original.m_appliesToMatrixDimension.size(); ++e) {
            const int32_t d = original.m_appliesToMatrixDimension[e];
            CiftiMatrixIndicesMapElement copy = original;
            copy.m_appliesToMatrixDimension.assign(1, d);
            maps.push_back(copy);
            if (d >= 0) {
                if (d >= static_cast<int32_t>(m_dimensionToMap.size()))
                    m_dimensionToMap.resize(d + 1, -1);
                m_dimensionToMap[d] = static_cast<int32_t>(maps.size()) - 1;
            }
        }
        maps[p].m_appliesToMatrixDimension.resize(1);
    }
}

CiftiMatrixIndicesMapElement* CiftiXMLOld::resetDirection(const int& direction, const int32_t& kind)
{
    if (direction < 0 || direction >= static_cast<int>(m_dimensionToMap.size()))
        return nullptr;
    if (m_dimensionToMap[direction] == -1 || !hasMatrix()) {
        m_dimensionToMap[direction] = createMap(direction);
    } else {
        separateMaps();
    }
    CiftiMatrixIndicesMapElement& myMap = m_root.m_matrices[0].m_matrixIndicesMap[m_dimensionToMap[direction]];
    myMap = newMapRecord(direction);
    myMap.m_indicesMapToDataType = kind;
    return &myMap;
}

void CiftiXMLOld::resetDirectionToBrainModels(const int& direction)
{
    resetDirection(direction, KIND_BRAIN_MODELS);
}

void CiftiXMLOld::resetDirectionToScalars(const int& direction, const int64_t& numMaps)
{
    CiftiMatrixIndicesMapElement* myMap = resetDirection(direction, KIND_SCALARS);
    if (myMap == nullptr)
        return;
    if (numMaps > 0)
        myMap->m_namedMaps.resize(numMaps);
}

void CiftiXMLOld::resetDirectionToLabels(const int& direction, const int64_t& numMaps)
{
    CiftiMatrixIndicesMapElement* myMap = resetDirection(direction, KIND_LABELS);
    if (myMap == nullptr)
        return;
    if (numMaps <= 0)
        return;
    myMap->m_namedMaps.resize(numMaps);
    for (CiftiNamedMapElement& named : myMap->m_namedMaps)
        named.m_labelTable.grabNew(new GiftiLabelTable());
}

void CiftiXMLOld::resetDirectionToParcels(const int& direction)
{
    resetDirection(direction, KIND_PARCELS);
}

void CiftiXMLOld::resetDirectionToTimepoints(const int& direction, const float& timestep, const int& numTimepoints,
                                             const float& timestart)
{
    CiftiMatrixIndicesMapElement* myMap = resetDirection(direction, KIND_TIME_POINTS);
    if (myMap == nullptr)
        return;
    myMap->m_timeStepUnits = 8;
    myMap->m_timeStep = timestep;
    myMap->m_timeStart = timestart;
    myMap->m_hasTimeStart = true;
    myMap->m_numTimeSteps = numTimepoints;
}

// ---------------------------------------------------------------- models and parcels

bool CiftiXMLOld::addSurfaceModel(const int& direction, const int& numberOfNodes, const StructureEnum::Enum& structure,
                                  const float* roi)
{
    separateMaps();
    CiftiMatrixIndicesMapElement* myMap = getMapForDirection(direction);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_BRAIN_MODELS)
        return false;
    // a negative vertex count would size the vertex table from a wrapped value
    if (numberOfNodes < 0)
        return false;
    if (findModel(*myMap, structure, MODEL_SURFACE) != nullptr)
        return false;
    CiftiBrainModelElement model;
    model.m_modelType = MODEL_SURFACE;
    model.m_brainStructure = structure;
    model.m_indexOffset = getNewRangeStart(mapIndexOf(direction));
    model.m_surfaceNumberOfNodes = numberOfNodes;
    model.m_indexCount = numberOfNodes;
    if (roi != nullptr) {
        std::vector<int64_t> used;
        for (int v = 0; v < numberOfNodes; ++v) {
            if (roi[v] > 0.0f)
                used.push_back(v);
        }
        if (static_cast<int64_t>(used.size()) != numberOfNodes) {
            model.m_indexCount = static_cast<int64_t>(used.size());
            model.m_nodeIndices = used;
        }
    }
    appendModel(*myMap, model);
    return true;
}

bool CiftiXMLOld::addSurfaceModel(const int& direction, const int& numberOfNodes, const StructureEnum::Enum& structure,
                                  const std::vector<int64_t>& nodeList)
{
    separateMaps();
    CiftiMatrixIndicesMapElement* myMap = getMapForDirection(direction);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_BRAIN_MODELS)
        return false;
    if (findModel(*myMap, structure, MODEL_SURFACE) != nullptr)
        return false;
    // the vertex table is sized by the vertex count: a vertex outside it is refused, not written past its end
    if (numberOfNodes < 0 || !checkSurfaceNodes(nodeList, numberOfNodes))
        return false;
    CiftiBrainModelElement model;
    model.m_modelType = MODEL_SURFACE;
    model.m_brainStructure = structure;
    model.m_indexOffset = getNewRangeStart(mapIndexOf(direction));
    model.m_surfaceNumberOfNodes = numberOfNodes;
    model.m_indexCount = static_cast<int64_t>(nodeList.size());
    bool identity = (static_cast<int64_t>(nodeList.size()) == numberOfNodes);
    for (size_t t = 0; identity && t < nodeList.size(); ++t) {
        if (nodeList[t] != static_cast<int64_t>(t))
            identity = false;
    }
    if (!identity)
        model.m_nodeIndices = nodeList;
    appendModel(*myMap, model);
    return true;
}

bool CiftiXMLOld::addVolumeModel(const int& direction, const std::vector<int32_t>& ijkList,
                                 const StructureEnum::Enum& structure)
{
    separateMaps();
    CiftiMatrixIndicesMapElement* myMap = getMapForDirection(direction);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_BRAIN_MODELS)
        return false;
    if (findModel(*myMap, structure, MODEL_VOXELS) != nullptr)
        return false;
    // three numbers per voxel, or the model's count and its voxels disagree
    if (ijkList.size() % 3 != 0)
        return false;
    CiftiBrainModelElement model;
    model.m_modelType = MODEL_VOXELS;
    model.m_brainStructure = structure;
    model.m_indexOffset = getNewRangeStart(mapIndexOf(direction));
    model.m_indexCount = static_cast<int64_t>(ijkList.size() / 3);
    model.m_voxelIndicesIJK = ijkList;
    // its set-up enters the voxels, so that the voxel lookups of this object find them
    appendModel(*myMap, model);
    return true;
}

bool CiftiXMLOld::addParcelSurface(const int& direction, const int& numberOfNodes, const StructureEnum::Enum& structure)
{
    if (direction < 0 || direction >= static_cast<int>(m_dimensionToMap.size()))
        return false;
    separateMaps();
    if (numberOfNodes <= 0)
        return false;
    CiftiMatrixIndicesMapElement* myMap = getMapForDirection(direction);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_PARCELS)
        return false;
    const CiftiMatrixIndicesMapElement before = *myMap;
    CiftiParcelSurfaceElement surface;
    surface.m_structure = structure;
    surface.m_numNodes = numberOfNodes;
    myMap->m_parcelSurfaces.push_back(surface);
    try {
        myMap->setupLookup();
    } catch (...) {
        // the error reaches the caller, the mapping stays as it was
        *myMap = before;
        throw;
    }
    return true;
}

bool CiftiXMLOld::addParcel(const int& direction, const CiftiParcelElement& parcel)
{
    if (direction < 0 || direction >= static_cast<int>(m_dimensionToMap.size()))
        return false;
    separateMaps();
    CiftiMatrixIndicesMapElement* myMap = getMapForDirection(direction);
    if (myMap == nullptr || myMap->m_indicesMapToDataType != KIND_PARCELS)
        return false;
    if (!checkVolumeIndices(parcel.m_voxelIndicesIJK))
        return false;
    const CiftiMatrixIndicesMapElement before = *myMap;
    myMap->m_parcels.push_back(parcel);
    try {
        myMap->setupLookup();
    } catch (DataFileException&) {
        *myMap = before;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- whole mappings

void CiftiXMLOld::applyDimensionHelper(const int& from, const int& to)
{
    if (m_dimensionToMap.size() < 2 || m_dimensionToMap[0] == m_dimensionToMap[1] || !hasMatrix())
        return;
    std::vector<CiftiMatrixIndicesMapElement>& maps = m_root.m_matrices[0].m_matrixIndicesMap;
    size_t p = 0;
    while (p < maps.size()) {
        std::vector<int32_t>& dims = maps[p].m_appliesToMatrixDimension;
        for (auto iter = dims.begin(); iter != dims.end(); ++iter) {
            if (*iter == to) {
                dims.erase(iter);
                break;
            }
        }
        bool hasFrom = false;
        for (const int32_t d : dims) {
            if (d == from)
                hasFrom = true;
        }
        if (hasFrom) {
            dims.push_back(to);
        } else if (dims.empty()) {
            maps.erase(maps.begin() + p);
            for (int32_t& entry : m_dimensionToMap) {
                if (entry > static_cast<int32_t>(p))
                    --entry;
            }
            continue;
        }
        ++p;
    }
    m_dimensionToMap[to] = m_dimensionToMap[from];
}

void CiftiXMLOld::copyMapping(const int& direction, const CiftiXMLOld& other, const int& otherDirection)
{
    const CiftiMatrixIndicesMapElement* otherMap = other.getMapForDirection(otherDirection);
    if (otherMap == nullptr)
        throw DataFileException("copyMapping called with nonexistant mapping to copy");
    if (direction < 0 || direction >= static_cast<int>(m_dimensionToMap.size()))
        return;
    bool others = false;
    for (int d = 0; d < static_cast<int>(m_dimensionToMap.size()); ++d) {
        if (d != direction && hasVolumeData(d))
            others = true;
    }
    // copies first: the other document may be this one
    const CiftiMatrixIndicesMapElement mapCopy = *otherMap;
    std::vector<CiftiVolumeElement> volumeCopy;
    bool replaceVolume = false;
    if (other.hasVolumeData(otherDirection)) {
        if (others) {
            if (!matchesVolumeSpace(other)) {
                throw DataFileException("cannot copy mapping from other cifti due to volume space mismatch");
            }
        } else if (&other != this) {
            volumeCopy = other.m_root.m_matrices[0].m_volume;
            replaceVolume = true;
        }
    } else if (!others && hasMatrix()) {
        m_root.m_matrices[0].m_volume.clear();
    }
    if (m_dimensionToMap[direction] == -1 || !hasMatrix()) {
        m_dimensionToMap[direction] = createMap(direction);
    } else {
        separateMaps();
    }
    CiftiMatrixElement& matrix = m_root.m_matrices[0];
    if (replaceVolume)
        matrix.m_volume = volumeCopy;
    CiftiMatrixIndicesMapElement& myMap = matrix.m_matrixIndicesMap[m_dimensionToMap[direction]];
    myMap = mapCopy;
    myMap.m_appliesToMatrixDimension.assign(1, direction);
}

void CiftiXMLOld::swapMappings(const int& direction1, const int& direction2)
{
    if (mapIndexOf(direction1) < 0 || mapIndexOf(direction2) < 0 || !hasMatrix()) {
        throw DataFileException("invalid direction specified to swapMappings, notify the developers");
    }
    const int32_t map1 = m_dimensionToMap[direction1];
    const int32_t map2 = m_dimensionToMap[direction2];
    if (map1 == map2)
        return;
    std::vector<CiftiMatrixIndicesMapElement>& maps = m_root.m_matrices[0].m_matrixIndicesMap;
    std::swap(m_dimensionToMap[direction1], m_dimensionToMap[direction2]);
    for (int32_t& d : maps[map1].m_appliesToMatrixDimension) {
        if (d == direction1) {
            d = direction2;
            break;
        }
    }
    for (int32_t& d : maps[map2].m_appliesToMatrixDimension) {
        if (d == direction2) {
            d = direction1;
            break;
        }
    }
}

// ---------------------------------------------------------------- checks

bool CiftiXMLOld::checkSurfaceNodes(const std::vector<int64_t>& nodeList, const int& numberOfNodes) const
{
    for (const int64_t node : nodeList) {
        if (node < 0 || node >= numberOfNodes)
            return false;
    }
    return true;
}

bool CiftiXMLOld::checkVolumeIndices(const std::vector<int32_t>& ijk) const
{
    if (ijk.empty())
        return true;
    if (ijk.size() % 3 != 0)
        return false;
    int64_t dims[3];
    std::vector<std::vector<float>> sform;
    if (!getVolumeDimsAndSForm(dims, sform))
        return false;
    for (size_t v = 0; v < ijk.size(); v += 3) {
        for (int c = 0; c < 3; ++c) {
            if (ijk[v + c] < 0 || ijk[v + c] >= dims[c])
                return false;
        }
    }
    return true;
}
