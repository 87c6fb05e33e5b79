#include "NiftiEnums.h"

using namespace pelio;

const NiftiDataTypeEnum::Table& NiftiDataTypeEnum::table()
{
    static const Table t({
        {NIFTI_DATA_TYPE_NONE, 0, "NIFTI_DATA_TYPE_NONE", ""},
        {NIFTI_TYPE_UINT8, 2, "NIFTI_TYPE_UINT8", ""},
        {NIFTI_TYPE_INT16, 4, "NIFTI_TYPE_INT16", ""},
        {NIFTI_TYPE_INT32, 8, "NIFTI_TYPE_INT32", ""},
        {NIFTI_TYPE_FLOAT32, 16, "NIFTI_TYPE_FLOAT32", ""},
        {NIFTI_TYPE_COMPLEX64, 32, "NIFTI_TYPE_COMPLEX64", ""},
        {NIFTI_TYPE_FLOAT64, 64, "NIFTI_TYPE_FLOAT64", ""},
        {NIFTI_TYPE_RGB24, 128, "NIFTI_TYPE_RGB24", ""},
        {NIFTI_TYPE_INT8, 256, "NIFTI_TYPE_INT8", ""},
        {NIFTI_TYPE_UINT16, 512, "NIFTI_TYPE_UINT16", ""},
        {NIFTI_TYPE_UINT32, 768, "NIFTI_TYPE_UINT32", ""},
        {NIFTI_TYPE_INT64, 1024, "NIFTI_TYPE_INT64", ""},
        {NIFTI_TYPE_UINT64, 1280, "NIFTI_TYPE_UINT64", ""},
        {NIFTI_TYPE_FLOAT128, 1536, "NIFTI_TYPE_FLOAT128", ""},
        {NIFTI_TYPE_COMPLEX128, 1792, "NIFTI_TYPE_COMPLEX128", ""},
        {NIFTI_TYPE_COMPLEX256, 2048, "NIFTI_TYPE_COMPLEX256", ""},
    });
    return t;
}

