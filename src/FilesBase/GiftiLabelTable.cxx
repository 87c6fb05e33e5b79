#include "GiftiLabelTable.h"

#include <algorithm>

#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "AStringNaturalComparison.h"
#include "GiftiException.h"
#include "GiftiLabel.h"
#include "GiftiXmlElements.h"
#include "PelioException.h"
#include "PelioHierarchy.h"
#include "PelioLogger.h"
#include "StringTableModel.h"
#include "XmlAttributes.h"
#include "XmlException.h"
#include "XmlWriter.h"

using namespace pelio;

namespace {
const AString UNASSIGNED_NAME = "???";
}

GiftiLabelTable::GiftiLabelTable() : PelioObject(), TracksModificationInterface()
{
    clear();
    m_modifiedFlag = false;
}

GiftiLabelTable::GiftiLabelTable(const GiftiLabelTable& glt) : PelioObject(glt), TracksModificationInterface()
{
    copyHelperGiftiLabelTable(glt);
}

GiftiLabelTable& GiftiLabelTable::operator=(const GiftiLabelTable& glt)
{
    if (this != &glt) {
        PelioObject::operator=(glt);
        copyHelperGiftiLabelTable(glt);
    }
    return *this;
}

GiftiLabelTable::~GiftiLabelTable()
{
    deleteAllLabels();
}

void GiftiLabelTable::copyHelperGiftiLabelTable(const GiftiLabelTable& glt)
{
    clear();
    for (const auto& kl : glt.m_labelsMap) {
        auto iter = m_labelsMap.find(kl.first);
        if (iter != m_labelsMap.end()) {
            *iter->second = *kl.second;
        } else {
            addLabel(kl.second, false);
        }
    }
    m_hierarchy = glt.m_hierarchy;
}

void GiftiLabelTable::deleteAllLabels() const
{
    for (auto& kl : m_labelsMap) {
        kl.second->m_labelTable = nullptr;
        delete kl.second;
    }
    m_labelsMap.clear();
    m_nameIndex.clear();
}

void GiftiLabelTable::insertIntoMap(const int32_t key, GiftiLabel* label) const
{
    if (!m_labelsMap.insert(std::make_pair(key, label)).second) {
        delete label;
        return;
    }
    label->m_labelTable = this;
    m_nameIndex[label->getName()].insert(key);
}

GiftiLabelTable::LabelMap::iterator GiftiLabelTable::eraseFromMap(LabelMap::iterator iter, const bool deleteLabel) const
{
    GiftiLabel* label = iter->second;
    const auto names = m_nameIndex.find(label->getName());
    if (names != m_nameIndex.end()) {
        names->second.erase(iter->first);
        if (names->second.empty()) {
            m_nameIndex.erase(names);
        }
    }
    label->m_labelTable = nullptr;
    if (deleteLabel) {
        delete label;
    }
    return m_labelsMap.erase(iter);
}

void GiftiLabelTable::labelRenamed(const GiftiLabel* label, const AString& oldName) const
{
    // The label's own key normally is its key here; a label re-keyed behind the table's back is searched for.
    auto iter = m_labelsMap.find(label->getKey());
    if ((iter == m_labelsMap.end()) || (iter->second != label)) {
        iter = std::find_if(m_labelsMap.begin(), m_labelsMap.end(),
                            [label](const LabelMap::value_type& kl) { return kl.second == label; });
        if (iter == m_labelsMap.end()) {
            return;
        }
    }
    const auto names = m_nameIndex.find(oldName);
    if (names != m_nameIndex.end()) {
        names->second.erase(iter->first);
        if (names->second.empty()) {
            m_nameIndex.erase(names);
        }
    }
    m_nameIndex[label->getName()].insert(iter->first);
}

void GiftiLabelTable::clear()
{
    m_hierarchy->clear();
    deleteAllLabels();
    getUnassignedLabelKey();
}

AString GiftiLabelTable::toString() const
{
    QString s = "GiftiLabelTable=[";
    for (const auto& kl : m_labelsMap) {
        s += "key=" + QString::number(kl.first) + kl.second->toString() + ",";
    }
    s += "]";
    return s;
}

void GiftiLabelTable::setModified()
{
    m_modifiedFlag = true;
}

