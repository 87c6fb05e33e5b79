#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "KyQMacro.h"
#include "KyQMacroCommand.h"
#include "KyQMacroCommandParameter.h"
#include "KyQMacroGroup.h"
#include "KyQMacroGroupXmlStreamReader.h"
#include "KyQMacroGroupXmlStreamWriter.h"
#include "KyQMacroMouseEventInfo.h"
#include "KyQMacroShortCutKeyEnum.h"
#include "KyQMacroStandardItemTypeEnum.h"
#include "KyQMacroWidgetTypeEnum.h"

using namespace pelio;

namespace {
KyQMacroCommand* widgetCommand(KyQMacroWidgetTypeEnum::Enum type, const AString& name, const AString& descriptive = "")
{
    AString error;
    return KyQMacroCommand::newInstanceWidgetCommand(type, 1, name, descriptive, "", 1.0f, error);
}

KyQMacroCommand* moveCommand(int x, int y, int width = 100)
{
    auto* info = new KyQMacroMouseEventInfo(KyQMacroMouseEventTypeEnum::MOVE, 1, 1, 0, width, 100);
    info->addLocalXY(x, y);
    AString error;
    return KyQMacroCommand::newInstanceMouseCommand(info, 1, "View", "", "", 0.0f, error);
}
} // namespace

TEST(KyQMacroEnums, LookupsAliasesAndKeys)
{
    KyQMacroWidgetTypeEnum::addWidgetClassNameAlias("QAction", "pelio::TavrinAction");
    KyQMacroWidgetTypeEnum::addWidgetClassNameAlias("QSpinBox", "pelio::KyQSpinBox");
    KyQMacroWidgetTypeEnum::addWidgetClassNameAlias("QSlider", "pelio::KyQSpinBox");
    bool valid = false;
    EXPECT_EQ(KyQMacroWidgetTypeEnum::fromGuiName("pelio::TavrinAction", &valid), KyQMacroWidgetTypeEnum::ACTION);
    EXPECT_TRUE(valid);
    // The pair registered first decides.
    EXPECT_EQ(KyQMacroWidgetTypeEnum::fromGuiName("pelio::KyQSpinBox", &valid), KyQMacroWidgetTypeEnum::SPIN_BOX);
    EXPECT_EQ(KyQMacroWidgetTypeEnum::fromName("pelio::KyQSpinBox", &valid), KyQMacroWidgetTypeEnum::INVALID);
    EXPECT_FALSE(valid);
    EXPECT_EQ(KyQMacroWidgetTypeEnum::fromGuiName("QLabel", &valid), KyQMacroWidgetTypeEnum::INVALID);
    EXPECT_FALSE(valid);
    EXPECT_EQ(KyQMacroWidgetTypeEnum::fromGuiName("pelio::KyQMacroWidgetAction"),
              KyQMacroWidgetTypeEnum::MACRO_WIDGET_ACTION);

    const std::vector<std::pair<int, KyQMacroShortCutKeyEnum::Enum>> keys = {
        {65, KyQMacroShortCutKeyEnum::Key_A},    {90, KyQMacroShortCutKeyEnum::Key_Z},
        {48, KyQMacroShortCutKeyEnum::Key_0},    {57, KyQMacroShortCutKeyEnum::Key_9},
        {97, KyQMacroShortCutKeyEnum::Key_None}, {64, KyQMacroShortCutKeyEnum::Key_None},
        {91, KyQMacroShortCutKeyEnum::Key_None}, {47, KyQMacroShortCutKeyEnum::Key_None},
        {58, KyQMacroShortCutKeyEnum::Key_None}, {0x01000030, KyQMacroShortCutKeyEnum::Key_None}};
    for (const auto& k : keys) {
        EXPECT_EQ(KyQMacroShortCutKeyEnum::fromQtKeyEnum(k.first), k.second) << k.first;
    }
    std::vector<AString> sorted;
    KyQMacroShortCutKeyEnum::getAllGuiNames(sorted, true);
    ASSERT_EQ(sorted.size(), 37u);
    EXPECT_EQ(sorted[0], "0");
    EXPECT_EQ(sorted[10], "A");
    EXPECT_EQ(sorted[24], "None");
    EXPECT_EQ(KyQMacroShortCutKeyEnum::toIntegerCode(KyQMacroShortCutKeyEnum::Key_0), 27);

    EXPECT_EQ(KyQMacroStandardItemTypeEnum::fromIntegerCode(1002, &valid), KyQMacroStandardItemTypeEnum::MACRO);
    EXPECT_TRUE(valid);
    EXPECT_EQ(KyQMacroStandardItemTypeEnum::fromIntegerCode(0, &valid), KyQMacroStandardItemTypeEnum::INVALID);
    EXPECT_FALSE(valid);
    EXPECT_EQ(KyQMacroCommandTypeEnum::fromName("WIDGETS", &valid), KyQMacroCommandTypeEnum::CUSTOM_OPERATION);
    EXPECT_FALSE(valid);
    EXPECT_EQ(KyQMacroDataValueTypeEnum::fromGuiName("StringList"), KyQMacroDataValueTypeEnum::STRING_LIST);
    EXPECT_EQ(KyQMacroMouseEventTypeEnum::fromName("", &valid), KyQMacroMouseEventTypeEnum::BUTTON_PRESS);
    EXPECT_FALSE(valid);
}

