#include "SceneInfoXmlStreamReader.h"

#include <QXmlStreamReader>

#include "GiftiMetaData.h"
#include "GiftiXmlElements.h"
#include "SceneInfo.h"

using namespace pelio;

SceneInfoXmlStreamReader::SceneInfoXmlStreamReader() {}

SceneInfoXmlStreamReader::~SceneInfoXmlStreamReader() {}

void SceneInfoXmlStreamReader::readSceneInfo(QXmlStreamReader& xmlReader, SceneInfo* sceneInfo)
{
    if (sceneInfo == nullptr) {
        return;
    }
    if (xmlReader.name() != ELEMENT_SCENE_INFO) {
        xmlReader.raiseError("First element is \"" + xmlReader.name().toString() + "\" but should be " +
                             ELEMENT_SCENE_INFO);
        return;
    }
    while (!xmlReader.atEnd()) {
        const QXmlStreamReader::TokenType token = xmlReader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (xmlReader.name() == ELEMENT_SCENE_INFO) {
                break;
            }
        } else if (token == QXmlStreamReader::StartElement) {
            const AString name = xmlReader.name().toString();
            if (name == ELEMENT_NAME) {
                sceneInfo->setName(xmlReader.readElementText());
            } else if (name == ELEMENT_KIPLO_SCENE_ID) {
                sceneInfo->setKiploSceneID(xmlReader.readElementText());
            } else if (name == ELEMENT_DESCRIPTION) {
                sceneInfo->setDescription(xmlReader.readElementText());
            } else if (name == ELEMENT_IMAGE) {
                const QXmlStreamAttributes atts = xmlReader.attributes();
                const AString encoding = atts.value(ATTRIBUTE_IMAGE_ENCODING).toString();
                const AString format = atts.value(ATTRIBUTE_IMAGE_FORMAT).toString();
                const AString text = xmlReader.readElementText();
                if (!xmlReader.hasError()) {
                    sceneInfo->setImageFromText(text, encoding, format);
                }
            } else if (name == GiftiXmlElements::TAG_METADATA) {
                sceneInfo->getMetaData()->readSceneFile3(xmlReader);
            } else {
                m_unexpectedXmlElements.insert(name);
                xmlReader.skipCurrentElement();
            }
        }
    }
}
