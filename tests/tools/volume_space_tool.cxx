// Driver for the volume-space interoperability tests.
//   space i j k s00..s23            stdin: lines "x y z"; prints orientation, then per point
//                                    index-to-space, space-to-index and enclosing voxel
//   reorient in.raw out.raw i j k frames s00..s23 o0 o1 o2
//                                    float32 voxels, i fastest; prints new dims and sform
//   cifti-write 1|2 i j k s00..s23   prints one Volume element
//   cifti-read 1|2                   stdin: XML holding a Volume element; prints dims and sform
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "../FilesBase/VolumeBaseTestVolume.h"
#include "PelioException.h"
#include "VolumeSpace.h"

using namespace pelio;

namespace {

std::vector<std::vector<float>> readSform(char** argv)
{
    std::vector<std::vector<float>> rows(3, std::vector<float>(4));
    for (int n = 0; n < 12; ++n) {
        rows[n / 4][n % 4] = std::strtof(argv[n], nullptr);
    }
    return rows;
}

void printSpace(const VolumeSpace& space)
{
    std::printf("DIMS %lld %lld %lld\n", static_cast<long long>(space.getDims()[0]),
                static_cast<long long>(space.getDims()[1]), static_cast<long long>(space.getDims()[2]));
    std::printf("SFORM");
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            std::printf(" %.9g", space.getSform()[r][c]);
        }
    }
    std::printf("\n");
}

int runSpace(int argc, char** argv)
{
    if (argc != 17) {
        return 2;
    }
    const int64_t dims[3] = {std::atoll(argv[2]), std::atoll(argv[3]), std::atoll(argv[4])};
    const VolumeSpace space(dims, readSform(argv + 5));
    VolumeSpace::OrientTypes orient[3];
    space.getOrientation(orient);
    std::printf("PLUMB %d\nORIENT %d %d %d\n", space.isPlumb() ? 1 : 0, orient[0], orient[1], orient[2]);
    float x, y, z;
    while (std::cin >> x >> y >> z) {
        float xyz[3];
        float ijk[3];
        int64_t voxel[3];
        space.indexToSpace(x, y, z, xyz);
        space.spaceToIndex(x, y, z, ijk);
        space.enclosingVoxel(x, y, z, voxel);
        std::printf("%.9g %.9g %.9g %.9g %.9g %.9g %lld %lld %lld\n", xyz[0], xyz[1], xyz[2], ijk[0], ijk[1], ijk[2],
                    static_cast<long long>(voxel[0]), static_cast<long long>(voxel[1]),
                    static_cast<long long>(voxel[2]));
    }
    return 0;
}

int runReorient(int argc, char** argv)
{
    if (argc != 23) {
        return 2;
    }
    const std::vector<int64_t> dims = {std::atoll(argv[4]), std::atoll(argv[5]), std::atoll(argv[6]),
                                       std::atoll(argv[7])};
    VolumeBaseTestVolume volume(dims, readSform(argv + 8));
    const int64_t frameSize = dims[0] * dims[1] * dims[2];
    std::vector<float> frame(static_cast<size_t>(frameSize));
    std::ifstream in(argv[2], std::ios::binary);
    for (int64_t f = 0; f < dims[3]; ++f) {
        in.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frameSize * sizeof(float)));
        if (!in) {
            std::fprintf(stderr, "short input\n");
            return 1;
        }
        volume.setFrame(frame.data(), f);
    }
    const VolumeSpace::OrientTypes wanted[3] = {static_cast<VolumeSpace::OrientTypes>(std::atoi(argv[20])),
                                                static_cast<VolumeSpace::OrientTypes>(std::atoi(argv[21])),
                                                static_cast<VolumeSpace::OrientTypes>(std::atoi(argv[22]))};
    volume.reorient(wanted);
    std::ofstream out(argv[3], std::ios::binary);
    for (int64_t f = 0; f < dims[3]; ++f) {
        out.write(reinterpret_cast<const char*>(volume.getFrame(f)),
                  static_cast<std::streamsize>(frameSize * sizeof(float)));
    }
    printSpace(volume.getVolumeSpace());
    return out ? 0 : 1;
}

int runCiftiWrite(int argc, char** argv)
{
    if (argc != 18) {
        return 2;
    }
    const int64_t dims[3] = {std::atoll(argv[3]), std::atoll(argv[4]), std::atoll(argv[5])};
    const VolumeSpace space(dims, readSform(argv + 6));
    QString text;
    QXmlStreamWriter writer(&text);
    if (std::string(argv[2]) == "2") {
        space.writeCiftiXML2(writer);
    } else {
        space.writeCiftiXML1(writer);
    }
    std::cout << text.toStdString() << std::endl;
    return 0;
}

int runCiftiRead(int argc, char** argv)
{
    if (argc != 3) {
        return 2;
    }
    const std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    QXmlStreamReader reader(QByteArray::fromStdString(input));
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("Volume")) {
            break;
        }
        if (reader.name() != QLatin1String("CIFTI") && reader.name() != QLatin1String("Matrix") &&
            reader.name() != QLatin1String("MatrixIndicesMap")) {
            reader.skipCurrentElement();
        }
    }
    if (reader.name() != QLatin1String("Volume")) {
        std::printf("ERROR no Volume element\n");
        return 1;
    }
    VolumeSpace space;
    try {
        if (std::string(argv[2]) == "2") {
            space.readCiftiXML2(reader);
        } else {
            space.readCiftiXML1(reader);
        }
    } catch (const PelioException& e) {
        std::printf("ERROR %s\n", e.whatString().toStdString().c_str());
        return 1;
    }
    if (reader.hasError()) {
        std::printf("ERROR %s\n", reader.errorString().toStdString().c_str());
        return 1;
    }
    printSpace(space);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        return 2;
    }
    const std::string command = argv[1];
    try {
        if (command == "space") {
            return runSpace(argc, argv);
        }
        if (command == "reorient") {
            return runReorient(argc, argv);
        }
        if (command == "cifti-write") {
            return runCiftiWrite(argc, argv);
        }
        if (command == "cifti-read") {
            return runCiftiRead(argc, argv);
        }
    } catch (const PelioException& e) {
        std::fprintf(stderr, "%s\n", e.whatString().toStdString().c_str());
        return 1;
    }
    return 2;
}