TEST(KyQMacroCommand, FactoriesTitlesAndCopies)
{
    AString error = "old";
    EXPECT_EQ(KyQMacroCommand::newInstanceWidgetCommand(KyQMacroWidgetTypeEnum::INVALID, 1, "X", "", "", 1, error),
              nullptr);
    EXPECT_EQ(error, "Widget type is invalid for Widget Macro Command");
    EXPECT_EQ(KyQMacroCommand::newInstanceMouseCommand(nullptr, 1, "X", "", "", 1, error), nullptr);
    EXPECT_EQ(error, "Mouse info is invalid (NULL) for a macro mouse command");
    EXPECT_EQ(KyQMacroCommand::newInstanceCustomCommand("", 1, "X", "", "", 1, error), nullptr);
    EXPECT_EQ(error, "Custom operation may not be empty for a custom operation macro command");

    std::unique_ptr<KyQMacroCommand> check(
        KyQMacroCommand::newInstanceWidgetCommand(KyQMacroWidgetTypeEnum::CHECK_BOX, 1, "X", "", "", 1, error));
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(check->text(), "Turn Off X");
    EXPECT_EQ(check->toString(), "KyQMacroCommand text=Turn Off X name=X, commandType=WIDGET, widgetType=CHECK_BOX");
    EXPECT_EQ(check->type(), 1003);
    EXPECT_EQ(static_cast<int>(check->flags()), 33);
    EXPECT_TRUE(check->isModified());
    check->clearModified();
    check->setDelayInSeconds(1.0f);
    EXPECT_FALSE(check->isModified());
    check->setDelayInSeconds(2.0f);
    EXPECT_TRUE(check->isModified());

    std::unique_ptr<KyQMacroCommand> combo(widgetCommand(KyQMacroWidgetTypeEnum::COMBO_BOX, "C"));
    combo->addParameter(KyQMacroDataValueTypeEnum::STRING, "Name", QString("Left"));
    combo->addParameter(KyQMacroDataValueTypeEnum::INTEGER, "Index", 2);
    KyQMacroCommand comboCopy(*combo);
    EXPECT_EQ(comboCopy.text(), "Select Name Left else  index 2 C");
    EXPECT_EQ(comboCopy.getNumberOfParameters(), 2);
    EXPECT_NE(comboCopy.getParameterAtIndex(0), combo->getParameterAtIndex(0));

    std::unique_ptr<KyQMacroCommand> spin(widgetCommand(KyQMacroWidgetTypeEnum::DOUBLE_SPIN_BOX, "S"));
    spin->addParameter(KyQMacroDataValueTypeEnum::FLOAT, "Value", 0.5);
    KyQMacroCommand spinCopy(*spin);
    EXPECT_EQ(spinCopy.text(), "Set to value 0.5 S");
    std::unique_ptr<KyQMacroCommand> named(widgetCommand(KyQMacroWidgetTypeEnum::CHECK_BOX, "X", "Show Surface"));
    EXPECT_EQ(named->text(), "Show Surface");

    std::unique_ptr<KyQMacroCommand> mouse(moveCommand(1, 2));
    mouse->clearModified();
    mouse->setMouseEventInfo(new KyQMacroMouseEventInfo(KyQMacroMouseEventTypeEnum::MOVE, 0, 0, 0, 5, 5));
    EXPECT_EQ(mouse->text(), "Mouse Move View");
    EXPECT_FALSE(mouse->isModified());
    // Handing back the held object must not destroy it.
    mouse->setMouseEventInfo(mouse->getMouseEventInfo());
    EXPECT_EQ(mouse->getMouseEventInfo()->getWidgetWidth(), 5);
}

