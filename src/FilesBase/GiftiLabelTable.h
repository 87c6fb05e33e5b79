#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "AString.h"
#include "PelioForwardHelper.h"
#include "PelioObject.h"
#include "TracksModificationInterface.h"

class QXmlStreamReader;
class QXmlStreamWriter;

namespace pelio {

class GiftiLabel;
class PelioHierarchy;
class XmlWriter;

/// Ordered table from integer key to label. It always holds the unassigned label "???"
/// (key 0 and transparent black in a new table). Keys and names both identify a label: adding a name
/// that is present updates that label instead of creating a second one.
class GiftiLabelTable : public PelioObject, public TracksModificationInterface
{
public:
    GiftiLabelTable();
    GiftiLabelTable(const GiftiLabelTable& glt);
    GiftiLabelTable& operator=(const GiftiLabelTable& glt);
    ~GiftiLabelTable() override;

    AString toString() const override;
    void setModified() override;
    void clearModified() override;
    bool isModified() const override;

    void clear();

    int32_t addLabel(const GiftiLabel* glIn, const bool errorOnLabelConflict = false);
    int32_t addLabel(const AString& labelName, const float red, const float green, const float blue, const float alpha);
    int32_t addLabel(const AString& labelName, const double red, const double green, const double blue,
                     const double alpha);
    int32_t addLabel(const AString& labelName, const int32_t red, const int32_t green, const int32_t blue,
                     const int32_t alpha);
    std::map<int32_t, int32_t> append(const GiftiLabelTable& glt, const bool errorOnLabelConflict = false);
    void insertLabel(const GiftiLabel* labelIn);
    void setLabel(const int32_t key, const AString& name, const float red, const float green, const float blue,
                  const float alpha);
    void setLabel(const int32_t key, const AString& name, const float red, const float green, const float blue,
                  const float alpha, const float x, const float y, const float z);
    void setLabelName(const int32_t key, const AString& name);
    void setLabelColor(const int32_t key, const float color[4]);

    void deleteLabel(const int32_t key);
    void deleteLabel(const GiftiLabel* label);
    void deleteUnusedLabels(const std::set<int32_t>& usedLabelKeys);
    void removeLabelsWithZeroCounts();
    void resetLabelCounts();
    void createLabelsForKeys(const std::set<int32_t>& newKeys);
    void changeLabelKey(const int32_t currentKey, const int32_t newKey);

    /// Key of the "???" label; adds it when the table has none.
    int32_t getUnassignedLabelKey() const;
    int32_t generateUnusedKey() const;

    const GiftiLabel* getLabel(const int32_t key) const;
    GiftiLabel* getLabel(const int32_t key);
    const GiftiLabel* getLabel(const AString& labelName) const;
    GiftiLabel* getLabel(const AString& labelName);
    int32_t getLabelKeyFromName(const AString& name) const;
    const GiftiLabel* getLabelBestMatching(const AString& name) const;
    GiftiLabel* getLabelBestMatching(const AString& name);
    AString getLabelName(const int32_t key) const;
    float getLabelAlpha(const int32_t key) const;
    void getLabelColor(const int32_t key, float rgbaOut[4]) const;
    int32_t getNumberOfLabels() const;
    std::set<int32_t> getKeys() const;
    void getKeys(std::vector<int32_t>& keysOut) const;
    void getKeysAndNames(std::map<int32_t, AString>& keysAndNamesOut) const;
    std::vector<int32_t> getLabelKeysSortedByName() const;
    bool hasMedialWallLabel() const;

    const PelioHierarchy& getHierarchy() const;
    void setHierarchy(const PelioHierarchy& hierarchy);
    void clearHierarchy();

    bool matches(const GiftiLabelTable& glt, const bool checkColorsFlag = false,
                 const bool checkCoordsFlag = false) const;

    AString toFormattedString(const AString& indentation) const;

    void writeAsXML(XmlWriter& xmlWriter);
    void writeAsXML(QXmlStreamWriter& xmlWriter) const;
    void readFromQXmlStreamReader(QXmlStreamReader& xml);
    void exportToPelio5ColorFile(const AString& filename) const;

private:
    typedef std::map<int32_t, GiftiLabel*> LabelMap;

    void copyHelperGiftiLabelTable(const GiftiLabelTable& glt);
    void deleteAllLabels() const;
    // Const because getUnassignedLabelKey may add the unassigned label to a read-only table.
    int32_t addLabelPrivate(const GiftiLabel* glIn, const bool errorOnLabelConflict) const;
    void issueLabelKeyZeroWarning(const AString& name) const;

    // Every change of m_labelsMap goes through these so that the name index stays exact.
    void insertIntoMap(const int32_t key, GiftiLabel* label) const;
    LabelMap::iterator eraseFromMap(LabelMap::iterator iter, const bool deleteLabel) const;
    void labelRenamed(const GiftiLabel* label, const AString& oldName) const;

    friend class GiftiLabel;

    mutable LabelMap m_labelsMap;
    /// Keys of the labels with each name; a lookup by name takes the smallest, as a scan in key order would.
    mutable std::map<AString, std::set<int32_t>> m_nameIndex;
    bool m_modifiedFlag = false;
    PelioForwardHelper<PelioHierarchy> m_hierarchy;
};

} // namespace pelio
