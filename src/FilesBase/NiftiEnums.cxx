#include "NiftiEnums.h"

#include "EnumLookupHelper.h"

using namespace pelio;

// Every table below is a function-local static: built once, by whichever
// thread asks first (worker threads may do so at the same time), and only read
// afterwards.

/* ---------------------------------------------------------------- data types */

NiftiDataTypeEnum::NiftiDataTypeEnum(Enum enumValue, const AString& name, int32_t integerCode)
    : enumValue(enumValue), name(name), integerCode(integerCode)
{
}

NiftiDataTypeEnum::~NiftiDataTypeEnum() = default;

const std::vector<NiftiDataTypeEnum>& NiftiDataTypeEnum::dataTypes()
{
    static const std::vector<NiftiDataTypeEnum> table = [] {
        std::vector<NiftiDataTypeEnum> rows;
        rows.push_back(NiftiDataTypeEnum(NIFTI_DATA_TYPE_NONE, "NIFTI_DATA_TYPE_NONE", 0));
        rows.push_back(NiftiDataTypeEnum(NIFTI_TYPE_UINT8, "NIFTI_TYPE_UINT8", 2));
        rows.push_back(NiftiDataTypeEnum(NIFTI_TYPE_INT16, "NIFTI_TYPE_INT16", 4));
        rows.push_back(NiftiDataTypeEnum(NIFTI_TYPE_INT32, "NIFTI_TYPE_INT32", 8));
        rows.push_back(NiftiDataTypeEnum(NIFTI_TYPE_FLOAT32, "NIFTI_TYPE_FLOAT32", 16));
        rows.push_back(NiftiDataTypeEnum(NIFTI_TYPE_COMPLEX64, "NIFTI_TYPE_COMPLEX64", 32));
        rows.push_back(NiftiDataTypeEnum(NIFTI_TYPE_FLOAT64, "NIFTI_TYPE_FLOAT64", 64));
        rows.push_back(NiftiDataTypeEnum(NIFTI_TYPE_RGB24, "NIFTI_TYPE_RGB24", 128));
        rows.push_back(NiftiDataTypeEnum(NIFTI_TYPE_INT8, "NIFTI_TYPE_INT8", 256));
        rows.push_back(NiftiDataTypeEnum(NIFTI_TYPE_UINT16, "NIFTI_TYPE_UINT16", 512));
        rows.push_back(NiftiDataTypeEnum(NIFTI_TYPE_UINT32, "NIFTI_TYPE_UINT32", 768));
        rows.push_back(NiftiDataTypeEnum(NIFTI_TYPE_INT64, "NIFTI_TYPE_INT64", 1024));
        rows.push_back(NiftiDataTypeEnum(NIFTI_TYPE_UINT64, "NIFTI_TYPE_UINT64", 1280));
        rows.push_back(NiftiDataTypeEnum(NIFTI_TYPE_FLOAT128, "NIFTI_TYPE_FLOAT128", 1536));
        rows.push_back(NiftiDataTypeEnum(NIFTI_TYPE_COMPLEX128, "NIFTI_TYPE_COMPLEX128", 1792));
        rows.push_back(NiftiDataTypeEnum(NIFTI_TYPE_COMPLEX256, "NIFTI_TYPE_COMPLEX256", 2048));
        return rows;
    }();
    return table;
}

const NiftiDataTypeEnum* NiftiDataTypeEnum::findData(Enum enumValue)
{
    return EnumLookupHelper::findRow(dataTypes(), &NiftiDataTypeEnum::enumValue, enumValue);
}

AString NiftiDataTypeEnum::toName(Enum enumValue)
{
    const NiftiDataTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

NiftiDataTypeEnum::Enum NiftiDataTypeEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(dataTypes(), &NiftiDataTypeEnum::enumValue, &NiftiDataTypeEnum::name, name,
                                    NIFTI_TYPE_FLOAT32, isValidOut);
}

