// Applies every reduction to one series of float32 values read from a file and
// prints one line per method: its name and the result, or its name, "error" and the message.
// Usage: reduce_series FORM VALUES.f32 [WEIGHTS.f32] [BELOW ABOVE]
// FORM: plain, numeric, excludedev, weighted, weightednumeric, weightedexcludedev.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "PelioException.h"
#include "ReductionOperation.h"

using namespace pelio;

namespace {

std::vector<float> readFloats(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<float> data;
    float v;
    while (in.read(reinterpret_cast<char*>(&v), sizeof(v))) {
        data.push_back(v);
    }
    return data;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: reduce_series FORM VALUES.f32 [WEIGHTS.f32] [BELOW ABOVE]\n";
        return 2;
    }
    const std::string form = argv[1];
    const bool isWeighted = form.rfind("weighted", 0) == 0;
    const std::vector<float> values = readFloats(argv[2]);
    int next = 3;
    std::vector<float> weights;
    if (isWeighted) {
        if (argc <= next) {
            std::cerr << "weights missing\n";
            return 2;
        }
        weights = readFloats(argv[next++]);
        if (weights.size() != values.size()) {
            std::cerr << "weights and values differ in count\n";
            return 2;
        }
    }
    float below = 0.0f;
    float above = 0.0f;
    if (form.find("excludedev") != std::string::npos) {
        if (argc <= next + 1) {
            std::cerr << "deviation limits missing\n";
            return 2;
        }
        below = std::stof(argv[next]);
        above = std::stof(argv[next + 1]);
    }
    const int64_t count = static_cast<int64_t>(values.size());
    std::vector<ReductionEnum::Enum> methods;
    ReductionEnum::getAllEnums(methods);
    for (const ReductionEnum::Enum method : methods) {
        std::cout << ReductionEnum::toName(method).toStdString();
        try {
            float result = 0.0f;
            if (form == "plain") {
                result = ReductionOperation::reduce(values.data(), count, method);
            } else if (form == "numeric") {
                result = ReductionOperation::reduceOnlyNumeric(values.data(), count, method);
            } else if (form == "excludedev") {
                result = ReductionOperation::reduceExcludeDev(values.data(), count, method, below, above);
            } else if (form == "weighted") {
                result = ReductionOperation::reduceWeighted(values.data(), weights.data(), count, method);
            } else if (form == "weightednumeric") {
                result = ReductionOperation::reduceWeightedOnlyNumeric(values.data(), weights.data(), count, method);
            } else if (form == "weightedexcludedev") {
                result = ReductionOperation::reduceWeightedExcludeDev(values.data(), weights.data(), count, method,
                                                                      below, above);
            } else {
                std::cerr << "unknown form " << form << "\n";
                return 2;
            }
            char text[64];
            if (std::isnan(result)) {
                std::snprintf(text, sizeof(text), "nan");
            } else {
                std::snprintf(text, sizeof(text), "%.9g", result);
            }
            std::cout << " " << text << "\n";
        } catch (const PelioException& e) {
            std::cout << " error " << e.whatString().toStdString() << "\n";
        }
    }
    return 0;
}
