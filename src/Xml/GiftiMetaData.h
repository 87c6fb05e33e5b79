#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "AString.h"
#include "PelioObject.h"
#include "TracksModificationInterface.h"

class QXmlStreamReader;
class QXmlStreamWriter;

namespace pelio {

class XmlWriter;

/// Name/value metadata of files, maps and scenes, kept in ascending name order, with a lazily created
/// unique identifier under "UniqueID".
class GiftiMetaData : public PelioObject, public TracksModificationInterface
{
public:
    GiftiMetaData();
    GiftiMetaData(const GiftiMetaData& o);
    GiftiMetaData& operator=(const GiftiMetaData& o);
    ~GiftiMetaData() override;

    bool operator==(const GiftiMetaData& o) const;
    bool operator!=(const GiftiMetaData& o) const { return !(*this == o); }

    AString toString() const override;
    virtual GiftiMetaData* clone() const;
    void setModified() override;
    void clearModified() override;
    bool isModified() const override;
    virtual void afterReadingProcessing();
    virtual int32_t getDataTypeForMetaDataName(const AString& metaDataName) const;
    virtual std::vector<AString> getValidValuesListForMetaDataName(const AString& metaDataName) const;
    virtual void getMetaDataNamesForEditor(std::vector<AString>& metaDataNamesOut,
                                           std::vector<AString>& requiredMetaDataNamesOut) const;
    virtual AString getToolTipForMetaDataName(const AString& metaDataName) const;
    virtual bool isCompositeMetaDataName(const AString& metaDataName) const;
    virtual AString getCompositeMetaDataValue(const AString& metaDataName) const;

    void set(const AString& name, const AString& value);
    AString get(const AString& name) const;
    void setInt(const AString& name, const int32_t value);
    void setFloat(const AString& name, const float value);
    int32_t getInt(const AString& name) const;
    float getFloat(const AString& name) const;
    bool exists(const AString& name) const;
    void remove(const AString& name);

    std::vector<AString> getAllMetaDataNames() const;
    std::map<AString, AString> getAsMap() const;
    bool isEmpty() const;
    int32_t getNumberOfMetaData() const;

    void clear(const bool keepUniqueID = true);
    void append(const GiftiMetaData& other);
    void replace(const GiftiMetaData& other);
    void replaceWithMap(const std::map<AString, AString>& map);
    void replaceName(const AString& oldName, const AString& newName);
    void updateMetaDataNames(const std::map<AString, AString>& oldToNewNames);
    void updateFromPelio5Names();
    void resetUniqueIdentifier();
    void removeCompositeMetaDataElements();

    AString getUniqueID() const;

    AString toFormattedString(const AString& indentation) const;
    AString toFormattedHtml(const std::vector<AString>& namesToShowFirst) const;
    bool validateRequiredMetaData(const std::vector<AString>& requiredMetaDataNames, AString& errorMessageOut) const;

    void writeAsXML(XmlWriter& xmlWriter);
    void writeCiftiXML1(QXmlStreamWriter& xmlWriter) const;
    void writeCiftiXML2(QXmlStreamWriter& xmlWriter) const;
    void writeBorderFileXML3(QXmlStreamWriter& xmlWriter) const;
    void writeSceneFile3(QXmlStreamWriter& xmlWriter) const;

    void readCiftiXML1(QXmlStreamReader& xml);
    void readCiftiXML2(QXmlStreamReader& xml);
    void readBorderFileXML1(QXmlStreamReader& xml);
    void readBorderFileXML3(QXmlStreamReader& xml);
    void readSceneFile3(QXmlStreamReader& xml);

private:
    void copyHelperGiftiMetaData(const GiftiMetaData& o);
    void readEntry(QXmlStreamReader& xml);
    void writeStreamForm(QXmlStreamWriter& xmlWriter) const;

    // getUniqueID is const but stores the identifier it creates.
    mutable std::map<AString, AString> m_metadata;
    bool m_modifiedFlag = false;
};

} // namespace pelio
