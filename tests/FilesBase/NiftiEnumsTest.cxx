#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "NiftiEnums.h"

using namespace pelio;

namespace {

// Checks every row both ways: name and code give back the value with the flag set.
template <typename E> void expectRoundTrips(const std::vector<std::tuple<typename E::Enum, const char*, int32_t>>& rows)
{
    for (const auto& [value, name, code] : rows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(E::toName(value), AString(name));
        EXPECT_EQ(E::toIntegerCode(value), code);
        bool valid = false;
        EXPECT_EQ(E::fromName(name, &valid), value);
        EXPECT_TRUE(valid);
        valid = false;
        EXPECT_EQ(E::fromIntegerCode(code, &valid), value);
        EXPECT_TRUE(valid);
    }
}

} // namespace

// First use of the tables from many threads at once must build each table once
// and give every thread complete answers.
TEST(NiftiEnums, ConcurrentFirstUseGivesCompleteTables)
{
    std::atomic<bool> go{false};
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&]() {
            while (!go.load()) {
            }
            bool valid = false;
            if (NiftiIntentEnum::fromIntegerCode(3005, &valid) !=
                    NiftiIntentEnum::NIFTI_INTENT_CONNECTIVITY_TRAJECTORY ||
                !valid) {
                ++failures;
            }
            if (NiftiDataTypeEnum::fromName("NIFTI_TYPE_COMPLEX256", &valid) !=
                    NiftiDataTypeEnum::NIFTI_TYPE_COMPLEX256 ||
                !valid) {
                ++failures;
            }
            if (NiftiTimeUnitsEnum::toGuiName(NiftiTimeUnitsEnum::NIFTI_UNITS_PPM) != "Parts Per Million") {
                ++failures;
            }
            if (NiftiVersionEnum::toIntegerCode(NiftiVersionEnum::NIFTI_VERSION_2) != 540) {
                ++failures;
            }
            if (NiftiTransformEnum::fromName("NIFTI_XFORM_MNI_152") != NiftiTransformEnum::NIFTI_XFORM_MNI_152) {
                ++failures;
            }
            if (NiftiSpacingUnitsEnum::fromIntegerCode(3) != NiftiSpacingUnitsEnum::NIFTI_UNITS_MICRON) {
                ++failures;
            }
        });
    }
    go = true;
    for (auto& th : threads) {
        th.join();
    }
    EXPECT_EQ(failures.load(), 0);
}

TEST(NiftiEnums, DataTypeTableRoundTripsAndDefaults)
{
    using E = NiftiDataTypeEnum;
    expectRoundTrips<E>({{E::NIFTI_DATA_TYPE_NONE, "NIFTI_DATA_TYPE_NONE", 0},
                         {E::NIFTI_TYPE_UINT8, "NIFTI_TYPE_UINT8", 2},
                         {E::NIFTI_TYPE_INT16, "NIFTI_TYPE_INT16", 4},
                         {E::NIFTI_TYPE_INT32, "NIFTI_TYPE_INT32", 8},
                         {E::NIFTI_TYPE_FLOAT32, "NIFTI_TYPE_FLOAT32", 16},
                         {E::NIFTI_TYPE_COMPLEX64, "NIFTI_TYPE_COMPLEX64", 32},
                         {E::NIFTI_TYPE_FLOAT64, "NIFTI_TYPE_FLOAT64", 64},
                         {E::NIFTI_TYPE_RGB24, "NIFTI_TYPE_RGB24", 128},
                         {E::NIFTI_TYPE_INT8, "NIFTI_TYPE_INT8", 256},
                         {E::NIFTI_TYPE_UINT16, "NIFTI_TYPE_UINT16", 512},
                         {E::NIFTI_TYPE_UINT32, "NIFTI_TYPE_UINT32", 768},
                         {E::NIFTI_TYPE_INT64, "NIFTI_TYPE_INT64", 1024},
                         {E::NIFTI_TYPE_UINT64, "NIFTI_TYPE_UINT64", 1280},
                         {E::NIFTI_TYPE_FLOAT128, "NIFTI_TYPE_FLOAT128", 1536},
                         {E::NIFTI_TYPE_COMPLEX128, "NIFTI_TYPE_COMPLEX128", 1792},
                         {E::NIFTI_TYPE_COMPLEX256, "NIFTI_TYPE_COMPLEX256", 2048}});

    // Name and code lookups fall back to different values; only the flag tells a miss.
    bool valid = true;
    EXPECT_EQ(E::fromName("nifti_type_float32", &valid), E::NIFTI_TYPE_FLOAT32);
    EXPECT_FALSE(valid);
    valid = true;
    EXPECT_EQ(E::fromIntegerCode(2304, &valid), E::NIFTI_DATA_TYPE_NONE); // RGBA32 has no row
    EXPECT_FALSE(valid);
    EXPECT_EQ(E::fromName(" NIFTI_TYPE_UINT8", nullptr), E::NIFTI_TYPE_FLOAT32);
    EXPECT_EQ(E::fromIntegerCode(-1, nullptr), E::NIFTI_DATA_TYPE_NONE);
}

