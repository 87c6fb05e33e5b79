#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "PelioException.h"
#include "ReductionOperation.h"

using namespace pelio;

namespace {

const float NaNf = std::numeric_limits<float>::quiet_NaN();
const float INFf = std::numeric_limits<float>::infinity();

float plain(const std::vector<float>& v, ReductionEnum::Enum op)
{
    return ReductionOperation::reduce(v.data(), static_cast<int64_t>(v.size()), op);
}

float weighted(const std::vector<float>& v, const std::vector<float>& w, ReductionEnum::Enum op)
{
    return ReductionOperation::reduceWeighted(v.data(), w.data(), static_cast<int64_t>(v.size()), op);
}

template <typename F> AString errorOf(F f)
{
    try {
        f();
    } catch (const PelioException& e) {
        return e.whatString();
    }
    return "<no error>";
}

} // namespace

TEST(ReductionEnum, LookupsAndTable)
{
    bool valid = false;
    EXPECT_EQ(ReductionEnum::fromName("MAX", &valid), ReductionEnum::MAX);
    EXPECT_TRUE(valid);
    EXPECT_EQ(ReductionEnum::fromName("COUNT_NONZERO", &valid), ReductionEnum::COUNT_NONZERO);
    EXPECT_TRUE(valid);
    EXPECT_EQ(ReductionEnum::fromName("max", &valid), ReductionEnum::INVALID);
    EXPECT_FALSE(valid);
    EXPECT_EQ(ReductionEnum::fromName("INVALID", &valid), ReductionEnum::INVALID);
    EXPECT_FALSE(valid);
    EXPECT_TRUE(ReductionEnum::toName(ReductionEnum::INVALID).isEmpty());
    EXPECT_TRUE(ReductionEnum::toExplanation(static_cast<ReductionEnum::Enum>(17)).isEmpty());
    EXPECT_EQ(ReductionEnum::toExplanation(ReductionEnum::TSNR),
              "mean divided by sample standard deviation (N-1 denominator)");

    std::vector<ReductionEnum::Enum> all(2, ReductionEnum::MEAN);
    ReductionEnum::getAllEnums(all);
    const std::vector<int> expectedOrder = {1, 2, 3, 4, 5, 13, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16};
    ASSERT_EQ(all.size(), expectedOrder.size());
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(static_cast<int>(all[i]), expectedOrder[i]);
    }

    const AString help = ReductionOperation::getHelpInfo();
    EXPECT_TRUE(help.startsWith("MAX: the maximum value\nMIN: the minimum value\n"));
    EXPECT_TRUE(help.contains("\nSUM: add all values\nPRODUCT: multiply all values\nMEAN: the mean of the data\n"));
    EXPECT_TRUE(help.endsWith("COUNT_NONZERO: the number of nonzero elements in the data\n"));
    EXPECT_EQ(help.count('\n'), 16);
}

TEST(ReductionOperation, PlainReductions)
{
    const std::vector<float> a = {3, 1, 4, 1, 5};
    EXPECT_EQ(plain(a, ReductionEnum::MAX), 5.0f);
    EXPECT_EQ(plain(a, ReductionEnum::MIN), 1.0f);
    EXPECT_EQ(plain(a, ReductionEnum::INDEXMAX), 5.0f);
    EXPECT_EQ(plain(a, ReductionEnum::INDEXMIN), 2.0f);
    EXPECT_EQ(plain(a, ReductionEnum::SUM), 14.0f);
    EXPECT_EQ(plain(a, ReductionEnum::PRODUCT), 60.0f);
    EXPECT_FLOAT_EQ(plain(a, ReductionEnum::MEAN), 2.8f);
    EXPECT_EQ(plain(a, ReductionEnum::MEDIAN), 3.0f);
    EXPECT_EQ(plain(a, ReductionEnum::MODE), 1.0f);
    EXPECT_EQ(plain(a, ReductionEnum::COUNT_NONZERO), 5.0f);

    const std::vector<float> b = {1, 2, 3, 4};
    EXPECT_EQ(plain(b, ReductionEnum::MEDIAN), 2.5f);
    EXPECT_FLOAT_EQ(plain(b, ReductionEnum::STDEV), std::sqrt(1.25f));
    EXPECT_FLOAT_EQ(plain(b, ReductionEnum::SAMPSTDEV), std::sqrt(5.0f / 3.0f));
    EXPECT_FLOAT_EQ(plain(b, ReductionEnum::VARIANCE), 1.25f);
    EXPECT_FLOAT_EQ(plain(b, ReductionEnum::TSNR), 2.5f / std::sqrt(5.0f / 3.0f));
    EXPECT_FLOAT_EQ(plain(b, ReductionEnum::COV), std::sqrt(5.0f / 3.0f) / 2.5f);
    EXPECT_FLOAT_EQ(plain(b, ReductionEnum::L2NORM), std::sqrt(30.0f));
    EXPECT_EQ(plain(b, ReductionEnum::MODE), 1.0f);
    EXPECT_EQ(plain({2, 2, 5, 5}, ReductionEnum::MODE), 2.0f);
    EXPECT_EQ(plain({5, 2, 5, 2, 5}, ReductionEnum::MODE), 5.0f);
    // A later equal extreme does not move the index.
    EXPECT_EQ(plain({7, 2, 7, 2}, ReductionEnum::INDEXMAX), 1.0f);
    EXPECT_EQ(plain({7, 2, 7, 2}, ReductionEnum::INDEXMIN), 2.0f);
    EXPECT_EQ(plain({0, NaNf, -0.0f, 3}, ReductionEnum::COUNT_NONZERO), 2.0f);
    EXPECT_EQ(plain({1}, static_cast<ReductionEnum::Enum>(17)), 0.0f);
}

