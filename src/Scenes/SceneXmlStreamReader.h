#pragma once

#include "SceneXmlStreamBase.h"

class QXmlStreamReader;

namespace pelio {

class Scene;
class SceneObject;
class SceneObjectArray;
class SceneObjectMapIntegerKey;

/// Reads one "Scene" element into a scene. Faults end the reading through the stream
/// reader's error state; nothing is thrown.
class SceneXmlStreamReader : public SceneXmlStreamBase
{
public:
    SceneXmlStreamReader();
    ~SceneXmlStreamReader() override;

    void readScene(QXmlStreamReader& xmlReader, Scene* scene, const AString& sceneFileName);

    /// Deepest nesting of scene objects accepted; deeper documents are refused, not recursed into.
    static constexpr int32_t MAXIMUM_NESTING_DEPTH = 256;

    /// Fewest characters one array element takes in a document: <Element Index="0"/>.
    static constexpr int64_t MINIMUM_ELEMENT_CHARACTERS = 20;

private:
    SceneObject* readSceneObject(QXmlStreamReader& xmlReader);
    SceneObject* readSceneObjectSingle(QXmlStreamReader& xmlReader);
    SceneObjectArray* readSceneObjectArray(QXmlStreamReader& xmlReader);
    SceneObjectMapIntegerKey* readSceneObjectMap(QXmlStreamReader& xmlReader);

    AString readPathName(const AString& text);

    AString m_sceneFileName;
    Scene* m_scene = nullptr;
    int32_t m_nestingDepth = 0;
    /// Where this scene's text starts, and the array elements claimed by "Length" so far in it: all of
    /// them together must fit in the scene's own text, so that many arrays cannot each claim the most.
    int64_t m_sceneStartOffset = 0;
    int64_t m_claimedElements = 0;
};

} // namespace pelio