TEST(KyQMacroCommand, ParameterModificationAndMouseMatch)
{
    KyQMacroCommandParameter p(KyQMacroDataValueTypeEnum::INTEGER, "n", 3);
    EXPECT_FALSE(p.isModified());
    p.setValue(3);
    EXPECT_FALSE(p.isModified());
    const KyQMacroCommandParameter copy(p);
    EXPECT_TRUE(copy.isModified());

    std::unique_ptr<KyQMacroCommand> a(moveCommand(1, 1));
    std::unique_ptr<KyQMacroCommand> b(moveCommand(50, 60));
    std::unique_ptr<KyQMacroCommand> wider(moveCommand(1, 1, 200));
    auto* releaseInfo = new KyQMacroMouseEventInfo(KyQMacroMouseEventTypeEnum::BUTTON_RELEASE, 1, 1, 0, 100, 100);
    AString error;
    std::unique_ptr<KyQMacroCommand> release(
        KyQMacroCommand::newInstanceMouseCommand(releaseInfo, 1, "View", "", "", 0, error));
    EXPECT_TRUE(a->isMouseEventMatch(b.get()));
    EXPECT_FALSE(a->isMouseEventMatch(release.get()));
    EXPECT_FALSE(release->isMouseEventMatch(a.get()));
    EXPECT_FALSE(a->isMouseEventMatch(wider.get()));
}

TEST(KyQMacroMouseEventInfo, Rescaling)
{
    struct Case
    {
        int recW, recH, newW, newH, x, y, outX, outY;
    };
    const Case cases[] = {{100, 100, 200, 100, 50, 25, 100, 25},
                          {100, 100, 150, 100, 33, 10, 49, 10},
                          {100, 100, 100, 100, 77, 88, 77, 88},
                          {99, 41, 100, 41, 0, 1, 0, 0},
                          {0, 0, 10, 10, 5, 5, 0, 0}};
    for (const Case& c : cases) {
        KyQMacroMouseEventInfo info(KyQMacroMouseEventTypeEnum::MOVE, 0, 0, 0, c.recW, c.recH);
        int32_t x = -1;
        int32_t y = -1;
        info.getLocalPositionRescaledToWidgetSize(c.newW, c.newH, c.x, c.y, x, y);
        EXPECT_EQ(x, c.outX) << c.recW << "x" << c.recH;
        EXPECT_EQ(y, c.outY) << c.recW << "x" << c.recH;
    }
}

