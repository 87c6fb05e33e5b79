#include "PelioHierarchy.h"

#include <memory>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QSaveFile>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "PelioException.h"
#include "PelioLogger.h"

using namespace pelio;

namespace {
const QString ROOT_TAG = "PelioHierarchy";
const QString ITEM_TAG = "Item";
const QString INFO_TAG = "Info";
const QString INFO_ITEM_TAG = "InfoItem";
} // namespace

void PelioHierarchy::OrderedKVStore::set(const AString& key, const AString& value)
{
    const auto iter = keyIndex.find(key);
    if (iter != keyIndex.end()) {
        pairs[iter->second].second = value;
        return;
    }
    keyIndex.insert(std::make_pair(key, pairs.size()));
    pairs.push_back(std::make_pair(key, value));
}

void PelioHierarchy::OrderedKVStore::readXML(QXmlStreamReader& xml)
{
    keyIndex.clear();
    pairs.clear();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.atEnd()) {
            break;
        }
        if (xml.isStartElement()) {
            if (xml.name() != INFO_ITEM_TAG) {
                throw PelioException("found unexpected element in Info context: " + xml.name().toString());
            }
            const QXmlStreamAttributes atts = xml.attributes();
            set(atts.value("Key").toString(), atts.value("Value").toString());
        } else if (xml.isEndElement()) {
            if (xml.name() != INFO_ITEM_TAG) {
                break;
            }
        }
    }
}

bool PelioHierarchy::Item::add(const Item& item, const AString& parentName, OrderedKVStore** infoOut)
{
    if (name == parentName) {
        children.push_back(item);
        if (infoOut != nullptr) {
            *infoOut = &children.back().info;
        }
        return true;
    }
    for (auto iter = children.rbegin(); iter != children.rend(); ++iter) {
        if (iter->add(item, parentName, infoOut)) {
            return true;
        }
    }
    return false;
}