void GiftiLabelTable::clearModified()
{
    m_modifiedFlag = false;
    for (auto& kl : m_labelsMap) {
        kl.second->clearModified();
    }
}

bool GiftiLabelTable::isModified() const
{
    if (m_modifiedFlag) {
        return true;
    }
    for (const auto& kl : m_labelsMap) {
        if (kl.second->isModified()) {
            return true;
        }
    }
    return false;
}

int32_t GiftiLabelTable::addLabel(const GiftiLabel* glIn, const bool errorOnLabelConflict)
{
    return addLabelPrivate(glIn, errorOnLabelConflict);
}

int32_t GiftiLabelTable::addLabelPrivate(const GiftiLabel* glIn, const bool errorOnLabelConflict) const
{
    const AString name = glIn->getName();
    const int32_t labelKey = glIn->getKey();
    int32_t key = getLabelKeyFromName(name);
    if (key == GiftiLabel::s_invalidLabelKey) {
        if (m_labelsMap.find(labelKey) == m_labelsMap.end()) {
            key = labelKey;
        }
    } else if (key != labelKey) {
        PelioLogWarning("merging keys for label '" + name + "' from key " + AString::number(labelKey) + " to key " +
                        AString::number(key));
    }

    if (key == GiftiLabel::s_invalidLabelKey) {
        const int32_t newKey = generateUnusedKey();
        if (errorOnLabelConflict) {
            throw PelioException("conflicting key value " + AString::number(labelKey) + " for label '" + name +
                                 "', please fix this and any additional conflicts with a label-modify-keys command, "
                                 "or an option in this command, if available");
        }
        PelioLogWarning("conflicting key value for label '" + name + "' reassigned to key " + AString::number(newKey));
        GiftiLabel* gl = new GiftiLabel(*glIn);
        gl->setKey(newKey);
        insertIntoMap(newKey, gl);
        return newKey;
    }

    if (key == 0) {
        issueLabelKeyZeroWarning(name);
    }
    auto iter = m_labelsMap.find(key);
    if (iter != m_labelsMap.end()) {
        float rgba[4];
        glIn->getColor(rgba);
        iter->second->setName(name);
        iter->second->setColor(rgba);
        return key;
    }
    insertIntoMap(key, new GiftiLabel(*glIn));
    return key;
}

int32_t GiftiLabelTable::addLabel(const AString& labelName, const float red, const float green, const float blue,
                                  const float alpha)
{
    const GiftiLabel gl(generateUnusedKey(), labelName, red, green, blue, alpha);
    return addLabel(&gl, false);
}

int32_t GiftiLabelTable::addLabel(const AString& labelName, const double red, const double green, const double blue,
                                  const double alpha)
{
    return addLabel(labelName, static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue),
                    static_cast<float>(alpha));
}

int32_t GiftiLabelTable::addLabel(const AString& labelName, const int32_t red, const int32_t green, const int32_t blue,
                                  const int32_t alpha)
{
    const GiftiLabel gl(generateUnusedKey(), labelName, red, green, blue, alpha);
    return addLabel(&gl, false);
}

std::map<int32_t, int32_t> GiftiLabelTable::append(const GiftiLabelTable& glt, const bool errorOnLabelConflict)
{
    std::map<int32_t, int32_t> keyConverter;
    for (const auto& kl : glt.m_labelsMap) {
        keyConverter[kl.first] = addLabel(kl.second, errorOnLabelConflict);
    }
    return keyConverter;
}

void GiftiLabelTable::insertLabel(const GiftiLabel* labelIn)
{
    GiftiLabel* label = new GiftiLabel(*labelIn);
    if (label->getKey() == GiftiLabel::s_invalidLabelKey) {
        label->setKey(generateUnusedKey());
    }
    const int32_t key = label->getKey();
    if (key == 0) {
        issueLabelKeyZeroWarning(label->getName());
    }
    auto iter = m_labelsMap.find(key);
    if (iter != m_labelsMap.end()) {
        eraseFromMap(iter, true);
    }
    insertIntoMap(key, label);
    setModified();
}