TEST(KyQMacro, NewCopyAndFolding)
{
    KyQMacro macro;
    EXPECT_EQ(macro.getUniqueIdentifier().size(), 38);
    EXPECT_TRUE(macro.getUniqueIdentifier().startsWith("{"));
    EXPECT_FALSE(macro.isModified());
    EXPECT_EQ(macro.type(), 1002);
    macro.setName("");
    EXPECT_FALSE(macro.isModified());
    macro.setUniqueIdentifier("");
    EXPECT_FALSE(macro.isModified());

    KyQMacro emptyCopy(macro);
    EXPECT_FALSE(emptyCopy.isModified());
    EXPECT_NE(emptyCopy.getUniqueIdentifier(), macro.getUniqueIdentifier());

    macro.setName("M");
    macro.setDescription("d");
    macro.setShortCutKey(KyQMacroShortCutKeyEnum::Key_Q);
    macro.appendMacroCommand(moveCommand(1, 2));
    macro.appendMacroCommand(moveCommand(3, 4));
    ASSERT_EQ(macro.getNumberOfMacroCommands(), 1);
    EXPECT_EQ(macro.getMacroCommandAtIndex(0)->getMouseEventInfo()->getNumberOfLocalXY(), 2);
    EXPECT_EQ(macro.getMacroCommandAtIndex(0)->getMouseEventInfo()->getLocalY(1), 4);

    // Insert does not fold, but a copy does.
    macro.insertMacroCommandAtIndex(1, moveCommand(5, 6));
    EXPECT_EQ(macro.getNumberOfMacroCommands(), 2);
    macro.insertMacroCommandAtIndex(7, moveCommand(5, 6));
    EXPECT_EQ(macro.getNumberOfMacroCommands(), 2);
    KyQMacro copy(macro);
    EXPECT_EQ(copy.getNumberOfMacroCommands(), 1);
    EXPECT_EQ(copy.getName(), "M");
    EXPECT_EQ(copy.getDescription(), "d");
    EXPECT_EQ(copy.getShortCutKey(), KyQMacroShortCutKeyEnum::Key_Q);
    EXPECT_TRUE(copy.isModified());

    KyQMacro assigned;
    const AString ownId = assigned.getUniqueIdentifier();
    assigned = macro;
    EXPECT_EQ(assigned.getUniqueIdentifier(), ownId);
    EXPECT_EQ(assigned.getName(), "M");

    macro.clearModified();
    KyQMacroCommand* first = macro.getMacroCommandAtIndex(0);
    KyQMacroCommand* second = macro.getMacroCommandAtIndex(1);
    macro.moveMacroCommandUp(first);
    macro.moveMacroCommandDown(second);
    EXPECT_FALSE(macro.isModified());
    macro.moveMacroCommandDown(first);
    EXPECT_EQ(macro.getIndexOfMacroCommand(first), 1);
    EXPECT_EQ(macro.getIndexOfMacroCommand(second), 0);
    EXPECT_TRUE(macro.isModified());
}

TEST(KyQMacroGroup, LookupsMovesAndOwnership)
{
    KyQMacroGroup group("G");
    EXPECT_EQ(group.toString(), "KyQMacroGroup name=G\n");
    const KyQMacroShortCutKeyEnum::Enum keys[] = {KyQMacroShortCutKeyEnum::Key_None, KyQMacroShortCutKeyEnum::Key_A,
                                                  KyQMacroShortCutKeyEnum::Key_A};
    const char* names[] = {"Demo", "demo", "Demo"};
    std::vector<KyQMacro*> macros;
    for (int i = 0; i < 3; i++) {
        auto* m = new KyQMacro();
        m->setName(names[i]);
        m->setShortCutKey(keys[i]);
        group.addMacro(m);
        macros.push_back(m);
    }
    EXPECT_EQ(group.getMacroByName("Demo"), macros[0]);
    EXPECT_EQ(group.getMacroByName("Demo "), nullptr);
    EXPECT_EQ(group.getMacroWithShortCutKey(KyQMacroShortCutKeyEnum::Key_A), macros[1]);
    EXPECT_EQ(group.getMacroWithShortCutKey(KyQMacroShortCutKeyEnum::Key_None), macros[0]);
    EXPECT_EQ(group.getMacroWithUniqueIdentifier(macros[2]->getUniqueIdentifier()), macros[2]);

    group.clearModified();
    KyQMacro stranger;
    group.deleteMacro(&stranger);
    group.moveMacroUp(macros[0]);
    EXPECT_FALSE(group.isModified());
    group.moveMacroDown(macros[0]);
    EXPECT_EQ(group.getIndexOfMacro(macros[1]), 0);
    EXPECT_EQ(group.getIndexOfMacro(macros[0]), 1);
    EXPECT_TRUE(group.isModified());

    KyQMacroGroup other("O");
    other.clearModified();
    KyQMacroGroup empty("E");
    other.appendMacroGroup(&empty);
    EXPECT_TRUE(other.isModified());
    other.appendMacroGroup(&group);
    ASSERT_EQ(other.getNumberOfMacros(), 3);
    EXPECT_NE(other.getMacroAtIndex(0)->getUniqueIdentifier(), macros[1]->getUniqueIdentifier());

    std::vector<KyQMacro*> taken = group.takeAllMacros();
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0], macros[1]);
    EXPECT_TRUE(group.isEmpty());
    for (KyQMacro* m : taken) {
        delete m;
    }
}

