#include <gtest/gtest.h>

#include <memory>

#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "PelioException.h"
#include "PelioHierarchy.h"

using namespace pelio;

namespace {

PelioHierarchy::Item makeItem(const QString& name, std::vector<std::pair<QString, QString>> pairs = {})
{
    PelioHierarchy::Item item;
    item.name = name;
    for (const auto& kv : pairs) {
        item.info.set(kv.first, kv.second);
    }
    return item;
}

// Pre-order dump of names and pairs, to compare trees.
void dump(const PelioHierarchy::Item& item, int depth, QString& out)
{
    for (const auto& child : item.children) {
        out += QString(depth * 2, ' ') + child.name;
        for (const auto& kv : child.info.pairs) {
            out += " " + kv.first + "=" + kv.second;
        }
        out += "\n";
        dump(child, depth + 1, out);
    }
}

QString dump(const PelioHierarchy& h)
{
    QString out;
    dump(h.getRoot(), 0, out);
    return out;
}

PelioHierarchy sample()
{
    PelioHierarchy h;
    EXPECT_TRUE(h.addItem(makeItem("Cortex", {{"z", "1"}, {"a", "x & <y>"}}), ""));
    EXPECT_TRUE(h.addItem(makeItem("Area"), "Cortex"));
    EXPECT_TRUE(h.addItem(makeItem("area"), "Cortex"));
    EXPECT_TRUE(h.addItem(makeItem("V1", {{"k", QString::fromUtf8("\xC3\xA9")}}), "Area"));
    EXPECT_TRUE(h.addItem(makeItem("Subcortex"), ""));
    return h;
}

} // namespace

TEST(PelioHierarchy, AddItemRules)
{
    PelioHierarchy h = sample();
    EXPECT_EQ(h.getAllNames(), (std::set<AString>{"Area", "Cortex", "Subcortex", "V1", "area"}));
    const QString before = dump(h);
    EXPECT_FALSE(h.addItem(makeItem(""), ""));
    EXPECT_FALSE(h.addItem(makeItem("V1"), "Subcortex"));
    EXPECT_FALSE(h.addItem(makeItem("New"), "Nowhere"));
    EXPECT_EQ(dump(h), before);

    PelioHierarchy::OrderedKVStore* store = nullptr;
    ASSERT_TRUE(h.addItem(makeItem("New"), "Subcortex", &store));
    store->set("b", "1");
    store->set("a", "2");
    store->set("b", "3");
    EXPECT_EQ(h.getRoot().children[1].children[0].info.pairs,
              (std::vector<std::pair<AString, AString>>{{"b", "3"}, {"a", "2"}}));

    h.clear();
    EXPECT_TRUE(h.isEmpty());
    EXPECT_TRUE(h.getAllNames().empty());
}

TEST(PelioHierarchy, XmlRoundTrip)
{
    const PelioHierarchy h = sample();
    const AString xml = h.writeXMLToString();
    PelioHierarchy back;
    back.readXML(xml);
    EXPECT_EQ(dump(back), dump(h));
    EXPECT_EQ(back.getAllNames(), h.getAllNames());
    EXPECT_FALSE(xml.contains("<Item Name=\"Subcortex\">\n        <Info")); // no Info without pairs

    PelioHierarchy empty;
    const AString emptyXml = empty.writeXMLToString();
    QXmlStreamReader r(emptyXml);
    r.readNextStartElement();
    EXPECT_EQ(r.name(), QString("PelioHierarchy"));
    EXPECT_EQ(r.attributes().value("Version"), QString("1"));
    r.readNext();
    r.readNextStartElement();
    EXPECT_FALSE(r.isStartElement());

    PelioHierarchy partial;
    partial.readXML(QString("<PelioHierarchy Version=\"1\"><Item Name=\"A\"><Info><InfoItem Key=\"k\"/>"
                            "</Info><Info><InfoItem Value=\"v\"/></Info></Item></PelioHierarchy>"));
    EXPECT_EQ(dump(partial), QString("A =v\n")); // the second Info replaces the first
}