void GiftiLabelTable::setLabel(const int32_t key, const AString& name, const float red, const float green,
                               const float blue, const float alpha)
{
    if ((key == 0) && (name != UNASSIGNED_NAME)) {
        issueLabelKeyZeroWarning(name);
    }
    auto iter = m_labelsMap.find(key);
    if (iter != m_labelsMap.end()) {
        const float rgba[4] = {red, green, blue, alpha};
        iter->second->setName(name);
        iter->second->setColor(rgba);
    } else {
        const GiftiLabel gl(key, name, red, green, blue, alpha);
        addLabel(&gl, false);
    }
}

void GiftiLabelTable::setLabel(const int32_t key, const AString& name, const float red, const float green,
                               const float blue, const float alpha, const float x, const float y, const float z)
{
    if ((key == 0) && (name != UNASSIGNED_NAME)) {
        issueLabelKeyZeroWarning(name);
    }
    auto iter = m_labelsMap.find(key);
    if (iter != m_labelsMap.end()) {
        const float rgba[4] = {red, green, blue, alpha};
        const float xyz[3] = {x, y, z};
        iter->second->setName(name);
        iter->second->setColor(rgba);
        iter->second->setXYZ(xyz);
    } else {
        const GiftiLabel gl(key, name, red, green, blue, alpha, x, y, z);
        addLabel(&gl, false);
    }
}

void GiftiLabelTable::setLabelName(const int32_t key, const AString& name)
{
    if ((key == 0) && (name != UNASSIGNED_NAME)) {
        issueLabelKeyZeroWarning(name);
    }
    auto iter = m_labelsMap.find(key);
    if (iter != m_labelsMap.end()) {
        iter->second->setName(name);
    }
}

void GiftiLabelTable::setLabelColor(const int32_t key, const float color[4])
{
    if (key == 0) {
        PelioLogFiner("Label 0 color changed");
    }
    auto iter = m_labelsMap.find(key);
    if (iter != m_labelsMap.end()) {
        iter->second->setColor(color);
    }
}

void GiftiLabelTable::deleteLabel(const int32_t key)
{
    if (key == 0) {
        PelioLogWarning("Label 0 DELETED!");
    }
    auto iter = m_labelsMap.find(key);
    if (iter != m_labelsMap.end()) {
        eraseFromMap(iter, true);
        setModified();
    }
}

void GiftiLabelTable::deleteLabel(const GiftiLabel* label)
{
    if (label == nullptr) {
        return;
    }
    if (label->getKey() == 0) {
        PelioLogWarning("Label 0 DELETED!");
    }
    // Only a label that this table holds is removed; any other pointer is left alone.
    for (auto iter = m_labelsMap.begin(); iter != m_labelsMap.end(); ++iter) {
        if (iter->second == label) {
            eraseFromMap(iter, true);
            setModified();
            return;
        }
    }
}

void GiftiLabelTable::deleteUnusedLabels(const std::set<int32_t>& usedLabelKeys)
{
    const int32_t unassignedKey = getUnassignedLabelKey();
    for (auto iter = m_labelsMap.begin(); iter != m_labelsMap.end();) {
        const int32_t key = iter->first;
        if ((key != unassignedKey) && (usedLabelKeys.find(key) == usedLabelKeys.end())) {
            iter = eraseFromMap(iter, true);
        } else {
            ++iter;
        }
    }
    setModified();
}

void GiftiLabelTable::removeLabelsWithZeroCounts()
{
    const int32_t unassignedKey = getUnassignedLabelKey();
    bool removed = false;
    for (auto iter = m_labelsMap.begin(); iter != m_labelsMap.end();) {
        if ((iter->first != unassignedKey) && (iter->second->getCount() < 1)) {
            iter = eraseFromMap(iter, true);
            removed = true;
        } else {
            ++iter;
        }
    }
    if (removed) {
        setModified();
    }
}

void GiftiLabelTable::resetLabelCounts()
{
    for (auto& kl : m_labelsMap) {
        kl.second->setCount(0);
    }
}