const NiftiIntentEnum::Table& NiftiIntentEnum::table()
{
    static const Table t({
        {NIFTI_INTENT_NONE, NIFTI_INTENT_NONE, "NIFTI_INTENT_NONE", "None"},
        {NIFTI_INTENT_CORREL, NIFTI_INTENT_CORREL, "NIFTI_INTENT_CORREL", "Correlation Statistic", {"DOF", "", ""}},
        {NIFTI_INTENT_TTEST, NIFTI_INTENT_TTEST, "NIFTI_INTENT_TTEST", "T-Statistic", {"DOF", "", ""}},
        {NIFTI_INTENT_FTEST,
         NIFTI_INTENT_FTEST,
         "NIFTI_INTENT_FTEST",
         "F-Statistic",
         {"Numberator DOF", "Denominator DOF", ""}},
        {NIFTI_INTENT_ZSCORE, NIFTI_INTENT_ZSCORE, "NIFTI_INTENT_ZSCORE", "Z-Score"},
        {NIFTI_INTENT_CHISQ, NIFTI_INTENT_CHISQ, "NIFTI_INTENT_CHISQ", "Chi-Squared Distribution", {"DOF", "", ""}},
        {NIFTI_INTENT_BETA, NIFTI_INTENT_BETA, "NIFTI_INTENT_BETA", "Beta Distribution", {"a", "b", ""}},
        {NIFTI_INTENT_BINOM,
         NIFTI_INTENT_BINOM,
         "NIFTI_INTENT_BINOM",
         "Binomial Distribution",
         {"Number of Trials", "Probability per Trial", ""}},
        {NIFTI_INTENT_GAMMA, NIFTI_INTENT_GAMMA, "NIFTI_INTENT_GAMMA", "Gamma Distribution", {"Shape", "Scale", ""}},
        {NIFTI_INTENT_POISSON, NIFTI_INTENT_POISSON, "NIFTI_INTENT_POISSON", "Poisson Distribution", {"Mean", "", ""}},
        {NIFTI_INTENT_NORMAL,
         NIFTI_INTENT_NORMAL,
         "NIFTI_INTENT_NORMAL",
         "Normal Distribution",
         {"Mean", "Standard Deviation", ""}},
        {NIFTI_INTENT_FTEST_NONC,
         NIFTI_INTENT_FTEST_NONC,
         "NIFTI_INTENT_FTEST_NONC",
         "F-Statistic Non-Central",
         {"Numerator DOF", "Denominator DOF", "Numerator Noncentrality Parameter"}},
        {NIFTI_INTENT_CHISQ_NONC,
         NIFTI_INTENT_CHISQ_NONC,
         "NIFTI_INTENT_CHISQ_NONC",
         "Chi-Squared Non-Central",
         {"DOF", "Noncentrality Parameter", ""}},
        {NIFTI_INTENT_LOGISTIC,
         NIFTI_INTENT_LOGISTIC,
         "NIFTI_INTENT_LOGISTIC",
         "Logistic Distribution",
         {"Location", "Scale", ""}},
        {NIFTI_INTENT_LAPLACE,
         NIFTI_INTENT_LAPLACE,
         "NIFTI_INTENT_LAPLACE",
         "Laplace Distribution",
         {"Location", "Scale", ""}},
        {NIFTI_INTENT_UNIFORM,
         NIFTI_INTENT_UNIFORM,
         "NIFTI_INTENT_UNIFORM",
         "Uniform Distribution",
         {"Lower End", "Upper End", ""}},
        {NIFTI_INTENT_TTEST_NONC,
         NIFTI_INTENT_TTEST_NONC,
         "NIFTI_INTENT_TTEST_NONC",
         "T-Statistic Non-Central",
         {"DOF", "Noncentrality Parameter", ""}},
        {NIFTI_INTENT_WEIBULL,
         NIFTI_INTENT_WEIBULL,
         "NIFTI_INTENT_WEIBULL",
         "Weibull Distribution",
         {"Location", "Scale", "Power"}},
        {NIFTI_INTENT_CHI,
         NIFTI_INTENT_CHI,
         "NIFTI_INTENT_CHI",
         "Chi Distribution",
         {"Half Normal Distribution", "Rayleigh Distribution", "Maxwell-Boltzmann Distribution"}},
        {NIFTI_INTENT_INVGAUSS,
         NIFTI_INTENT_INVGAUSS,
         "NIFTI_INTENT_INVGAUSS",
         "Inverse Gaussian Distribution",
         {"MU", "Lambda", ""}},
        {NIFTI_INTENT_EXTVAL,
         NIFTI_INTENT_EXTVAL,
         "NIFTI_INTENT_EXTVAL",
         "Extreme Value Distribution",
         {"Location", "Scale", ""}},
        {NIFTI_INTENT_PVAL, NIFTI_INTENT_PVAL, "NIFTI_INTENT_PVAL", "P-Value"},
        {NIFTI_INTENT_LOGPVAL, NIFTI_INTENT_LOGPVAL, "NIFTI_INTENT_LOGPVAL", "Log P-Value"},
        {NIFTI_INTENT_LOG10PVAL, NIFTI_INTENT_LOG10PVAL, "NIFTI_INTENT_LOG10PVAL", "Logn10 P-Value"},
        {NIFTI_INTENT_ESTIMATE, NIFTI_INTENT_ESTIMATE, "NIFTI_INTENT_ESTIMATE", "Estimate"},
        {NIFTI_INTENT_LABEL, NIFTI_INTENT_LABEL, "NIFTI_INTENT_LABEL", "Label Indices"},
        {NIFTI_INTENT_NEURONAME, NIFTI_INTENT_NEURONAME, "NIFTI_INTENT_NEURONAME", "Neuronames Indices"},
        {NIFTI_INTENT_GENMATRIX, NIFTI_INTENT_GENMATRIX, "NIFTI_INTENT_GENMATRIX", "General Matrix"},
        {NIFTI_INTENT_SYMMATRIX, NIFTI_INTENT_SYMMATRIX, "NIFTI_INTENT_SYMMATRIX", "Symmetric Matrix"},
        {NIFTI_INTENT_DISPVECT, NIFTI_INTENT_DISPVECT, "NIFTI_INTENT_DISPVECT", "Displacement Vector"},
        {NIFTI_INTENT_VECTOR, NIFTI_INTENT_VECTOR, "NIFTI_INTENT_VECTOR", "Vector"},
        {NIFTI_INTENT_POINTSET, NIFTI_INTENT_POINTSET, "NIFTI_INTENT_POINTSET", "Point Set"},
        {NIFTI_INTENT_TRIANGLE, NIFTI_INTENT_TRIANGLE, "NIFTI_INTENT_TRIANGLE", "Triangle"},
        {NIFTI_INTENT_QUATERNION, NIFTI_INTENT_QUATERNION, "NIFTI_INTENT_QUATERNION", "Quaternion"},
        {NIFTI_INTENT_DIMLESS, NIFTI_INTENT_DIMLESS, "NIFTI_INTENT_DIMLESS", "Dimensionless Number"},
        {NIFTI_INTENT_TIME_SERIES, NIFTI_INTENT_TIME_SERIES, "NIFTI_INTENT_TIME_SERIES", "Time Series"},
        {NIFTI_INTENT_NODE_INDEX, NIFTI_INTENT_NODE_INDEX, "NIFTI_INTENT_NODE_INDEX", "Node Index"},
        {NIFTI_INTENT_RGB_VECTOR, NIFTI_INTENT_RGB_VECTOR, "NIFTI_INTENT_RGB_VECTOR", "RGB"},
        {NIFTI_INTENT_RGBA_VECTOR, NIFTI_INTENT_RGBA_VECTOR, "NIFTI_INTENT_RGBA_VECTOR", "RGBA"},
        {NIFTI_INTENT_SHAPE, NIFTI_INTENT_SHAPE, "NIFTI_INTENT_SHAPE", "Shape"},
        {NIFTI_INTENT_PELIO_DEFORMATION_NODE_INDICES, NIFTI_INTENT_PELIO_DEFORMATION_NODE_INDICES,
         "NIFTI_INTENT_PELIO_DEFORMATION_NODE_INDICES", "Deformation Node Indices"},
        {NIFTI_INTENT_PELIO_DEFORMATION_NODE_AREAS, NIFTI_INTENT_PELIO_DEFORMATION_NODE_AREAS,
         "NIFTI_INTENT_PELIO_DEFORMATION_NODE_AREAS", "Deformation Node Areas"},
        {NIFTI_INTENT_CONNECTIVITY_DENSE, NIFTI_INTENT_CONNECTIVITY_DENSE, "NIFTI_INTENT_CONNECTIVITY_DENSE",
         "Connectivity - Dense"},
        {NIFTI_INTENT_CONNECTIVITY_DENSE_TIME, NIFTI_INTENT_CONNECTIVITY_DENSE_TIME,
         "NIFTI_INTENT_CONNECTIVITY_DENSE_TIME", "Connectivity - Dense Time Series"},
        {NIFTI_INTENT_CONNECTIVITY_PARCELLATED, NIFTI_INTENT_CONNECTIVITY_PARCELLATED,
         "NIFTI_INTENT_CONNECTIVITY_PARCELLATED", "Connectivity - Parcellated"},
        {NIFTI_INTENT_CONNECTIVITY_PARCELLATED_TIME, NIFTI_INTENT_CONNECTIVITY_PARCELLATED_TIME,
         "NIFTI_INTENT_CONNECTIVITY_PARCELLATED_TIME", "Connectivity - Parcellated Time Series"},
        {NIFTI_INTENT_CONNECTIVITY_TRAJECTORY, NIFTI_INTENT_CONNECTIVITY_TRAJECTORY,
         "NIFTI_INTENT_CONNECTIVITY_TRAJECTORY", "Connectivity - Trajectory"},
    });
    return t;
}