TEST(NiftiEnums, IntentTableRoundTripsAndParameterNames)
{
    using E = NiftiIntentEnum;
    expectRoundTrips<E>(
        {{E::NIFTI_INTENT_NONE, "NIFTI_INTENT_NONE", 0},
         {E::NIFTI_INTENT_CORREL, "NIFTI_INTENT_CORREL", 2},
         {E::NIFTI_INTENT_TTEST, "NIFTI_INTENT_TTEST", 3},
         {E::NIFTI_INTENT_FTEST, "NIFTI_INTENT_FTEST", 4},
         {E::NIFTI_INTENT_ZSCORE, "NIFTI_INTENT_ZSCORE", 5},
         {E::NIFTI_INTENT_CHISQ, "NIFTI_INTENT_CHISQ", 6},
         {E::NIFTI_INTENT_BETA, "NIFTI_INTENT_BETA", 7},
         {E::NIFTI_INTENT_BINOM, "NIFTI_INTENT_BINOM", 8},
         {E::NIFTI_INTENT_GAMMA, "NIFTI_INTENT_GAMMA", 9},
         {E::NIFTI_INTENT_POISSON, "NIFTI_INTENT_POISSON", 10},
         {E::NIFTI_INTENT_NORMAL, "NIFTI_INTENT_NORMAL", 11},
         {E::NIFTI_INTENT_FTEST_NONC, "NIFTI_INTENT_FTEST_NONC", 12},
         {E::NIFTI_INTENT_CHISQ_NONC, "NIFTI_INTENT_CHISQ_NONC", 13},
         {E::NIFTI_INTENT_LOGISTIC, "NIFTI_INTENT_LOGISTIC", 14},
         {E::NIFTI_INTENT_LAPLACE, "NIFTI_INTENT_LAPLACE", 15},
         {E::NIFTI_INTENT_UNIFORM, "NIFTI_INTENT_UNIFORM", 16},
         {E::NIFTI_INTENT_TTEST_NONC, "NIFTI_INTENT_TTEST_NONC", 17},
         {E::NIFTI_INTENT_WEIBULL, "NIFTI_INTENT_WEIBULL", 18},
         {E::NIFTI_INTENT_CHI, "NIFTI_INTENT_CHI", 19},
         {E::NIFTI_INTENT_INVGAUSS, "NIFTI_INTENT_INVGAUSS", 20},
         {E::NIFTI_INTENT_EXTVAL, "NIFTI_INTENT_EXTVAL", 21},
         {E::NIFTI_INTENT_PVAL, "NIFTI_INTENT_PVAL", 22},
         {E::NIFTI_INTENT_LOGPVAL, "NIFTI_INTENT_LOGPVAL", 23},
         {E::NIFTI_INTENT_LOG10PVAL, "NIFTI_INTENT_LOG10PVAL", 24},
         {E::NIFTI_INTENT_ESTIMATE, "NIFTI_INTENT_ESTIMATE", 1001},
         {E::NIFTI_INTENT_LABEL, "NIFTI_INTENT_LABEL", 1002},
         {E::NIFTI_INTENT_NEURONAME, "NIFTI_INTENT_NEURONAME", 1003},
         {E::NIFTI_INTENT_GENMATRIX, "NIFTI_INTENT_GENMATRIX", 1004},
         {E::NIFTI_INTENT_SYMMATRIX, "NIFTI_INTENT_SYMMATRIX", 1005},
         {E::NIFTI_INTENT_DISPVECT, "NIFTI_INTENT_DISPVECT", 1006},
         {E::NIFTI_INTENT_VECTOR, "NIFTI_INTENT_VECTOR", 1007},
         {E::NIFTI_INTENT_POINTSET, "NIFTI_INTENT_POINTSET", 1008},
         {E::NIFTI_INTENT_TRIANGLE, "NIFTI_INTENT_TRIANGLE", 1009},
         {E::NIFTI_INTENT_QUATERNION, "NIFTI_INTENT_QUATERNION", 1010},
         {E::NIFTI_INTENT_DIMLESS, "NIFTI_INTENT_DIMLESS", 1011},
         {E::NIFTI_INTENT_TIME_SERIES, "NIFTI_INTENT_TIME_SERIES", 2001},
         {E::NIFTI_INTENT_NODE_INDEX, "NIFTI_INTENT_NODE_INDEX", 2002},
         {E::NIFTI_INTENT_RGB_VECTOR, "NIFTI_INTENT_RGB_VECTOR", 2003},
         {E::NIFTI_INTENT_RGBA_VECTOR, "NIFTI_INTENT_RGBA_VECTOR", 2004},
         {E::NIFTI_INTENT_SHAPE, "NIFTI_INTENT_SHAPE", 2005},
         {E::NIFTI_INTENT_PELIO_DEFORMATION_NODE_INDICES, "NIFTI_INTENT_PELIO_DEFORMATION_NODE_INDICES", 25000},
         {E::NIFTI_INTENT_PELIO_DEFORMATION_NODE_AREAS, "NIFTI_INTENT_PELIO_DEFORMATION_NODE_AREAS", 25001},
         {E::NIFTI_INTENT_CONNECTIVITY_DENSE, "NIFTI_INTENT_CONNECTIVITY_DENSE", 3001},
         {E::NIFTI_INTENT_CONNECTIVITY_DENSE_TIME, "NIFTI_INTENT_CONNECTIVITY_DENSE_TIME", 3002},
         {E::NIFTI_INTENT_CONNECTIVITY_PARCELLATED, "NIFTI_INTENT_CONNECTIVITY_PARCELLATED", 3003},
         {E::NIFTI_INTENT_CONNECTIVITY_PARCELLATED_TIME, "NIFTI_INTENT_CONNECTIVITY_PARCELLATED_TIME", 3004},
         {E::NIFTI_INTENT_CONNECTIVITY_TRAJECTORY, "NIFTI_INTENT_CONNECTIVITY_TRAJECTORY", 3005}});

    bool valid = true;
    EXPECT_EQ(E::fromIntegerCode(1, &valid), E::NIFTI_INTENT_NONE);
    EXPECT_FALSE(valid);
    valid = true;
    EXPECT_EQ(E::fromName("T-Statistic", &valid), E::NIFTI_INTENT_NONE); // descriptive names are not looked up
    EXPECT_FALSE(valid);

    EXPECT_TRUE(E::toNameP1(E::NIFTI_INTENT_ZSCORE).isEmpty());
    EXPECT_EQ(E::toNameP1(E::NIFTI_INTENT_FTEST), AString("Numberator DOF"));
    EXPECT_EQ(E::toNameP2(E::NIFTI_INTENT_FTEST), AString("Denominator DOF"));
    EXPECT_TRUE(E::toNameP3(E::NIFTI_INTENT_FTEST).isEmpty());
    EXPECT_EQ(E::toNameP3(E::NIFTI_INTENT_CHI), AString("Maxwell-Boltzmann Distribution"));
    EXPECT_EQ(E::toNameP3(E::NIFTI_INTENT_FTEST_NONC), AString("Numerator Noncentrality Parameter"));
    EXPECT_EQ(E::toNameP2(E::NIFTI_INTENT_NORMAL), AString("Standard Deviation"));
}