void GiftiLabelTable::createLabelsForKeys(const std::set<int32_t>& newKeys)
{
    static const float colors[17][3] = {{1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.5f}, {1.0f, 0.0f, 1.0f}, {1.0f, 0.5f, 0.0f},
                                        {1.0f, 0.5f, 0.5f}, {1.0f, 0.5f, 1.0f}, {0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 1.0f},
                                        {0.5f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.5f}, {0.5f, 0.0f, 1.0f}, {0.5f, 0.5f, 0.0f},
                                        {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 1.0f}, {0.5f, 1.0f, 0.0f}, {0.5f, 1.0f, 0.5f},
                                        {0.5f, 1.0f, 1.0f}};
    int64_t nameCounter = 0;
    int32_t colorPosition = 0;
    for (const int32_t key : newKeys) {
        if (m_labelsMap.find(key) != m_labelsMap.end()) {
            continue;
        }
        while (true) {
            const AString name = "Name_" + QString::number(nameCounter);
            const float* rgb = colors[colorPosition];
            nameCounter++;
            colorPosition++;
            if (colorPosition > 16) {
                colorPosition = 1;
            }
            if (getLabel(name) != nullptr) {
                continue;
            }
            const GiftiLabel gl(key, name, rgb[0], rgb[1], rgb[2], 1.0f);
            addLabel(&gl, false);
            break;
        }
    }
}

void GiftiLabelTable::changeLabelKey(const int32_t currentKey, const int32_t newKey)
{
    if (m_labelsMap.find(currentKey) == m_labelsMap.end()) {
        if (PelioLogIsSevere()) {
            PelioLogger::logger->log(
                LogLevelEnum::SEVERE, "void pelio::GiftiLabelTable::changeLabelKey(const int32_t, const int32_t)",
                __FILE__, __LINE__,
                "Attempting to change label key for non-existent label with key=" + AString::number(currentKey));
        }
        return;
    }
    if (currentKey == newKey) {
        return;
    }
    if (m_labelsMap.find(newKey) != m_labelsMap.end()) {
        deleteLabel(newKey);
    }
    auto iter = m_labelsMap.find(currentKey);
    GiftiLabel* label = iter->second;
    eraseFromMap(iter, false);
    label->setKey(newKey);
    insertIntoMap(newKey, label);
}

int32_t GiftiLabelTable::getUnassignedLabelKey() const
{
    const GiftiLabel* unassigned = getLabel(UNASSIGNED_NAME);
    if (unassigned != nullptr) {
        return unassigned->getKey();
    }
    if (m_labelsMap.find(0) != m_labelsMap.end()) {
        const GiftiLabel gl(generateUnusedKey(), UNASSIGNED_NAME, 0.0f, 0.0f, 0.0f, 0.0f);
        return addLabelPrivate(&gl, false);
    }
    const GiftiLabel gl(0, UNASSIGNED_NAME, 0.0f, 0.0f, 0.0f, 0.0f);
    addLabelPrivate(&gl, false);
    return 0;
}

int32_t GiftiLabelTable::generateUnusedKey() const
{
    const int64_t numKeys = static_cast<int64_t>(m_labelsMap.size());
    if (numKeys == 0) {
        return 1;
    }
    const int32_t smallestKey = m_labelsMap.begin()->first;
    const int32_t largestKey = m_labelsMap.rbegin()->first;
    if (largestKey <= 0) {
        return 1;
    }
    if (largestKey < numKeys) {
        return largestKey + 1;
    }
    if ((smallestKey == 1) && (largestKey == numKeys)) {
        return static_cast<int32_t>(numKeys + 1);
    }
    int32_t candidate = 1;
    for (auto iter = m_labelsMap.lower_bound(1); iter != m_labelsMap.end(); ++iter) {
        if (iter->first != candidate) {
            break;
        }
        candidate++;
    }
    return candidate;
}

const GiftiLabel* GiftiLabelTable::getLabel(const int32_t key) const
{
    const auto iter = m_labelsMap.find(key);
    return (iter != m_labelsMap.end()) ? iter->second : nullptr;
}

GiftiLabel* GiftiLabelTable::getLabel(const int32_t key)
{
    auto iter = m_labelsMap.find(key);
    return (iter != m_labelsMap.end()) ? iter->second : nullptr;
}

const GiftiLabel* GiftiLabelTable::getLabel(const AString& labelName) const
{
    const auto names = m_nameIndex.find(labelName);
    if ((names == m_nameIndex.end()) || names->second.empty()) {
        return nullptr;
    }
    const auto iter = m_labelsMap.find(*names->second.begin());
    return (iter != m_labelsMap.end()) ? iter->second : nullptr;
}

