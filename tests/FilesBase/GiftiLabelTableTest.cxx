#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "GiftiException.h"
#include "GiftiLabel.h"
#include "GiftiLabelTable.h"
#include "PelioException.h"
#include "PelioHierarchy.h"
#include "TestLogCapture.h"
#include "XmlWriter.h"

using namespace pelio;

namespace {

GiftiLabelTable tableWithKeys(const std::vector<int32_t>& keys)
{
    GiftiLabelTable t;
    t.deleteLabel(0);
    for (const int32_t k : keys) {
        GiftiLabel gl(k, "L" + QString::number(k));
        t.insertLabel(&gl);
    }
    return t;
}

std::map<int32_t, AString> keysAndNames(const GiftiLabelTable& t)
{
    std::map<int32_t, AString> m;
    t.getKeysAndNames(m);
    return m;
}

// Positions a stream reader on "LabelTable" and reads it; returns the reader's error text.
AString readTable(const QString& xml, GiftiLabelTable& table)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd() && !(reader.isStartElement() && reader.name() == QString("LabelTable"))) {
        reader.readNext();
    }
    table.readFromQXmlStreamReader(reader);
    return reader.hasError() ? AString(reader.errorString()) : AString();
}

} // namespace

TEST(GiftiLabelTable, NewTableHoldsUnassignedLabel)
{
    GiftiLabelTable t;
    EXPECT_EQ(t.getNumberOfLabels(), 1);
    const GiftiLabel* gl = t.getLabel(0);
    ASSERT_NE(gl, nullptr);
    EXPECT_EQ(gl->getName(), AString("???"));
    float rgba[4];
    gl->getColor(rgba);
    EXPECT_EQ(std::vector<float>(rgba, rgba + 4), std::vector<float>(4, 0.0f));
    EXPECT_EQ(t.getUnassignedLabelKey(), 0);
    EXPECT_FALSE(t.isModified());
    EXPECT_TRUE(t.getHierarchy().isEmpty());
}

TEST(GiftiLabelTable, GenerateUnusedKey)
{
    const std::vector<std::pair<std::vector<int32_t>, int32_t>> cases = {
        {{0}, 1},       {{0, 1, 2}, 3},      {{1, 2, 3}, 4}, {{0, 5}, 1}, {{1, 2, 4}, 3},
        {{0, 1, 3}, 2}, {{-5, -3, 0, 2}, 3}, {{-2, -1}, 1},  {{}, 1},     {{2, 3, 4}, 1}};
    for (const auto& c : cases) {
        const GiftiLabelTable t = tableWithKeys(c.first);
        ASSERT_EQ(t.getNumberOfLabels(), int32_t(c.first.size()));
        EXPECT_EQ(t.generateUnusedKey(), c.second) << ::testing::PrintToString(c.first);
        EXPECT_EQ(t.getLabel(c.second), nullptr);
    }
}

