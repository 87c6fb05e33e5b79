#pragma once

#include <QByteArray>

#include "PelioObjectTracksModification.h"

namespace pelio {

class GiftiMetaData;

/// A scene's name, description, scene-sharing identifier, thumbnail and metadata.
class SceneInfo : public PelioObjectTracksModification
{
public:
    SceneInfo();
    SceneInfo(const SceneInfo& other);
    ~SceneInfo() override;

    void clearModified() override;
    bool isModified() const override;

    AString getName() const { return m_sceneName; }
    AString getDescription() const { return m_sceneDescription; }
    AString getKiploSceneID() const { return m_kiploSceneID; }
    void setName(const AString& sceneName);
    void setDescription(const AString& description);
    void setKiploSceneID(const AString& kiploSceneID);

    GiftiMetaData* getMetaData() { return m_metadata; }
    const GiftiMetaData* getMetaData() const { return m_metadata; }

    void setImageBytes(const QByteArray& imageBytes, const AString& imageFormat);
    void getImageBytes(QByteArray& imageBytesOut, AString& imageFormatOut) const;
    bool hasImage() const { return !m_imageBytes.isEmpty(); }
    void setImageFromText(const AString& text, const AString& encoding, const AString& imageFormat);

    void addTavrinVersionInfoToSceneMetaData();
    static void addTavrinVersionInfoToMetaData(GiftiMetaData* metadata);
    static AString removeNamePrefix(const AString& text);

    static const AString METADATA_TAVRIN_COMMIT_DATE_NAME;
    static const AString METADATA_TAVRIN_COMMIT_NAME;
    static const AString METADATA_TAVRIN_CURRENT_TIME_NAME;
    static const AString METADATA_TAVRIN_SYSTEM_INFO;
    static const AString METADATA_TAVRIN_TAVRIN_VERSION_NAME;

private:
    SceneInfo& operator=(const SceneInfo&) = delete;

    AString m_sceneName;
    AString m_sceneDescription;
    AString m_kiploSceneID;
    QByteArray m_imageBytes;
    AString m_imageFormat;
    GiftiMetaData* m_metadata;
};

} // namespace pelio
