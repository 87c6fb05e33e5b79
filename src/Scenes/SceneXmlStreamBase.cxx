#include "SceneXmlStreamBase.h"

using namespace pelio;

const AString SceneXmlStreamBase::ELEMENT_SCENE = "Scene";
const AString SceneXmlStreamBase::ATTRIBUTE_SCENE_INDEX = "Index";
const AString SceneXmlStreamBase::ATTRIBUTE_SCENE_TYPE = "Type";
const AString SceneXmlStreamBase::ELEMENT_SCENE_NAME = "Name";
const AString SceneXmlStreamBase::ELEMENT_SCENE_DESCRIPTION = "Description";
const AString SceneXmlStreamBase::ELEMENT_OBJECT = "Object";
const AString SceneXmlStreamBase::ATTRIBUTE_OBJECT_TYPE = "Type";
const AString SceneXmlStreamBase::ATTRIBUTE_OBJECT_CLASS = "Class";
const AString SceneXmlStreamBase::ATTRIBUTE_OBJECT_NAME = "Name";
const AString SceneXmlStreamBase::ATTRIBUTE_OBJECT_VERSION = "Version";
const AString SceneXmlStreamBase::ELEMENT_OBJECT_ARRAY = "ObjectArray";
const AString SceneXmlStreamBase::ATTRIBUTE_OBJECT_ARRAY_TYPE = "Type";
const AString SceneXmlStreamBase::ATTRIBUTE_OBJECT_ARRAY_NAME = "Name";
const AString SceneXmlStreamBase::ATTRIBUTE_OBJECT_ARRAY_LENGTH = "Length";
const AString SceneXmlStreamBase::ELEMENT_OBJECT_ARRAY_ELEMENT = "Element";
const AString SceneXmlStreamBase::ATTRIBUTE_OBJECT_ARRAY_ELEMENT_INDEX = "Index";
const AString SceneXmlStreamBase::ELEMENT_OBJECT_MAP = "ObjectMap";
const AString SceneXmlStreamBase::ATTRIBUTE_OBJECT_MAP_TYPE = "Type";
const AString SceneXmlStreamBase::ATTRIBUTE_OBJECT_MAP_NAME = "Name";
const AString SceneXmlStreamBase::ELEMENT_OBJECT_MAP_VALUE = "Value";
const AString SceneXmlStreamBase::ATTRIBUTE_OBJECT_MAP_VALUE_KEY = "Key";

SceneXmlStreamBase::SceneXmlStreamBase() {}

SceneXmlStreamBase::~SceneXmlStreamBase() {}

AString SceneXmlStreamBase::toString() const
{
    return "SceneXmlStreamBase";
}