TEST(ReductionOperation, ShortSeries)
{
    const std::vector<float> one = {4.5f};
    for (ReductionEnum::Enum op : {ReductionEnum::MAX, ReductionEnum::MIN, ReductionEnum::SUM, ReductionEnum::MEAN,
                                   ReductionEnum::MEDIAN, ReductionEnum::MODE}) {
        EXPECT_EQ(plain(one, op), 4.5f) << ReductionEnum::toName(op).toStdString();
    }
    EXPECT_EQ(plain(one, ReductionEnum::INDEXMAX), 1.0f);
    for (ReductionEnum::Enum op : {ReductionEnum::SAMPSTDEV, ReductionEnum::TSNR, ReductionEnum::COV}) {
        EXPECT_EQ(errorOf([&]() { plain(one, op); }),
                  "taking the sample standard deviation of 1 element would require dividing by zero");
    }
    const std::vector<float> none;
    EXPECT_EQ(plain(none, ReductionEnum::SUM), 0.0f);
    EXPECT_EQ(plain(none, ReductionEnum::PRODUCT), 1.0f);
    EXPECT_EQ(plain(none, ReductionEnum::L2NORM), 0.0f);
    EXPECT_EQ(plain(none, ReductionEnum::COUNT_NONZERO), 0.0f);
    EXPECT_TRUE(std::isnan(plain(none, ReductionEnum::MEAN)));
    EXPECT_TRUE(std::isnan(plain(none, ReductionEnum::STDEV)));
    EXPECT_TRUE(std::isnan(plain(none, ReductionEnum::VARIANCE)));
    // An empty series has no maximum, median or mode: refused instead of reading past the data.
    for (ReductionEnum::Enum op :
         {ReductionEnum::MAX, ReductionEnum::MIN, ReductionEnum::MEDIAN, ReductionEnum::MODE}) {
        EXPECT_THROW(plain(none, op), PelioException);
    }
    EXPECT_EQ(errorOf([&]() { plain(one, ReductionEnum::INVALID); }), "reduction requested with 'INVALID' method");

    EXPECT_TRUE(ReductionOperation::isLengthOneReasonable(ReductionEnum::MEDIAN));
    EXPECT_TRUE(ReductionOperation::isLengthOneReasonable(ReductionEnum::PRODUCT));
    EXPECT_FALSE(ReductionOperation::isLengthOneReasonable(ReductionEnum::MODE));
    EXPECT_FALSE(ReductionOperation::isLengthOneReasonable(ReductionEnum::INDEXMAX));
    EXPECT_FALSE(ReductionOperation::isLengthOneReasonable(ReductionEnum::INVALID));
}

TEST(ReductionOperation, NaNDoesNotBreakSorting)
{
    // Many NaN among numbers: sorting must stay well-defined and every NaN is its own run.
    std::vector<float> v;
    for (int i = 0; i < 200; ++i) {
        v.push_back((i % 3 == 0) ? NaNf : static_cast<float>(i % 7));
    }
    const float mode = plain(v, ReductionEnum::MODE);
    EXPECT_FALSE(std::isnan(mode));
    EXPECT_FALSE(std::isnan(plain({NaNf, 1, 2, 3, NaNf}, ReductionEnum::MEDIAN)));
}

