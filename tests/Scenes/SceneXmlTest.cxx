#include <gtest/gtest.h>

#include <QDomDocument>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

#include "KyQMacro.h"
#include "KyQMacroGroup.h"
#include "Scene.h"
#include "SceneBooleanArray.h"
#include "SceneClass.h"
#include "SceneClassArray.h"
#include "SceneEnumeratedTypeArray.h"
#include "SceneFloatArray.h"
#include "SceneIntegerArray.h"
#include "SceneLongIntegerArray.h"
#include "SceneObjectMapIntegerKey.h"
#include "ScenePathName.h"
#include "ScenePathNameArray.h"
#include "ScenePrimitive.h"
#include "SceneStringArray.h"
#include "SceneUnsignedByteArray.h"
#include "SceneXmlStreamReader.h"
#include "SceneXmlStreamWriter.h"

using namespace pelio;

namespace {

const AString SCENE_FILE = "/data/study/scenes/s.qp_scene";

QByteArray writeScene(const Scene& scene, const AString& sceneFileName = SCENE_FILE)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("SceneFile");
    SceneXmlStreamWriter writer;
    writer.writeXML(&xml, &scene, 0, sceneFileName);
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

/// Reads the first "Scene" element; returns the stream reader's error text (empty on success).
AString readScene(const QByteArray& bytes, Scene* scene, const AString& sceneFileName = SCENE_FILE)
{
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Scene")) {
            SceneXmlStreamReader reader;
            reader.readScene(xml, scene, sceneFileName);
            break;
        }
    }
    return xml.hasError() ? AString(xml.errorString()) : AString();
}

QByteArray wrapScene(const QByteArray& content)
{
    return "<SceneFile><Scene Index=\"0\" Type=\"SCENE_TYPE_FULL\">" + content + "</Scene></SceneFile>";
}

QByteArray wrapClass(const QByteArray& content)
{
    return wrapScene("<Object Type=\"class\" Class=\"C\" Name=\"top\" Version=\"1\">" + content + "</Object>");
}

