// Drives the row-and-column CIFTI header API through real files for the interoperability tests:
//   cifti_old_bridge write <out.nii>   builds the header with the older builders and writes values row * 100 + column
//   cifti_old_bridge read <in.nii>     opens a file and prints what the older API answers, one "key value" per line
#include <iostream>
#include <string>
#include <vector>

#include "CiftiFile.h"
#include "CiftiXMLOld.h"
#include "CiftiXMLOldBridge.h"
#include "PelioException.h"

using namespace pelio;

namespace {

int writeFile(const std::string& name)
{
    CiftiXMLOld old;
    old.resetColumnsToBrainModels();
    const int64_t dims[3] = {4, 5, 6};
    old.setVolumeDimsAndSForm(dims, {{-2, 0, 0, 90}, {0, 2, 0, -126}, {0, 0, 2, -72}});
    const float roi[6] = {1, 0, 1, 1, 0, 1};
    if (!old.addSurfaceModelToColumns(6, StructureEnum::CORTEX_LEFT, roi))
        return 2;
    if (!old.addSurfaceModelToColumns(5, StructureEnum::CORTEX_RIGHT, std::vector<int64_t>{4, 1}))
        return 2;
    if (!old.addVolumeModelToColumns({1, 2, 3, 3, 4, 5}, StructureEnum::THALAMUS_LEFT))
        return 2;
    // the series length is not carried by the text between the two models
    old.resetRowsToTimepoints(0.5f, 3, 1.5f);
    CiftiFile file;
    file.setCiftiXML(CiftiXMLOldBridge::toCurrent(old), false);
    file.setWritingFile(name.c_str());
    const int64_t numRows = old.getNumberOfRows();
    const int64_t numColumns = old.getNumberOfColumns();
    std::vector<float> row(static_cast<size_t>(numColumns));
    for (int64_t r = 0; r < numRows; ++r) {
        for (int64_t c = 0; c < numColumns; ++c)
            row[c] = static_cast<float>(r * 100 + c);
        file.setRow(row.data(), r);
    }
    file.writeFile(name.c_str());
    file.close();
    return 0;
}

int readFile(const std::string& name)
{
    CiftiFile file(name.c_str());
    const CiftiXMLOld old = CiftiXMLOldBridge::toOld(file.getCiftiXML());
    std::cout << "rows " << old.getNumberOfRows() << "\n";
    std::cout << "columns " << old.getNumberOfColumns() << "\n";
    std::cout << "rowkind " << old.getRowMappingType() << "\n";
    std::cout << "columnkind " << old.getColumnMappingType() << "\n";
    int count = 0;
    if (old.getRowNumberOfTimepoints(count))
        std::cout << "timepoints " << count << "\n";
    float value = 0.0f;
    if (old.getRowTimestep(value))
        std::cout << "step " << value << "\n";
    if (old.getRowTimestart(value))
        std::cout << "start " << value << "\n";
    for (int64_t v = 0; v < 10; ++v) {
        std::cout << "left " << v << " " << old.getRowIndexForNode(v, StructureEnum::CORTEX_LEFT) << "\n";
    }
    std::vector<CiftiVolumeMap> voxels;
    old.getVolumeMapForColumns(voxels);
    for (const CiftiVolumeMap& voxel : voxels) {
        std::cout << "voxel " << voxel.m_ijk[0] << " " << voxel.m_ijk[1] << " " << voxel.m_ijk[2] << " "
                  << old.getRowIndexForVoxel(voxel.m_ijk) << "\n";
    }
    for (int64_t m = 0; m < old.getNumberOfColumns() && old.getRowMappingType() == CiftiXMLOld::KIND_SCALARS; ++m) {
        std::cout << "name " << m << " " << old.getMapNameForRowIndex(m).toStdString() << "\n";
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: cifti_old_bridge write|read <file>\n";
        return 1;
    }
    try {
        const std::string mode = argv[1];
        if (mode == "write")
            return writeFile(argv[2]);
        if (mode == "read")
            return readFile(argv[2]);
    } catch (const PelioException& e) {
        std::cerr << e.whatString().toStdString() << "\n";
        return 3;
    }
    std::cerr << "unknown mode\n";
    return 1;
}
