#pragma once

#include "EnumTable.h"

namespace pelio {

/// Element type of stored values; the codes are those a NIfTI header carries
/// and the names those a GIFTI data array carries.
class NiftiDataTypeEnum
{
public:
    enum Enum
    {
        NIFTI_DATA_TYPE_NONE = 0,
        NIFTI_TYPE_UINT8 = 2,
        NIFTI_TYPE_INT16 = 4,
        NIFTI_TYPE_INT32 = 8,
        NIFTI_TYPE_FLOAT32 = 16,
        NIFTI_TYPE_COMPLEX64 = 32,
        NIFTI_TYPE_FLOAT64 = 64,
        NIFTI_TYPE_RGB24 = 128,
        NIFTI_TYPE_INT8 = 256,
        NIFTI_TYPE_UINT16 = 512,
        NIFTI_TYPE_UINT32 = 768,
        NIFTI_TYPE_INT64 = 1024,
        NIFTI_TYPE_UINT64 = 1280,
        NIFTI_TYPE_FLOAT128 = 1536,
        NIFTI_TYPE_COMPLEX128 = 1792,
        NIFTI_TYPE_COMPLEX256 = 2048
    };

    /// Rows hold a name and the header's code.
    PELIO_ENUM_TABLE(EnumTable<Enum>)
    PELIO_ENUM_CODE_OPERATIONS

    static AString toName(Enum enumValue) { return table().toName(enumValue); }
    /// An unknown name gives NIFTI_TYPE_FLOAT32 (only the flag tells it apart);
    /// an unknown code gives NIFTI_DATA_TYPE_NONE.
    static Enum fromName(const AString& name, bool* isValidOut = nullptr)
    {
        return table().valueOf(table().findByName(name), isValidOut, NIFTI_TYPE_FLOAT32);
    }
};

/// What stored values mean, with the names of up to three distribution parameters.
class NiftiIntentEnum
{
public:
    enum Enum
    {
        NIFTI_INTENT_NONE = 0,
        NIFTI_INTENT_CORREL = 2,
        NIFTI_INTENT_TTEST = 3,
        NIFTI_INTENT_FTEST = 4,
        NIFTI_INTENT_ZSCORE = 5,
        NIFTI_INTENT_CHISQ = 6,
        NIFTI_INTENT_BETA = 7,
        NIFTI_INTENT_BINOM = 8,
        NIFTI_INTENT_GAMMA = 9,
        NIFTI_INTENT_POISSON = 10,
        NIFTI_INTENT_NORMAL = 11,
        NIFTI_INTENT_FTEST_NONC = 12,
        NIFTI_INTENT_CHISQ_NONC = 13,
        NIFTI_INTENT_LOGISTIC = 14,
        NIFTI_INTENT_LAPLACE = 15,
        NIFTI_INTENT_UNIFORM = 16,
        NIFTI_INTENT_TTEST_NONC = 17,
        NIFTI_INTENT_WEIBULL = 18,
        NIFTI_INTENT_CHI = 19,
        NIFTI_INTENT_INVGAUSS = 20,
        NIFTI_INTENT_EXTVAL = 21,
        NIFTI_INTENT_PVAL = 22,
        NIFTI_INTENT_LOGPVAL = 23,
        NIFTI_INTENT_LOG10PVAL = 24,
        NIFTI_INTENT_ESTIMATE = 1001,
        NIFTI_INTENT_LABEL = 1002,
        NIFTI_INTENT_NEURONAME = 1003,
        NIFTI_INTENT_GENMATRIX = 1004,
        NIFTI_INTENT_SYMMATRIX = 1005,
        NIFTI_INTENT_DISPVECT = 1006,
        NIFTI_INTENT_VECTOR = 1007,
        NIFTI_INTENT_POINTSET = 1008,
        NIFTI_INTENT_TRIANGLE = 1009,
        NIFTI_INTENT_QUATERNION = 1010,
        NIFTI_INTENT_DIMLESS = 1011,
        NIFTI_INTENT_TIME_SERIES = 2001,
        NIFTI_INTENT_NODE_INDEX = 2002,
        NIFTI_INTENT_RGB_VECTOR = 2003,
        NIFTI_INTENT_RGBA_VECTOR = 2004,
        NIFTI_INTENT_SHAPE = 2005,
        NIFTI_INTENT_PELIO_DEFORMATION_NODE_INDICES = 25000,
        NIFTI_INTENT_PELIO_DEFORMATION_NODE_AREAS = 25001,
        NIFTI_INTENT_CONNECTIVITY_DENSE = 3001,
        NIFTI_INTENT_CONNECTIVITY_DENSE_TIME = 3002,
        NIFTI_INTENT_CONNECTIVITY_PARCELLATED = 3003,
        NIFTI_INTENT_CONNECTIVITY_PARCELLATED_TIME = 3004,
        NIFTI_INTENT_CONNECTIVITY_TRAJECTORY = 3005
    };