GiftiLabel* GiftiLabelTable::getLabel(const AString& labelName)
{
    return const_cast<GiftiLabel*>(static_cast<const GiftiLabelTable*>(this)->getLabel(labelName));
}

int32_t GiftiLabelTable::getLabelKeyFromName(const AString& name) const
{
    const GiftiLabel* label = getLabel(name);
    return (label != nullptr) ? label->getKey() : GiftiLabel::s_invalidLabelKey;
}

const GiftiLabel* GiftiLabelTable::getLabelBestMatching(const AString& name) const
{
    const GiftiLabel* best = nullptr;
    int32_t bestLength = -1;
    for (const auto& kl : m_labelsMap) {
        const AString labelName = kl.second->getName();
        if (name.startsWith(labelName) && (labelName.length() > bestLength)) {
            best = kl.second;
            bestLength = labelName.length();
        }
    }
    return best;
}

GiftiLabel* GiftiLabelTable::getLabelBestMatching(const AString& name)
{
    return const_cast<GiftiLabel*>(static_cast<const GiftiLabelTable*>(this)->getLabelBestMatching(name));
}

AString GiftiLabelTable::getLabelName(const int32_t key) const
{
    const GiftiLabel* label = getLabel(key);
    return (label != nullptr) ? label->getName() : AString();
}

float GiftiLabelTable::getLabelAlpha(const int32_t key) const
{
    const GiftiLabel* label = getLabel(key);
    return (label != nullptr) ? label->getAlpha() : 0.0f;
}

void GiftiLabelTable::getLabelColor(const int32_t key, float rgbaOut[4]) const
{
    const GiftiLabel* label = getLabel(key);
    if (label != nullptr) {
        label->getColor(rgbaOut);
    }
}

int32_t GiftiLabelTable::getNumberOfLabels() const
{
    return static_cast<int32_t>(m_labelsMap.size());
}

std::set<int32_t> GiftiLabelTable::getKeys() const
{
    std::set<int32_t> keys;
    for (const auto& kl : m_labelsMap) {
        keys.insert(kl.first);
    }
    return keys;
}

void GiftiLabelTable::getKeys(std::vector<int32_t>& keysOut) const
{
    for (const auto& kl : m_labelsMap) {
        keysOut.push_back(kl.first);
    }
}

void GiftiLabelTable::getKeysAndNames(std::map<int32_t, AString>& keysAndNamesOut) const
{
    keysAndNamesOut.clear();
    for (const auto& kl : m_labelsMap) {
        keysAndNamesOut.insert(std::make_pair(kl.first, kl.second->getName()));
    }
}

std::vector<int32_t> GiftiLabelTable::getLabelKeysSortedByName() const
{
    std::map<AString, int32_t, AStringNaturalComparison> nameToKey;
    for (const auto& kl : m_labelsMap) {
        nameToKey.insert(std::make_pair(kl.second->getName(), kl.first));
    }
    std::vector<int32_t> keys;
    keys.reserve(nameToKey.size());
    for (const auto& nk : nameToKey) {
        keys.push_back(nk.second);
    }
    return keys;
}

bool GiftiLabelTable::hasMedialWallLabel() const
{
    for (const auto& kl : m_labelsMap) {
        if (kl.second->isMedialWallName()) {
            return true;
        }
    }
    return false;
}

const PelioHierarchy& GiftiLabelTable::getHierarchy() const
{
    return m_hierarchy.get();
}

void GiftiLabelTable::setHierarchy(const PelioHierarchy& hierarchy)
{
    m_hierarchy = hierarchy;
    setModified();
}

void GiftiLabelTable::clearHierarchy()
{
    m_hierarchy->clear();
    setModified();
}

bool GiftiLabelTable::matches(const GiftiLabelTable& glt, const bool checkColorsFlag, const bool checkCoordsFlag) const
{
    if (m_labelsMap.size() != glt.m_labelsMap.size()) {
        return false;
    }
    for (const auto& kl : m_labelsMap) {
        const GiftiLabel* other = glt.getLabel(kl.first);
        if ((other == nullptr) || !kl.second->matches(*other, checkColorsFlag, checkCoordsFlag)) {
            return false;
        }
    }
    return true;
}

