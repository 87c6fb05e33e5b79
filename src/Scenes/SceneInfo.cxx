#include "SceneInfo.h"

#include <QDateTime>
#include <QSysInfo>

#include "ApplicationInformation.h"
#include "GiftiMetaData.h"
#include "PelioLogger.h"

using namespace pelio;

const AString SceneInfo::METADATA_TAVRIN_COMMIT_DATE_NAME = "TavrinCommitDate";
const AString SceneInfo::METADATA_TAVRIN_COMMIT_NAME = "TavrinCommit";
const AString SceneInfo::METADATA_TAVRIN_CURRENT_TIME_NAME = "TavrinCurrentTime";
const AString SceneInfo::METADATA_TAVRIN_SYSTEM_INFO = "TavrinSystem";
const AString SceneInfo::METADATA_TAVRIN_TAVRIN_VERSION_NAME = "TavrinVersion";

SceneInfo::SceneInfo() : m_metadata(new GiftiMetaData()) {}

SceneInfo::SceneInfo(const SceneInfo& other)
    : PelioObjectTracksModification(), m_sceneName(other.m_sceneName), m_sceneDescription(other.m_sceneDescription),
      m_kiploSceneID(other.m_kiploSceneID), m_imageBytes(other.m_imageBytes), m_imageFormat(other.m_imageFormat),
      m_metadata(new GiftiMetaData(*other.m_metadata))
{
    PelioObjectTracksModification::clearModified();
}

SceneInfo::~SceneInfo()
{
    delete m_metadata;
}

void SceneInfo::clearModified()
{
    PelioObjectTracksModification::clearModified();
}

bool SceneInfo::isModified() const
{
    return PelioObjectTracksModification::isModified();
}

void SceneInfo::setName(const AString& sceneName)
{
    setAndModify(*this, m_sceneName, sceneName);
}

void SceneInfo::setDescription(const AString& description)
{
    setAndModify(*this, m_sceneDescription, description);
}

void SceneInfo::setKiploSceneID(const AString& kiploSceneID)
{
    setAndModify(*this, m_kiploSceneID, kiploSceneID);
}

void SceneInfo::setImageBytes(const QByteArray& imageBytes, const AString& imageFormat)
{
    if ((imageBytes != m_imageBytes) || (imageFormat != m_imageFormat)) {
        m_imageBytes = imageBytes;
        m_imageFormat = imageFormat;
    }
}

void SceneInfo::getImageBytes(QByteArray& imageBytesOut, AString& imageFormatOut) const
{
    imageBytesOut = m_imageBytes;
    imageFormatOut = m_imageFormat;
}

void SceneInfo::setImageFromText(const AString& text, const AString& encoding, const AString& imageFormat)
{
    m_imageBytes.clear();
    m_imageFormat = "";
    if (text.isEmpty()) {
        return;
    }
    if (encoding == "Base64") {
        m_imageBytes = QByteArray::fromBase64(text.toLatin1());
        m_imageFormat = imageFormat;
    } else {
        PelioLogSevere("Invalid encoding (" + encoding + ") for scene thumbnail image.");
    }
}

void SceneInfo::addTavrinVersionInfoToSceneMetaData()
{
    addTavrinVersionInfoToMetaData(m_metadata);
}

void SceneInfo::addTavrinVersionInfoToMetaData(GiftiMetaData* metadata)
{
    if (metadata == nullptr) {
        return;
    }
    const AString currentTime = QDateTime::currentDateTime().toString(Qt::ISODate);
    ApplicationInformation appInfo;
    metadata->set(METADATA_TAVRIN_COMMIT_DATE_NAME, removeNamePrefix(appInfo.getCommitDate()));
    metadata->set(METADATA_TAVRIN_COMMIT_NAME, removeNamePrefix(appInfo.getCommit()));
    metadata->set(METADATA_TAVRIN_CURRENT_TIME_NAME, currentTime);
    metadata->set(METADATA_TAVRIN_SYSTEM_INFO, QSysInfo::prettyProductName());
    metadata->set(METADATA_TAVRIN_TAVRIN_VERSION_NAME, appInfo.getVersion());
}

AString SceneInfo::removeNamePrefix(const AString& text)
{
    const qsizetype index = text.indexOf(": ");
    if (index > 0) {
        return text.mid(index + 2);
    }
    return text;
}