TEST(ReductionOperation, OnlyNumeric)
{
    const std::vector<float> v = {NaNf, 7, INFf};
    EXPECT_EQ(ReductionOperation::reduceOnlyNumeric(v.data(), 3, ReductionEnum::MAX), 7.0f);
    EXPECT_EQ(ReductionOperation::reduceOnlyNumeric(v.data(), 3, ReductionEnum::INDEXMAX), 2.0f);
    const std::vector<float> w = {-INFf, 4, NaNf, 2, 4, 2};
    EXPECT_EQ(ReductionOperation::reduceOnlyNumeric(w.data(), 6, ReductionEnum::INDEXMAX), 2.0f);
    EXPECT_EQ(ReductionOperation::reduceOnlyNumeric(w.data(), 6, ReductionEnum::INDEXMIN), 4.0f);
    EXPECT_EQ(ReductionOperation::reduceOnlyNumeric(w.data(), 6, ReductionEnum::SUM), 12.0f);

    const std::vector<float> bad = {NaNf, -INFf};
    for (ReductionEnum::Enum op : {ReductionEnum::MAX, ReductionEnum::INDEXMIN, ReductionEnum::SUM}) {
        EXPECT_EQ(errorOf([&]() { ReductionOperation::reduceOnlyNumeric(bad.data(), 2, op); }),
                  "all input values to reduceOnlyNumeric were non-numeric");
    }
    EXPECT_EQ(errorOf([&]() { ReductionOperation::reduceOnlyNumeric(v.data(), 3, ReductionEnum::SAMPSTDEV); }),
              "SAMPSTDEV requested in reduceOnlyNumeric when only 1 element is numeric");
    EXPECT_EQ(errorOf([&]() { ReductionOperation::reduceOnlyNumeric(v.data(), 3, ReductionEnum::TSNR); }),
              "taking the sample standard deviation of 1 element would require dividing by zero");
}

TEST(ReductionOperation, ExcludeDev)
{
    const std::vector<float> v = {0, 0, 0, 10};
    const float one = 1.0f;
    EXPECT_EQ(ReductionOperation::reduceExcludeDev(v.data(), 4, ReductionEnum::SUM, one, one), 0.0f);
    EXPECT_EQ(ReductionOperation::reduceExcludeDev(v.data(), 4, ReductionEnum::INDEXMAX, one, one), 1.0f);
    const float two = 2.0f;
    EXPECT_EQ(ReductionOperation::reduceExcludeDev(v.data(), 4, ReductionEnum::SUM, two, two), 10.0f);
    EXPECT_EQ(ReductionOperation::reduceExcludeDev(v.data(), 4, ReductionEnum::INDEXMAX, two, two), 4.0f);

    const float negative = -2.0f;
    EXPECT_EQ(ReductionOperation::reduceExcludeDev(v.data(), 4, ReductionEnum::INDEXMIN, negative, negative), 0.0f);
    EXPECT_EQ(
        errorOf([&]() { ReductionOperation::reduceExcludeDev(v.data(), 4, ReductionEnum::SUM, negative, negative); }),
        "exclusion parameters to reduceExcludeDev resulted in no usable data");
    const std::vector<float> bad = {NaNf};
    EXPECT_EQ(errorOf([&]() { ReductionOperation::reduceExcludeDev(bad.data(), 1, ReductionEnum::SUM, one, one); }),
              "all input values to reduceExcludeDev were non-numeric");
    EXPECT_EQ(errorOf([&]() { ReductionOperation::reduceExcludeDev(v.data(), 0, ReductionEnum::SUM, one, one); }),
              "all input values to reduceExcludeDev were non-numeric");
    const std::vector<float> single = {5, NaNf};
    EXPECT_EQ(
        errorOf([&]() { ReductionOperation::reduceExcludeDev(single.data(), 2, ReductionEnum::SAMPSTDEV, one, one); }),
        "SAMPSTDEV requested in reduceExcludeDev when only 1 element passed the exclusion parameters");
}

