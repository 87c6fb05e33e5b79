#pragma once

#include <cstdint>
#include <vector>

#include "AString.h"
#include "DataFile.h"
#include "GiftiDataArray.h"
#include "GiftiEncodingEnum.h"
#include "GiftiLabelTable.h"
#include "GiftiMetaData.h"
#include "NiftiEnums.h"

namespace pelio {

/// One GIFTI document in memory: file metadata, label table and the data arrays it owns.
class GiftiFile : public DataFile
{
public:
    GiftiFile();
    GiftiFile(const AString& descriptiveName, const NiftiIntentEnum::Enum defaultDataArrayIntent,
              const NiftiDataTypeEnum::Enum defaultDataType, const AString& defaultExtension,
              const bool dataAreIndicesIntoLabelTable);
    GiftiFile(const GiftiFile& o);
    GiftiFile& operator=(const GiftiFile& o);
    ~GiftiFile() override;

    AString toString() const override;

    void readFile(const AString& filename) override;
    void writeFile(const AString& filename) override;
    void clearModified() override;
    bool isModified() const override;
    void clear() override;

    virtual void addDataArray(GiftiDataArray* gda);
    virtual void append(const GiftiFile& gf);
    virtual void append(const GiftiFile& gf, std::vector<int32_t>& indexDestination);
    virtual bool compareFileForUnitTesting(const GiftiFile* gf, const float tolerance, AString& messageOut) const;
    virtual void clearAndKeepMetadata();
    bool isEmpty() const override;
    virtual void resetDataArray(const int32_t arrayIndex);
    virtual void removeDataArray(const GiftiDataArray* arrayPointer);
    virtual void removeDataArray(const int32_t arrayIndex);
    virtual void validateDataArrays();

    int32_t getNumberOfDataArrays() const { return static_cast<int32_t>(m_dataArrays.size()); }
    GiftiDataArray* getDataArray(const int32_t arrayNumber) { return m_dataArrays[arrayNumber]; }
    const GiftiDataArray* getDataArray(const int32_t arrayNumber) const { return m_dataArrays[arrayNumber]; }
    GiftiLabelTable* getLabelTable() { return &m_labelTable; }
    const GiftiLabelTable* getLabelTable() const { return &m_labelTable; }
    GiftiMetaData* getMetaData() { return &m_metaData; }
    const GiftiMetaData* getMetaData() const { return &m_metaData; }

    void addRows(const int32_t numberOfRowsToAdd);

    void setDataArrayName(const int32_t arrayIndex, const AString& name);
    AString getDataArrayName(const int32_t arrayIndex) const;
    GiftiDataArray* getDataArrayWithName(const AString& name);
    const GiftiDataArray* getDataArrayWithName(const AString& name) const;
    int32_t getDataArrayWithNameIndex(const AString& name) const;
    GiftiDataArray* getDataArrayWithIntent(const NiftiIntentEnum::Enum intent);
    const GiftiDataArray* getDataArrayWithIntent(const NiftiIntentEnum::Enum intent) const;
    int32_t getDataArrayWithIntentIndex(const NiftiIntentEnum::Enum intent) const;
    void getAllArrayNames(std::vector<AString>& names) const;
    bool checkForDataArraysWithSameName(std::vector<AString>& multipleArrayNames) const;

    void setDataArrayComment(const int32_t arrayIndex, const AString& comment);
    AString getDataArrayComment(const int32_t arrayIndex) const;
    void appendToDataArrayComment(const int32_t arrayIndex, const AString& comment);
    void prependToDataArrayComment(const int32_t arrayIndex, const AString& comment);
    AString getFileComment() const;
    void appendToFileComment(const AString& comment);
    void setFileComment(const AString& comment);

    void setDefaultDataArrayIntent(const NiftiIntentEnum::Enum intent);
    void setNumberOfNodesForSparseNodeIndexFiles(const int32_t numberOfNodes);
    void setEncodingForWriting(const GiftiEncodingEnum::Enum encoding) { m_encodingForWriting = encoding; }
    GiftiEncodingEnum::Enum getEncodingForWriting() const { return m_encodingForWriting; }

    void procesNiftiIntentNodeIndexArrays();

    static GiftiEncodingEnum::Enum defaultEncodingForWriting;

private:
    void copyHelperGiftiFile(const GiftiFile& o);
    GiftiDataArray* copyForAppend(const GiftiDataArray* gda, const std::map<int32_t, int32_t>& keyMap) const;

    std::vector<GiftiDataArray*> m_dataArrays;
    GiftiLabelTable m_labelTable;
    GiftiMetaData m_metaData;
    GiftiEncodingEnum::Enum m_encodingForWriting;
    NiftiDataTypeEnum::Enum m_defaultDataType;
    NiftiIntentEnum::Enum m_defaultDataArrayIntent;
    bool m_dataAreIndicesIntoLabelTable;
    AString m_descriptiveName;
    AString m_defaultExtension;
    int32_t m_numberOfNodesForSparseNodeIndexFiles = 0;
};

} // namespace pelio