TEST(GiftiLabelTable, AddLabelMergesByNameAndResolvesKeyConflicts)
{
    TestLogCapture capture;
    GiftiLabelTable t;
    GiftiLabel cortex(3, "Cortex", 1.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(t.addLabel(&cortex), 3);
    EXPECT_FALSE(t.isModified()); // stored under its own key: a fresh copy

    GiftiLabel cortex7(7, "Cortex", 0.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(t.addLabel(&cortex7), 3);
    EXPECT_EQ(t.getLabel(7), nullptr);
    EXPECT_EQ(t.getLabel(3)->getGreen(), 1.0f);
    EXPECT_EQ(capture.count(LogLevelEnum::WARNING, "merging keys for label 'Cortex' from key 7 to key 3"), 1);

    GiftiLabel insula(3, "Insula");
    const auto before = keysAndNames(t);
    try {
        t.addLabel(&insula, true);
        FAIL();
    } catch (const PelioException& e) {
        EXPECT_EQ(e.whatString(),
                  AString("conflicting key value 3 for label 'Insula', please fix this and any additional conflicts "
                          "with a label-modify-keys command, or an option in this command, if available"));
    }
    EXPECT_EQ(keysAndNames(t), before);
    t.clearModified();
    const int32_t newKey = t.addLabel(&insula, false);
    EXPECT_EQ(newKey, 1);
    EXPECT_EQ(t.getLabelName(1), AString("Insula"));
    EXPECT_TRUE(t.isModified()); // key was changed after copying
    EXPECT_EQ(capture.count(LogLevelEnum::WARNING, "conflicting key value for label 'Insula' reassigned to key 1"), 1);

    // Name-based adders keep an existing name's key.
    EXPECT_EQ(t.addLabel("Cortex", 0.0f, 0.0f, 1.0f, 1.0f), 3);
    EXPECT_EQ(t.getLabel(3)->getBlue(), 1.0f);
    const int32_t k = t.addLabel("New", 255, 0, 0, 255);
    EXPECT_EQ(t.getLabelName(k), AString("New"));
}

TEST(GiftiLabelTable, UnassignedLabelRules)
{
    GiftiLabelTable t;
    t.setLabel(0, "Background", 0.1f, 0.1f, 0.1f, 1.0f);
    EXPECT_EQ(t.getLabel("???"), nullptr);
    EXPECT_EQ(t.getUnassignedLabelKey(), 1);
    EXPECT_EQ(t.getLabelName(1), AString("???"));
    EXPECT_EQ(t.getLabelAlpha(1), 0.0f);

    // A read-only table can still answer.
    GiftiLabelTable source = tableWithKeys({4});
    const GiftiLabelTable& constRef = source;
    EXPECT_EQ(constRef.getUnassignedLabelKey(), 0);
    EXPECT_EQ(constRef.getNumberOfLabels(), 2);

    GiftiLabelTable used;
    GiftiLabel a(3, "a");
    GiftiLabel b(5, "b");
    used.addLabel(&a);
    used.addLabel(&b);
    used.deleteUnusedLabels({5});
    EXPECT_EQ(used.getKeys(), (std::set<int32_t>{0, 5}));
    EXPECT_TRUE(used.isModified());

    GiftiLabelTable counts = tableWithKeys({0, 1, 2});
    counts.getLabel(2)->setCount(3);
    counts.removeLabelsWithZeroCounts();
    // No "???" and key 0 taken: "???" is added under key 3 and survives with the counted label.
    EXPECT_EQ(counts.getKeys(), (std::set<int32_t>{2, 3}));
    EXPECT_EQ(counts.getLabelName(3), AString("???"));
}

TEST(GiftiLabelTable, CreateLabelsForKeysAndChangeKey)
{
    GiftiLabelTable t;
    t.createLabelsForKeys({2, 4});
    EXPECT_EQ(t.getLabelName(2), AString("Name_0"));
    EXPECT_EQ(t.getLabel(2)->getBlue(), 0.0f);
    EXPECT_EQ(t.getLabelName(4), AString("Name_1"));
    EXPECT_EQ(t.getLabel(4)->getBlue(), 0.5f);
    EXPECT_EQ(t.getLabelAlpha(4), 1.0f);

    GiftiLabelTable taken;
    GiftiLabel existing(9, "Name_0", 0.2f, 0.2f, 0.2f, 1.0f);
    taken.addLabel(&existing);
    taken.createLabelsForKeys({2});
    EXPECT_EQ(taken.getLabelName(2), AString("Name_1"));
    EXPECT_EQ(taken.getLabel(2)->getBlue(), 0.5f); // colour of position 1
    EXPECT_EQ(taken.getLabel(9)->getRed(), 0.2f);

    GiftiLabelTable many;
    std::set<int32_t> keys;
    for (int32_t k = 1; k <= 18; k++) {
        keys.insert(k);
    }
    many.createLabelsForKeys(keys);
    const GiftiLabel* eighteenth = many.getLabel(18);
    EXPECT_EQ(eighteenth->getName(), AString("Name_17"));
    EXPECT_EQ(std::vector<float>({eighteenth->getRed(), eighteenth->getGreen(), eighteenth->getBlue()}),
              std::vector<float>({1.0f, 0.0f, 0.5f}));

    GiftiLabelTable moving = tableWithKeys({0, 3, 5});
    moving.clearModified();
    moving.changeLabelKey(3, 5);
    EXPECT_EQ(moving.getKeys(), (std::set<int32_t>{0, 5}));
    EXPECT_EQ(moving.getLabelName(5), AString("L3"));
    EXPECT_EQ(moving.getLabel(5)->getKey(), 5);
    EXPECT_TRUE(moving.getLabel(5)->isModified());

    TestLogCapture capture;
    moving.changeLabelKey(42, 43);
    EXPECT_EQ(moving.getKeys(), (std::set<int32_t>{0, 5}));
    ASSERT_EQ(capture.countLevel(LogLevelEnum::SEVERE), 1);
    EXPECT_EQ(capture.records()[0].method,
              AString("void pelio::GiftiLabelTable::changeLabelKey(const int32_t, const int32_t)"));
}

TEST(GiftiLabelTable, LookupsByName)
{
    GiftiLabelTable t;
    for (const auto& kn : std::vector<std::pair<int32_t, const char*>>{{1, "L_V1"}, {2, "L_V1_ROI"}, {3, "R_V1"}}) {
        GiftiLabel gl(kn.first, kn.second);
        t.addLabel(&gl);
    }
    EXPECT_EQ(t.getLabelBestMatching("L_V1_ROI")->getKey(), 2);
    EXPECT_EQ(t.getLabelBestMatching("l_v1"), nullptr);
    EXPECT_EQ(t.getLabelKeyFromName("R_V1"), 3);
    EXPECT_EQ(t.getLabelKeyFromName("r_v1"), GiftiLabel::s_invalidLabelKey);

    GiftiLabelTable sorted;
    for (const auto& kn : std::vector<std::pair<int32_t, const char*>>{
             {1, "Area10"}, {2, "Area2"}, {3, "area1"}, {4, "a1"}, {6, "a01"}}) {
        GiftiLabel gl(kn.first, kn.second);
        sorted.addLabel(&gl);
    }
    sorted.deleteLabel(0);
    EXPECT_EQ(sorted.getLabelKeysSortedByName(), (std::vector<int32_t>{2, 1, 4, 3}));
}

TEST(GiftiLabelTable, CopyAndMatches)
{
    GiftiLabelTable src;
    GiftiLabel a(1, "A", 1.0f, 0.0f, 0.0f, 1.0f);
    src.addLabel(&a);
    src.getLabel(1)->setCount(4);
    PelioHierarchy h;
    PelioHierarchy::Item item;
    item.name = "A";
    ASSERT_TRUE(h.addItem(item, ""));
    src.setHierarchy(h);
    GiftiLabelTable copy(src);
    EXPECT_TRUE(copy.matches(src, true, true));
    EXPECT_EQ(copy.getLabel(1)->getCount(), 0);
    EXPECT_EQ(copy.getHierarchy().getAllNames(), (std::set<AString>{"A"}));
    copy.setLabelColor(1, std::vector<float>{0.0f, 1.0f, 0.0f, 1.0f}.data());
    EXPECT_TRUE(copy.matches(src, false, false));
    EXPECT_FALSE(copy.matches(src, true, false));

    // A source without "???" gains one under key 0.
    GiftiLabelTable noUnassigned = tableWithKeys({5});
    GiftiLabelTable assigned;
    assigned = noUnassigned;
    EXPECT_EQ(assigned.getLabelName(0), AString("???"));
    EXPECT_EQ(assigned.getNumberOfLabels(), 2);

    const auto map = assigned.append(src);
    EXPECT_EQ(map.at(0), 0);
    EXPECT_EQ(map.at(1), 1);
}

TEST(GiftiLabelTable, ReadsStreamForm)
{
    TestLogCapture capture;
    GiftiLabelTable t;
    EXPECT_EQ(readTable("<LabelTable><Label Key=\"1\" Red=\"1\" Green=\"0\" Blue=\"0\">A</Label></LabelTable>", t),
              AString());
    EXPECT_EQ(keysAndNames(t), (std::map<int32_t, AString>{{0, "???"}, {1, "A"}}));
    EXPECT_EQ(t.getLabelAlpha(1), 1.0f);

    GiftiLabelTable unknown;
    EXPECT_EQ(readTable("<LabelTable><Label Key=\"0\" Red=\"0.5\" Green=\"0\" Blue=\"0\" Alpha=\"0\">unknown</Label>"
                        "</LabelTable>",
                        unknown),
              AString());
    EXPECT_EQ(keysAndNames(unknown), (std::map<int32_t, AString>{{0, "???"}}));
    EXPECT_EQ(unknown.getLabel(0)->getRed(), 0.5f);

    // "unknown" with alpha 0 under another key merges into the unassigned key 0.
    GiftiLabelTable merged;
    readTable("<LabelTable><Label Key=\"7\" Red=\"0\" Green=\"0\" Blue=\"0\" Alpha=\"0\">Unknown</Label>"
              "<Label Key=\"8\" Red=\"0\" Green=\"0\" Blue=\"0\" Alpha=\"0\">unknown</Label></LabelTable>",
              merged);
    EXPECT_EQ(keysAndNames(merged), (std::map<int32_t, AString>{{0, "???"}, {8, "unknown"}}));
    EXPECT_EQ(
        capture.count(LogLevelEnum::WARNING, "found multiple label elements that should be interpreted as unlabeled"),
        1);

    GiftiLabelTable bad;
    EXPECT_EQ(readTable("<LabelTable><Label Key=\"1\" Red=\"1\" Green=\"0\" Blue=\"0\">A</Label>"
                        "<Label Key=\"2\" Red=\"1\" Blue=\"0\">B</Label></LabelTable>",
                        bad),
              AString("Green attribute of Label missing or not a number"));
    EXPECT_EQ(keysAndNames(bad), (std::map<int32_t, AString>{{0, "???"}, {1, "A"}}));

    const std::vector<std::pair<const char*, const char*>> errors = {
        {"<LabelTable><Label Key=\"x\" Red=\"1\" Green=\"0\" Blue=\"0\">A</Label></LabelTable>",
         "Key attribute of Label missing or noninteger"},
        {"<LabelTable><Label Key=\"1\" Red=\"1\" Green=\"0\" Blue=\"0\" Alpha=\"z\">A</Label></LabelTable>",
         "Alpha attribute of Label not a number"},
        {"<LabelTable><Label Key=\"1\" Red=\"1\" Green=\"0\" Blue=\"0\"><b/></Label></LabelTable>", nullptr},
    };
    for (const auto& e : errors) {
        GiftiLabelTable x;
        const AString err = readTable(e.first, x);
        if (e.second != nullptr) {
            EXPECT_EQ(err, AString(e.second));
        } else {
            EXPECT_FALSE(err.isEmpty());
        }
        EXPECT_EQ(x.getNumberOfLabels(), 1) << e.first;
    }

    QXmlStreamReader wrong("<Other/>");
    wrong.readNextStartElement();
    GiftiLabelTable w;
    w.readFromQXmlStreamReader(wrong);
    EXPECT_EQ(wrong.errorString(), QString("tried to read GiftiLabelTable when current element is not LabelTable"));
}

TEST(GiftiLabelTable, BothWritersRoundTripSpecialNames)
{
    const QString nasty = QString::fromUtf8("R&D <x> ]]> \"q\" caf\xC3\xA9");
    GiftiLabelTable t;
    t.setLabel(1, nasty, 1.0f, 0.5f, 2.0f / 3.0f, 1.0f);
    t.setLabel(-4, "neg", 0.00001f, 0.0f, 0.0f, 0.25f);

    std::ostringstream bytes;
    XmlWriter writer(bytes);
    t.writeAsXML(writer);
    const std::string xml = bytes.str();
    EXPECT_NE(xml.find("   <Label Key=\"1\" Red=\"1\" Green=\"0.5\" Blue=\"0.666667\" Alpha=\"1\"><![CDATA["),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("Red=\"1e-05\""), std::string::npos);

    QString streamText;
    {
        QXmlStreamWriter sw(&streamText);
        t.writeAsXML(sw);
    }
    for (const QString& text : {QString::fromStdString(xml), streamText}) {
        GiftiLabelTable back;
        ASSERT_EQ(readTable(text, back), AString());
        EXPECT_EQ(back.getLabelName(1), AString(nasty));
        EXPECT_TRUE(back.matches(t, false, false));
    }
}

TEST(GiftiLabelTable, FormattedTextAndExport)
{
    GiftiLabelTable t;
    t.setLabel(12, "Name", 1.0f, 0.5f, 0.0f, 1.0f);
    EXPECT_EQ(t.toFormattedString("  "), AString("     KEY   NAME     RED   GREEN    BLUE   ALPHA   \n"
                                                 "       0   ???    0.000   0.000   0.000   0.000   \n"
                                                 "      12   Name   1.000   0.500   0.000   1.000   \n"));
    EXPECT_TRUE(t.toString().startsWith("GiftiLabelTable=[key=0[GiftiLabel=(key=0,???,"));

    try {
        t.exportToPelio5ColorFile("");
        FAIL();
    } catch (const GiftiException& e) {
        EXPECT_EQ(e.whatString(), AString("Missing filename for export of label table to pelio5 color file format."));
    }
    QTemporaryDir dir;
    GiftiLabelTable c;
    c.setLabel(1, "A&B", 1.0f, 0.999f, 0.5f, 1.0f);
    const QString path = dir.filePath("colors.xml");
    c.exportToPelio5ColorFile(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader r(&f);
    std::vector<QString> values;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && (r.name() == QString("name") || r.name() == QString("red") ||
                                   r.name() == QString("green") || r.name() == QString("blue"))) {
            values.push_back(r.readElementText());
        }
    }
    EXPECT_FALSE(r.hasError());
    EXPECT_EQ(values, (std::vector<QString>{"???", "0", "0", "0", "A&B", "255", "254", "127"}));
    EXPECT_THROW(c.exportToPelio5ColorFile(dir.filePath("no/such/dir/x.xml")), GiftiException);
}

TEST(GiftiLabelTable, NameLookupsFollowEveryChange)
{
    // Reference: the label a scan in key order meets first.
    const auto expectLookupsAsScan = [](const GiftiLabelTable& t, const std::vector<AString>& names) {
        std::map<int32_t, AString> all;
        t.getKeysAndNames(all);
        for (const AString& name : names) {
            int32_t expected = GiftiLabel::s_invalidLabelKey;
            for (const auto& kn : all) {
                if (kn.second == name) {
                    expected = kn.first;
                    break;
                }
            }
            EXPECT_EQ(t.getLabelKeyFromName(name), expected) << name.toStdString();
            const GiftiLabel* label = t.getLabel(name);
            EXPECT_EQ(label, (expected == GiftiLabel::s_invalidLabelKey) ? nullptr : t.getLabel(expected));
        }
    };
    const std::vector<AString> names = {"???", "A", "B", "C", "D", "renamed"};

    struct Step
    {
        const char* label;
        std::function<void(GiftiLabelTable&)> apply;
    };
    const std::vector<Step> steps = {
        {"set labels, two named alike",
         [](GiftiLabelTable& t) {
             t.setLabel(5, "A", 1.0f, 0.0f, 0.0f, 1.0f);
             t.setLabel(3, "B", 0.0f, 1.0f, 0.0f, 1.0f);
             t.setLabel(9, "B", 0.0f, 0.0f, 1.0f, 1.0f);
         }},
        {"rename through the label", [](GiftiLabelTable& t) { t.getLabel(3)->setName("renamed"); }},
        {"rename through the table", [](GiftiLabelTable& t) { t.setLabelName(5, "B"); }},
        {"reuse a key", [](GiftiLabelTable& t) { t.setLabel(9, "C", 1.0f, 1.0f, 1.0f, 1.0f); }},
        {"assign a label", [](GiftiLabelTable& t) { *t.getLabel(9) = GiftiLabel(9, "D"); }},
        {"change a key", [](GiftiLabelTable& t) { t.changeLabelKey(5, 1); }},
        {"insert over a key",
         [](GiftiLabelTable& t) {
             GiftiLabel gl(1, "A");
             t.insertLabel(&gl);
         }},
        {"delete", [](GiftiLabelTable& t) { t.deleteLabel(t.getLabel("renamed")); }},
        {"delete unused", [](GiftiLabelTable& t) { t.deleteUnusedLabels({9}); }},
        {"add by name merges", [](GiftiLabelTable& t) { t.addLabel("D", 0.5f, 0.5f, 0.5f, 1.0f); }},
        {"clear", [](GiftiLabelTable& t) { t.clear(); }},
    };
    GiftiLabelTable table;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        step.apply(table);
        expectLookupsAsScan(table, names);
        GiftiLabelTable copy;
        copy = table;
        expectLookupsAsScan(copy, names);
        copy.getLabel(copy.getUnassignedLabelKey())->setName("A");
        expectLookupsAsScan(copy, names);
        expectLookupsAsScan(table, names);
    }
}

TEST(GiftiLabelTable, ReadingMergesRepeatedNamesIntoTheFirstKey)
{
    // Generated in the stream form, with every third name used twice.
    QString xml = "<LabelTable>";
    const int count = 300;
    for (int i = 1; i <= count; ++i) {
        const int nameNumber = (i % 3 == 0) ? i - 1 : i;
        xml += QString("<Label Key=\"%1\" Red=\"0.5\" Green=\"0.5\" Blue=\"0.5\" Alpha=\"1\">N%2</Label>")
                   .arg(i)
                   .arg(nameNumber);
    }
    xml += "</LabelTable>";
    GiftiLabelTable table;
    ASSERT_EQ(readTable(xml, table), "");
    EXPECT_EQ(table.getNumberOfLabels(), count - count / 3 + 1);
    EXPECT_EQ(table.getLabelKeyFromName("N2"), 2);
    EXPECT_EQ(table.getLabel(3), nullptr);
    EXPECT_EQ(table.getLabelKeyFromName("N299"), 299);
    EXPECT_EQ(table.getLabelKeyFromName("N3"), GiftiLabel::s_invalidLabelKey);
    EXPECT_EQ(table.getUnassignedLabelKey(), 0);
}
