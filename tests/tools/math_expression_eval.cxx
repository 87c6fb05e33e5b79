// Evaluates one expression over rows of float32 values read from a file and
// writes one float64 result per row.
// Usage: math_expression_eval EXPRESSION INPUT.f32 OUTPUT.f64 NAME...
// The input holds rows of as many values as NAMEs are given, in that order.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <vector>

#include "PelioException.h"
#include "PelioMathExpression.h"

using namespace pelio;

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: math_expression_eval EXPRESSION INPUT.f32 OUTPUT.f64 NAME...\n";
        return 2;
    }
    try {
        const AString text = AString(argv[1]);
        PelioMathExpression expr(text);
        std::vector<AString> columns;
        for (int i = 4; i < argc; ++i) {
            columns.push_back(AString(argv[i]));
        }
        const std::vector<AString> varNames = expr.getVarNames();
        std::vector<size_t> columnOfVar;
        for (const AString& name : varNames) {
            size_t found = columns.size();
            for (size_t c = 0; c < columns.size(); ++c) {
                if (columns[c] == name) {
                    found = c;
                }
            }
            if (found == columns.size()) {
                std::cerr << "no values given for variable " << name.toStdString() << "\n";
                return 2;
            }
            columnOfVar.push_back(found);
        }
        std::ifstream in(argv[2], std::ios::binary);
        std::vector<float> data;
        float v;
        while (in.read(reinterpret_cast<char*>(&v), sizeof(v))) {
            data.push_back(v);
        }
        const size_t width = columns.empty() ? 1 : columns.size();
        const size_t rows = data.size() / width;
        std::vector<float> values(varNames.size());
        std::vector<double> results(rows);
        for (size_t r = 0; r < rows; ++r) {
            for (size_t k = 0; k < varNames.size(); ++k) {
                values[k] = data[r * width + columnOfVar[k]];
            }
            results[r] = expr.evaluate(values);
        }
        // The block evaluation must agree with the per-row one, so numpy checks both.
        std::vector<std::vector<float>> varColumns(varNames.size(), std::vector<float>(rows));
        std::vector<const float*> columnPointers;
        for (size_t k = 0; k < varNames.size(); ++k) {
            for (size_t r = 0; r < rows; ++r) {
                varColumns[k][r] = data[r * width + columnOfVar[k]];
            }
            columnPointers.push_back(varColumns[k].data());
        }
        std::vector<double> blockResults(rows);
        expr.evaluateBlock(columnPointers, static_cast<int64_t>(rows), blockResults.data());
        for (size_t r = 0; r < rows; ++r) {
            const bool bothNaN = std::isnan(results[r]) && std::isnan(blockResults[r]);
            if (!bothNaN && std::memcmp(&results[r], &blockResults[r], sizeof(double)) != 0) {
                std::cerr << "block evaluation differs at row " << r << ": " << results[r] << " vs " << blockResults[r]
                          << "\n";
                return 3;
            }
        }
        std::ofstream out(argv[3], std::ios::binary);
        out.write(reinterpret_cast<const char*>(results.data()), results.size() * sizeof(double));
        std::cout << expr.toString().toStdString() << "\n";
    } catch (const PelioException& e) {
        std::cerr << e.whatString().toStdString() << "\n";
        return 1;
    }
    return 0;
}