TEST(KyQMacroGroupXml, RoundTripEveryParameterKind)
{
    KyQMacroGroup group("Demo");
    auto* macro = new KyQMacro();
    macro->setName("Zoom & <fade>");
    macro->setShortCutKey(KyQMacroShortCutKeyEnum::Key_Z);
    macro->setDescription("line one\nline \"two\"");
    group.addMacro(macro);

    AString error;
    KyQMacroCommand* custom =
        KyQMacroCommand::newInstanceCustomCommand("ROTATE", 3, "none", "Rotate", "Tip", 2.5f, error);
    custom->addParameter(KyQMacroDataValueTypeEnum::AXIS, "Axis", QString("Y"));
    custom->addParameter(KyQMacroDataValueTypeEnum::BOOLEAN, "On", true);
    custom->addParameter(KyQMacroDataValueTypeEnum::FLOAT, "F", 0.1);
    custom->addParameter(KyQMacroDataValueTypeEnum::INTEGER, "I", 42);
    custom->addParameter(KyQMacroDataValueTypeEnum::MOUSE, "M", QVariant());
    custom->addParameter(KyQMacroDataValueTypeEnum::NONE, "N", QVariant());
    custom->addParameter(KyQMacroDataValueTypeEnum::STRING, "S", QString("a \"q\" <b>"));
    custom->addParameter(KyQMacroDataValueTypeEnum::STRING_LIST, "L", QString("choice"));
    custom->addParameter(KyQMacroDataValueTypeEnum::INVALID, "X", QVariant());
    custom->getParameterAtIndex(7)->setCustomDataType("SURFACE");
    macro->appendMacroCommand(custom);

    auto* info = new KyQMacroMouseEventInfo(KyQMacroMouseEventTypeEnum::BUTTON_PRESS, 1, 3, 0x4000000, 640, 480);
    info->addLocalXY(10, 20);
    info->addLocalXY(-11, 22);
    macro->appendMacroCommand(KyQMacroCommand::newInstanceMouseCommand(info, 1, "View", "Press", "", 0.25f, error));
    macro->appendMacroCommand(
        KyQMacroCommand::newInstanceWidgetCommand(KyQMacroWidgetTypeEnum::CHECK_BOX, 1, "cb", "", "Box", 1.0f, error));

    QString xml;
    QString message;
    ASSERT_TRUE(group.writeXmlToString(xml, message));
    EXPECT_FALSE(group.isModified());
    EXPECT_TRUE(xml.trimmed().startsWith("<MacroGroup Name=\"Demo\" Version=\"1\" UniqueIdentifier=\""))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains("Delay=\"2.50\""));
    EXPECT_TRUE(xml.contains("<Description/>") || xml.contains("<Description>line one"));
    EXPECT_TRUE(xml.contains(">10 20 -11 22 </MouseEventInfo>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("DataType=\"MOUSE\" Name=\"M\" CustomDataType=\"\" Value=\"MouseEvent\""));

    KyQMacroGroup back("Other");
    QString warnings;
    ASSERT_TRUE(back.readXmlFromStringOld(xml, message, warnings)) << message.toStdString();
    EXPECT_FALSE(back.isModified());
    EXPECT_EQ(back.getName(), "Demo");
    EXPECT_EQ(back.getUniqueIdentifier(), group.getUniqueIdentifier());
    ASSERT_EQ(back.getNumberOfMacros(), 1);
    const KyQMacro* m = back.getMacroAtIndex(0);
    EXPECT_EQ(m->getName(), macro->getName());
    EXPECT_EQ(m->getDescription(), macro->getDescription());
    EXPECT_EQ(m->getShortCutKey(), KyQMacroShortCutKeyEnum::Key_Z);
    EXPECT_EQ(m->getUniqueIdentifier(), macro->getUniqueIdentifier());
    ASSERT_EQ(m->getNumberOfMacroCommands(), 3);

    const KyQMacroCommand* c0 = m->getMacroCommandAtIndex(0);
    EXPECT_EQ(c0->getCommandType(), KyQMacroCommandTypeEnum::CUSTOM_OPERATION);
    EXPECT_EQ(c0->getCustomOperationTypeName(), "ROTATE");
    EXPECT_EQ(c0->getVersion(), 3);
    EXPECT_EQ(c0->getObjectToolTip(), "Tip");
    EXPECT_FLOAT_EQ(c0->getDelayInSeconds(), 2.5f);
    ASSERT_EQ(c0->getNumberOfParameters(), 9);
    EXPECT_EQ(c0->getParameterAtIndex(0)->getValue(), QVariant(QString("Y")));
    EXPECT_EQ(c0->getParameterAtIndex(1)->getValue(), QVariant(true));
    EXPECT_EQ(c0->getParameterAtIndex(2)->getValue(), QVariant(static_cast<double>(0.1f)));
    EXPECT_EQ(c0->getParameterAtIndex(3)->getValue(), QVariant(42));
    EXPECT_FALSE(c0->getParameterAtIndex(4)->getValue().isValid());
    EXPECT_EQ(c0->getParameterAtIndex(5)->getValue(), QVariant(QString()));
    EXPECT_EQ(c0->getParameterAtIndex(6)->getValue(), QVariant(QString("a \"q\" <b>")));
    EXPECT_EQ(c0->getParameterAtIndex(7)->getCustomDataType(), "SURFACE");
    EXPECT_EQ(c0->getParameterAtIndex(8)->getDataType(), KyQMacroDataValueTypeEnum::INVALID);

    const KyQMacroCommand* c1 = m->getMacroCommandAtIndex(1);
    ASSERT_NE(c1->getMouseEventInfo(), nullptr);
    const KyQMacroMouseEventInfo* i1 = c1->getMouseEventInfo();
    EXPECT_EQ(i1->getMouseEventType(), KyQMacroMouseEventTypeEnum::BUTTON_PRESS);
    EXPECT_EQ(i1->getMouseButtonsMask(), 3u);
    EXPECT_EQ(i1->getKeyboardModifiersMask(), 0x4000000u);
    EXPECT_EQ(i1->getWidgetHeight(), 480);
    ASSERT_EQ(i1->getNumberOfLocalXY(), 2);
    EXPECT_EQ(i1->getLocalX(1), -11);
    EXPECT_EQ(m->getMacroCommandAtIndex(2)->getWidgetType(), KyQMacroWidgetTypeEnum::CHECK_BOX);

    // Writing the read group again gives the same text.
    QString again;
    back.writeXmlToString(again, message);
    EXPECT_EQ(again, xml);
}