int32_t NiftiDataTypeEnum::toIntegerCode(Enum enumValue)
{
    const NiftiDataTypeEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

NiftiDataTypeEnum::Enum NiftiDataTypeEnum::fromIntegerCode(int32_t integerCode, bool* isValidOut)
{
    return EnumLookupHelper::lookup(dataTypes(), &NiftiDataTypeEnum::enumValue, &NiftiDataTypeEnum::integerCode,
                                    integerCode, NIFTI_DATA_TYPE_NONE, isValidOut);
}

/* ------------------------------------------------------------------- intents */

NiftiIntentEnum::NiftiIntentEnum(Enum enumValue, const AString& enumName, int32_t integerCode, const AString& name,
                                 const AString& p1Name, const AString& p2Name, const AString& p3Name)
    : enumValue(enumValue), enumName(enumName), integerCode(integerCode), name(name), p1Name(p1Name), p2Name(p2Name),
      p3Name(p3Name)
{
}

NiftiIntentEnum::~NiftiIntentEnum() = default;

const std::vector<NiftiIntentEnum>& NiftiIntentEnum::intents()
{
    static const std::vector<NiftiIntentEnum> table = [] {
        std::vector<NiftiIntentEnum> rows;
        auto add = [&rows](Enum e, const char* enumName, const char* name, const char* p1 = "", const char* p2 = "",
                           const char* p3 = "") {
            rows.push_back(NiftiIntentEnum(e, enumName, static_cast<int32_t>(e), name, p1, p2, p3));
        };
        add(NIFTI_INTENT_NONE, "NIFTI_INTENT_NONE", "None");
        add(NIFTI_INTENT_CORREL, "NIFTI_INTENT_CORREL", "Correlation Statistic", "DOF");
        add(NIFTI_INTENT_TTEST, "NIFTI_INTENT_TTEST", "T-Statistic", "DOF");
        add(NIFTI_INTENT_FTEST, "NIFTI_INTENT_FTEST", "F-Statistic", "Numberator DOF", "Denominator DOF");
        add(NIFTI_INTENT_ZSCORE, "NIFTI_INTENT_ZSCORE", "Z-Score");
        add(NIFTI_INTENT_CHISQ, "NIFTI_INTENT_CHISQ", "Chi-Squared Distribution", "DOF");
        add(NIFTI_INTENT_BETA, "NIFTI_INTENT_BETA", "Beta Distribution", "a", "b");
        add(NIFTI_INTENT_BINOM, "NIFTI_INTENT_BINOM", "Binomial Distribution", "Number of Trials",
            "Probability per Trial");
        add(NIFTI_INTENT_GAMMA, "NIFTI_INTENT_GAMMA", "Gamma Distribution", "Shape", "Scale");
        add(NIFTI_INTENT_POISSON, "NIFTI_INTENT_POISSON", "Poisson Distribution", "Mean");
        add(NIFTI_INTENT_NORMAL, "NIFTI_INTENT_NORMAL", "Normal Distribution", "Mean", "Standard Deviation");
        add(NIFTI_INTENT_FTEST_NONC, "NIFTI_INTENT_FTEST_NONC", "F-Statistic Non-Central", "Numerator DOF",
            "Denominator DOF", "Numerator Noncentrality Parameter");
        add(NIFTI_INTENT_CHISQ_NONC, "NIFTI_INTENT_CHISQ_NONC", "Chi-Squared Non-Central", "DOF",
            "Noncentrality Parameter");
        add(NIFTI_INTENT_LOGISTIC, "NIFTI_INTENT_LOGISTIC", "Logistic Distribution", "Location", "Scale");
        add(NIFTI_INTENT_LAPLACE, "NIFTI_INTENT_LAPLACE", "Laplace Distribution", "Location", "Scale");
        add(NIFTI_INTENT_UNIFORM, "NIFTI_INTENT_UNIFORM", "Uniform Distribution", "Lower End", "Upper End");
        add(NIFTI_INTENT_TTEST_NONC, "NIFTI_INTENT_TTEST_NONC", "T-Statistic Non-Central", "DOF",
            "Noncentrality Parameter");
        add(NIFTI_INTENT_WEIBULL, "NIFTI_INTENT_WEIBULL", "Weibull Distribution", "Location", "Scale", "Power");
        add(NIFTI_INTENT_CHI, "NIFTI_INTENT_CHI", "Chi Distribution", "Half Normal Distribution",
            "Rayleigh Distribution", "Maxwell-Boltzmann Distribution");
        add(NIFTI_INTENT_INVGAUSS, "NIFTI_INTENT_INVGAUSS", "Inverse Gaussian Distribution", "MU", "Lambda");
        add(NIFTI_INTENT_EXTVAL, "NIFTI_INTENT_EXTVAL", "Extreme Value Distribution", "Location", "Scale");
        add(NIFTI_INTENT_PVAL, "NIFTI_INTENT_PVAL", "P-Value");
        add(NIFTI_INTENT_LOGPVAL, "NIFTI_INTENT_LOGPVAL", "Log P-Value");
        add(NIFTI_INTENT_LOG10PVAL, "NIFTI_INTENT_LOG10PVAL", "Logn10 P-Value");
        add(NIFTI_INTENT_ESTIMATE, "NIFTI_INTENT_ESTIMATE", "Estimate");
        add(NIFTI_INTENT_LABEL, "NIFTI_INTENT_LABEL", "Label Indices");
        add(NIFTI_INTENT_NEURONAME, "NIFTI_INTENT_NEURONAME", "Neuronames Indices");
        add(NIFTI_INTENT_GENMATRIX, "NIFTI_INTENT_GENMATRIX", "General Matrix");
        add(NIFTI_INTENT_SYMMATRIX, "NIFTI_INTENT_SYMMATRIX", "Symmetric Matrix");
        add(NIFTI_INTENT_DISPVECT, "NIFTI_INTENT_DISPVECT", "Displacement Vector");
        add(NIFTI_INTENT_VECTOR, "NIFTI_INTENT_VECTOR", "Vector");
        add(NIFTI_INTENT_POINTSET, "NIFTI_INTENT_POINTSET", "Point Set");
        add(NIFTI_INTENT_TRIANGLE, "NIFTI_INTENT_TRIANGLE", "Triangle");
        add(NIFTI_INTENT_QUATERNION, "NIFTI_INTENT_QUATERNION", "Quaternion");
        add(NIFTI_INTENT_DIMLESS, "NIFTI_INTENT_DIMLESS", "Dimensionless Number");
        add(NIFTI_INTENT_TIME_SERIES, "NIFTI_INTENT_TIME_SERIES", "Time Series");
        add(NIFTI_INTENT_NODE_INDEX, "NIFTI_INTENT_NODE_INDEX", "Node Index");
        add(NIFTI_INTENT_RGB_VECTOR, "NIFTI_INTENT_RGB_VECTOR", "RGB");
        add(NIFTI_INTENT_RGBA_VECTOR, "NIFTI_INTENT_RGBA_VECTOR", "RGBA");
        add(NIFTI_INTENT_SHAPE, "NIFTI_INTENT_SHAPE", "Shape");
        add(NIFTI_INTENT_PELIO_DEFORMATION_NODE_INDICES, "NIFTI_INTENT_PELIO_DEFORMATION_NODE_INDICES",
            "Deformation Node Indices");
        add(NIFTI_INTENT_PELIO_DEFORMATION_NODE_AREAS, "NIFTI_INTENT_PELIO_DEFORMATION_NODE_AREAS",
            "Deformation Node Areas");
        add(NIFTI_INTENT_CONNECTIVITY_DENSE, "NIFTI_INTENT_CONNECTIVITY_DENSE", "Connectivity - Dense");
        add(NIFTI_INTENT_CONNECTIVITY_DENSE_TIME, "NIFTI_INTENT_CONNECTIVITY_DENSE_TIME",
            "Connectivity - Dense Time Series");
        add(NIFTI_INTENT_CONNECTIVITY_PARCELLATED, "NIFTI_INTENT_CONNECTIVITY_PARCELLATED",
            "Connectivity - Parcellated");
        add(NIFTI_INTENT_CONNECTIVITY_PARCELLATED_TIME, "NIFTI_INTENT_CONNECTIVITY_PARCELLATED_TIME",
            "Connectivity - Parcellated Time Series");
        add(NIFTI_INTENT_CONNECTIVITY_TRAJECTORY, "NIFTI_INTENT_CONNECTIVITY_TRAJECTORY", "Connectivity - Trajectory");
        return rows;
    }();
    return table;
}

const NiftiIntentEnum* NiftiIntentEnum::findData(Enum enumValue)
{
    return EnumLookupHelper::findRow(intents(), &NiftiIntentEnum::enumValue, enumValue);
}

AString NiftiIntentEnum::toName(Enum enumValue)
{
    const NiftiIntentEnum* row = findData(enumValue);
    return (row != nullptr) ? row->enumName : AString();
}

NiftiIntentEnum::Enum NiftiIntentEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(intents(), &NiftiIntentEnum::enumValue, &NiftiIntentEnum::enumName, name,
                                    NIFTI_INTENT_NONE, isValidOut);
}