TEST(NiftiEnums, UnitsTransformsAndVersions)
{
    expectRoundTrips<NiftiSpacingUnitsEnum>({{NiftiSpacingUnitsEnum::NIFTI_UNITS_UNKNOWN, "NIFTI_UNITS_UNKNOWN", 0},
                                             {NiftiSpacingUnitsEnum::NIFTI_UNITS_METER, "NIFTI_UNITS_METER", 1},
                                             {NiftiSpacingUnitsEnum::NIFTI_UNITS_MM, "NIFTI_UNITS_MM", 2},
                                             {NiftiSpacingUnitsEnum::NIFTI_UNITS_MICRON, "NIFTI_UNITS_MICRON", 3}});
    expectRoundTrips<NiftiTimeUnitsEnum>({{NiftiTimeUnitsEnum::NIFTI_UNITS_UNKNOWN, "NIFTI_UNITS_UNKNOWN", 0},
                                          {NiftiTimeUnitsEnum::NIFTI_UNITS_SEC, "NIFTI_UNITS_SEC", 8},
                                          {NiftiTimeUnitsEnum::NIFTI_UNITS_MSEC, "NIFTI_UNITS_MSEC", 16},
                                          {NiftiTimeUnitsEnum::NIFTI_UNITS_USEC, "NIFTI_UNITS_USEC", 24},
                                          {NiftiTimeUnitsEnum::NIFTI_UNITS_HZ, "NIFTI_UNITS_HZ", 32},
                                          {NiftiTimeUnitsEnum::NIFTI_UNITS_PPM, "NIFTI_UNITS_PPM", 40}});
    expectRoundTrips<NiftiTransformEnum>({{NiftiTransformEnum::NIFTI_XFORM_UNKNOWN, "NIFTI_XFORM_UNKNOWN", 0},
                                          {NiftiTransformEnum::NIFTI_XFORM_SCANNER_ANAT, "NIFTI_XFORM_SCANNER_ANAT", 1},
                                          {NiftiTransformEnum::NIFTI_XFORM_ALIGNED_ANAT, "NIFTI_XFORM_ALIGNED_ANAT", 2},
                                          {NiftiTransformEnum::NIFTI_XFORM_TALAIRACH, "NIFTI_XFORM_TALAIRACH", 3},
                                          {NiftiTransformEnum::NIFTI_XFORM_MNI_152, "NIFTI_XFORM_MNI_152", 4}});
    expectRoundTrips<NiftiVersionEnum>({{NiftiVersionEnum::NIFTI_VERSION_1, "NIFTI_VERSION_1", 348},
                                        {NiftiVersionEnum::NIFTI_VERSION_2, "NIFTI_VERSION_2", 540}});

    EXPECT_EQ(NiftiTimeUnitsEnum::toGuiName(NiftiTimeUnitsEnum::NIFTI_UNITS_PPM), AString("Parts Per Million"));
    EXPECT_EQ(NiftiTimeUnitsEnum::toGuiName(NiftiTimeUnitsEnum::NIFTI_UNITS_HZ), AString("Hertz"));
    EXPECT_EQ(NiftiTimeUnitsEnum::toGuiName(NiftiTimeUnitsEnum::NIFTI_UNITS_SEC), AString("Seconds"));

    // Misses fall back to value 0 of each class.
    bool valid = true;
    EXPECT_EQ(NiftiTimeUnitsEnum::fromIntegerCode(48, &valid), NiftiTimeUnitsEnum::NIFTI_UNITS_UNKNOWN);
    EXPECT_FALSE(valid);
    valid = true;
    EXPECT_EQ(NiftiVersionEnum::fromIntegerCode(2, &valid), NiftiVersionEnum::NIFTI_VERSION_1);
    EXPECT_FALSE(valid);
    valid = true;
    EXPECT_EQ(NiftiVersionEnum::fromIntegerCode(0, &valid), NiftiVersionEnum::NIFTI_VERSION_1); // codes are 348/540
    EXPECT_FALSE(valid);
    valid = true;
    EXPECT_EQ(NiftiTransformEnum::fromName("NIFTI_XFORM_mni_152", &valid), NiftiTransformEnum::NIFTI_XFORM_UNKNOWN);
    EXPECT_FALSE(valid);

    // Each class knows only its own names.
    valid = true;
    EXPECT_EQ(NiftiTimeUnitsEnum::fromName("NIFTI_UNITS_MM", &valid), NiftiTimeUnitsEnum::NIFTI_UNITS_UNKNOWN);
    EXPECT_FALSE(valid);
    valid = true;
    EXPECT_EQ(NiftiSpacingUnitsEnum::fromName("NIFTI_UNITS_SEC", &valid), NiftiSpacingUnitsEnum::NIFTI_UNITS_UNKNOWN);
    EXPECT_FALSE(valid);

    // A null flag pointer is fine for every miss.
    EXPECT_EQ(NiftiSpacingUnitsEnum::fromIntegerCode(99, nullptr), NiftiSpacingUnitsEnum::NIFTI_UNITS_UNKNOWN);
    EXPECT_EQ(NiftiVersionEnum::fromName("x", nullptr), NiftiVersionEnum::NIFTI_VERSION_1);
}
