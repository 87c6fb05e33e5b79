#include "SceneInfoXmlStreamBase.h"

using namespace pelio;

const AString SceneInfoXmlStreamBase::ELEMENT_SCENE_INFO = "SceneInfo";
const AString SceneInfoXmlStreamBase::ELEMENT_NAME = "Name";
const AString SceneInfoXmlStreamBase::ELEMENT_KIPLO_SCENE_ID = "KiploSceneID";
const AString SceneInfoXmlStreamBase::ELEMENT_DESCRIPTION = "Description";
const AString SceneInfoXmlStreamBase::ELEMENT_IMAGE = "Image";
const AString SceneInfoXmlStreamBase::ATTRIBUTE_SCENE_INDEX = "Index";
const AString SceneInfoXmlStreamBase::ATTRIBUTE_IMAGE_ENCODING = "Encoding";
const AString SceneInfoXmlStreamBase::ATTRIBUTE_IMAGE_FORMAT = "Format";
const AString SceneInfoXmlStreamBase::VALUE_ENCODING_BASE64 = "Base64";

SceneInfoXmlStreamBase::SceneInfoXmlStreamBase() {}

SceneInfoXmlStreamBase::~SceneInfoXmlStreamBase() {}

AString SceneInfoXmlStreamBase::toString() const
{
    return "SceneInfoXmlStreamBase";
}
