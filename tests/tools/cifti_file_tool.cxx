// Test driver for CIFTI file access: reports what a file holds, dumps its values, copies it
// through the on-disk, in-memory and row-by-row paths, and times row reads for the benchmarks.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "CiftiFile.h"
#include "CiftiLabelsMap.h"
#include "CiftiMappingType.h"
#include "GiftiLabel.h"
#include "GiftiLabelTable.h"
#include "LogManager.h"
#include "PelioException.h"

using namespace pelio;

namespace {

int usage()
{
    std::cerr << "usage: cifti_file_tool info FILE [--memory]\n"
                 "       cifti_file_tool rows FILE OUT_RAW [--memory] [--columns]\n"
                 "       cifti_file_tool copy IN OUT [--version V] [--endian any|native|little|big]\n"
                 "                       [--datatype T] [--scale MIN MAX] [--rowwise] [--memory]\n"
                 "       cifti_file_tool bench-rows FILE\n"
                 "       cifti_file_tool bench-random FILE COUNT SEED\n";
    return 2;
}

std::string jsonString(const AString& text)
{
    std::string out = "\"";
    for (const char ch : text.toStdString()) {
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if (static_cast<unsigned char>(ch) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof(buf), "\\u%04x", ch);
                out += buf;
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

bool hasFlag(const std::vector<std::string>& args, const std::string& flag)
{
    for (const auto& a : args) {
        if (a == flag) {
            return true;
        }
    }
    return false;
}

std::string optionValue(const std::vector<std::string>& args, const std::string& flag, const int offset = 1)
{
    for (size_t i = 0; i + offset < args.size(); ++i) {
        if (args[i] == flag) {
            return args[i + offset];
        }
    }
    return std::string();
}

int info(const std::string& name, const std::vector<std::string>& args)
{
    CiftiFile file(name.c_str());
    if (hasFlag(args, "--memory")) {
        file.convertToInMemory();
    }
    const CiftiXML& xml = file.getCiftiXML();
    char intentName[16];
    const int32_t intent = xml.getIntentInfo(CiftiVersion(), intentName);
    std::cout << "{\"version\": " << jsonString(xml.getVersionRead().toString()) << ", \"intent\": " << intent
              << ", \"in_memory\": " << (file.isInMemory() ? "true" : "false") << ", \"dims\": [";
    const auto& dims = file.getDimensions();
    for (size_t i = 0; i < dims.size(); ++i) {
        std::cout << (i ? ", " : "") << dims[i];
    }
    std::cout << "], \"maps\": [";
    for (int d = 0; d < xml.getNumberOfDimensions(); ++d) {
        const CiftiMappingType* map = xml.getMap(d);
        std::cout << (d ? ", " : "") << "{\"kind\": " << jsonString(CiftiMappingType::mappingTypeToName(map->getType()))
                  << ", \"length\": " << map->getLength() << ", \"names\": [";
        for (int64_t i = 0; i < map->getLength(); ++i) {
            std::cout << (i ? ", " : "") << jsonString(map->getIndexName(i));
        }
        std::cout << "]";
        if (map->getType() == CiftiMappingType::LABELS) {
            // Each map's table as [key, name, r, g, b, a] in key order.
            const CiftiLabelsMap& labels = xml.getLabelsMap(d);
            std::cout << ", \"tables\": [";
            for (int64_t i = 0; i < labels.getLength(); ++i) {
                const GiftiLabelTable* table = labels.getMapLabelTable(i);
                std::cout << (i ? ", " : "") << "[";
                bool first = true;
                for (const int32_t key : table->getKeys()) {
                    float rgba[4];
                    table->getLabel(key)->getColor(rgba);
                    std::cout << (first ? "" : ", ") << "[" << key << ", " << jsonString(table->getLabelName(key));
                    for (const float c : rgba) {
                        std::cout << ", " << c;
                    }
                    std::cout << "]";
                    first = false;
                }
                std::cout << "]";
            }
            std::cout << "]";
        }
        std::cout << "}";
    }
    std::cout << "]}\n";
    return 0;
}

int rows(const std::string& name, const std::string& rawOut, const std::vector<std::string>& args)
{
    CiftiFile file(name.c_str());
    if (hasFlag(args, "--memory")) {
        file.convertToInMemory();
    }
    const auto& dims = file.getDimensions();
    std::ofstream out(rawOut, std::ios::binary);
    if (hasFlag(args, "--columns")) {
        const int64_t numRows = file.getNumberOfRows();
        const int64_t numCols = file.getNumberOfColumns();
        std::vector<float> all(static_cast<size_t>(numRows * numCols));
        std::vector<float> column(static_cast<size_t>(numRows));
        for (int64_t c = 0; c < numCols; ++c) {
            file.getColumn(column.data(), c);
            for (int64_t r = 0; r < numRows; ++r) {
                all[static_cast<size_t>(r * numCols + c)] = column[static_cast<size_t>(r)];
            }
        }
        out.write(reinterpret_cast<const char*>(all.data()), static_cast<std::streamsize>(all.size() * 4));
        return 0;
    }
    std::vector<float> row(static_cast<size_t>(dims[0]));
    for (MultiDimIterator it = file.getIteratorOverRows(); !it.atEnd(); ++it) {
        file.getRow(row.data(), *it);
        out.write(reinterpret_cast<const char*>(row.data()), static_cast<std::streamsize>(row.size() * 4));
    }
    return 0;
}

int copy(const std::string& in, const std::string& outName, const std::vector<std::string>& args)
{
    CiftiVersion version;
    if (!optionValue(args, "--version").empty()) {
        version = CiftiVersion(AString(optionValue(args, "--version").c_str()));
    }
    CiftiFile::ENDIAN endian = CiftiFile::ANY;
    const std::string e = optionValue(args, "--endian");
    if (e == "native") {
        endian = CiftiFile::NATIVE;
    } else if (e == "little") {
        endian = CiftiFile::LITTLE;
    } else if (e == "big") {
        endian = CiftiFile::BIG;
    }
    CiftiFile source(in.c_str());
    if (hasFlag(args, "--memory")) {
        source.convertToInMemory();
    }
    const std::string type = optionValue(args, "--datatype");
    const bool rowwise = hasFlag(args, "--rowwise");
    CiftiFile separate;
    CiftiFile& target = rowwise ? separate : source;
    if (rowwise) {
        target.setCiftiXML(source.getCiftiXML(), false);
        target.setWritingFile(outName.c_str(), version, endian == CiftiFile::ANY ? CiftiFile::NATIVE : endian);
    }
    if (!type.empty()) {
        if (!optionValue(args, "--scale").empty()) {
            target.setWritingDataTypeAndScaling(static_cast<int16_t>(std::stoi(type)),
                                                std::stod(optionValue(args, "--scale", 1)),
                                                std::stod(optionValue(args, "--scale", 2)));
        } else {
            target.setWritingDataTypeNoScaling(static_cast<int16_t>(std::stoi(type)));
        }
    }
    if (rowwise) {
        std::vector<float> row(static_cast<size_t>(source.getDimensions()[0]));
        for (MultiDimIterator it = source.getIteratorOverRows(); !it.atEnd(); ++it) {
            source.getRow(row.data(), *it);
            target.setRow(row.data(), *it);
        }
        target.writeFile(outName.c_str(), version, CiftiFile::ANY);
        target.close();
    } else {
        source.writeFile(outName.c_str(), version, endian);
    }
    return 0;
}

int benchRows(const std::string& name)
{
    const auto start = std::chrono::steady_clock::now();
    CiftiFile file(name.c_str());
    std::vector<float> row(static_cast<size_t>(file.getDimensions()[0]));
    double sum = 0.0;
    for (MultiDimIterator it = file.getIteratorOverRows(); !it.atEnd(); ++it) {
        file.getRow(row.data(), *it);
        sum += row[0];
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "{\"seconds\": " << seconds << ", \"checksum\": " << sum << "}\n";
    return 0;
}

int benchRandom(const std::string& name, const int64_t count, uint64_t seed)
{
    const auto start = std::chrono::steady_clock::now();
    CiftiFile file(name.c_str());
    const int64_t numRows = file.getNumberOfRows();
    std::vector<float> row(static_cast<size_t>(file.getNumberOfColumns()));
    double sum = 0.0;
    for (int64_t i = 0; i < count; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        file.getRow(row.data(), static_cast<int64_t>((seed >> 33) % static_cast<uint64_t>(numRows)));
        sum += row[0];
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "{\"seconds\": " << seconds << ", \"checksum\": " << sum << "}\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        return usage();
    }
    LogManager::createLogManager();
    const std::string command = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    try {
        if (command == "info") {
            return info(args[0], args);
        }
        if (command == "rows" && args.size() >= 2) {
            return rows(args[0], args[1], args);
        }
        if (command == "copy" && args.size() >= 2) {
            return copy(args[0], args[1], args);
        }
        if (command == "bench-rows") {
            return benchRows(args[0]);
        }
        if (command == "bench-random" && args.size() >= 3) {
            return benchRandom(args[0], std::stoll(args[1]), std::stoull(args[2]));
        }
    } catch (const PelioException& e) {
        std::cerr << "error: " << e.whatString().toStdString() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 1;
    }
    return usage();
}