TEST(PelioHierarchy, XmlErrors)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"", "Hierarchy XML error: "},
        {"<PelioHierarchy Version=\"1\"><Item Name=\"A\">", "Hierarchy XML error: "},
        {"<PelioHierarchy>", "no Version attribute in hierarch XML"},
        {"<PelioHierarchy Version=\"1.0\"/>", "unknown hierarchy version '1.0'"},
        {"<Item Name=\"A\"/>", "hierarchy XML is missing root element"},
        {"<PelioHierarchy Version=\"1\"><PelioHierarchy Version=\"1\"/></PelioHierarchy>",
         "found root 'PelioHierarchy' element more than once"},
        {"<PelioHierarchy Version=\"1\"><Item Name=\"A\"/><Item Name=\"A\"/></PelioHierarchy>",
         "failed to add item 'A' to hierarchy, check for a duplicate, empty, or missing Name attribute"},
        {"<PelioHierarchy Version=\"1\"><Item/></PelioHierarchy>",
         "failed to add item '' to hierarchy, check for a duplicate, empty, or missing Name attribute"},
        {"<PelioHierarchy Version=\"1\"><Info/></PelioHierarchy>", "Info element not allowed at root level"},
        {"<PelioHierarchy Version=\"1\"><Other/></PelioHierarchy>", "unexpected element 'Other' in hierarchy XML"},
        {"<PelioHierarchy Version=\"1\"><Item Name=\"A\"><Info><Bad/></Info></Item></PelioHierarchy>",
         "found unexpected element in Info context: Bad"},
    };
    for (const auto& c : cases) {
        PelioHierarchy h;
        try {
            h.readXML(QString(c.first));
            FAIL() << c.first;
        } catch (const PelioException& e) {
            EXPECT_TRUE(e.whatString().startsWith(c.second)) << c.first << " -> " << e.whatString().toStdString();
        }
    }
}

TEST(PelioHierarchy, JsonRoundTripAndValueForms)
{
    QTemporaryDir dir;
    const PelioHierarchy h = sample();
    const QString path = dir.filePath("h.json");
    h.writeJsonFile(path);
    PelioHierarchy back;
    back.readJsonFile(path);
    // Pairs come back in ascending key order.
    EXPECT_EQ(dump(back), QString("Cortex a=x & <y> z=1\n  Area\n    V1 k=\xC3\xA9\n  area\nSubcortex\n"));

    auto readText = [&](const QByteArray& json) {
        const QString p = dir.filePath("in.json");
        QFile f(p);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(json);
        f.close();
        PelioHierarchy r;
        r.readJsonFile(p);
        return dump(r);
    };
    EXPECT_EQ(readText("{\"name\":\"A\",\"n\":3,\"f\":0.1,\"b\":true,\"x\":null,\"children\":{\"name\":\"B\"}}"),
              QString("A b=True f=0.1 n=3\n  B\n"));
    EXPECT_EQ(readText("[{\"name\":\"A\",\"children\":[]}]"), QString("A\n"));
    EXPECT_EQ(readText("[]"), QString());

    const std::vector<std::pair<QByteArray, const char*>> errors = {
        {"not json", "empty, non-string, or missing 'name' element in hierarchy json, in a top-level item"},
        {"[{\"name\":\"A\",\"children\":null}]",
         "empty, non-string, or missing 'name' element in hierarchy json, in children of 'A'"},
        {"[{\"name\":\"A\"},{\"name\":\"A\"}]",
         "failed to add hierarchy item 'A', check whether all 'name's are unique"},
    };
    for (const auto& e : errors) {
        try {
            readText(e.first);
            FAIL() << e.first.toStdString();
        } catch (const PelioException& ex) {
            EXPECT_EQ(ex.whatString(), AString(e.second));
        }
    }
}