/// Compares two scene trees by kind, name and the text of every value.
void expectSameObject(const SceneObject* a, const SceneObject* b, const AString& path)
{
    SCOPED_TRACE(path.toStdString());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->getName(), b->getName());
    EXPECT_EQ(a->getDataType(), b->getDataType());
    EXPECT_EQ(a->getContainerType(), b->getContainerType());
    const AString here = path + "/" + a->getName();
    if (a->castToSceneClass() != nullptr) {
        const SceneClass* ca = a->castToSceneClass();
        const SceneClass* cb = b->castToSceneClass();
        ASSERT_NE(cb, nullptr);
        EXPECT_EQ(ca->getClassName(), cb->getClassName());
        EXPECT_EQ(ca->getVersionNumber(), cb->getVersionNumber());
        ASSERT_EQ(ca->getNumberOfObjects(), cb->getNumberOfObjects());
        for (int i = 0; i < ca->getNumberOfObjects(); i++) {
            expectSameObject(ca->getObjectAtIndex(i), cb->getObjectAtIndex(i), here);
        }
    } else if (a->castToScenePrimitive() != nullptr) {
        EXPECT_EQ(a->castToScenePrimitive()->stringValue(), b->castToScenePrimitive()->stringValue());
        if (a->getDataType() == SceneObjectDataTypeEnum::SCENE_INTEGER) {
            EXPECT_EQ(a->castToScenePrimitive()->longIntegerValue(), b->castToScenePrimitive()->longIntegerValue());
        }
    } else if (a->castToSceneEnumeratedType() != nullptr) {
        EXPECT_EQ(a->castToSceneEnumeratedType()->stringValue(), b->castToSceneEnumeratedType()->stringValue());
    } else if (a->castToScenePathName() != nullptr) {
        EXPECT_EQ(a->castToScenePathName()->stringValue(), b->castToScenePathName()->stringValue());
    } else if (a->castToSceneObjectMapIntegerKey() != nullptr) {
        const auto& ma = a->castToSceneObjectMapIntegerKey()->getMap();
        const auto& mb = b->castToSceneObjectMapIntegerKey()->getMap();
        ASSERT_EQ(ma.size(), mb.size());
        for (auto ia = ma.begin(), ib = mb.begin(); ia != ma.end(); ++ia, ++ib) {
            EXPECT_EQ(ia->first, ib->first);
            expectSameObject(ia->second, ib->second, here);
        }
    } else {
        const SceneObjectArray* aa = a->castToSceneObjectArray();
        const SceneObjectArray* ab = b->castToSceneObjectArray();
        ASSERT_NE(aa, nullptr);
        ASSERT_NE(ab, nullptr);
        ASSERT_EQ(aa->getNumberOfArrayElements(), ab->getNumberOfArrayElements());
        for (int i = 0; i < aa->getNumberOfArrayElements(); i++) {
            if (aa->castToScenePrimitiveArray() != nullptr) {
                EXPECT_EQ(aa->castToScenePrimitiveArray()->stringValue(i),
                          ab->castToScenePrimitiveArray()->stringValue(i));
                if (aa->getDataType() == SceneObjectDataTypeEnum::SCENE_INTEGER) {
                    EXPECT_EQ(aa->castToScenePrimitiveArray()->longIntegerValue(i),
                              ab->castToScenePrimitiveArray()->longIntegerValue(i));
                }
            } else if (aa->castToSceneEnumeratedTypeArray() != nullptr) {
                EXPECT_EQ(aa->castToSceneEnumeratedTypeArray()->stringValue(i),
                          ab->castToSceneEnumeratedTypeArray()->stringValue(i));
            } else if (aa->castToScenePathNameArray() != nullptr) {
                EXPECT_EQ(aa->castToScenePathNameArray()->getScenePathNameAtIndex(i)->stringValue(),
                          ab->castToScenePathNameArray()->getScenePathNameAtIndex(i)->stringValue());
            } else {
                const SceneClass* ea = aa->castToSceneClassArray()->getClassAtIndex(i);
                const SceneClass* eb = ab->castToSceneClassArray()->getClassAtIndex(i);
                EXPECT_EQ(ea == nullptr, eb == nullptr);
                if (ea != nullptr && eb != nullptr) {
                    expectSameObject(ea, eb, here);
                }
            }
        }
    }
}