const NiftiSpacingUnitsEnum::Table& NiftiSpacingUnitsEnum::table()
{
    static const Table t({
        {NIFTI_UNITS_UNKNOWN, 0, "NIFTI_UNITS_UNKNOWN", ""},
        {NIFTI_UNITS_METER, 1, "NIFTI_UNITS_METER", ""},
        {NIFTI_UNITS_MM, 2, "NIFTI_UNITS_MM", ""},
        {NIFTI_UNITS_MICRON, 3, "NIFTI_UNITS_MICRON", ""},
    });
    return t;
}

const NiftiTimeUnitsEnum::Table& NiftiTimeUnitsEnum::table()
{
    static const Table t({
        {NIFTI_UNITS_UNKNOWN, 0, "NIFTI_UNITS_UNKNOWN", "Unknown"},
        {NIFTI_UNITS_SEC, 8, "NIFTI_UNITS_SEC", "Seconds"},
        {NIFTI_UNITS_MSEC, 16, "NIFTI_UNITS_MSEC", "Milliseconds"},
        {NIFTI_UNITS_USEC, 24, "NIFTI_UNITS_USEC", "Microseconds"},
        {NIFTI_UNITS_HZ, 32, "NIFTI_UNITS_HZ", "Hertz"},
        {NIFTI_UNITS_PPM, 40, "NIFTI_UNITS_PPM", "Parts Per Million"},
    });
    return t;
}

const NiftiTransformEnum::Table& NiftiTransformEnum::table()
{
    static const Table t({
        {NIFTI_XFORM_UNKNOWN, 0, "NIFTI_XFORM_UNKNOWN", ""},
        {NIFTI_XFORM_SCANNER_ANAT, 1, "NIFTI_XFORM_SCANNER_ANAT", ""},
        {NIFTI_XFORM_ALIGNED_ANAT, 2, "NIFTI_XFORM_ALIGNED_ANAT", ""},
        {NIFTI_XFORM_TALAIRACH, 3, "NIFTI_XFORM_TALAIRACH", ""},
        {NIFTI_XFORM_MNI_152, 4, "NIFTI_XFORM_MNI_152", ""},
    });
    return t;
}

const NiftiVersionEnum::Table& NiftiVersionEnum::table()
{
    static const Table t({
        {NIFTI_VERSION_1, 348, "NIFTI_VERSION_1", ""},
        {NIFTI_VERSION_2, 540, "NIFTI_VERSION_2", ""},
    });
    return t;
}