AString GiftiLabelTable::toFormattedString(const AString& indentation) const
{
    if (m_labelsMap.empty()) {
        return "Empty";
    }
    StringTableModel table(getNumberOfLabels() + 1, 7, 3);
    table.setElement(0, 0, indentation);
    table.setElement(0, 1, "KEY");
    table.setElement(0, 2, "NAME");
    table.setElement(0, 3, "RED");
    table.setElement(0, 4, "GREEN");
    table.setElement(0, 5, "BLUE");
    table.setElement(0, 6, "ALPHA");
    int32_t row = 1;
    for (const auto& kl : m_labelsMap) {
        const GiftiLabel* gl = kl.second;
        table.setElement(row, 1, static_cast<int>(kl.first));
        table.setElement(row, 2, gl->getName());
        table.setElement(row, 3, static_cast<double>(gl->getRed()));
        table.setElement(row, 4, static_cast<double>(gl->getGreen()));
        table.setElement(row, 5, static_cast<double>(gl->getBlue()));
        table.setElement(row, 6, static_cast<double>(gl->getAlpha()));
        row++;
    }
    table.setColumnAlignment(2, StringTableModel::ALIGN_LEFT);
    return table.getInString();
}

void GiftiLabelTable::writeAsXML(XmlWriter& xmlWriter)
{
    try {
        xmlWriter.writeStartElement(GiftiXmlElements::TAG_LABEL_TABLE);
        for (const auto& kl : m_labelsMap) {
            const GiftiLabel* gl = kl.second;
            XmlAttributes attributes;
            attributes.addAttribute(GiftiXmlElements::ATTRIBUTE_LABEL_KEY, kl.first);
            attributes.addAttribute(GiftiXmlElements::ATTRIBUTE_LABEL_RED, gl->getRed());
            attributes.addAttribute(GiftiXmlElements::ATTRIBUTE_LABEL_GREEN, gl->getGreen());
            attributes.addAttribute(GiftiXmlElements::ATTRIBUTE_LABEL_BLUE, gl->getBlue());
            attributes.addAttribute(GiftiXmlElements::ATTRIBUTE_LABEL_ALPHA, gl->getAlpha());
            xmlWriter.writeElementCData(GiftiXmlElements::TAG_LABEL, attributes, gl->getName());
        }
        xmlWriter.writeEndElement();
    } catch (const XmlException& e) {
        throw GiftiException(e);
    }
}

void GiftiLabelTable::writeAsXML(QXmlStreamWriter& xmlWriter) const
{
    auto g = [](const float v) { return QString::number(static_cast<double>(v), 'g', 6); };
    xmlWriter.writeStartElement(GiftiXmlElements::TAG_LABEL_TABLE);
    for (const auto& kl : m_labelsMap) {
        const GiftiLabel* gl = kl.second;
        xmlWriter.writeStartElement(GiftiXmlElements::TAG_LABEL);
        xmlWriter.writeAttribute(GiftiXmlElements::ATTRIBUTE_LABEL_KEY, QString::number(kl.first));
        xmlWriter.writeAttribute(GiftiXmlElements::ATTRIBUTE_LABEL_RED, g(gl->getRed()));
        xmlWriter.writeAttribute(GiftiXmlElements::ATTRIBUTE_LABEL_GREEN, g(gl->getGreen()));
        xmlWriter.writeAttribute(GiftiXmlElements::ATTRIBUTE_LABEL_BLUE, g(gl->getBlue()));
        xmlWriter.writeAttribute(GiftiXmlElements::ATTRIBUTE_LABEL_ALPHA, g(gl->getAlpha()));
        xmlWriter.writeCharacters(gl->getName());
        xmlWriter.writeEndElement();
    }
    xmlWriter.writeEndElement();
}