AString NiftiIntentEnum::toNameP1(Enum enumValue)
{
    const NiftiIntentEnum* row = findData(enumValue);
    return (row != nullptr) ? row->p1Name : AString();
}

AString NiftiIntentEnum::toNameP2(Enum enumValue)
{
    const NiftiIntentEnum* row = findData(enumValue);
    return (row != nullptr) ? row->p2Name : AString();
}

AString NiftiIntentEnum::toNameP3(Enum enumValue)
{
    const NiftiIntentEnum* row = findData(enumValue);
    return (row != nullptr) ? row->p3Name : AString();
}

int32_t NiftiIntentEnum::toIntegerCode(Enum enumValue)
{
    const NiftiIntentEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

NiftiIntentEnum::Enum NiftiIntentEnum::fromIntegerCode(int32_t integerCode, bool* isValidOut)
{
    return EnumLookupHelper::lookup(intents(), &NiftiIntentEnum::enumValue, &NiftiIntentEnum::integerCode, integerCode,
                                    NIFTI_INTENT_NONE, isValidOut);
}

/* ------------------------------------------------------------- spacing units */

NiftiSpacingUnitsEnum::NiftiSpacingUnitsEnum(Enum enumValue, int32_t integerCode, const AString& name)
    : enumValue(enumValue), integerCode(integerCode), name(name)
{
}

NiftiSpacingUnitsEnum::~NiftiSpacingUnitsEnum() = default;

const std::vector<NiftiSpacingUnitsEnum>& NiftiSpacingUnitsEnum::spacingUnits()
{
    static const std::vector<NiftiSpacingUnitsEnum> table = [] {
        std::vector<NiftiSpacingUnitsEnum> rows;
        rows.push_back(NiftiSpacingUnitsEnum(NIFTI_UNITS_UNKNOWN, 0, "NIFTI_UNITS_UNKNOWN"));
        rows.push_back(NiftiSpacingUnitsEnum(NIFTI_UNITS_METER, 1, "NIFTI_UNITS_METER"));
        rows.push_back(NiftiSpacingUnitsEnum(NIFTI_UNITS_MM, 2, "NIFTI_UNITS_MM"));
        rows.push_back(NiftiSpacingUnitsEnum(NIFTI_UNITS_MICRON, 3, "NIFTI_UNITS_MICRON"));
        return rows;
    }();
    return table;
}

const NiftiSpacingUnitsEnum* NiftiSpacingUnitsEnum::findData(Enum enumValue)
{
    return EnumLookupHelper::findRow(spacingUnits(), &NiftiSpacingUnitsEnum::enumValue, enumValue);
}

AString NiftiSpacingUnitsEnum::toName(Enum enumValue)
{
    const NiftiSpacingUnitsEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

NiftiSpacingUnitsEnum::Enum NiftiSpacingUnitsEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(spacingUnits(), &NiftiSpacingUnitsEnum::enumValue, &NiftiSpacingUnitsEnum::name,
                                    name, NIFTI_UNITS_UNKNOWN, isValidOut);
}

int32_t NiftiSpacingUnitsEnum::toIntegerCode(Enum enumValue)
{
    const NiftiSpacingUnitsEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

NiftiSpacingUnitsEnum::Enum NiftiSpacingUnitsEnum::fromIntegerCode(int32_t integerCode, bool* isValidOut)
{
    return EnumLookupHelper::lookup(spacingUnits(), &NiftiSpacingUnitsEnum::enumValue,
                                    &NiftiSpacingUnitsEnum::integerCode, integerCode, NIFTI_UNITS_UNKNOWN, isValidOut);
}

/* ---------------------------------------------------------------- time units */

NiftiTimeUnitsEnum::NiftiTimeUnitsEnum(Enum enumValue, int32_t integerCode, const AString& name, const AString& guiName)
    : enumValue(enumValue), integerCode(integerCode), name(name), guiName(guiName)
{
}

NiftiTimeUnitsEnum::~NiftiTimeUnitsEnum() = default;

const std::vector<NiftiTimeUnitsEnum>& NiftiTimeUnitsEnum::enumData()
{
    static const std::vector<NiftiTimeUnitsEnum> table = [] {
        std::vector<NiftiTimeUnitsEnum> rows;
        rows.push_back(NiftiTimeUnitsEnum(NIFTI_UNITS_UNKNOWN, 0, "NIFTI_UNITS_UNKNOWN", "Unknown"));
        rows.push_back(NiftiTimeUnitsEnum(NIFTI_UNITS_SEC, 8, "NIFTI_UNITS_SEC", "Seconds"));
        rows.push_back(NiftiTimeUnitsEnum(NIFTI_UNITS_MSEC, 16, "NIFTI_UNITS_MSEC", "Milliseconds"));
        rows.push_back(NiftiTimeUnitsEnum(NIFTI_UNITS_USEC, 24, "NIFTI_UNITS_USEC", "Microseconds"));
        rows.push_back(NiftiTimeUnitsEnum(NIFTI_UNITS_HZ, 32, "NIFTI_UNITS_HZ", "Hertz"));
        rows.push_back(NiftiTimeUnitsEnum(NIFTI_UNITS_PPM, 40, "NIFTI_UNITS_PPM", "Parts Per Million"));
        return rows;
    }();
    return table;
}

const NiftiTimeUnitsEnum* NiftiTimeUnitsEnum::findData(Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &NiftiTimeUnitsEnum::enumValue, enumValue);
}

AString NiftiTimeUnitsEnum::toName(Enum enumValue)
{
    const NiftiTimeUnitsEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

NiftiTimeUnitsEnum::Enum NiftiTimeUnitsEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &NiftiTimeUnitsEnum::enumValue, &NiftiTimeUnitsEnum::name, name,
                                    NIFTI_UNITS_UNKNOWN, isValidOut);
}

