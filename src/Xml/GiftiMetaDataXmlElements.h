#pragma once

#include "AString.h"

namespace pelio {

/// Well-known metadata keys and some of the values they take.
namespace GiftiMetaDataXmlElements {

inline const AString METADATA_NAME_ANATOMICAL_STRUCTURE_PRIMARY = "AnatomicalStructurePrimary";
inline const AString METADATA_NAME_ANATOMICAL_STRUCTURE_PRIMARY_VALUE_CORTEX_LEFT = "CortexLeft";
inline const AString METADATA_NAME_ANATOMICAL_STRUCTURE_PRIMARY_VALUE_CORTEX_RIGHT = "CortexRight";
inline const AString METADATA_NAME_ANATOMICAL_STRUCTURE_PRIMARY_VALUE_CORTEX_BOTH = "CortexRightAndLeft";
inline const AString METADATA_NAME_ANATOMICAL_STRUCTURE_PRIMARY_VALUE_CEREBELLUM = "Cerebellum";
inline const AString METADATA_NAME_ANATOMICAL_STRUCTURE_PRIMARY_VALUE_HEAD = "Head";
inline const AString METADATA_NAME_ANATOMICAL_STRUCTURE_PRIMARY_VALUE_HIPPOCAMPUS_LEFT = "HippocampusLeft";
inline const AString METADATA_NAME_ANATOMICAL_STRUCTURE_PRIMARY_VALUE_HIPPOCAMPUS_RIGHT = "HippocampusRight";
inline const AString METADATA_NAME_ANATOMICAL_STRUCTURE_SECONDARY = "AnatomicalStructureSecondary";
inline const AString METADATA_NAME_ANATOMICAL_STRUCTURE_SECONDARY_VALUE_GRAY_WHITE = "GrayWhite";
inline const AString METADATA_NAME_ANATOMICAL_STRUCTURE_SECONDARY_VALUE_PIAL = "Pial";
inline const AString METADATA_NAME_ANATOMICAL_STRUCTURE_SECONDARY_VALUE_ = "MidThickness";
inline const AString METADATA_NAME_DATE = "Date";
inline const AString METADATA_NAME_DESCRIPTION = "Description";
inline const AString METADATA_NAME_COMMENT = "Comment";
inline const AString METADATA_NAME_GEOMETRIC_TYPE = "GeometricType";
inline const AString METADATA_NAME_GEOMETRIC_TYPE_VALUE_RECONSTRUCTION = "Reconstruction";
inline const AString METADATA_NAME_GEOMETRIC_TYPE_VALUE_ANATOMICAL = "Anatomical";
inline const AString METADATA_NAME_GEOMETRIC_TYPE_VALUE_INFLATED = "Inflated";
inline const AString METADATA_NAME_GEOMETRIC_TYPE_VALUE_VERY_INFLATED = "VeryInflated";
inline const AString METADATA_NAME_GEOMETRIC_TYPE_VALUE_SPHERICAL = "Spherical";
inline const AString METADATA_NAME_GEOMETRIC_TYPE_VALUE_SEMI_SPHERICAL = "SemiSpherical";
inline const AString METADATA_NAME_GEOMETRIC_TYPE_VALUE_ELLIPSOID = "Ellipsoid";
inline const AString METADATA_NAME_GEOMETRIC_TYPE_VALUE_FLAT = "Flat";
inline const AString METADATA_NAME_GEOMETRIC_TYPE_VALUE_HULL = "Hull";
inline const AString METADATA_NAME_INTENT_CODE = "Intent_code";
inline const AString METADATA_NAME_INTENT_P1 = "intent_p1";
inline const AString METADATA_NAME_INTENT_P2 = "intent_p2";
inline const AString METADATA_NAME_INTENT_P3 = "intent_p3";
inline const AString METADATA_NAME_NAME = "Name";
inline const AString METADATA_NAME_SUBJECT_ID = "SubjectID";
inline const AString METADATA_NAME_SURFACE_ID = "SurfaceID";
inline const AString METADATA_NAME_TIME_STEP = "TimeStep";
inline const AString METADATA_NAME_TOPOLOGICAL_TYPE = "TopologicalType";
inline const AString METADATA_NAME_TOPOLOGICAL_TYPE_VALUE_CLOSED = "Closed";
inline const AString METADATA_NAME_TOPOLOGICAL_TYPE_VALUE_OPEN = "Open";
inline const AString METADATA_NAME_TOPOLOGICAL_TYPE_VALUE_CUT = "Cut";
inline const AString METADATA_NAME_UNIQUE_ID = "UniqueID";
inline const AString METADATA_NAME_USER_NAME = "UserName";
inline const AString METADATA_NAME_STUDY_METADATA_LINK_SET = "StudyMetaDataLinkSet";
inline const AString METADATA_NAME_PALETTE_COLOR_MAPPING = "PaletteColorMapping";
inline const AString METADATA_PALETTE_NORMALIZATION_MODE = "PaletteNormalizationMode";
inline const AString HISTOGRAM_NUMBER_OF_BUCKETS = "HistogramNumberOfBuckets";

} // namespace GiftiMetaDataXmlElements

} // namespace pelio
