#include "ScenePathName.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "Scene.h"
#include "SystemUtilities.h"

using namespace pelio;

namespace {

bool isAbsolutePath(const AString& path)
{
    return ScenePathName::isRemotePath(path) || path.startsWith('/');
}

/// Directory part: for a remote name the text before its last "/".
AString directoryPart(const AString& path)
{
    if (ScenePathName::isRemotePath(path)) {
        const qsizetype lastSlash = path.lastIndexOf('/');
        return (lastSlash > 0) ? AString(path.left(lastSlash)) : path;
    }
    return QFileInfo(path).path();
}

AString fileNamePart(const AString& path)
{
    if (ScenePathName::isRemotePath(path)) {
        const qsizetype lastSlash = path.lastIndexOf('/');
        return (lastSlash >= 0) ? AString(path.mid(lastSlash + 1)) : AString();
    }
    return QFileInfo(path).fileName();
}

AString cleanPath(const AString& path)
{
    AString p = path;
    p.replace('\\', '/');
    return QDir::cleanPath(p);
}

} // namespace

ScenePathName::ScenePathName(const AString& name, const AString& path)
    : SceneObject(name, SceneObjectContainerTypeEnum::SINGLE, SceneObjectDataTypeEnum::SCENE_PATH_NAME)
{
    setValue(path);
}

ScenePathName::ScenePathName(const ScenePathName& other) : SceneObject(other), m_value(other.m_value) {}

ScenePathName::~ScenePathName() {}

SceneObject* ScenePathName::clone() const
{
    return new ScenePathName(*this);
}

bool ScenePathName::isRemotePath(const AString& path)
{
    return path.startsWith("http://") || path.startsWith("https://");
}

AString ScenePathName::stringValue() const
{
    setRestored(true);
    return m_value;
}

void ScenePathName::setValue(const AString& path)
{
    m_value = path;
    if (isRemotePath(path)) {
        Scene::setSceneBeingCreatedHasFilesWithRemotePaths();
    }
}

void ScenePathName::setValueToAbsolutePath(const AString& sceneFileName, const AString& pathName)
{
    AString value = pathName;
    if (!value.isEmpty() && isAbsolutePath(sceneFileName) && !isRemotePath(value) && !value.startsWith('/')) {
        AString directory = directoryPart(sceneFileName);
        if (isRemotePath(sceneFileName)) {
            if (!directory.endsWith('/')) {
                directory += "/";
            }
            AString relative = value;
            relative.replace('\\', '/');
            // A URL keeps its "//" after the scheme, so it is resolved, not path-cleaned.
            value = QUrl(directory).resolved(QUrl(relative)).toString();
        } else {
            value = cleanPath(directory + "/" + value);
        }
    }
    m_value = value;
}

AString ScenePathName::getRelativePathToSceneFile(const AString& sceneFileName) const
{
    const AString path = m_value;
    if (path.isEmpty() || !isAbsolutePath(path) || !isAbsolutePath(sceneFileName)) {
        return path;
    }
    const AString relativeDirectory = SystemUtilities::relativePath(directoryPart(path), directoryPart(sceneFileName));
    if (relativeDirectory.isEmpty()) {
        return fileNamePart(path);
    }
    return relativeDirectory + "/" + fileNamePart(path);
}
