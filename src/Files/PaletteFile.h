#pragma once

#include <memory>
#include <vector>

#include "GiftiLabelTable.h"
#include "PelioDataFile.h"

namespace pelio {

class GiftiLabel;
class GiftiMetaData;
class Palette;
class PaletteColorMapping;

/// The named colours and the built-in legacy palettes. Never read from or written to disk.
class PaletteFile : public PelioDataFile
{
public:
    PaletteFile();
    ~PaletteFile() override;

    AString toString() const override;
    void readFile(const AString& filename) override;
    void writeFile(const AString& filename) override;
    void clearModified() override;
    bool isModified() const override;
    void clear() override;
    StructureEnum::Enum getStructure() const override;
    void setStructure(const StructureEnum::Enum structure) override;
    GiftiMetaData* getFileMetaData() override;
    const GiftiMetaData* getFileMetaData() const override;
    bool isEmpty() const override;

    void clearAll();
    /// Enters the built-in colours and palettes; blocks whose palettes are present are skipped.
    void addDefaultPalettes();

    GiftiLabelTable* getLabelTable() { return &m_labelTable; }

    int32_t addColor(const AString& name, const int32_t red, const int32_t green, const int32_t blue);
    int32_t addColor(const AString& name, const int32_t rgb[3]);
    int32_t addColor(const GiftiLabel& pc);
    const GiftiLabel* getColor(const int32_t key) const;
    const GiftiLabel* getColorByName(const AString& colorName) const;
    int32_t getColorIndex(const AString& colorName) const;

    void addPaletteScalarAndColor(Palette* palette, const float scalar, const int32_t red, const int32_t green,
                                  const int32_t blue);
    void addPaletteScalarAndColorFloat(Palette* palette, const float scalar, const float red, const float green,
                                       const float blue);
    void addPalette(const Palette* palette);
    void assignColorsToPalette(Palette* palette);

    int32_t getNumberOfPalettes() const { return static_cast<int32_t>(m_palettes.size()); }
    /// Owned by the file; valid until the file is cleared or the palette removed.
    Palette* getPalette(const int32_t index) const;
    Palette* getPaletteByName(const AString& name) const;
    void removePalette(const int32_t index);

    /// A starting colour mapping for a map, chosen from its file type, names and values.
    static void setDefaultPaletteColorMapping(PaletteColorMapping* paletteColorMapping,
                                              const DataFileTypeEnum::Enum& dataFileType, const AString& fileNameIn,
                                              const AString& dataNameIn, const float* data,
                                              const int32_t numberOfDataElements);

private:
    PaletteFile(const PaletteFile&) = delete;
    PaletteFile& operator=(const PaletteFile&) = delete;

    GiftiLabelTable m_labelTable;
    std::vector<std::unique_ptr<Palette>> m_palettes;
    std::unique_ptr<GiftiMetaData> m_metadata;
};

} // namespace pelio