TEST(ReductionOperation, Weighted)
{
    EXPECT_FLOAT_EQ(weighted({1, 3}, {1, 3}, ReductionEnum::MEAN), 2.5f);
    EXPECT_FLOAT_EQ(weighted({1, 3}, {1, 3}, ReductionEnum::SUM), 10.0f);
    EXPECT_EQ(weighted({1, 2, 3}, {1, 1, 2}, ReductionEnum::MEDIAN), 2.5f);
    EXPECT_EQ(weighted({3, 1, 2}, {1, 1, 3}, ReductionEnum::MEDIAN), 2.0f);
    EXPECT_EQ(weighted({1, 1, 2}, {1, 1, 3}, ReductionEnum::MODE), 2.0f);
    EXPECT_EQ(weighted({2, 1, 2, 1}, {1, 1, 1, 1}, ReductionEnum::MODE), 1.0f);
    // Equal weights reproduce the unweighted spread.
    const std::vector<float> v = {1, 2, 3, 4};
    const std::vector<float> ones(4, 1.0f);
    EXPECT_FLOAT_EQ(weighted(v, ones, ReductionEnum::STDEV), plain(v, ReductionEnum::STDEV));
    EXPECT_FLOAT_EQ(weighted(v, ones, ReductionEnum::VARIANCE), plain(v, ReductionEnum::VARIANCE));
    EXPECT_FLOAT_EQ(weighted(v, ones, ReductionEnum::SAMPSTDEV), plain(v, ReductionEnum::SAMPSTDEV));
    EXPECT_FLOAT_EQ(weighted(v, ones, ReductionEnum::TSNR), plain(v, ReductionEnum::TSNR));
    EXPECT_FLOAT_EQ(weighted(v, ones, ReductionEnum::COV), plain(v, ReductionEnum::COV));
    EXPECT_FLOAT_EQ(weighted(v, ones, ReductionEnum::L2NORM), plain(v, ReductionEnum::L2NORM));

    EXPECT_EQ(errorOf([&]() { weighted(v, ones, ReductionEnum::MAX); }),
              "weighted reduction not supported for 'MAX' method");
    EXPECT_EQ(errorOf([&]() { weighted(v, ones, ReductionEnum::COUNT_NONZERO); }),
              "weighted reduction not supported for 'COUNT_NONZERO' method");
    EXPECT_EQ(errorOf([&]() { weighted(v, ones, ReductionEnum::INVALID); }),
              "weighted reduction requested with 'INVALID' method");
    EXPECT_EQ(errorOf([&]() { weighted({1}, {1}, ReductionEnum::COV); }),
              "'SAMPSTDEV' weighted reduction on 1 element would require dividing by zero");
    EXPECT_TRUE(std::isnan(weighted({}, {}, ReductionEnum::MEAN)));
    EXPECT_EQ(weighted({}, {}, ReductionEnum::SUM), 0.0f);
}

TEST(ReductionOperation, WeightedFilteredForms)
{
    const std::vector<float> v = {NaNf, 1, 3, INFf};
    const std::vector<float> w = {5, 1, 3, 5};
    EXPECT_FLOAT_EQ(ReductionOperation::reduceWeightedOnlyNumeric(v.data(), w.data(), 4, ReductionEnum::MEAN), 2.5f);
    const std::vector<float> bad = {NaNf, INFf};
    EXPECT_EQ(
        errorOf([&]() { ReductionOperation::reduceWeightedOnlyNumeric(bad.data(), w.data(), 2, ReductionEnum::MEAN); }),
        "all input values to reduceWeightedOnlyNumeric were non-numeric");
    // The method checks come before the filtering.
    EXPECT_EQ(errorOf([&]() {
                  ReductionOperation::reduceWeightedOnlyNumeric(bad.data(), w.data(), 2, ReductionEnum::PRODUCT);
              }),
              "weighted reduction not supported for 'PRODUCT' method");
    const std::vector<float> single = {NaNf, 2};
    EXPECT_EQ(errorOf([&]() {
                  ReductionOperation::reduceWeightedOnlyNumeric(single.data(), w.data(), 2, ReductionEnum::SAMPSTDEV);
              }),
              "SAMPSTDEV requested in reduceWeightedOnlyNumeric when only 1 element is numeric");

    const std::vector<float> x = {0, 0, 0, 10, NaNf};
    const std::vector<float> ones(5, 1.0f);
    const float one = 1.0f;
    EXPECT_EQ(ReductionOperation::reduceWeightedExcludeDev(x.data(), ones.data(), 5, ReductionEnum::SUM, one, one),
              0.0f);
    const float two = 2.0f;
    EXPECT_EQ(ReductionOperation::reduceWeightedExcludeDev(x.data(), ones.data(), 5, ReductionEnum::SUM, two, two),
              10.0f);
    EXPECT_EQ(errorOf([&]() {
                  ReductionOperation::reduceWeightedExcludeDev(bad.data(), ones.data(), 2, ReductionEnum::SUM, one,
                                                               one);
              }),
              "all input values to reduceWeightedExcludeDev were non-numeric");
    EXPECT_EQ(errorOf([&]() {
                  ReductionOperation::reduceWeightedExcludeDev(x.data(), ones.data(), 5, ReductionEnum::MIN, one, one);
              }),
              "weighted reduction not supported for 'MIN' method");
}