SceneClass* buildEveryKind()
{
    auto* sc = new SceneClass("guiManager", "GuiManager", 3);
    sc->addBoolean("b", true);
    sc->addInteger("i", -2147483647 - 1);
    sc->addLongInteger("big", 5000000000LL);
    sc->addLongInteger("negBig", -9000000000000000000LL);
    sc->addFloat("f", 0.1f);
    sc->addFloat("fExp", 1234567.0f);
    sc->addString("s", "a <b> & \"c\" 'd' \xc3\xa9");
    sc->addString("empty", "");
    sc->addPathName("p", "/data/study/sub/a.nii");
    sc->addPathName("remote", "https://host.org/d/b.nii");
    sc->addEnumeratedType("e", "SELECTED");
    const bool bools[3] = {true, false, true};
    sc->addBooleanArray("ba", bools, 3);
    const int32_t ints[2] = {-7, 2147483647};
    sc->addIntegerArray("ia", ints, 2);
    const int64_t longs[2] = {1, 6000000000LL};
    sc->addLongIntegerArray("la", longs, 2);
    const float floats[3] = {100.0f, -0.5f, 1e-5f};
    sc->addFloatArray("fa", floats, 3);
    const uint8_t bytes[3] = {0, 128, 255};
    sc->addUnsignedByteArray("ua", bytes, 3);
    const AString strings[2] = {"x y", ""};
    sc->addStringArray("sa", strings, 2);
    sc->addEnumeratedTypeVector("ea", {"UNSELECTED", "SELECTED"});
    sc->addChild(new ScenePathNameArray("pa", std::vector<AString>{"/data/study/scenes/c.nii", "/other/d.nii"}));
    sc->addChild(new SceneFloatArray("zero", 0));
    auto* element = new SceneClass("el", "Element", 2);
    element->addInteger("x", 11);
    auto* classArray = new SceneClassArray("ca", 3);
    classArray->setClassAtIndex(0, element);
    classArray->setClassAtIndex(2, new SceneClass("el2", "Element", 2));
    sc->addChild(classArray);
    auto* mapF = new SceneObjectMapIntegerKey("mf", SceneObjectDataTypeEnum::SCENE_FLOAT);
    mapF->addFloat(5, 2.5f);
    mapF->addFloat(1, -1.0f);
    sc->addChild(mapF);
    auto* mapB = new SceneObjectMapIntegerKey("mb", SceneObjectDataTypeEnum::SCENE_BOOLEAN);
    mapB->addBoolean(0, true);
    sc->addChild(mapB);
    auto* mapI = new SceneObjectMapIntegerKey("mi", SceneObjectDataTypeEnum::SCENE_INTEGER);
    mapI->addInteger(2, 9);
    mapI->addLongInteger(3, 7000000000LL);
    sc->addChild(mapI);
    auto* mapS = new SceneObjectMapIntegerKey("ms", SceneObjectDataTypeEnum::SCENE_STRING);
    mapS->addString(4, "four");
    sc->addChild(mapS);
    auto* mapU = new SceneObjectMapIntegerKey("mu", SceneObjectDataTypeEnum::SCENE_UNSIGNED_BYTE);
    mapU->addUnsignedByte(4, 200);
    sc->addChild(mapU);
    auto* mapE = new SceneObjectMapIntegerKey("me", SceneObjectDataTypeEnum::SCENE_ENUMERATED_TYPE);
    mapE->addEnumeratedType(99, "PARTIALLY_SELECTED");
    sc->addChild(mapE);
    auto* mapP = new SceneObjectMapIntegerKey("mp", SceneObjectDataTypeEnum::SCENE_PATH_NAME);
    mapP->addPathName(0, "/data/x/e.nii");
    sc->addChild(mapP);
    auto* mapC = new SceneObjectMapIntegerKey("mc", SceneObjectDataTypeEnum::SCENE_CLASS);
    auto* mapClass = new SceneClass("tab", "Tab", 1);
    mapClass->addString("t", "inner");
    mapC->addClass(7, mapClass);
    sc->addChild(mapC);
    sc->addChild(new SceneObjectMapIntegerKey("emptyMap", SceneObjectDataTypeEnum::SCENE_INTEGER));
    return sc;
}

} // namespace

TEST(SceneXml, EveryKindRoundTrips)
{
    Scene scene(SceneTypeEnum::SCENE_TYPE_GENERIC);
    scene.setName("My <scene>");
    scene.setDescription("line1\nline2");
    scene.addClass(buildEveryKind());
    scene.addClass(new SceneClass("second", "Other", 1));

    const QByteArray bytes = writeScene(scene);
    Scene readBack(SceneTypeEnum::SCENE_TYPE_GENERIC);
    ASSERT_EQ(readScene(bytes, &readBack), "") << bytes.toStdString();

    EXPECT_EQ(readBack.getName(), "My <scene>");
    EXPECT_EQ(readBack.getDescription(), "line1\nline2");
    EXPECT_TRUE(readBack.hasFilesWithRemotePaths());
    ASSERT_EQ(readBack.getNumberOfClasses(), 2);
    for (int i = 0; i < 2; i++) {
        expectSameObject(scene.getClassAtIndex(i), readBack.getClassAtIndex(i), "");
    }
    const SceneClass* top = readBack.getClassWithName("guiManager");
    EXPECT_EQ(top->getLongIntegerValue("big", 0), 5000000000LL);
    EXPECT_EQ(top->getPathNameValue("p", ""), "/data/study/sub/a.nii");
    EXPECT_FLOAT_EQ(top->getFloatValue("f", 0.0f), 0.1f);
}

