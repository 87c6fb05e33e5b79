#pragma once

#include "PelioObject.h"

namespace pelio {

/// Element and attribute names of the "Scene" element format.
class SceneXmlStreamBase : public PelioObject
{
public:
    SceneXmlStreamBase();
    ~SceneXmlStreamBase() override;

    AString toString() const override;

    static const AString ELEMENT_SCENE;
    static const AString ATTRIBUTE_SCENE_INDEX;
    static const AString ATTRIBUTE_SCENE_TYPE;
    static const AString ELEMENT_SCENE_NAME;
    static const AString ELEMENT_SCENE_DESCRIPTION;
    static const AString ELEMENT_OBJECT;
    static const AString ATTRIBUTE_OBJECT_TYPE;
    static const AString ATTRIBUTE_OBJECT_CLASS;
    static const AString ATTRIBUTE_OBJECT_NAME;
    static const AString ATTRIBUTE_OBJECT_VERSION;
    static const AString ELEMENT_OBJECT_ARRAY;
    static const AString ATTRIBUTE_OBJECT_ARRAY_TYPE;
    static const AString ATTRIBUTE_OBJECT_ARRAY_NAME;
    static const AString ATTRIBUTE_OBJECT_ARRAY_LENGTH;
    static const AString ELEMENT_OBJECT_ARRAY_ELEMENT;
    static const AString ATTRIBUTE_OBJECT_ARRAY_ELEMENT_INDEX;
    static const AString ELEMENT_OBJECT_MAP;
    static const AString ATTRIBUTE_OBJECT_MAP_TYPE;
    static const AString ATTRIBUTE_OBJECT_MAP_NAME;
    static const AString ELEMENT_OBJECT_MAP_VALUE;
    static const AString ATTRIBUTE_OBJECT_MAP_VALUE_KEY;
};

} // namespace pelio
