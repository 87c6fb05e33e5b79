// Prints the statistics of a raw little-endian float32 file so that the
// Python tests can compare them with numpy.
//
//   statistics_tool descriptive FILE [MOSTPOS LEASTPOS LEASTNEG MOSTNEG INCLUDEZERO]
//   statistics_tool histogram FILE BUCKETS [MOSTPOS LEASTPOS LEASTNEG MOSTNEG INCLUDEZERO]
//   statistics_tool fast FILE [MIN MAX]
//
// Output: one "name value value ..." line per result.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "DescriptiveStatistics.h"
#include "FastStatistics.h"
#include "Histogram.h"

using namespace pelio;

namespace {

std::vector<float> readFloats(const char* name)
{
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        std::cerr << "cannot open " << name << std::endl;
        std::exit(2);
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::vector<float> values(static_cast<size_t>(size) / sizeof(float));
    in.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(values.size() * sizeof(float)));
    return values;
}

void line(const char* name, double v)
{
    std::printf("%s %.9g\n", name, v);
}

template <typename T> void lineVector(const char* name, const std::vector<T>& values)
{
    std::printf("%s", name);
    for (const T& v : values) {
        std::printf(" %.9g", static_cast<double>(v));
    }
    std::printf("\n");
}

const std::vector<float>& percents()
{
    static const std::vector<float> p = {-5.0f,  0.0f,  0.05f, 1.0f,  2.5f,  10.0f,  25.0f,  33.3f, 50.0f,
                                         50.05f, 66.6f, 75.0f, 90.0f, 99.0f, 99.95f, 100.0f, 250.0f};
    return p;
}

void printHistogram(const char* prefix, const Histogram& h)
{
    const std::string p(prefix);
    lineVector((p + "counts").c_str(), h.getHistogramCounts());
    lineVector((p + "cumulative").c_str(), h.getHistogramCumulativeCounts());
    lineVector((p + "display").c_str(), h.getHistogramDisplay());
    float mn = 0, mx = 0;
    h.getRange(mn, mx);
    lineVector((p + "range").c_str(), std::vector<float>{mn, mx});
    line((p + "maxdisplay").c_str(), h.getMaximumDisplayHeight());
    int64_t pc, zc, nc, pic, nic, nanc;
    h.getCounts(pc, zc, nc, pic, nic, nanc);
    lineVector((p + "kinds").c_str(), std::vector<int64_t>{pc, zc, nc, pic, nic, nanc});
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: statistics_tool descriptive|histogram|fast FILE ..." << std::endl;
        return 2;
    }
    const std::string mode(argv[1]);
    const std::vector<float> data = readFloats(argv[2]);
    const int64_t count = static_cast<int64_t>(data.size());

    if (mode == "descriptive") {
        DescriptiveStatistics ds(100, 1001);
        if (argc >= 8) {
            ds.update(data, std::strtof(argv[3], nullptr), std::strtof(argv[4], nullptr), std::strtof(argv[5], nullptr),
                      std::strtof(argv[6], nullptr), std::atoi(argv[7]) != 0);
        } else {
            ds.update(data);
        }
        line("min", ds.getMinimumValue());
        line("max", ds.getMaximumValue());
        line("mean", ds.getMean());
        line("median", ds.getMedian());
        line("popstd", ds.getPopulationStandardDeviation());
        line("samplestd", ds.getSampleStandardDeviation());
        line("finite", ds.getNumberOfFiniteValues());
        line("posinf", ds.getNumberOfPositiveInfinities());
        line("neginf", ds.getNumberOfNegativeInfinities());
        line("haspos", ds.hasPositivePercentiles());
        line("hasneg", ds.hasNegativePercentiles());
        const int64_t* hist = ds.getHistogram();
        lineVector("histogram", std::vector<int64_t>(hist, hist + ds.getHistogramNumberOfElements()));
        lineVector("percents", percents());
        std::vector<float> pos, neg;
        for (const float p : percents()) {
            pos.push_back(ds.getPositivePercentile(p));
            neg.push_back(ds.getNegativePercentile(p));
        }
        lineVector("pospct", pos);
        lineVector("negpct", neg);
    } else if (mode == "histogram") {
        if (argc < 4) {
            return 2;
        }
        const int buckets = std::atoi(argv[3]);
        Histogram h(buckets);
        if (argc >= 9) {
            h.update(buckets, data.data(), count, std::strtof(argv[4], nullptr), std::strtof(argv[5], nullptr),
                     std::strtof(argv[6], nullptr), std::strtof(argv[7], nullptr), std::atoi(argv[8]) != 0);
        } else {
            h.update(buckets, data.data(), count);
        }
        printHistogram("", h);
    } else if (mode == "fast") {
        FastStatistics fs;
        if (argc >= 5) {
            fs.update(data.data(), count, std::strtof(argv[3], nullptr), std::strtof(argv[4], nullptr));
        } else {
            fs.update(data.data(), count);
        }
        line("min", fs.getMinimumValue());
        line("max", fs.getMaximumValue());
        line("mean", fs.getMean());
        line("popstd", fs.getPopulationStandardDeviation());
        line("samplestd", fs.getSampleStandardDeviation());
        line("mostpos", fs.getMostPositiveValue());
        line("leastpos", fs.getLeastPositiveValue());
        line("leastneg", fs.getLeastNegativeValue());
        line("mostneg", fs.getMostNegativeValue());
        line("leastabs", fs.getLeastAbsoluteValue());
        line("mostabs", fs.getMostAbsoluteValue());
        lineVector("kinds", std::vector<int64_t>{fs.getNumberOfPositiveValues(), fs.getNumberOfZeroValues(),
                                                 fs.getNumberOfNegativeValues(), fs.getNumberOfPositiveInfinities(),
                                                 fs.getNumberOfNegativeInfinities(), fs.getNumberOfNaNs(),
                                                 fs.getNumberOfAbsoluteValues()});
        line("median", fs.getApproximateMedian());
        lineVector("percents", percents());
        std::vector<float> pos, neg, abs, posv, negv, absv;
        for (const float p : percents()) {
            pos.push_back(fs.getApproxPositivePercentile(p));
            neg.push_back(fs.getApproxNegativePercentile(p));
            abs.push_back(fs.getApproxAbsolutePercentile(p));
        }
        lineVector("pospct", pos);
        lineVector("negpct", neg);
        lineVector("abspct", abs);
        // Percentile of each input value (NaN and infinities included).
        for (const float v : data) {
            posv.push_back(fs.getPositiveValuePercentile(v));
            negv.push_back(fs.getNegativeValuePercentile(v));
            absv.push_back(fs.getAbsoluteValuePercentile(v));
        }
        lineVector("posvalpct", posv);
        lineVector("negvalpct", negv);
        lineVector("absvalpct", absv);
        printHistogram("poshist_", fs.getPositiveHistogram());
        printHistogram("neghist_", fs.getNegativeHistogram());
        printHistogram("abshist_", fs.getAbsoluteHistogram());
    } else {
        std::cerr << "unknown mode " << mode << std::endl;
        return 2;
    }
    return 0;
}