AString NiftiTimeUnitsEnum::toGuiName(Enum enumValue)
{
    const NiftiTimeUnitsEnum* row = findData(enumValue);
    return (row != nullptr) ? row->guiName : AString();
}

int32_t NiftiTimeUnitsEnum::toIntegerCode(Enum enumValue)
{
    const NiftiTimeUnitsEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

NiftiTimeUnitsEnum::Enum NiftiTimeUnitsEnum::fromIntegerCode(int32_t integerCode, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &NiftiTimeUnitsEnum::enumValue, &NiftiTimeUnitsEnum::integerCode,
                                    integerCode, NIFTI_UNITS_UNKNOWN, isValidOut);
}

/* ---------------------------------------------------------------- transforms */

NiftiTransformEnum::NiftiTransformEnum(Enum enumValue, int32_t integerCode, const AString& name)
    : enumValue(enumValue), integerCode(integerCode), name(name)
{
}

NiftiTransformEnum::~NiftiTransformEnum() = default;

const std::vector<NiftiTransformEnum>& NiftiTransformEnum::enumData()
{
    static const std::vector<NiftiTransformEnum> table = [] {
        std::vector<NiftiTransformEnum> rows;
        rows.push_back(NiftiTransformEnum(NIFTI_XFORM_UNKNOWN, 0, "NIFTI_XFORM_UNKNOWN"));
        rows.push_back(NiftiTransformEnum(NIFTI_XFORM_SCANNER_ANAT, 1, "NIFTI_XFORM_SCANNER_ANAT"));
        rows.push_back(NiftiTransformEnum(NIFTI_XFORM_ALIGNED_ANAT, 2, "NIFTI_XFORM_ALIGNED_ANAT"));
        rows.push_back(NiftiTransformEnum(NIFTI_XFORM_TALAIRACH, 3, "NIFTI_XFORM_TALAIRACH"));
        rows.push_back(NiftiTransformEnum(NIFTI_XFORM_MNI_152, 4, "NIFTI_XFORM_MNI_152"));
        return rows;
    }();
    return table;
}