TEST(SceneXml, WrittenLayout)
{
    Scene scene(SceneTypeEnum::SCENE_TYPE_FULL);
    scene.addClass(buildEveryKind());
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(writeScene(scene)));
    const QDomElement sceneElement = doc.documentElement().firstChildElement("Scene");
    EXPECT_EQ(sceneElement.attribute("Index"), "0");
    EXPECT_EQ(sceneElement.attribute("Type"), "SCENE_TYPE_FULL");
    QStringList childNames;
    for (QDomElement e = sceneElement.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        childNames << e.tagName();
    }
    EXPECT_EQ(childNames, (QStringList{"Name", "Description", "Object"}));

    const QDomElement top = sceneElement.firstChildElement("Object");
    EXPECT_EQ(top.attribute("Type"), "class");
    EXPECT_EQ(top.attribute("Class"), "GuiManager");
    EXPECT_EQ(top.attribute("Version"), "3");
    auto child = [&top](const QString& name) {
        for (QDomElement e = top.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (e.attribute("Name") == name) {
                return e;
            }
        }
        return QDomElement();
    };
    EXPECT_EQ(child("big").attribute("Type"), "integer");
    EXPECT_EQ(child("big").text(), "5000000000");
    EXPECT_EQ(child("fExp").text(), "1.23457e+06");
    EXPECT_EQ(child("b").text(), "true");
    EXPECT_EQ(child("e").attribute("Type"), "enumeratedType");
    EXPECT_EQ(child("p").text(), "../sub/a.nii");
    EXPECT_EQ(child("remote").text(), "https://host.org/d/b.nii");

    const QDomElement fa = child("fa");
    EXPECT_EQ(fa.tagName(), "ObjectArray");
    EXPECT_EQ(fa.attribute("Length"), "3");
    EXPECT_EQ(fa.firstChildElement("Element").text(), "100");
    EXPECT_EQ(child("zero").attribute("Length"), "0");
    EXPECT_TRUE(child("zero").firstChildElement().isNull());
    const QDomElement pa = child("pa");
    EXPECT_EQ(pa.firstChildElement("Element").text(), "c.nii");

    const QDomElement ca = child("ca");
    const QDomNodeList elements = ca.elementsByTagName("Element");
    ASSERT_EQ(elements.size(), 3);
    EXPECT_EQ(elements.at(1).toElement().attribute("Index"), "1");
    EXPECT_FALSE(elements.at(1).hasChildNodes());

    const QDomElement mf = child("mf");
    EXPECT_EQ(mf.tagName(), "ObjectMap");
    EXPECT_EQ(mf.attribute("Type"), "float");
    EXPECT_EQ(mf.firstChildElement("Value").attribute("Key"), "1");
    EXPECT_EQ(mf.lastChildElement("Value").attribute("Key"), "5");
    EXPECT_EQ(child("mc").firstChildElement("Value").firstChildElement("Object").attribute("Class"), "Tab");
}

TEST(SceneXml, InvalidObjectsLeaveNoTrace)
{
    class InvalidObject : public SceneObject
    {
    public:
        InvalidObject()
            : SceneObject("bad", SceneObjectContainerTypeEnum::SINGLE, SceneObjectDataTypeEnum::SCENE_INVALID)
        {
        }
        SceneObject* clone() const override { return new InvalidObject(); }
    };
    Scene scene(SceneTypeEnum::SCENE_TYPE_FULL);
    auto* sc = new SceneClass("c", "C", 1);
    sc->addChild(new InvalidObject());
    sc->addInteger("kept", 1);
    scene.addClass(sc);
    const QByteArray bytes = writeScene(scene);
    EXPECT_FALSE(bytes.contains("bad"));
    EXPECT_TRUE(bytes.contains("kept"));
}

