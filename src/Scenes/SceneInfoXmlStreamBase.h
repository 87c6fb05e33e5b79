#pragma once

#include "PelioObject.h"

namespace pelio {

/// Names of the "SceneInfo" element format.
class SceneInfoXmlStreamBase : public PelioObject
{
public:
    SceneInfoXmlStreamBase();
    ~SceneInfoXmlStreamBase() override;

    AString toString() const override;

    static const AString ELEMENT_SCENE_INFO;
    static const AString ELEMENT_NAME;
    static const AString ELEMENT_KIPLO_SCENE_ID;
    static const AString ELEMENT_DESCRIPTION;
    static const AString ELEMENT_IMAGE;
    static const AString ATTRIBUTE_SCENE_INDEX;
    static const AString ATTRIBUTE_IMAGE_ENCODING;
    static const AString ATTRIBUTE_IMAGE_FORMAT;
    static const AString VALUE_ENCODING_BASE64;
};

} // namespace pelio
