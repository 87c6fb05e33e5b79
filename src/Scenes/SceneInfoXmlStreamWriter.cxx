#include "SceneInfoXmlStreamWriter.h"

#include <QXmlStreamWriter>

#include "GiftiMetaData.h"
#include "SceneInfo.h"

using namespace pelio;

SceneInfoXmlStreamWriter::SceneInfoXmlStreamWriter() {}

SceneInfoXmlStreamWriter::~SceneInfoXmlStreamWriter() {}

void SceneInfoXmlStreamWriter::writeXML(QXmlStreamWriter* xmlWriter, const SceneInfo* sceneInfo,
                                        const int32_t sceneIndex)
{
    m_xmlWriter = xmlWriter;
    m_xmlWriter->writeStartElement(ELEMENT_SCENE_INFO);
    m_xmlWriter->writeAttribute(ATTRIBUTE_SCENE_INDEX, AString::number(sceneIndex));
    sceneInfo->getMetaData()->writeSceneFile3(*m_xmlWriter);
    m_xmlWriter->writeTextElement(ELEMENT_NAME, sceneInfo->getName());
    m_xmlWriter->writeTextElement(ELEMENT_KIPLO_SCENE_ID, sceneInfo->getKiploSceneID());
    m_xmlWriter->writeTextElement(ELEMENT_DESCRIPTION, sceneInfo->getDescription());
    writeImageElement(sceneInfo);
    m_xmlWriter->writeEndElement();
    m_xmlWriter = nullptr;
}

void SceneInfoXmlStreamWriter::writeImageElement(const SceneInfo* sceneInfo)
{
    QByteArray imageBytes;
    AString imageFormat;
    sceneInfo->getImageBytes(imageBytes, imageFormat);
    if (imageBytes.isEmpty()) {
        return;
    }
    m_xmlWriter->writeStartElement(ELEMENT_IMAGE);
    m_xmlWriter->writeAttribute(ATTRIBUTE_IMAGE_ENCODING, VALUE_ENCODING_BASE64);
    m_xmlWriter->writeAttribute(ATTRIBUTE_IMAGE_FORMAT, imageFormat);
    m_xmlWriter->writeCharacters(QString::fromLatin1(imageBytes.toBase64()));
    m_xmlWriter->writeEndElement();
}