void PelioHierarchy::Item::XMLWriteHelper(QXmlStreamWriter& xml) const
{
    const bool isRoot = name.isEmpty();
    if (!isRoot) {
        xml.writeStartElement(ITEM_TAG);
        xml.writeAttribute("Name", name);
        if (!info.pairs.empty()) {
            xml.writeStartElement(INFO_TAG);
            for (const auto& kv : info.pairs) {
                xml.writeStartElement(INFO_ITEM_TAG);
                xml.writeAttribute("Key", kv.first);
                xml.writeAttribute("Value", kv.second);
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
    }
    for (const auto& child : children) {
        child.XMLWriteHelper(xml);
    }
    if (!isRoot) {
        xml.writeEndElement();
    }
}

void PelioHierarchy::Item::QSIModelHelper(QStandardItem* parent) const
{
    for (size_t i = 0; i < children.size(); i++) {
        QStandardItem* item = new QStandardItem(children[i].name);
        parent->setChild(static_cast<int>(i), 0, item);
        children[i].QSIModelHelper(item);
    }
}

PelioHierarchy::PelioHierarchy()
{
    m_allNames.insert(AString());
}

void PelioHierarchy::clear()
{
    m_root = Item();
    m_allNames.clear();
    m_allNames.insert(AString());
    m_placement.clear();
}

PelioHierarchy::Item* PelioHierarchy::findItem(const AString& name)
{
    std::vector<std::size_t> path;
    AString current = name;
    while (!current.isEmpty()) {
        const auto iter = m_placement.find(current);
        if ((iter == m_placement.end()) || (path.size() > m_placement.size())) {
            return nullptr;
        }
        path.push_back(iter->second.second);
        current = iter->second.first;
    }
    Item* item = &m_root;
    for (auto index = path.rbegin(); index != path.rend(); ++index) {
        if (*index >= item->children.size()) {
            return nullptr;
        }
        item = &item->children[*index];
    }
    return (item->name == name) ? item : nullptr;
}

bool PelioHierarchy::addItem(const Item& item, AString parentName, OrderedKVStore** infoOut)
{
    if (m_allNames.find(item.name) != m_allNames.end()) {
        return false;
    }
    if (m_allNames.find(parentName) == m_allNames.end()) {
        return false;
    }
    Item* parent = findItem(parentName);
    if (parent == nullptr) {
        return false;
    }
    parent->children.push_back(item);
    if (infoOut != nullptr) {
        *infoOut = &parent->children.back().info;
    }
    m_allNames.insert(item.name);
    m_placement[item.name] = std::make_pair(parentName, parent->children.size() - 1);
    return true;
}

std::set<AString> PelioHierarchy::getAllNames() const
{
    std::set<AString> names = m_allNames;
    names.erase(AString());
    return names;
}

void PelioHierarchy::writeXML(QXmlStreamWriter& xml) const
{
    xml.writeStartElement(ROOT_TAG);
    xml.writeAttribute("Version", "1");
    m_root.XMLWriteHelper(xml);
    xml.writeEndElement();
}

AString PelioHierarchy::writeXMLToString() const
{
    QString text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    writeXML(xml);
    xml.writeEndDocument();
    return text;
}

void PelioHierarchy::readXML(QXmlStreamReader& xml)
{
    clear();
    std::vector<AString> parentNames(1, AString());
    std::vector<OrderedKVStore*> stores;
    bool haveRoot = false;
    bool rootClosed = false;
    while (true) {
        if (xml.atEnd()) {
            if (xml.hasError()) {
                throw PelioException("Hierarchy XML error: " + xml.errorString());
            }
            break;
        }
        if (!xml.isStartElement()) {
            if (xml.isEndElement()) {
                if (xml.name() == ITEM_TAG) {
                    // Only a pushed item is popped: the root entry of the name stack stays.
                    if (parentNames.size() > 1) {
                        parentNames.pop_back();
                    }
                    if (!stores.empty()) {
                        stores.pop_back();
                    }
                } else {
                    rootClosed = true;
                }
            }
            xml.readNext();
            continue;
        }
        const QString elementName = xml.name().toString();
        if (elementName == ROOT_TAG) {
            if (haveRoot) {
                throw PelioException("found root 'PelioHierarchy' element more than once");
            }
            const QXmlStreamAttributes atts = xml.attributes();
            if (!atts.hasAttribute("Version")) {
                throw PelioException("no Version attribute in hierarch XML");
            }
            const QString version = atts.value("Version").toString();
            if (version != "1") {
                throw PelioException("unknown hierarchy version '" + version + "'");
            }
            haveRoot = true;
        } else if (elementName == ITEM_TAG) {
            if (!haveRoot) {
                throw PelioException("hierarchy XML is missing root element");
            }
            if (rootClosed) {
                throw PelioException("found Item tag after closing root tag in hierarchy XML");
            }
            if (static_cast<int>(parentNames.size()) > MAXIMUM_DEPTH) {
                throw PelioException("hierarchy XML items are nested more than " + AString::number(MAXIMUM_DEPTH) +
                                     " levels deep");
            }
            Item item;
            item.name = xml.attributes().value("Name").toString();
            OrderedKVStore* store = nullptr;
            if (!addItem(item, parentNames.back(), &store)) {
                throw PelioException("failed to add item '" + item.name +
                                     "' to hierarchy, check for a duplicate, empty, or missing Name attribute");
            }
            stores.push_back(store);
            parentNames.push_back(item.name);
        } else if (elementName == INFO_TAG) {
            if (stores.empty()) {
                throw PelioException("Info element not allowed at root level");
            }
            stores.back()->readXML(xml);
        } else {
            throw PelioException("unexpected element '" + elementName + "' in hierarchy XML");
        }
        xml.readNext();
    }
}

void PelioHierarchy::readXML(const QString& text)
{
    QXmlStreamReader xml(text);
    readXML(xml);
}

namespace {

QJsonArray writeJsonHelper(const PelioHierarchy::Item& item)
{
    QJsonArray array;
    for (const auto& child : item.children) {
        QJsonObject object;
        for (const auto& kv : child.info.pairs) {
            object.insert(kv.first, kv.second);
        }
        // The item's own members win over pairs stored under the same keys.
        object.insert("name", child.name);
        object.remove("children");
        if (!child.children.empty()) {
            object.insert("children", writeJsonHelper(child));
        }
        array.append(object);
    }
    return array;
}

void recurseJsonArrayish(PelioHierarchy& hierarchy, const QJsonValue& value, const AString& parentName,
                         const int depth);

void handleJsonChild(PelioHierarchy& hierarchy, const QJsonObject& object, const AString& parentName, const int depth)
{
    if (depth > PelioHierarchy::MAXIMUM_DEPTH) {
        throw PelioException("hierarchy json items are nested more than " +
                             AString::number(PelioHierarchy::MAXIMUM_DEPTH) + " levels deep");
    }
    const QJsonValue nameValue = object.value("name");
    const AString name = nameValue.isString() ? nameValue.toString() : QString();
    if (name.isEmpty()) {
        if (parentName.isEmpty()) {
            throw PelioException("empty, non-string, or missing 'name' element in hierarchy json, in a top-level item");
        }
        throw PelioException("empty, non-string, or missing 'name' element in hierarchy json, in children of '" +
                             parentName + "'");
    }
    PelioHierarchy::Item item;
    item.name = name;
    for (const QString& key : object.keys()) {
        if (key == "name") {
            continue;
        }
        const QJsonValue value = object.value(key);
        if (key == "children") {
            if (value.isString() || value.isDouble() || value.isBool()) {
                PelioLogWarning("found non-array value for 'children' member in hierarchy item '" + name + "'");
            }
            continue;
        }
        if (value.isString()) {
            item.info.set(key, value.toString());
        } else if (value.isBool()) {
            item.info.set(key, value.toBool() ? "True" : "False");
        } else if (value.isDouble()) {
            item.info.set(key, QString::number(value.toDouble(), 'g', 16));
        } else {
            PelioLogWarning("found non-stringlike value for member '" + key + "' in hierarchy item '" + name + "'");
        }
    }
    if (!hierarchy.addItem(item, parentName)) {
        throw PelioException("failed to add hierarchy item '" + name + "', check whether all 'name's are unique");
    }
    if (object.contains("children")) {
        recurseJsonArrayish(hierarchy, object.value("children"), name, depth + 1);
    }
}

void recurseJsonArrayish(PelioHierarchy& hierarchy, const QJsonValue& value, const AString& parentName, const int depth)
{
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue& element : array) {
            handleJsonChild(hierarchy, element.toObject(), parentName, depth);
        }
    } else {
        handleJsonChild(hierarchy, value.toObject(), parentName, depth);
    }
}

} // namespace

void PelioHierarchy::readJsonFile(const AString& fileName)
{
    QByteArray bytes;
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        bytes = file.readAll();
    }
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    QJsonValue value;
    if (document.isArray()) {
        value = document.array();
    } else if (document.isObject()) {
        value = document.object();
    }
    clear();
    recurseJsonArrayish(*this, value, AString(), 1);
}

void PelioHierarchy::writeJsonFile(const AString& fileName) const
{
    QJsonDocument document;
    document.setArray(writeJsonHelper(m_root));
    const QByteArray bytes = document.toJson(QJsonDocument::Indented);
    // Written beside the target and renamed, so a failed write never leaves a half-written file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        throw PelioException("Unable to open " + fileName + " for writing: " + file.errorString());
    }
    if ((file.write(bytes) != bytes.size()) || !file.commit()) {
        throw PelioException("Unable to write " + fileName + ": " + file.errorString());
    }
}

QStandardItemModel* PelioHierarchy::buildQSIModel() const
{
    std::unique_ptr<QStandardItemModel> model(new QStandardItemModel());
    m_root.QSIModelHelper(model->invisibleRootItem());
    return model.release();
}
