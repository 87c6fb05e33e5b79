#pragma once

#include <cstdint>

#include "AString.h"

namespace pelio {

/// Element and attribute names of GIFTI documents and of the metadata and label tables embedded elsewhere.
namespace GiftiXmlElements {

inline const AString TAG_COORDINATE_TRANSFORMATION_MATRIX = "CoordinateSystemTransformMatrix";
inline const AString TAG_DATA = "Data";
inline const AString TAG_DATA_ARRAY = "DataArray";
inline const AString TAG_MATRIX_DATA_SPACE = "DataSpace";
inline const AString TAG_GIFTI = "GIFTI";
inline const AString TAG_LABEL = "Label";
inline const AString TAG_LABEL_TABLE = "LabelTable";
inline const AString TAG_METADATA_ENTRY = "MD";
inline const AString TAG_MATRIX_DATA = "MatrixData";
inline const AString TAG_METADATA = "MetaData";
inline const AString TAG_METADATA_NAME = "Name";
inline const AString TAG_MATRIX_TRANSFORMED_SPACE = "TransformedSpace";
inline const AString TAG_METADATA_VALUE = "Value";

inline const AString ATTRIBUTE_DATA_ARRAY_INDEXING_ORDER = "ArrayIndexingOrder";
inline const AString ATTRIBUTE_DATA_ARRAY_DATA_TYPE = "DataType";
inline const AString ATTRIBUTE_DATA_ARRAY_DIMENSIONALITY = "Dimensionality";
inline const AString ATTRIBUTE_DATA_ARRAY_DIM_PREFIX = "Dim";
inline const AString ATTRIBUTE_DATA_ARRAY_ENCODING = "Encoding";
inline const AString ATTRIBUTE_DATA_ARRAY_ENDIAN = "Endian";
inline const AString ATTRIBUTE_DATA_ARRAY_EXTERNAL_FILE_NAME = "ExternalFileName";
inline const AString ATTRIBUTE_DATA_ARRAY_EXTERNAL_FILE_OFFSET = "ExternalFileOffset";
inline const AString ATTRIBUTE_LABEL_INDEX_obsolete = "Index";
inline const AString ATTRIBUTE_LABEL_KEY = "Key";
inline const AString ATTRIBUTE_LABEL_RED = "Red";
inline const AString ATTRIBUTE_LABEL_GREEN = "Green";
inline const AString ATTRIBUTE_LABEL_BLUE = "Blue";
inline const AString ATTRIBUTE_LABEL_ALPHA = "Alpha";
inline const AString ATTRIBUTE_LABEL_X = "X";
inline const AString ATTRIBUTE_LABEL_Y = "Y";
inline const AString ATTRIBUTE_LABEL_Z = "Z";
inline const AString ATTRIBUTE_DATA_ARRAY_INTENT = "Intent";
inline const AString ATTRIBUTE_DATA_ARRAY_INTENT_P1 = "intent_p1";
inline const AString ATTRIBUTE_DATA_ARRAY_INTENT_P2 = "intent_p2";
inline const AString ATTRIBUTE_DATA_ARRAY_INTENT_P3 = "intent_p3";
inline const AString ATTRIBUTE_GIFTI_NUMBER_OF_DATA_ARRAYS = "NumberOfDataArrays";
inline const AString ATTRIBUTE_GIFTI_VERSION = "Version";

/// Name of the attribute holding the size of dimension n of a data array ("Dim0", "Dim1", ...).
AString getAttributeDimension(const int32_t n);

} // namespace GiftiXmlElements

} // namespace pelio
