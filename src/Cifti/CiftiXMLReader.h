#pragma once

#include <QXmlStreamReader>

#include <map>

#include "AString.h"
#include "CiftiRootElement.h"
#include "CiftiVersion.h"

namespace pelio {

/// Reads CIFTI-1 XML into the older element tree. Problems are raised on the stream reader; only
/// parseCiftiXML throws, once, at the end.
class CiftiXMLReader
{
public:
    void parseCiftiXML(QXmlStreamReader& xml, CiftiRootElement& rootElement);
    void parseMatrixElement(QXmlStreamReader& xml, CiftiMatrixElement& matrixElement);
    void parseMetaData(QXmlStreamReader& xml, std::map<AString, AString>& userMetaData);
    void parseMetaDataElement(QXmlStreamReader& xml, std::map<AString, AString>& userMetaData);
    void parseLabelTable(QXmlStreamReader& xml, std::vector<CiftiLabelElement>& labelElement);
    void parseLabel(QXmlStreamReader& xml, CiftiLabelElement& label);
    void parseMatrixIndicesMap(QXmlStreamReader& xml, CiftiMatrixIndicesMapElement& matrixIndicesMap);
    void parseBrainModel(QXmlStreamReader& xml, CiftiBrainModelElement& brainModel);
    void parseNamedMap(QXmlStreamReader& xml, CiftiNamedMapElement& namedMap, const bool needLabels);
    void parseParcel(QXmlStreamReader& xml, CiftiParcelElement& parcel);
    void parseParcelNodes(QXmlStreamReader& xml, CiftiParcelNodesElement& parcelNodes);
    void parseVolume(QXmlStreamReader& xml, CiftiVolumeElement& volume);
    void parseTransformationMatrixVoxelIndicesIJKtoXYZ(QXmlStreamReader& xml,
                                                       TransformationMatrixVoxelIndicesIJKtoXYZElement& transform);

private:
    void parseParcelSurface(QXmlStreamReader& xml, CiftiMatrixIndicesMapElement& matrixIndicesMap);

    CiftiVersion m_readingVersion;
};

} // namespace pelio