TEST(KyQMacroGroupXml, StreamFormInsideOtherElements)
{
    KyQMacroGroup group("S");
    auto* macro = new KyQMacro();
    macro->setName("m");
    group.addMacro(macro);
    QString text;
    {
        QXmlStreamWriter writer(&text);
        writer.writeStartDocument();
        writer.writeStartElement("Scene");
        KyQMacroGroupXmlStreamWriter macroWriter;
        macroWriter.writeXml(writer, &group);
        writer.writeTextElement("After", "x");
        writer.writeEndElement();
        writer.writeEndDocument();
    }
    QXmlStreamReader reader(text);
    KyQMacroGroup back("B");
    bool sawAfter = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("MacroGroup")) {
            KyQMacroGroupXmlStreamReader macroReader;
            macroReader.readMacroGroup(reader, &back);
            EXPECT_TRUE(reader.isEndElement());
        } else if (reader.isStartElement() && reader.name() == QLatin1String("After")) {
            sawAfter = true;
        }
    }
    EXPECT_FALSE(reader.hasError());
    EXPECT_TRUE(sawAfter);
    EXPECT_EQ(back.getNumberOfMacros(), 1);

    KyQMacroGroup empty("E");
    KyQMacroGroupXmlStreamWriter writer;
    QString emptyText = "junk";
    writer.writeToString(&empty, emptyText);
    EXPECT_TRUE(emptyText.isEmpty());
}