TEST(SceneXml, ReaderAcceptsSparseAndOddInput)
{
    Scene scene(SceneTypeEnum::SCENE_TYPE_FULL);
    const QByteArray doc = wrapScene(
        "<Name>A</Name><Description>B</Description>"
        "<Extra><Object Type=\"integer\" Name=\"x\">1</Object></Extra>"
        "<ObjectArray Type=\"integer\" Name=\"skipped\" Length=\"1\"/>"
        "<Object Type=\"class\" Class=\"C\" Name=\"first\" Version=\"abc\">"
        "  <Object Type=\"integer\" Name=\"neg\">-7</Object>"
        "  <Object Type=\"integer\" Name=\"junk\">12abc</Object>"
        "  <Object Type=\"integer\" Name=\"huge\">99999999999999999999</Object>"
        "  <Object Type=\"unsignedByte\" Name=\"u300\">300</Object>"
        "  <Object Type=\"unsignedByte\" Name=\"uneg\">-1</Object>"
        "  <Object Type=\"boolean\" Name=\"bTrue\">TRUE</Object>"
        "  <Object Type=\"boolean\" Name=\"bYes\">yes</Object>"
        "  <Object Type=\"invalid\" Name=\"inv\"><Object Type=\"integer\" Name=\"in\">1</Object></Object>"
        "  <Object Type=\"integer\" Name=\"afterInvalid\">5</Object>"
        "  <ObjectArray Type=\"integer\" Name=\"sparse\" Length=\"3\">"
        "    <Element Index=\"2\">9</Element><Element Index=\"0\">4</Element></ObjectArray>"
        "  <ObjectArray Type=\"integer\" Name=\"badLength\" Length=\"x\"></ObjectArray>"
        "  <ObjectArray Type=\"invalid\" Name=\"invArray\" Length=\"1\"><Element Index=\"0\">1</Element></ObjectArray>"
        "  <ObjectMap Type=\"invalid\" Name=\"invMap\"><Value Key=\"1\">x</Value></ObjectMap>"
        "  <ObjectMap Type=\"pathName\" Name=\"paths\"><Value Key=\"07\">sub/a.nii</Value></ObjectMap>"
        "  <ObjectArray Type=\"pathName\" Name=\"pathArray\" Length=\"1\">"
        "    <Element Index=\"0\">../b.nii</Element></ObjectArray>"
        "</Object>"
        "<Object Type=\"class\" Class=\"C\" Name=\"second\" Version=\"2\"/>");
    ASSERT_EQ(readScene(doc, &scene, "/data/scenes/s.qp_scene"), "");
    EXPECT_EQ(scene.getName(), "A");
    EXPECT_EQ(scene.getDescription(), "B");
    ASSERT_EQ(scene.getNumberOfClasses(), 2);
    const SceneClass* c = scene.getClassAtIndex(0);
    EXPECT_EQ(c->getVersionNumber(), 0);
    EXPECT_EQ(c->getIntegerValue("neg", 0), -7);
    EXPECT_EQ(c->getIntegerValue("junk", 1), 0);
    EXPECT_EQ(c->getLongIntegerValue("huge", 1), 0);
    EXPECT_EQ(c->getIntegerValue("u300", 0), 255);
    EXPECT_EQ(c->getIntegerValue("uneg", 1), 0);
    EXPECT_TRUE(c->getBooleanValue("bTrue", false));
    EXPECT_FALSE(c->getBooleanValue("bYes", true));
    EXPECT_EQ(c->getObjectWithName("inv"), nullptr);
    EXPECT_EQ(c->getObjectWithName("in"), nullptr);
    EXPECT_EQ(c->getIntegerValue("afterInvalid", 0), 5);
    int32_t sparse[3];
    EXPECT_EQ(c->getIntegerArrayValue("sparse", sparse, 3, -1), 3);
    EXPECT_EQ(sparse[0], 4);
    EXPECT_EQ(sparse[1], 0);
    EXPECT_EQ(sparse[2], 9);
    EXPECT_EQ(c->getIntegerArrayValue("badLength", sparse, 0, 0), 0);
    EXPECT_NE(c->getPrimitiveArray("badLength"), nullptr);
    EXPECT_EQ(c->getObjectWithName("invArray"), nullptr);
    ASSERT_NE(c->getMapIntegerKey("invMap"), nullptr);
    EXPECT_TRUE(c->getMapIntegerKey("invMap")->isEmpty());
    EXPECT_EQ(c->getMapIntegerKey("paths")->pathNameValue(7), "/data/scenes/sub/a.nii");
    EXPECT_EQ(c->getPathNameArray("pathArray")->getScenePathNameAtIndex(0)->stringValue(), "/data/b.nii");
    EXPECT_FALSE(scene.hasFilesWithRemotePaths());
}