const NiftiTransformEnum* NiftiTransformEnum::findData(Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &NiftiTransformEnum::enumValue, enumValue);
}

AString NiftiTransformEnum::toName(Enum enumValue)
{
    const NiftiTransformEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

NiftiTransformEnum::Enum NiftiTransformEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &NiftiTransformEnum::enumValue, &NiftiTransformEnum::name, name,
                                    NIFTI_XFORM_UNKNOWN, isValidOut);
}

int32_t NiftiTransformEnum::toIntegerCode(Enum enumValue)
{
    const NiftiTransformEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

NiftiTransformEnum::Enum NiftiTransformEnum::fromIntegerCode(int32_t integerCode, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &NiftiTransformEnum::enumValue, &NiftiTransformEnum::integerCode,
                                    integerCode, NIFTI_XFORM_UNKNOWN, isValidOut);
}

/* ------------------------------------------------------------------ versions */

NiftiVersionEnum::NiftiVersionEnum(Enum enumValue, int32_t integerCode, const AString& name)
    : enumValue(enumValue), integerCode(integerCode), name(name)
{
}

NiftiVersionEnum::~NiftiVersionEnum() = default;

const std::vector<NiftiVersionEnum>& NiftiVersionEnum::enumData()
{
    static const std::vector<NiftiVersionEnum> table = [] {
        std::vector<NiftiVersionEnum> rows;
        rows.push_back(NiftiVersionEnum(NIFTI_VERSION_1, 348, "NIFTI_VERSION_1"));
        rows.push_back(NiftiVersionEnum(NIFTI_VERSION_2, 540, "NIFTI_VERSION_2"));
        return rows;
    }();
    return table;
}

const NiftiVersionEnum* NiftiVersionEnum::findData(Enum enumValue)
{
    return EnumLookupHelper::findRow(enumData(), &NiftiVersionEnum::enumValue, enumValue);
}

AString NiftiVersionEnum::toName(Enum enumValue)
{
    const NiftiVersionEnum* row = findData(enumValue);
    return (row != nullptr) ? row->name : AString();
}

NiftiVersionEnum::Enum NiftiVersionEnum::fromName(const AString& name, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &NiftiVersionEnum::enumValue, &NiftiVersionEnum::name, name,
                                    NIFTI_VERSION_1, isValidOut);
}

int32_t NiftiVersionEnum::toIntegerCode(Enum enumValue)
{
    const NiftiVersionEnum* row = findData(enumValue);
    return (row != nullptr) ? row->integerCode : -1;
}

NiftiVersionEnum::Enum NiftiVersionEnum::fromIntegerCode(int32_t integerCode, bool* isValidOut)
{
    return EnumLookupHelper::lookup(enumData(), &NiftiVersionEnum::enumValue, &NiftiVersionEnum::integerCode,
                                    integerCode, NIFTI_VERSION_1, isValidOut);
}