TEST(KyQMacroGroupXml, MalformedDocumentsGiveErrors)
{
    struct Case
    {
        const char* xml;
        const char* error;
    };
    const Case cases[] = {
        {"", "String that should contain XML is empty."},
        {"<Scene/>", "Element should be \"MacroGroup\" but is \"Scene\" while reading MacroGroup"},
        {"<MacroGroup Name=\"N\"><Macro Name=\"a\"/></MacroGroup>", "Version is missing from element MacroGroup"},
        {"<MacroGroup Name=\"N\" Version=\"2\"/>",
         "Version=2 is not supported by MacroGroup.  Check for software update."},
        {"<MacroGroup Name=\"N\" Version=\"01\"/>",
         "Version=01 is not supported by MacroGroup.  Check for software update."},
        {"<MacroGroup Name=\"N\" Version=\"1\"><Macro Name=\"a\" ShortCutKey=\"Key_A\">", nullptr},
        {"<MacroGroup Name=\"N\" Version=\"1\"><Macro Name=\"a\"><Description>x<b/></Description></Macro></MacroGroup>",
         nullptr},
    };
    for (const Case& c : cases) {
        KyQMacroGroup group("Kept");
        group.addMacro(new KyQMacro());
        QString message;
        QString warnings;
        EXPECT_FALSE(group.readXmlFromStringOld(c.xml, message, warnings)) << c.xml;
        EXPECT_FALSE(message.isEmpty()) << c.xml;
        if (c.error != nullptr) {
            EXPECT_EQ(message.toStdString(), c.error);
        }
        EXPECT_EQ(group.getNumberOfMacros(), 0) << c.xml;
        EXPECT_TRUE(warnings.isEmpty());
        if (QString(c.xml).contains("Version=\"2\"") || QString(c.xml).contains("<Macro Name=\"a\"/>")) {
            EXPECT_EQ(group.getName(), "Kept");
        }
    }
}

