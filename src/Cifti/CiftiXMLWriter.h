#pragma once

#include <QXmlStreamWriter>

#include <map>

#include "AString.h"
#include "CiftiRootElement.h"
#include "CiftiVersion.h"

namespace pelio {

/// Writes the older element tree as CIFTI-1 XML; never changes the tree.
class CiftiXMLWriter
{
public:
    void writeCiftiXML(QXmlStreamWriter& xml, const CiftiRootElement& rootElement);
    void writeMatrixElement(QXmlStreamWriter& xml, const CiftiMatrixElement& matrixElement);
    void writeMetaData(QXmlStreamWriter& xml, const std::map<AString, AString>& metaData);
    void writeMetaDataElement(QXmlStreamWriter& xml, const AString& name, const AString& value);
    void writeVolume(QXmlStreamWriter& xml, const CiftiVolumeElement& volume);
    void
    writeTransformationMatrixVoxelIndicesIJKtoXYZ(QXmlStreamWriter& xml,
                                                  const TransformationMatrixVoxelIndicesIJKtoXYZElement& transform);
    void writeLabelTable(QXmlStreamWriter& xml, const std::vector<CiftiLabelElement>& labelElement);
    void writeLabel(QXmlStreamWriter& xml, const CiftiLabelElement& label);
    void writeMatrixIndicesMap(QXmlStreamWriter& xml, const CiftiMatrixIndicesMapElement& matrixIndicesMap);
    void writeBrainModel(QXmlStreamWriter& xml, const CiftiBrainModelElement& brainModel);
    void writeNamedMap(QXmlStreamWriter& xml, const CiftiNamedMapElement& namedMap);
    void writeParcel(QXmlStreamWriter& xml, const CiftiParcelElement& parcel);
    void writeParcelNodes(QXmlStreamWriter& xml, const CiftiParcelNodesElement& parcelNodes);

    /// Each leaves the text unchanged for a code without a name.
    void getModelTypeString(int32_t modelType, AString& modelTypeString);
    void getDataSpaceString(int32_t dataSpace, AString& dataSpaceString);
    void getUnitsXYZString(int32_t unitsXYZ, AString& unitsXYZString);

private:
    CiftiVersion m_writingVersion;
};

} // namespace pelio