TEST(SceneXml, ReaderErrors)
{
    struct Case
    {
        const char* label;
        QByteArray document;
        const char* error;
    };
    const Case cases[] = {
        {"top-level primitive", wrapScene("<Object Type=\"integer\" Name=\"x\">1</Object>"),
         "Child of Scene is not a SceneClass"},
        {"missing type and name", wrapScene("<Object>1</Object>"),
         "Type is missing on Object\nName is missing on Object"},
        {"wrong case type", wrapScene("<Object Type=\"Integer\" Name=\"x\">1</Object>"),
         "Type \"Integer\" is invalid on Object"},
        {"class without version", wrapScene("<Object Type=\"class\" Class=\"C\" Name=\"x\"/>"),
         "Version is missing on Object"},
        {"class without class name", wrapScene("<Object Type=\"class\" Name=\"x\" Version=\"1\"/>"),
         "Class is missing on Object"},
        {"unexpected child", wrapClass("<Thing/>"),
         "Unexpected element \"Thing\" that is none of Object, ObjectArray, ObjectMap"},
        {"negative length", wrapClass("<ObjectArray Type=\"float\" Name=\"a\" Length=\"-1\"/>"),
         "Length=-1 is invalid on ObjectArray"},
        {"missing length", wrapClass("<ObjectArray Type=\"float\" Name=\"a\"/>"), "Length is missing on ObjectArray"},
        {"array type", wrapClass("<ObjectArray Type=\"double\" Length=\"1\"/>"),
         "Type \"double\" is invalid on ObjectArray\nName is missing on ObjectArray"},
        {"element without index",
         wrapClass("<ObjectArray Type=\"float\" Name=\"a\" Length=\"1\"><Element>1</Element></ObjectArray>"),
         "Index is missing on Element"},
        {"negative index",
         wrapClass(
             "<ObjectArray Type=\"float\" Name=\"a\" Length=\"1\"><Element Index=\"-3\">1</Element></ObjectArray>"),
         "Index=-3 is invalid on Element"},
        {"index not below length",
         wrapClass(
             "<ObjectArray Type=\"float\" Name=\"a\" Length=\"2\"><Element Index=\"2\">1</Element></ObjectArray>"),
         "Index=2 is invalid on Element of an ObjectArray with Length=2"},
        {"index with unreadable length",
         wrapClass("<ObjectArray Type=\"class\" Name=\"a\" Length=\"x\"><Element Index=\"0\"/></ObjectArray>"),
         "Index=0 is invalid on Element of an ObjectArray with Length=0"},
        {"length beyond the document",
         wrapClass("<ObjectArray Type=\"string\" Name=\"a\" Length=\"2000000000\"></ObjectArray>"),
         "Length=2000000000 is larger than the document can hold on ObjectArray"},
        {"map without name", wrapClass("<ObjectMap Type=\"float\"/>"), "Name is missing on ObjectMap"},
        {"negative key", wrapClass("<ObjectMap Type=\"float\" Name=\"m\"><Value Key=\"-2\">1</Value></ObjectMap>"),
         "Key=-2 is invalid on Value"},
        {"missing key", wrapClass("<ObjectMap Type=\"float\" Name=\"m\"><Value>1</Value></ObjectMap>"),
         "Key is missing on Value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Scene scene(SceneTypeEnum::SCENE_TYPE_FULL);
        EXPECT_EQ(readScene(c.document, &scene), AString(c.error));
    }

    QXmlStreamReader xml(QByteArray("<Other/>"));
    xml.readNextStartElement();
    Scene scene(SceneTypeEnum::SCENE_TYPE_FULL);
    SceneXmlStreamReader reader;
    reader.readScene(xml, &scene, SCENE_FILE);
    EXPECT_EQ(xml.errorString(), "Element should be \"Scene\" but is \"Other\" while reading Scene");
}

TEST(SceneXml, DeepNestingIsRefusedNotRecursed)
{
    QByteArray open;
    QByteArray close;
    for (int i = 0; i < 5000; i++) {
        open += "<Object Type=\"class\" Class=\"C\" Name=\"n\" Version=\"1\">";
        close += "</Object>";
    }
    Scene scene(SceneTypeEnum::SCENE_TYPE_FULL);
    EXPECT_EQ(readScene(wrapScene(open + close), &scene), "Scene objects are nested more than 256 levels deep");
}

TEST(SceneXml, SceneWithoutNameStillNamesItsParts)
{
    Scene scene(SceneTypeEnum::SCENE_TYPE_FULL);
    scene.setName("Kept");
    ASSERT_EQ(readScene(wrapScene("<Description>d</Description>"), &scene), "");
    EXPECT_EQ(scene.getName(), "Kept");
    EXPECT_EQ(scene.getNumberOfClasses(), 0);
}

TEST(SceneXml, MacroGroupRoundTrips)
{
    Scene scene(SceneTypeEnum::SCENE_TYPE_GENERIC);
    scene.setName("with macro");
    auto* macro = new KyQMacro();
    macro->setName("Rotate & zoom");
    macro->setDescription("turns <left>");
    scene.getMacroGroup()->addMacro(macro);
    scene.addClass(new SceneClass("guiManager", "GuiManager", 1));

    const QByteArray bytes = writeScene(scene);
    Scene readBack(SceneTypeEnum::SCENE_TYPE_GENERIC);
    ASSERT_EQ(readScene(bytes, &readBack), "") << bytes.toStdString();
    ASSERT_EQ(readBack.getMacroGroup()->getNumberOfMacros(), 1);
    EXPECT_EQ(readBack.getMacroGroup()->getMacroAtIndex(0)->getName(), "Rotate & zoom");
    EXPECT_EQ(readBack.getMacroGroup()->getMacroAtIndex(0)->getDescription(), "turns <left>");
    EXPECT_EQ(readBack.getNumberOfClasses(), 1);

    // A copy of the scene carries copies of its macros.
    Scene copy(scene);
    EXPECT_EQ(copy.getMacroGroup()->getNumberOfMacros(), 1);
}

TEST(SceneXml, ArrayLengthsTogetherMustFitTheScene)
{
    // Each empty array alone claims less than the text before it, but all of them together far more.
    const QByteArray padding(200000, 'p');
    QByteArray arrays;
    for (int i = 0; i < 200; i++) {
        arrays += "<ObjectArray Type=\"string\" Name=\"a" + QByteArray::number(i) + "\" Length=\"5000\"></ObjectArray>";
    }
    const QByteArray prefix = "<Object Type=\"string\" Name=\"pad\">" + padding + "</Object>";
    Scene scene(SceneTypeEnum::SCENE_TYPE_FULL);
    EXPECT_EQ(readScene(wrapClass(prefix + arrays), &scene),
              "Length=5000 is larger than the document can hold on ObjectArray");

    // A scene of our own with its arrays filled reads back whole.
    Scene full(SceneTypeEnum::SCENE_TYPE_FULL);
    auto* sc = new SceneClass("top", "C", 1);
    for (int i = 0; i < 20; i++) {
        sc->addStringArray("s" + AString::number(i), std::vector<AString>(50, "").data(), 50);
    }
    full.addClass(sc);
    Scene back(SceneTypeEnum::SCENE_TYPE_FULL);
    ASSERT_EQ(readScene(writeScene(full), &back), "");
    ASSERT_EQ(back.getNumberOfClasses(), 1);
    EXPECT_EQ(back.getClassAtIndex(0)->getNumberOfObjects(), 20);
}