TEST(PelioHierarchy, ItemModel)
{
    const PelioHierarchy h = sample();
    std::unique_ptr<QStandardItemModel> model(h.buildQSIModel());
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->item(0)->text(), QString("Cortex"));
    EXPECT_EQ(model->item(0)->child(0)->child(0)->text(), QString("V1"));
    EXPECT_EQ(model->item(1)->text(), QString("Subcortex"));
}

namespace {

/// XML of a chain of items, each the only child of the one before.
QString chainXml(const int depth)
{
    QString text = "<PelioHierarchy Version=\"1\">";
    for (int i = 0; i < depth; ++i) {
        text += "<Item Name=\"n" + QString::number(i) + "\">";
    }
    for (int i = 0; i < depth; ++i) {
        text += "</Item>";
    }
    return text + "</PelioHierarchy>";
}

QString chainJson(const int depth)
{
    QString text;
    for (int i = 0; i < depth; ++i) {
        text += "{\"name\": \"n" + QString::number(i) + "\", \"children\": [";
    }
    for (int i = 0; i < depth; ++i) {
        text += "]}";
    }
    return text;
}

} // namespace

TEST(PelioHierarchy, NestingIsBoundedInBothForms)
{
    const int limit = PelioHierarchy::MAXIMUM_DEPTH;
    PelioHierarchy h;
    h.readXML(chainXml(limit));
    EXPECT_EQ(h.getAllNames().size(), static_cast<size_t>(limit));
    // The deepest item still takes children, found without a search of the tree.
    const PelioHierarchy copy = h;
    PelioHierarchy copied = copy;
    EXPECT_TRUE(copied.addItem(makeItem("leaf"), "n" + QString::number(limit - 1)));
    EXPECT_EQ(h.writeXMLToString(), copy.writeXMLToString());

    for (const int depth : {limit + 1, 20000}) {
        SCOPED_TRACE(depth);
        try {
            h.readXML(chainXml(depth));
            FAIL();
        } catch (const PelioException& e) {
            EXPECT_EQ(e.whatString(), "hierarchy XML items are nested more than 256 levels deep");
        }
    }

    QTemporaryDir dir;
    const QString path = dir.filePath("chain.json");
    for (const int depth : {limit, limit + 1}) {
        SCOPED_TRACE(depth);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(chainJson(depth).toUtf8());
        file.close();
        PelioHierarchy j;
        if (depth <= limit) {
            j.readJsonFile(path);
            EXPECT_EQ(j.getAllNames().size(), static_cast<size_t>(depth));
        } else {
            EXPECT_THROW(j.readJsonFile(path), PelioException);
        }
    }
}

TEST(PelioHierarchy, ItemsFoundByNameAfterCopiesAndClears)
{
    // Wide and deep at once: every item is placed under the one its name points to.
    PelioHierarchy h;
    for (int i = 0; i < 300; ++i) {
        const QString parent = (i == 0) ? QString() : "i" + QString::number((i - 1) / 3);
        ASSERT_TRUE(h.addItem(makeItem("i" + QString::number(i)), parent)) << i;
    }
    PelioHierarchy other;
    other = h;
    ASSERT_TRUE(other.addItem(makeItem("extra"), "i299"));
    EXPECT_FALSE(h.getAllNames().count("extra"));
    const PelioHierarchy::Item* item = &other.getRoot();
    for (const int index : {0, 2, 2, 2}) { // i0 -> i3 -> i12 -> i39
        ASSERT_LT(static_cast<size_t>(index), item->children.size());
        item = &item->children[index];
    }
    EXPECT_EQ(item->name, "i39");
    ASSERT_EQ(item->children.size(), 3u);
    EXPECT_EQ(item->children[2].name, "i120");

    PelioHierarchy back;
    back.readXML(other.writeXMLToString());
    EXPECT_EQ(dump(back), dump(other));

    other.clear();
    EXPECT_FALSE(other.addItem(makeItem("x"), "i0"));
    EXPECT_TRUE(other.addItem(makeItem("i0"), ""));
}