    struct Extras
    {
        AString p1Name;
        AString p2Name;
        AString p3Name;
    };
    /// The GUI name column holds the intent's description; codes are the values.
    PELIO_ENUM_TABLE(EnumTable<Enum, Extras>)
    PELIO_ENUM_NAME_OPERATIONS
    PELIO_ENUM_CODE_OPERATIONS

    static AString toNameP1(Enum enumValue) { return table().extra(enumValue, &Extras::p1Name); }
    static AString toNameP2(Enum enumValue) { return table().extra(enumValue, &Extras::p2Name); }
    static AString toNameP3(Enum enumValue) { return table().extra(enumValue, &Extras::p3Name); }
};

/// Units of voxel spacing.
class NiftiSpacingUnitsEnum
{
public:
    enum Enum
    {
        NIFTI_UNITS_UNKNOWN = 0,
        NIFTI_UNITS_METER = 1,
        NIFTI_UNITS_MM = 2,
        NIFTI_UNITS_MICRON = 3
    };

    PELIO_ENUM_TABLE(EnumTable<Enum>)
    PELIO_ENUM_NAME_OPERATIONS
    PELIO_ENUM_CODE_OPERATIONS
};

/// Units of the step along the fourth, time-like dimension.
class NiftiTimeUnitsEnum
{
public:
    enum Enum
    {
        NIFTI_UNITS_UNKNOWN = 0,
        NIFTI_UNITS_SEC = 8,
        NIFTI_UNITS_MSEC = 16,
        NIFTI_UNITS_USEC = 24,
        NIFTI_UNITS_HZ = 32,
        NIFTI_UNITS_PPM = 40
    };

    PELIO_ENUM_TABLE(EnumTable<Enum>)
    PELIO_ENUM_NAME_OPERATIONS
    PELIO_ENUM_CODE_OPERATIONS
    static AString toGuiName(Enum enumValue) { return table().toGuiName(enumValue); }
};

/// Kinds of space a NIfTI transform maps into.
class NiftiTransformEnum
{
public:
    enum Enum
    {
        NIFTI_XFORM_UNKNOWN = 0,
        NIFTI_XFORM_SCANNER_ANAT = 1,
        NIFTI_XFORM_ALIGNED_ANAT = 2,
        NIFTI_XFORM_TALAIRACH = 3,
        NIFTI_XFORM_MNI_152 = 4
    };

    PELIO_ENUM_TABLE(EnumTable<Enum>)
    PELIO_ENUM_NAME_OPERATIONS
    PELIO_ENUM_CODE_OPERATIONS
};

/// The two NIfTI header versions; the integer code is the header size in bytes.
class NiftiVersionEnum
{
public:
    enum Enum
    {
        NIFTI_VERSION_1 = 0,
        NIFTI_VERSION_2 = 1
    };

    PELIO_ENUM_TABLE(EnumTable<Enum>)
    PELIO_ENUM_NAME_OPERATIONS
    PELIO_ENUM_CODE_OPERATIONS
};

} // namespace pelio
