#include "ClusterContainer.h"

#include <memory>

#include "StringTableModel.h"

namespace pelio {

ClusterContainer::ClusterContainer() : PelioObject() {}

ClusterContainer::~ClusterContainer()
{
    clear();
}

void ClusterContainer::addCluster(Cluster* cluster)
{
    m_clusters.push_back(cluster);
    clearSortedContainers();
}

void ClusterContainer::clear()
{
    clearSortedContainers();
    while (!m_clusters.empty()) {
        delete m_clusters.back();
        m_clusters.pop_back();
    }
}

void ClusterContainer::clearSortedContainers() const
{
    m_keyIndex.clear();
    m_nameIndex.clear();
    m_clustersSortedByKey.clear();
    m_clustersSortedByName.clear();
    m_allKeys.clear();
    m_keyIndexValid = false;
    m_nameIndexValid = false;
    m_sortedByKeyValid = false;
    m_sortedByNameValid = false;
    m_allKeysValid = false;
}

void ClusterContainer::updateKeyIndex() const
{
    if (m_keyIndexValid) {
        return;
    }
    m_keyIndex.clear();
    for (const Cluster* c : m_clusters) {
        m_keyIndex.insert(std::make_pair(c->getKey(), c)); // after equal keys
    }
    m_keyIndexValid = true;
}

void ClusterContainer::updateNameIndex() const
{
    if (m_nameIndexValid) {
        return;
    }
    m_nameIndex.clear();
    for (const Cluster* c : m_clusters) {
        m_nameIndex.insert(std::make_pair(c->getName(), c));
    }
    m_nameIndexValid = true;
}

const std::vector<const Cluster*>& ClusterContainer::getClustersSortedByKey() const
{
    if (!m_sortedByKeyValid) {
        updateKeyIndex();
        m_clustersSortedByKey.clear();
        for (const auto& entry : m_keyIndex) {
            m_clustersSortedByKey.push_back(entry.second);
        }
        m_sortedByKeyValid = true;
    }
    return m_clustersSortedByKey;
}

const std::vector<const Cluster*>& ClusterContainer::getClustersSortedByName() const
{
    if (!m_sortedByNameValid) {
        updateNameIndex();
        m_clustersSortedByName.clear();
        for (const auto& entry : m_nameIndex) {
            m_clustersSortedByName.push_back(entry.second);
        }
        m_sortedByNameValid = true;
    }
    return m_clustersSortedByName;
}

std::vector<const Cluster*> ClusterContainer::getClustersWithKey(const int32_t key) const
{
    updateKeyIndex();
    std::vector<const Cluster*> result;
    const auto range = m_keyIndex.equal_range(key);
    for (auto it = range.first; it != range.second; ++it) {
        result.push_back(it->second);
    }
    return result;
}

std::vector<const Cluster*> ClusterContainer::getClustersWithName(const AString& name) const
{
    updateNameIndex();
    std::vector<const Cluster*> result;
    const auto range = m_nameIndex.equal_range(name);
    for (auto it = range.first; it != range.second; ++it) {
        result.push_back(it->second);
    }
    return result;
}

std::vector<int32_t> ClusterContainer::getAllClusterKeys() const
{
    if (!m_allKeysValid) {
        updateKeyIndex();
        m_allKeys.clear();
        for (const auto& entry : m_keyIndex) {
            if (m_allKeys.empty() || (m_allKeys.back() != entry.first)) {
                m_allKeys.push_back(entry.first);
            }
        }
        m_allKeysValid = true;
    }
    return m_allKeys;
}

AString ClusterContainer::getClustersInFormattedString() const
{
    const std::vector<const Cluster*>& clusters = getClustersSortedByName();
    const int32_t numClusters = static_cast<int32_t>(clusters.size());
    if (numClusters == 0) {
        return "No clusters were found.";
    }
    StringTableModel table(numClusters + 1, 7, 3);
    for (int32_t column = 0; column < 5; ++column) {
        table.setColumnAlignment(column, StringTableModel::ALIGN_RIGHT);
    }
    table.setColumnAlignment(5, StringTableModel::ALIGN_LEFT);
    table.setColumnAlignment(6, StringTableModel::ALIGN_LEFT);
    table.setElement(0, 0, "Key");
    table.setElement(0, 1, "Count");
    table.setElement(0, 2, "X");
    table.setElement(0, 3, "Y");
    table.setElement(0, 4, "Z");
    table.setElement(0, 5, "Location");
    table.setElement(0, 6, "Cluster Name  (" + AString::number(numClusters) + " total clusters)");
    for (int32_t i = 0; i < numClusters; ++i) {
        const Cluster* c = clusters[i];
        const int32_t row = i + 1;
        const Vector3D cog = c->getCenterOfGravityXYZ();
        table.setElement(row, 0, static_cast<int>(c->getKey()));
        table.setElement(row, 1, static_cast<long long>(c->getNumberOfBrainordinates()));
        table.setElement(row, 2, static_cast<double>(cog[0]));
        table.setElement(row, 3, static_cast<double>(cog[1]));
        table.setElement(row, 4, static_cast<double>(cog[2]));
        table.setElement(row, 5, Cluster::locationTypeToName(c->getLocationType()));
        table.setElement(row, 6, c->getName());
    }
    return table.getInString();
}

ClusterContainer* ClusterContainer::mergeDisjointRightLeftClusters()
{
    const std::vector<int32_t> keys = getAllClusterKeys();

    std::vector<Cluster*> parts;
    for (const int32_t key : keys) {
        for (const Cluster* c : getClustersWithKey(key)) {
            if (c->getLocationType() == Cluster::LOCATION_TYPE_CENTRAL) {
                const std::vector<Cluster*> split = c->splitClusterIntoRightAndLeft();
                parts.insert(parts.end(), split.begin(), split.end());
            }
        }
    }
    for (Cluster* part : parts) {
        addCluster(part);
    }

    std::unique_ptr<ClusterContainer> merged(new ClusterContainer());
    for (const int32_t key : keys) {
        // Accumulators by location: unknown, central, left, right.
        std::unique_ptr<Cluster> byLocation[4];
        for (const Cluster* c : getClustersWithKey(key)) {
            const int32_t location = static_cast<int32_t>(c->getLocationType());
            if ((location < 0) || (location > 3)) {
                continue;
            }
            if (!byLocation[location]) {
                byLocation[location].reset(new Cluster(*c));
            } else {
                byLocation[location]->mergeCoordinates(*c);
            }
        }
        for (const int32_t location : {Cluster::LOCATION_TYPE_UNKNOWN, Cluster::LOCATION_TYPE_CENTRAL,
                                       Cluster::LOCATION_TYPE_LEFT, Cluster::LOCATION_TYPE_RIGHT}) {
            if (byLocation[location]) {
                merged->addCluster(byLocation[location].release());
            }
        }
    }
    return merged.release();
}

} // namespace pelio