TEST(KyQMacroGroupXml, WarningsRepairOrDropOnlyTheElement)
{
    const char* xml =
        "<MacroGroup Name=\"G\" Version=\"1\">"
        "<Macro ShortCutKey=\"Key_Q1\"><Foo><MacroCommand Name=\"hidden\"/></Foo>"
        "<MacroCommand Name=\"a\" CommandType=\"\" WidgetType=\"CHECK_BOX\"/>"
        "<MacroCommand Name=\"b\" CommandType=\"WIDGET\" WidgetType=\"QFoo\"/>"
        "<MacroCommand Name=\"c\" CommandType=\"WIDGET\" WidgetType=\"INVALID\"/>"
        "<MacroCommand Name=\"d\" CommandType=\"WIDGET\" WidgetType=\"CHECK_BOX\" Delay=\"fast\" Version=\"abc\">"
        "<Parameter Name=\"noType\" Value=\"1\"/>"
        "<Parameter DataType=\"BOOLEAN\" Name=\"b\" Value=\"True\"/>"
        "<Parameter DataType=\"INTEGER\" Name=\"i\" Value=\"12abc\"/>"
        "</MacroCommand>"
        "<MacroCommand Name=\"e\" CommandType=\"MOUSE\" WidgetType=\"INVALID\">"
        "<MouseEventInfo MouseEventType=\"MOVE\" LocalX=\"5\" LocalY=\"6\" MouseButton=\"1\" MouseButtonsMask=\"1\" "
        "KeyboardModifiersMask=\"0\" WidgetWidth=\"9\" WidgetHeight=\"9\">7 8 </MouseEventInfo>"
        "</MacroCommand>"
        "<MacroCommand Name=\"f\" CommandType=\"MOUSE\" WidgetType=\"INVALID\">"
        "<MouseEventInfo MouseEventType=\"PRESS\" MouseButton=\"1\" MouseButtonsMask=\"1\" "
        "KeyboardModifiersMask=\"0\" WidgetWidth=\"9\" WidgetHeight=\"9\"/>"
        "</MacroCommand>"
        "<MacroCommand Name=\"g\" CommandType=\"MOUSE\" WidgetType=\"INVALID\" Version=\"\">"
        "<MouseEventInfo MouseEventType=\"BUTTON_PRESS\" MouseButton=\"1\" MouseButtonsMask=\"1\" "
        "KeyboardModifiersMask=\"0\" WidgetWidth=\"9\" WidgetHeight=\"9\">1 2 x 3 4</MouseEventInfo>"
        "</MacroCommand>"
        "</Macro>"
        "<Macro/>"
        "</MacroGroup>";
    KyQMacroGroup group("Old");
    QString message;
    QString warnings;
    ASSERT_TRUE(group.readXmlFromStringOld(xml, message, warnings)) << message.toStdString();
    EXPECT_EQ(group.getName(), "G");
    ASSERT_EQ(group.getNumberOfMacros(), 2);
    const KyQMacro* m = group.getMacroAtIndex(0);
    EXPECT_EQ(m->getName(), "Missing Name_1");
    EXPECT_EQ(group.getMacroAtIndex(1)->getName(), "Missing Name_1");
    EXPECT_EQ(m->getShortCutKey(), KyQMacroShortCutKeyEnum::Key_None);
    ASSERT_EQ(m->getNumberOfMacroCommands(), 3);

    const KyQMacroCommand* d = m->getMacroCommandAtIndex(0);
    EXPECT_EQ(d->getObjectName(), "d");
    EXPECT_FLOAT_EQ(d->getDelayInSeconds(), 1.0f);
    EXPECT_EQ(d->getVersion(), 0);
    ASSERT_EQ(d->getNumberOfParameters(), 2);
    EXPECT_EQ(d->getParameterAtIndex(0)->getValue(), QVariant(false));
    EXPECT_EQ(d->getParameterAtIndex(1)->getValue(), QVariant(0));

    const KyQMacroCommand* e = m->getMacroCommandAtIndex(1);
    ASSERT_NE(e->getMouseEventInfo(), nullptr);
    ASSERT_EQ(e->getMouseEventInfo()->getNumberOfLocalXY(), 2);
    EXPECT_EQ(e->getMouseEventInfo()->getLocalX(0), 5);
    EXPECT_EQ(e->getMouseEventInfo()->getLocalY(1), 8);

    const KyQMacroCommand* g = m->getMacroCommandAtIndex(2);
    EXPECT_EQ(g->getObjectName(), "g");
    EXPECT_EQ(g->getVersion(), 1);
    ASSERT_EQ(g->getMouseEventInfo()->getNumberOfLocalXY(), 1);
    EXPECT_EQ(g->getMouseEventInfo()->getLocalY(0), 2);
}
