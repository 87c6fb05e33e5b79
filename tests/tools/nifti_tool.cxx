// Test driver for the NIfTI codec: reads a file to raw doubles plus a JSON summary,
// writes a file from raw doubles, or prints the header report.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <vector>

#include "LogManager.h"
#include "NiftiIO.h"
#include "PelioException.h"

using namespace pelio;

namespace {

int usage()
{
    std::cerr << "usage: nifti_tool read FILE OUT_RAW\n"
                 "       nifti_tool report FILE\n"
                 "       nifti_tool write IN_RAW OUT_FILE DATATYPE DIMS [--version N] [--swap] [--scale S I]\n"
                 "                  [--sform 12 numbers] [--ext CODE TEXT]\n";
    return 2;
}

std::string jsonNumber(const double v)
{
    if (v != v) {
        return "NaN";
    }
    char buf[64];
    std::snprintf(buf, sizeof(buf), "%.17g", v);
    return buf;
}

int readFile(const char* name, const char* rawOut)
{
    NiftiIO io;
    io.openRead(name);
    const NiftiHeader& header = io.getHeader();
    const std::vector<int64_t>& dims = io.getDimensions();
    int64_t count = io.getNumComponents();
    for (const int64_t d : dims) {
        count *= d;
    }
    std::vector<double> values(static_cast<size_t>(count));
    io.readData(values.data(), static_cast<int>(dims.size()), {});
    std::ofstream out(rawOut, std::ios::binary);
    out.write(reinterpret_cast<const char*>(values.data()), static_cast<std::streamsize>(count * sizeof(double)));

    std::cout << "{\"version\": " << header.m_version << ", \"swapped\": " << (header.m_isSwapped ? "true" : "false")
              << ", \"datatype\": " << header.m_header.datatype << ", \"vox_offset\": " << header.m_header.vox_offset
              << ", \"components\": " << io.getNumComponents() << ", \"dims\": [";
    for (size_t i = 0; i < dims.size(); ++i) {
        std::cout << (i ? ", " : "") << dims[i];
    }
    std::cout << "], \"sform\": [";
    const auto sform = header.getSForm();
    for (int r = 0; r < 4; ++r) {
        std::cout << (r ? ", " : "") << "[";
        for (int c = 0; c < 4; ++c) {
            std::cout << (c ? ", " : "") << jsonNumber(sform[r][c]);
        }
        std::cout << "]";
    }
    double slope, inter;
    const bool scaled = header.getDataScaling(slope, inter);
    std::cout << "], \"scaled\": " << (scaled ? "true" : "false") << ", \"extensions\": [";
    for (size_t i = 0; i < header.m_extensions.size(); ++i) {
        const auto& ext = header.m_extensions[i];
        std::cout << (i ? ", " : "") << "[" << ext->m_ecode << ", " << ext->m_bytes.size() << "]";
    }
    std::cout << "]}\n";
    return 0;
}

int writeFile(int argc, char** argv)
{
    if (argc < 6) {
        return usage();
    }
    const char* rawIn = argv[2];
    const QString outName = argv[3];
    const int16_t datatype = static_cast<int16_t>(std::atoi(argv[4]));
    std::vector<int64_t> dims;
    for (const QString& d : QString(argv[5]).split(',')) {
        dims.push_back(d.toLongLong());
    }
    NiftiHeader header;
    header.setDataType(datatype);
    header.setDimensions(dims);
    int version = 0;
    bool swap = false;
    for (int i = 6; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--version" && i + 1 < argc) {
            version = std::atoi(argv[++i]);
        } else if (arg == "--swap") {
            swap = true;
        } else if (arg == "--scale" && i + 2 < argc) {
            header.setDataScaling(std::atof(argv[i + 1]), std::atof(argv[i + 2]));
            i += 2;
        } else if (arg == "--sform" && i + 12 < argc) {
            std::vector<std::vector<float>> rows(3, std::vector<float>(4));
            for (int k = 0; k < 12; ++k) {
                rows[k / 4][k % 4] = static_cast<float>(std::atof(argv[i + 1 + k]));
            }
            header.setSForm(rows);
            i += 12;
        } else if (arg == "--ext" && i + 2 < argc) {
            NiftiExtension* ext = new NiftiExtension();
            ext->m_ecode = std::atoi(argv[i + 1]);
            const std::string text = argv[i + 2];
            ext->m_bytes.assign(text.begin(), text.end());
            header.m_extensions.push_back(PelioPointer<NiftiExtension>(ext));
            i += 2;
        } else {
            return usage();
        }
    }
    if (version == 0) {
        version = header.canWriteVersion(1) ? 1 : 2;
    }
    int64_t count = header.getNumComponents();
    for (const int64_t d : dims) {
        count *= d;
    }
    std::vector<double> values(static_cast<size_t>(count));
    std::ifstream in(rawIn, std::ios::binary);
    in.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(count * sizeof(double)));
    NiftiIO io;
    io.writeNew(outName, header, version, false, swap);
    io.writeData(values.data(), static_cast<int>(dims.size()), {});
    io.close();
    return 0;
}

double secondsSince(const std::chrono::steady_clock::time_point& start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Writes a float32 series frame by frame; prints the seconds spent in the codec.
int benchWrite(char** argv)
{
    std::vector<int64_t> dims;
    for (int i = 0; i < 4; ++i) {
        dims.push_back(std::atoll(argv[3 + i]));
    }
    const int64_t frameSize = dims[0] * dims[1] * dims[2];
    std::vector<float> data(static_cast<size_t>(frameSize * dims[3]));
    for (size_t i = 0; i < data.size(); ++i) {
        data[i] = static_cast<float>(std::sin(i * 0.001) * 1000.0);
    }
    NiftiHeader header;
    header.setDimensions(dims);
    const auto start = std::chrono::steady_clock::now();
    NiftiIO io;
    io.writeNew(argv[2], header, 1);
    for (int64_t t = 0; t < dims[3]; ++t) {
        io.writeData(data.data() + t * frameSize, 3, {t});
    }
    io.close();
    std::cout << secondsSince(start) << "\n";
    return 0;
}

int benchRead(char** argv)
{
    const auto start = std::chrono::steady_clock::now();
    NiftiIO io;
    io.openRead(argv[2]);
    const std::vector<int64_t> dims = io.getDimensions();
    const int64_t frameSize = dims[0] * dims[1] * dims[2];
    std::vector<float> data(static_cast<size_t>(frameSize * dims[3]));
    for (int64_t t = 0; t < dims[3]; ++t) {
        io.readData(data.data() + t * frameSize, 3, {t});
    }
    io.close();
    std::cout << secondsSince(start) << " " << data[data.size() / 2] << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        return usage();
    }
    LogManager::createLogManager();
    try {
        const std::string command = argv[1];
        if (command == "read" && argc == 4) {
            return readFile(argv[2], argv[3]);
        }
        if (command == "report" && argc == 3) {
            NiftiIO io;
            io.openRead(argv[2]);
            const AString report = io.getHeader().toString();
            const QByteArray bytes = report.toUtf8();
            std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
            return 0;
        }
        if (command == "bench-write" && argc == 7) {
            return benchWrite(argv);
        }
        if (command == "bench-read" && argc == 3) {
            return benchRead(argv);
        }
        if (command == "write") {
            return writeFile(argc, argv);
        }
        return usage();
    } catch (const PelioException& e) {
        std::cerr << e.whatString().toStdString() << "\n";
        return 1;
    }
}
