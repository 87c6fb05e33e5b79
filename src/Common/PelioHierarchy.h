#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "AString.h"

class QStandardItem;
class QStandardItemModel;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace pelio {

/// Tree of uniquely named items that groups the names of a label table; each item carries ordered
/// key/value pairs. Kept as XML text in label metadata ("PelioHierarchy") and as JSON files.
class PelioHierarchy
{
public:
    /// Key/value pairs in the order their keys were first set.
    struct OrderedKVStore
    {
        std::map<AString, std::size_t> keyIndex;
        std::vector<std::pair<AString, AString>> pairs;

        void set(const AString& key, const AString& value);
        void readXML(QXmlStreamReader& xml);
    };

    struct Item
    {
        AString name;
        OrderedKVStore info;
        std::vector<Item> children;

        bool add(const Item& item, const AString& parentName, OrderedKVStore** infoOut);
        void XMLWriteHelper(QXmlStreamWriter& xml) const;
        void QSIModelHelper(QStandardItem* parent) const;
    };

    /// Deepest nesting of items the readers accept; deeper documents are refused, not recursed into.
    static constexpr int MAXIMUM_DEPTH = 256;

    PelioHierarchy();

    void clear();

    /// Adds a copy of the item as the last child of the item named parentName (empty: the root).
    /// False, with nothing changed, for a name already present (the empty name included) or an unknown parent.
    /// Only the item's own name is registered, so add items without children and their children one by one.
    bool addItem(const Item& item, AString parentName, OrderedKVStore** infoOut = nullptr);

    std::set<AString> getAllNames() const;
    const Item& getRoot() const { return m_root; }
    bool isEmpty() const { return m_root.children.empty(); }

    void writeXML(QXmlStreamWriter& xml) const;
    AString writeXMLToString() const;
    void readXML(QXmlStreamReader& xml);
    void readXML(const QString& text);

    void readJsonFile(const AString& fileName);
    void writeJsonFile(const AString& fileName) const;

    /// A new model, owned by the caller, with one item (the name) per hierarchy item.
    QStandardItemModel* buildQSIModel() const;

private:
    Item* findItem(const AString& name);

    Item m_root;
    std::set<AString> m_allNames;
    /// Parent name and position among its siblings of every registered item, so that an item is found
    /// by walking up from it rather than by searching the whole tree.
    std::map<AString, std::pair<AString, std::size_t>> m_placement;
};

} // namespace pelio