void GiftiLabelTable::readFromQXmlStreamReader(QXmlStreamReader& xml)
{
    clear();
    if (!xml.isStartElement() || (xml.name() != GiftiXmlElements::TAG_LABEL_TABLE)) {
        xml.raiseError("tried to read GiftiLabelTable when current element is not " +
                       GiftiXmlElements::TAG_LABEL_TABLE);
        return;
    }
    bool haveUnlabeled = false;
    while (xml.readNextStartElement() && !xml.atEnd()) {
        if (xml.name() != GiftiXmlElements::TAG_LABEL) {
            xml.raiseError("unexpected element '" + xml.name().toString() + "' encountered in " +
                           GiftiXmlElements::TAG_LABEL_TABLE);
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        bool ok = false;
        const int32_t key = attributes.value(GiftiXmlElements::ATTRIBUTE_LABEL_KEY).toInt(&ok, 10);
        if (!ok) {
            xml.raiseError("Key attribute of Label missing or noninteger");
        }
        const float red = attributes.value(GiftiXmlElements::ATTRIBUTE_LABEL_RED).toFloat(&ok);
        if (!ok) {
            xml.raiseError("Red attribute of Label missing or not a number");
        }
        const float green = attributes.value(GiftiXmlElements::ATTRIBUTE_LABEL_GREEN).toFloat(&ok);
        if (!ok) {
            xml.raiseError("Green attribute of Label missing or not a number");
        }
        const float blue = attributes.value(GiftiXmlElements::ATTRIBUTE_LABEL_BLUE).toFloat(&ok);
        if (!ok) {
            xml.raiseError("Blue attribute of Label missing or not a number");
        }
        float alpha = 1.0f;
        const QStringView alphaText = attributes.value(GiftiXmlElements::ATTRIBUTE_LABEL_ALPHA);
        if (!alphaText.isEmpty()) {
            alpha = alphaText.toFloat(&ok);
            if (!ok) {
                xml.raiseError("Alpha attribute of Label not a number");
            }
        }
        AString name;
        if (!xml.hasError()) {
            name = xml.readElementText();
        }
        if (xml.hasError()) {
            return;
        }

        if (((name == "unknown") || (name == "Unknown")) && (alpha == 0.0f)) {
            if (!haveUnlabeled) {
                PelioLogFiner("Using '" + name + "' label as unlabeled key");
                haveUnlabeled = true;
                name = UNASSIGNED_NAME;
            } else {
                PelioLogWarning("found multiple label elements that should be interpreted as unlabeled");
            }
        } else if (name == UNASSIGNED_NAME) {
            if (haveUnlabeled) {
                PelioLogWarning("found multiple label elements that should be interpreted as unlabeled");
            }
            haveUnlabeled = true;
        }
        setLabel(key, name, red, green, blue, alpha);
    }
}

void GiftiLabelTable::exportToPelio5ColorFile(const AString& filename) const
{
    if (filename.isEmpty()) {
        throw GiftiException(AString("Missing filename for export of label table to pelio5 color file format."));
    }
    // Written beside the target and renamed, so a failed export never leaves a half-written file.
    QSaveFile file(filename);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw GiftiException("Unable to open " + filename +
                             " for export of label table to pelio5 color file format.\n" + file.errorString());
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument("1.0");
    xml.writeStartElement("Border_Color_File");
    xml.writeStartElement("FileHeader");
    xml.writeStartElement("Element");
    xml.writeTextElement("comment", "Exported from Pelio7/Tavrin");
    xml.writeEndElement();
    xml.writeEndElement();
    for (const auto& kl : m_labelsMap) {
        const GiftiLabel* gl = kl.second;
        auto byte = [](const float v) { return QString::number(static_cast<int32_t>(v * 255.0)); };
        xml.writeStartElement("Color");
        xml.writeTextElement("name", gl->getName());
        xml.writeTextElement("red", byte(gl->getRed()));
        xml.writeTextElement("green", byte(gl->getGreen()));
        xml.writeTextElement("blue", byte(gl->getBlue()));
        xml.writeTextElement("alpha", byte(gl->getAlpha()));
        xml.writeTextElement("pointSize", "1.5");
        xml.writeTextElement("lineSize", "1.0");
        xml.writeTextElement("symbol", "POINT");
        xml.writeTextElement("sumscolorid", "");
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    if (xml.hasError() || !file.commit()) {
        throw GiftiException("Unable to write " + filename +
                             " for export of label table to pelio5 color file format.\n" + file.errorString());
    }
}

void GiftiLabelTable::issueLabelKeyZeroWarning(const AString& name) const
{
    if ((name == UNASSIGNED_NAME) || (name.toLower() == "unknown")) {
        return;
    }
    PelioLogFine("Label with key=0 overridden with name \"" + name +
                 "\".  This label is typically \"???\" or \"unknown\".");
}
