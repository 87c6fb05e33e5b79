// Small command-line front end of the GIFTI codec for the Python interoperability tests and benchmarks.
//   gifti_tool_driver convert IN OUT ENCODING   read IN, write OUT in ENCODING (GIFTI encoding name)
//   gifti_tool_driver read IN                    read IN and print a summary of every array
//   gifti_tool_driver time-read IN N            read IN N times, print the best time in seconds (benchmarks)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>

#include <QCoreApplication>

#include "AString.h"
#include "GiftiDataArray.h"
#include "GiftiEncodingEnum.h"
#include "GiftiFile.h"
#include "PelioException.h"

using namespace pelio;

static void printSummary(const GiftiFile& file)
{
    std::cout << "arrays " << file.getNumberOfDataArrays() << "\n";
    for (int32_t i = 0; i < file.getNumberOfDataArrays(); i++) {
        const GiftiDataArray* gda = file.getDataArray(i);
        std::cout << "array " << i << " " << NiftiIntentEnum::toName(gda->getIntent()).toStdString() << " "
                  << NiftiDataTypeEnum::toName(gda->getDataType()).toStdString() << " dims "
                  << AString::fromNumbers(gda->getDimensions(), ",").toStdString() << " name "
                  << file.getDataArrayName(i).toStdString() << "\n";
        const int64_t n = gda->getTotalNumberOfElements();
        std::cout << "values";
        for (int64_t k = 0; k < n && k < 1000; k++) {
            switch (gda->getDataType()) {
            case NiftiDataTypeEnum::NIFTI_TYPE_FLOAT32:
                std::cout << " " << AString::number(gda->getDataPointerFloat()[k], 'g', 9).toStdString();
                break;
            case NiftiDataTypeEnum::NIFTI_TYPE_INT32:
                std::cout << " " << gda->getDataPointerInt()[k];
                break;
            case NiftiDataTypeEnum::NIFTI_TYPE_UINT8:
                std::cout << " " << static_cast<int>(gda->getDataPointerUByte()[k]);
                break;
            default:
                break;
            }
        }
        std::cout << "\n";
    }
}

int main(int argc, char** argv)
{
    // Remote names are fetched through the toolkit's network layer, which needs an application object.
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::cerr << "usage: gifti_tool_driver convert IN OUT ENCODING | read IN | time-read IN N\n";
        return 2;
    }
    try {
        const AString command = argv[1];
        if ((command == "convert") && (argc == 5)) {
            GiftiFile file;
            file.readFile(argv[2]);
            bool valid = false;
            const GiftiEncodingEnum::Enum encoding = GiftiEncodingEnum::fromGiftiName(argv[4], &valid);
            if (!valid) {
                std::cerr << "unknown encoding " << argv[4] << "\n";
                return 2;
            }
            file.setEncodingForWriting(encoding);
            file.writeFile(argv[3]);
            return 0;
        }
        if ((command == "read") && (argc == 3)) {
            GiftiFile file;
            file.readFile(argv[2]);
            printSummary(file);
            return 0;
        }
        if ((command == "time-read") && (argc == 4)) {
            const int count = std::atoi(argv[3]);
            // The best of the reads, without process start-up: what a peer library measures in-process.
            double best = 0.0;
            for (int i = 0; i < count; i++) {
                const auto start = std::chrono::steady_clock::now();
                GiftiFile file;
                file.readFile(argv[2]);
                const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                best = (i == 0) ? seconds : std::min(best, seconds);
            }
            std::cout << "seconds " << best << "\n";
            return 0;
        }
    } catch (const PelioException& e) {
        std::cerr << "ERROR: " << e.whatString().toStdString() << "\n";
        return 1;
    }
    std::cerr << "bad arguments\n";
    return 2;
}
